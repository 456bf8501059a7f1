// Text data files of the game folder: one value a line, Windows-1250, read
// into UTF-8. A line ends at LF; a CR before it is dropped.
#pragma once

#include <string>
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

// Windows-1250 bytes to UTF-8.
std::string fromWindows1250(std::string_view bytes);

}  // namespace balvorin
