// Pictures shared by the window and the test driver: a file is a picture
// when Qt decodes one from its content, whatever its extension. Only a
// whole decode tells: a header can be sound over a truncated or corrupt
// body. The check keeps what it decoded, so the window draws a picture
// without decoding it a second time.
#pragma once

#include <sys/stat.h>

#include <QImage>
#include <string>

namespace balvorin::ui {

// The picture the file holds, decoded whole; a null image when the file is
// missing, is not a regular file (a folder, a FIFO, a device), or does not
// decode: a PNG cut short or corrupt, or a picture beyond Qt's allocation
// limit. A JPEG or BMP cut short does decode: Qt fills the part missing
// with grey, and the picture is shown so.
QImage decodedPicture(const std::string& fullPath);

bool pictureReadable(const std::string& fullPath);

// What tells one content of a file from another without reading it, taken
// from the file opened: a picture written anew or replaced is decoded
// anew. The change time is in it because no program can set it back, as
// cp -p, rsync -t, tar and touch -r do the modification time. The size and
// the modification time stay in it: they still tell a change that falls
// within the same tick of a coarse change time (a write of another length,
// a modification time set), and on a file system that keeps no change
// time of its own.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    time_t modifiedSeconds;
    long modifiedNanoseconds;
    time_t changedSeconds;
    long changedNanoseconds;
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity identityOf(const struct stat& status);

}  // namespace balvorin::ui
