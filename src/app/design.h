// The kinds of caption the screens are made of: yellow values that change
// in play, white text, and buttons and headings on plates in the stage
// colour.
#pragma once

#include <string>

#include "app/fields.h"

namespace balvorin::design {

inline LabelDesign value(std::string text, Rect at, Align align = Align::Left, double points = 8.25) {
    return {.caption = std::move(text), .at = at, .colour = colour::Yellow, .align = align, .points = points};
}

inline LabelDesign caption(std::string text, Rect at, Align align = Align::Left) {
    return {.caption = std::move(text), .at = at, .align = align};
}

inline LabelDesign plate(std::string text, Rect at, bool enabled = true) {
    return {
        .caption = std::move(text), .at = at, .align = Align::Center, .enabled = enabled, .backdrop = true};
}

}  // namespace balvorin::design
