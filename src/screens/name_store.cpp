/*
 * Builds the never-shown name store as text fields: twenty-two player names, twenty-two empty
 * penalty markers and a seven-entry list.
 */
#include "screens/name_store.h"

namespace balvorin {

NameStore::NameStore(Game& game) : Screen(game, std::string(kName), {.store = true}) {
    auto text = [this](std::string name, std::string value) {
        return std::make_unique<TextField>(*this, std::move(name), std::move(value));
    };
    // Both elevens start as "Text1" … "Text11".
    Text.build(1, 22, [&](int n) {
        // Numbering restarts after eleven, so Text12 starts as "Text1" and Text22 as "Text11".
        return text("Text" + std::to_string(n), "Text" + std::to_string((n - 1) % 11 + 1));
    });
    pen.build(1, 22, [&](int n) { return text("pen" + std::to_string(n), ""); });
    t.build(1, 7, [&](int n) {
        return text("t" + std::to_string(n), n == 7 ? "Text29" : "Text" + std::to_string(n));
    });
}

}  // namespace balvorin
