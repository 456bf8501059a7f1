// The front end's decorative pictures and cursors, painted in code so the
// game needs no picture files of its own beyond the game folder.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <string_view>

namespace balvorin::ui {

// A design picture by name, painted on every call (the windows keep what
// they show); an unknown name gives a null pixmap. Names: "bg-start" (280x420), "bg-qualification",
// "bg-finals", "bg-knockout", "bg-victory" (650x500), "logo" (200x60), "start-button" (130x40), "emblem-team"
// (70x80), "emblem-tournament" (120x110), "emblem-oval" (200x120), "banner-finals" (200x60), "trophy"
// (60x90), "medal-gold" and "medal-silver" (30x40), "arrow-left" and "arrow-right" (18x18), "ball-icon"
// (15x15), "flag-placeholder" (147x98), "title-qualification" and "title-knockout" (270x112), "title-finals"
// (205x113), "tables-corner-left" (270x112), "tables-corner-right" (270x150), "lineup-logo" and
// "lineup-logo-finals" (200x60), "victory-emblem" (270x150), "victory-trophy" (72x113), "victory-frame"
// (230x200), "victory-medal-silver" and "victory-medal-bronze" (75x44), "victory-podium" (280x130).
QPixmap designPicture(std::string_view name);

QCursor gameCursor();    // the arrow used over the game's windows
QCursor buttonCursor();  // a pointing hand over buttons

}  // namespace balvorin::ui
