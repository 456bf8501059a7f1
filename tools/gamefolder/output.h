// Writing into the game folder. Every failure throws with the path in the
// message, so the build stops instead of leaving a half-written folder.
#pragma once

#include <QImage>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace balvorin::gamefolder {

class GameFolder {
public:
    // Creates root/data and root/images.
    explicit GameFolder(std::string root);

    // Lines given in UTF-8, written in Windows-1250, each ended by LF.
    void writeText(std::string_view relativePath, const std::vector<std::string>& lines);

    // A PNG, whatever the extension says: the game tells pictures by content.
    void writePicture(std::string_view relativePath, const QImage& image);

private:
    // The full path of a file not written before: two teams whose code and
    // stem collide must not silently overwrite each other's pictures.
    std::string claim(std::string_view relativePath);

    std::string root_;
    std::set<std::string, std::less<>> written_;
};

}  // namespace balvorin::gamefolder
