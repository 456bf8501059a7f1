// Text data files of the game folder: one value a line, Windows-1250, read
// into UTF-8. A line ends at LF; a CR before it is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace balvorin {

class Game;

// Read as a stream, one block of kBlock bytes at a time: a line is read
// when it is asked for, and nothing past the block that holds the end of
// the last line asked for is read.
class TextFile {
public:
    // The longest line, in bytes without its line end, that a data file may
    // hold; no value of the game comes near it.
    static constexpr std::size_t kLongestLine = 1024;
    // The bytes one read takes from the file.
    static constexpr std::size_t kBlock = 4096;

    // Opens `relative` under the game folder. A file that cannot be opened,
    // or anything but a plain file in its place (a folder, a FIFO, a
    // device), is a failure naming it.
    TextFile(const Game& game, std::string relative);
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    ~TextFile();

    // The next line. Reading past the end, a line longer than kLongestLine
    // and a read error are failures naming file and line.
    std::string readLine();

private:
    bool fill();
    [[noreturn]] void tooLong() const;

    std::string name_;
    int fd_ = -1;
    std::array<char, kBlock> buffer_{};
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    std::size_t next_ = 0;  // lines read so far
};

// Windows-1250 bytes to UTF-8. The five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98) each become U+FFFD, so a stray
// byte in a name shows as a mark instead of ending the game.
std::string fromWindows1250(std::string_view bytes);

// UTF-8 to Windows-1250, for the writer of the game folder. Broken UTF-8 or
// a character the code page cannot hold is a failure naming the text.
std::string toWindows1250(std::string_view utf8);

}  // namespace balvorin
