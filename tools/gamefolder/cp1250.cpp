#include "cp1250.h"

#include <algorithm>
#include <stdexcept>

#include "app/textfile.h"

namespace balvorin::gamefolder {

std::string toCp1250(std::string_view utf8) {
    // A tab or CR would split or pad a value the game reads a line at a time.
    const bool control = std::any_of(utf8.begin(), utf8.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return (b < 0x20 && c != '\n') || b == 0x7F;
    });
    if (control) throw std::runtime_error("cannot write \"" + std::string(utf8) + "\": a control character");
    return toWindows1250(utf8);
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace balvorin::gamefolder
