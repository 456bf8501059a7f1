// What the qualification's and the finals' group screens share: eight
// groups a to h, each a family of team names (and points, or goals) by
// slot or position. The master tables, the tables screens and the results
// screens of both competitions are built from these, each with its own
// sizes, captions and layout.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/group_size.h"
#include "app/screen.h"

namespace balvorin {

// 0 for group a … 7 for group h; any other letter is a failure.
std::size_t groupIndex(char group);

// A family of labels per group: <stem>_<g>_<n>.
class GroupLabels {
public:
    Label& operator()(char group, int n) const { return families_[groupIndex(group)][n]; }
    void build(Screen& screen, std::string_view stem, char group, int size,
               const std::function<LabelDesign(int n)>& design);

private:
    std::array<Family<Label>, 8> families_;
};

// A data store of the groups in master order: the team name and the
// points of every master slot, never shown.
class GroupStoreScreen : public Screen {
public:
    Label& t(char group, int n) const { return names_(group, n); }
    Label& b(char group, int n) const { return points_(group, n); }

protected:
    // Per group, the names of its slots first, then their points ("0").
    GroupStoreScreen(Game& game, std::string name, std::span<const GroupSize> groups,
                     const std::function<std::string(char group, int n)>& nameOf);

private:
    GroupLabels names_;
    GroupLabels points_;
};

// The buttons, heading and fields every tables screen has, and its groups:
// team name and points at each position, position 1 at the top.
struct TablesDesign {
    ScreenDesign screen;
    LabelDesign heading;   // datex
    LabelDesign matches;   // Label13, "Zápasy"
    LabelDesign mainMenu;  // Label8, "Hlavní menu"
};

class GroupTablesScreen : public Screen {
public:
    Label& t(char group, int n) const { return names_(group, n); }
    Label& b(char group, int n) const { return points_(group, n); }

    Label datex;
    Label Label13;
    Label Label8;
    TextField Text1{*this, "Text1", "Text1"};  // exchange scratch of the sort
    TextField Text2{*this, "Text2", "Text2"};
    TextField max{*this, "max", "0"};  // "1": the results are only being looked at again

protected:
    GroupTablesScreen(Game& game, std::string name, TablesDesign design);

    // One group: its frame, its heading, then the names and the points of
    // its positions.
    struct GroupBlock {
        GroupSize group;
        std::string frameName;
        ShapeDesign frame;
        std::string headingName;
        LabelDesign heading;
        std::function<LabelDesign(int n)> name;
        std::function<LabelDesign(int n)> points;
    };
    void addGroup(const GroupBlock& block);
    void addDecor(std::unique_ptr<Field> field) { decor_.push_back(std::move(field)); }

private:
    GroupLabels names_;
    GroupLabels points_;
    std::vector<std::unique_ptr<Field>> decor_;
};

// A results screen: the fixture slots of every group, slot 2m-1 the home
// side of fixture m and slot 2m the away side, with team name, full-time
// and half-time goals.
class FixtureBoardScreen : public Screen {
public:
    Label& t(char group, int n) const { return names_(group, n); }
    Label& ht(char group, int n) const { return halfTime_(group, n); }
    Label& ft(char group, int n) const { return fullTime_(group, n); }

protected:
    using Screen::Screen;

    // A group's slots: all names, then all full-time goals, then all
    // half-time goals.
    struct SlotDesigns {
        std::function<LabelDesign(int n)> name;
        std::function<LabelDesign(int n)> fullTime;
        std::function<LabelDesign(int n)> halfTime;
    };
    void addSlots(GroupSize group, const SlotDesigns& designs);
    void addDecor(std::unique_ptr<Field> field) { decor_.push_back(std::move(field)); }

private:
    GroupLabels names_;
    GroupLabels halfTime_;
    GroupLabels fullTime_;
    std::vector<std::unique_ptr<Field>> decor_;
};

}  // namespace balvorin
