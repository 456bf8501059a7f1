// Text files of the game folder are read by the game as Windows-1250.
#pragma once

#include <string>
#include <string_view>

namespace balvorin::gamefolder {

// Converts UTF-8 text to Windows-1250. Only ASCII and the letters the game's
// names use are known; anything else throws, so a name with a letter the game
// cannot show never reaches a file.
std::string toCp1250(std::string_view utf8);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view utf8);

}  // namespace balvorin::gamefolder
