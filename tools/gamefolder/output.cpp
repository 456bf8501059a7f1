/*
 * Builds the game folder: the constructor makes root/data and root/images, then each write claims
 * its relative path in written_, encodes the content in memory (UTF-8 lines to Windows-1250 with
 * LF, or an image to PNG) and hands the bytes to writeBytes. A path is claimed before encoding, so
 * it stays taken even if that write then throws.
 */
#include "output.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <fstream>
#include <stdexcept>

#include "cp1250.h"

namespace balvorin::gamefolder {
namespace {

void writeBytes(const std::string& path, const char* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // Truncating replaces any existing file of that name.
    if (!file) throw std::runtime_error("cannot create " + path);
    file.write(data, static_cast<std::streamsize>(size));
    file.close();
    // Checked after close, so a failed final flush also throws.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

GameFolder::GameFolder(std::string root) : root_(std::move(root)) {
    for (const char* sub : {"data", "images"}) {
        const QString dir = QString::fromStdString(root_) + '/' + sub;
        if (!QDir().mkpath(dir)) throw std::runtime_error("cannot create the folder " + dir.toStdString());
    }
}

std::string GameFolder::claim(std::string_view relativePath) {
    // The second member is false when the path was already claimed.
    if (!written_.emplace(relativePath).second)
        throw std::logic_error("two files would be written as " + std::string(relativePath));
    return root_ + '/' + std::string(relativePath);
}

void GameFolder::writeText(std::string_view relativePath, const std::vector<std::string>& lines) {
    const std::string path = claim(relativePath);
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += toCp1250(line);
        bytes += '\n';
    }
    writeBytes(path, bytes.data(), bytes.size());
}

void GameFolder::writePicture(std::string_view relativePath, const QImage& image) {
    const std::string path = claim(relativePath);
    if (image.isNull()) throw std::runtime_error("no picture for " + path);
    QByteArray png;
    QBuffer buffer(&png);
    // Encoding into memory first means a failed PNG save leaves nothing on disk.
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode " + path + " as PNG");
    writeBytes(path, png.constData(), static_cast<std::size_t>(png.size()));
}

}  // namespace balvorin::gamefolder
