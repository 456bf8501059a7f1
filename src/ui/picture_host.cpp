#include "ui/picture_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <list>

namespace balvorin::ui {
namespace {

// What tells one content of a file from another without reading it: a file
// written anew or replaced is decoded anew.
struct Identity {
    dev_t device;
    ino_t inode;
    off_t size;
    time_t seconds;
    long nanoseconds;
    bool operator==(const Identity&) const = default;
};

struct Decoded {
    std::string path;
    Identity identity;
    QImage image;  // null for a file that does not decode: it is not tried again
};

// The game loads a few dozen small pictures, some of them again and again
// (the ball in every line-up slot), so the most recently used are kept,
// within a budget in bytes and in files.
constexpr qsizetype kBudgetBytes = 32 * 1024 * 1024;
constexpr std::size_t kBudgetFiles = 256;

std::list<Decoded>& decoded() {
    static std::list<Decoded> pictures;  // most recently used first
    return pictures;
}

bool regular(const struct stat& st) {
    return S_ISREG(st.st_mode);
}

// Decodes the file behind `fd`, which it closes.
QImage decode(int fd) {
    // Qt's own warnings while decoding (a picture refused for its size)
    // stay off standard error, where the game names the file in a line of
    // its own. libpng still writes its error ("libpng error: Read Error")
    // there itself.
    struct Quiet {
        QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        ~Quiet() { qInstallMessageHandler(previous); }
    } quiet;
    // Qt's allocation limit stays as it is: a picture that claims huge
    // dimensions is refused before anything is allocated.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Lets go of the least recently used pictures beyond the budget; the one
// just decoded stays whatever its size.
void trim(std::list<Decoded>& pictures) {
    qsizetype bytes = 0;
    std::size_t files = 0;
    for (auto it = pictures.begin(); it != pictures.end();) {
        const qsizetype size = it->image.sizeInBytes();
        if (files > 0 && (bytes + size > kBudgetBytes || files + 1 > kBudgetFiles)) {
            it = pictures.erase(it);
            continue;
        }
        bytes += size;
        ++files;
        ++it;
    }
}

}  // namespace

QImage decodedPicture(const std::string& fullPath) {
    // Only a regular file is read: a FIFO would block and a device never end.
    struct stat st {};
    if (::stat(fullPath.c_str(), &st) != 0 || !regular(st)) return {};
    const Identity identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    std::list<Decoded>& pictures = decoded();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        if (it->path != fullPath) continue;
        if (it->identity == identity) {
            pictures.splice(pictures.begin(), pictures, it);
            return pictures.front().image;
        }
        pictures.erase(it);
        break;
    }
    // Opened without waiting for a writer and checked again once open: a
    // FIFO swapped in after the check above would block the read.
    QImage image;
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && ::fstat(fd, &st) == 0 && regular(st))
        image = decode(fd);
    else if (fd >= 0)
        ::close(fd);
    pictures.push_front({fullPath, identity, std::move(image)});
    trim(pictures);
    return pictures.front().image;
}

bool pictureReadable(const std::string& fullPath) {
    return !decodedPicture(fullPath).isNull();
}

}  // namespace balvorin::ui
