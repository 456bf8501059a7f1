// The design shared by the qualification hub and the finals hub: the same
// boxes and captions, one in the qualification's green, one in the
// finals' blue.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/screen.h"

namespace balvorin::hub {

// Where the named fields of both hubs stand, in pixels.
namespace at {
inline constexpr Rect TablesAll = pixels(18, 80, 150, 20);
inline constexpr Rect GroupHeading = pixels(20, 152, 240, 16);
inline constexpr int TableTop = 176, TableStep = 20;
inline constexpr Rect TeamName(int row) {
    return pixels(44, TableTop + (row - 1) * TableStep, 170, 16);
}
inline constexpr Rect Points(int row) {
    return pixels(216, TableTop + (row - 1) * TableStep, 40, 16);
}
inline constexpr Rect Home = pixels(20, 354, 190, 16);
inline constexpr Rect Flag1 = pixels(214, 352, 35, 18);
inline constexpr Rect Away = pixels(400, 354, 170, 16);
inline constexpr Rect Flag2 = pixels(590, 352, 35, 18);
inline constexpr Rect Place = pixels(20, 410, 290, 16);
inline constexpr Rect Played = pixels(320, 410, 24, 16);
inline constexpr Rect Score = pixels(500, 410, 120, 16);
inline constexpr Rect Skore = pixels(548, 92, 80, 16);
inline constexpr Rect Button(int column) {
    return pixels(10 + column * 128, 462, 118, 22);
}
inline constexpr Rect Date = pixels(266, 465, 118, 16);
}  // namespace at

struct HubDecor {
    std::string banner;  // design picture at the top left
    std::string emblem;  // design picture in the centre
    Rect emblemAt;
    std::string boxLine3;     // "Stadion :" or "Kapitán :"
    std::string boxValue3;    // the stadium, or the captain's name
    int tableRows;            // 7 or 4
    std::string playedOf;     // "zápasů z " or "zápasů ze "
    std::string playedTotal;  // "14" or "3"
    int playedTotalLeft;      // pixels: right behind the text before it
    bool groupHeading;        // whether the heading is a design caption
};

// The hub's group table: team names and points, one row per position.
void buildGroupTable(Screen& screen, Family<Label>& names, Family<Label>& points,
                     std::span<const std::string_view> design);

// The captions, boxes and pictures no handler touches. Built before the
// hub's own fields, so that those lie above the boxes.
std::vector<std::unique_ptr<Field>> buildHubDecor(Screen& screen, const HubDecor& style);

inline constexpr std::string_view kCoach = "Václav Horák";
inline constexpr std::string_view kCaptain = "Tomáš Kovář";

}  // namespace balvorin::hub
