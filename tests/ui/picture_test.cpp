// A picture counts only when it decodes whole: a sound header over a broken
// body leaves the field empty with one line naming the file, like a missing
// picture, and the game goes on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "drive/driver.h"
#include "ui/picture_host.h"

namespace balvorin::ui {
namespace {

// A 40 × 30 picture of varied pixels, as PNG bytes.
QByteArray png() {
    QImage image(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::uint32_t crc32(const char* data, int size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint8_t>(data[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(QByteArray& bytes, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The same picture claiming 100 000 × 100 000 pixels, its header's
// checksum made good: only Qt's allocation limit refuses it.
QByteArray huge() {
    QByteArray bytes = png();
    const int ihdr = 12;  // after the signature and the chunk's length
    putBigEndian(bytes, ihdr + 4, 100000);
    putBigEndian(bytes, ihdr + 8, 100000);
    putBigEndian(bytes, ihdr + 17, crc32(bytes.constData() + ihdr, 17));
    return bytes;
}

// The picture with its compressed pixels overwritten halfway through.
QByteArray corrupt() {
    QByteArray bytes = png();
    const int idat = static_cast<int>(bytes.indexOf("IDAT"));
    for (int i = idat + 20; i < idat + 60; ++i) bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(Pictures, OnlyAWholeDecodeCounts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray whole = png();
    struct Case {
        const char* name;
        QByteArray bytes;
        bool readable;
    };
    const Case cases[] = {
        {"whole.blv", whole, true},
        {"truncated.blv", whole.left(whole.size() / 2), false},
        {"header-only.blv", whole.left(33), false},
        {"corrupt.blv", corrupt(), false},
        {"huge.blv", huge(), false},
        {"empty.blv", {}, false},
    };
    for (const Case& c : cases) write(dir.filePath(c.name), c.bytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.filePath(c.name).toStdString();
        EXPECT_EQ(pictureReadable(path), c.readable);
        // The window draws what the check decoded.
        EXPECT_EQ(decodedPicture(path).size(), c.readable ? QSize(40, 30) : QSize(0, 0));
    }
    // Nothing but a regular file is read: a FIFO would block for ever.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.blv"));
    ASSERT_EQ(::mkfifo(dir.filePath("fifo.blv").toLocal8Bit().constData(), 0600), 0);
    for (const char* name : {"folder.blv", "fifo.blv", "missing.blv"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(pictureReadable(dir.filePath(name).toStdString()));
    }
}

TEST(Pictures, AFileWrittenAnewIsDecodedAnew) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("flag.blv");
    const QByteArray whole = png();
    write(path, whole);
    EXPECT_TRUE(pictureReadable(path.toStdString()));
    write(path, whole.left(100));
    EXPECT_FALSE(pictureReadable(path.toStdString()));
    write(path, whole);
    EXPECT_TRUE(pictureReadable(path.toStdString()));
}

// The cache knows a file by what tells one content from another: a change
// of any of these is a file to decode anew, a mere read (its access time)
// is not.
TEST(Pictures, TheCacheKnowsAFileByEachOfItsMarks) {
    struct Case {
        const char* what;
        std::function<void(struct stat&)> change;
        bool same;
    };
    const std::vector<Case> cases = {
        {"device", [](struct stat& s) { ++s.st_dev; }, false},
        {"inode", [](struct stat& s) { ++s.st_ino; }, false},
        {"size", [](struct stat& s) { ++s.st_size; }, false},
        {"modified, seconds", [](struct stat& s) { ++s.st_mtim.tv_sec; }, false},
        {"modified, nanoseconds", [](struct stat& s) { ++s.st_mtim.tv_nsec; }, false},
        {"changed, seconds", [](struct stat& s) { ++s.st_ctim.tv_sec; }, false},
        {"changed, nanoseconds", [](struct stat& s) { ++s.st_ctim.tv_nsec; }, false},
        {"accessed", [](struct stat& s) { ++s.st_atim.tv_sec; }, true},
    };
    struct stat base {};
    ASSERT_EQ(::stat("images/cze.blv", &base), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct stat changed = base;
        c.change(changed);
        EXPECT_EQ(identityOf(changed) == identityOf(base), c.same);
    }
}

// A game folder of its own: the generated data, and a copy of the pictures
// to spoil.
std::filesystem::path copyOfTheGameFolder(const QTemporaryDir& dir) {
    namespace fs = std::filesystem;
    const fs::path folder = dir.path().toStdString();
    fs::create_directory_symlink(fs::absolute("data"), folder / "data");
    fs::create_directory(folder / "images");
    for (const auto& entry : fs::directory_iterator("images"))
        fs::copy_file(entry.path(), folder / "images" / entry.path().filename());
    return folder;
}

// The hub's flags through the game: what the fields show, what standard
// error says.
void expectFlags(const std::filesystem::path& folder, const std::string& flag2, const std::string& err) {
    std::ostringstream out, errors;
    drive::Driver driver(out, errors);
    std::istringstream script("dir " + folder.string() +
                              "\nclick start.Image3\nprint main.flag2.picture\nprint main.flag1.picture\n");
    EXPECT_EQ(driver.run(script), 0);
    EXPECT_EQ(out.str(), "main.flag2.picture=" + flag2 + "\nmain.flag1.picture=images/fin.blv\n");
    EXPECT_EQ(errors.str(), err);
}

// A flag overwritten in place with zeros of its own length, its times then
// put back as touch -r, cp -p, rsync -t and tar do: the same file, size and
// modification time, yet another content, decoded anew and found unreadable.
TEST(Pictures, AFlagRewrittenWithItsOldTimesPutBackIsDecodedAnew) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = copyOfTheGameFolder(dir);
    const std::string flag = (folder / "images" / "cze.blv").string();
    expectFlags(folder, "images/cze.blv", "");  // decoded and kept
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(flag.c_str(), &before), 0);
    // The change time moves on with the clock's tick: a rewrite within the
    // tick of the decode would look the same to any program, so the rewrite
    // goes on until it has moved.
    do {
        std::ofstream(flag, std::ios::binary | std::ios::in) << std::string(before.st_size, '\0');
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, flag.c_str(), times, 0), 0);
        ASSERT_EQ(::stat(flag.c_str(), &after), 0);
    } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
             after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
    ASSERT_EQ(after.st_ino, before.st_ino);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    expectFlags(folder, "", "Obrázek images/cze.blv chybí nebo jej nelze přečíst.\n");
}

// Through the game: the hub's flag of a truncated picture stays empty and
// standard error names the file once; the game goes on.
TEST(Pictures, ATruncatedFlagLeavesItsFieldEmpty) {
    namespace fs = std::filesystem;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = copyOfTheGameFolder(dir);
    fs::resize_file(folder / "images" / "cze.blv", fs::file_size(folder / "images" / "cze.blv") / 2);
    expectFlags(folder, "", "Obrázek images/cze.blv chybí nebo jej nelze přečíst.\n");
}

}  // namespace
}  // namespace balvorin::ui
