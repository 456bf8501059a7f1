/*
 * Keeps one screen's shown flag and its fields; show reports to the game only when a hidden screen
 * becomes shown, and a data store never becomes shown.
 */
#include "app/screen.h"

#include "app/game.h"

namespace balvorin {

Screen::Screen(Game& game, std::string name, ScreenDesign design)
    : game_(game), name_(std::move(name)), design_(std::move(design)) {}

void Screen::show() {
    if (shown_ || design_.store) return;
    shown_ = true;
    game_.noteShown(*this);
}

void Screen::hide() {
    shown_ = false;
}

// The first field whose name matches exactly wins; no match gives nullptr.
Field* Screen::field(std::string_view name) const {
    for (Field* f : fields_)
        if (f->name() == name) return f;
    return nullptr;
}

}  // namespace balvorin
