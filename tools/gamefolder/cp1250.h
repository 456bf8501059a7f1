// Text files of the game folder are read by the game as Windows-1250.
#pragma once

#include <string>
#include <string_view>

namespace balvorin::gamefolder {

// Converts one line of UTF-8 text to Windows-1250 with the game's own codec.
// A character the code page cannot hold, broken UTF-8 or a control
// character throws, so a name the game cannot show never reaches a file.
std::string toCp1250(std::string_view utf8);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view utf8);

}  // namespace balvorin::gamefolder
