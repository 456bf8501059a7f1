// Pictures shared by the window and the test driver: a file is a picture
// when Qt decodes one from its content, whatever its extension. Only a
// whole decode tells: a header can be sound over a truncated or corrupt
// body. The check keeps what it decoded, so the window draws a picture
// without decoding it a second time.
#pragma once

#include <QImage>
#include <string>

namespace balvorin::ui {

// The picture the file holds, decoded whole; a null image when the file is
// missing, is not a regular file (a folder, a FIFO, a device), or does not
// decode: truncated, corrupt, or beyond Qt's allocation limit.
QImage decodedPicture(const std::string& fullPath);

bool pictureReadable(const std::string& fullPath);

}  // namespace balvorin::ui
