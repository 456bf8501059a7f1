// A screen: a named set of fields with their design values, shown as a
// borderless window or, for the data stores, never shown at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/fields.h"

namespace balvorin {

class Game;

struct ScreenDesign {
    int width = 650;  // pixels
    int height = 500;
    std::string background{};                // a design picture, drawn by the front end
    Rgb stage = colour::QualificationGreen;  // fill of the button backdrops
    bool store = false;                      // a data store: never shown, no window
    bool gameCursor = true;
    std::string title = "Balvorin";  // the window's title, for the window manager's lists
};

class Screen {
public:
    Screen(Game& game, std::string name, ScreenDesign design);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    const std::string& name() const { return name_; }
    const ScreenDesign& design() const { return design_; }
    Game& game() const { return game_; }

    void show();
    void hide();
    bool shown() const { return shown_; }

    const std::vector<Field*>& fields() const { return fields_; }
    Field* field(std::string_view name) const;
    void add(Field* field) { fields_.push_back(field); }

private:
    Game& game_;
    std::string name_;
    ScreenDesign design_;
    bool shown_ = false;
    std::vector<Field*> fields_;
};

}  // namespace balvorin
