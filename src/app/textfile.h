// Text data files of the game folder: one value a line, Windows-1250, read
// into UTF-8. A line ends at LF; a CR before it is dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace balvorin {

class Game;

class TextFile {
public:
    // Opens `relative` under the game folder; a file that cannot be read is
    // a failure naming it.
    TextFile(const Game& game, std::string relative);

    // The next line; reading past the end is a failure naming file and line.
    std::string readLine();

private:
    std::string name_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Windows-1250 bytes to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) each become U+FFFD, so a stray
// byte in a name shows as a mark instead of ending the game.
std::string fromWindows1250(std::string_view bytes);

// UTF-8 to Windows-1250, for the writer of the game folder. Broken UTF-8 or
// a character the code page cannot hold is a failure naming the text.
std::string toWindows1250(std::string_view utf8);

}  // namespace balvorin
