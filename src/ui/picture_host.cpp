#include "ui/picture_host.h"

#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <list>

#include "app/plain_file.h"

namespace balvorin::ui {

FileIdentity identityOf(const struct stat& status) {
    return {status.st_dev,          status.st_ino,         status.st_size,        status.st_mtim.tv_sec,
            status.st_mtim.tv_nsec, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

namespace {

struct Decoded {
    std::string path;
    FileIdentity identity;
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
    // The file is known by the file opened, not by the name looked up
    // before: another may be renamed into its place in between.
    struct stat status {};
    const int fd = openPlainFile(fullPath, status);
    if (fd < 0) return {};
    const FileIdentity identity = identityOf(status);
    std::list<Decoded>& pictures = decoded();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        if (it->path != fullPath) continue;
        if (it->identity == identity) {
            ::close(fd);
            pictures.splice(pictures.begin(), pictures, it);
            return pictures.front().image;
        }
        pictures.erase(it);
        break;
    }
    pictures.push_front({fullPath, identity, decode(fd)});
    trim(pictures);
    return pictures.front().image;
}

bool pictureReadable(const std::string& fullPath) {
    return !decodedPicture(fullPath).isNull();
}

}  // namespace balvorin::ui
