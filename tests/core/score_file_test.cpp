// The score file: four little-endian bytes, replaced whole, and a failure
// to write it that names the cause and keeps what was there.
#include "app/score_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/failure.h"
#include "core/fake_host.h"
#include "screens/playoff.h"

namespace balvorin {
namespace {

namespace fs = std::filesystem;

std::string freshFolder(const std::string& name) {
    const std::string dir = ::testing::TempDir() + "/score-" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<unsigned char> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

TEST(ScoreFile, HoldsFourLittleEndianBytesReplacingAnyOldFile) {
    struct Case {
        long long score;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {{1800, {0x08, 0x07, 0x00, 0x00}},
                          {-500, {0x0C, 0xFE, 0xFF, 0xFF}},
                          {0, {0x00, 0x00, 0x00, 0x00}},
                          {2147483647, {0xFF, 0xFF, 0xFF, 0x7F}},
                          {-2147483648LL, {0x00, 0x00, 0x00, 0x80}}};
    const std::string dir = freshFolder("bytes");
    const std::string path = dir + "/score.blv";
    writeFile(path, "an old score file, much longer than four bytes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        writeScoreFile(path, c.score);
        EXPECT_EQ(bytesOf(path), c.bytes);
    }
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(ScoreFile, AScoreOutsideThirtyTwoBitsIsAFailureAndWritesNothing) {
    const std::string path = freshFolder("range") + "/score.blv";
    writeFile(path, "old");
    for (long long score : {2147483648LL, -2147483649LL}) {
        SCOPED_TRACE(score);
        EXPECT_THROW(writeScoreFile(path, score), GameFailure);
        EXPECT_EQ(bytesOf(path), (std::vector<unsigned char>{'o', 'l', 'd'}));
    }
}

TEST(ScoreFile, ADirectoryInTheWayIsAFailureNamingTheFileAndStaysAsItWas) {
    const std::string dir = freshFolder("directory");
    const std::string path = dir + "/score.blv";
    fs::create_directories(path);
    writeFile(path + "/inside", "kept");
    try {
        writeScoreFile(path, 1800);
        FAIL() << "no failure";
    } catch (const GameFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find(path), std::string::npos) << failure.what();
    }
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(bytesOf(path + "/inside"), (std::vector<unsigned char>{'k', 'e', 'p', 't'}));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(ScoreFile, AReadOnlyFolderIsAFailureAndTheOldFileStaysByteForByte) {
    if (::geteuid() == 0) GTEST_SKIP() << "a folder is never read-only for root";
    const std::string dir = freshFolder("readonly");
    const std::string path = dir + "/score.blv";
    writeFile(path, "\x01\x02\x03\x04\x05");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(writeScoreFile(path, 1800), GameFailure);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(bytesOf(path), (std::vector<unsigned char>{1, 2, 3, 4, 5}));
}

// The causes a failed write meets in a real folder are named in Czech, not
// in the system's text.
TEST(ScoreFile, TheCommonCausesAreNamedInCzech) {
    struct Case {
        const char* what;
        std::string name;  // of the score file, under the folder
        std::function<void(const std::string&dir)> before, after;
        const char* cause;
    };
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    const auto nothing = [](const std::string&) {};
    const std::vector<Case> cases = {
        {"folder", "score.blv", [](const std::string& dir) { fs::create_directories(dir + "/score.blv"); },
         nothing, "na jeho místě je složka"},
        {"read-only folder", "score.blv",
         [](const std::string& dir) { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
         [](const std::string& dir) { fs::permissions(dir, fs::perms::owner_all); }, "přístup byl odepřen"},
        {"no descriptor left", "score.blv",
         [&](const std::string&) {
             rlimit none = files;
             none.rlim_cur = 0;
             ::setrlimit(RLIMIT_NOFILE, &none);
         },
         [&](const std::string&) { ::setrlimit(RLIMIT_NOFILE, &files); }, "je otevřeno příliš mnoho souborů"},
        {"folder removed", "gone/score.blv", nothing, nothing, "soubor nebo složka neexistuje"},
        {"a file in the path", "file/score.blv",
         [](const std::string& dir) { writeFile(dir + "/file", "x"); }, nothing, "část cesty není složka"},
        {"name too long", std::string(250, 'x'), nothing, nothing,
         "jméno souboru nebo cesta je příliš dlouhá"},
        {"link to itself", "loop/score.blv",
         [](const std::string& dir) { fs::create_symlink("loop", dir + "/loop"); }, nothing,
         "cesta vede přes příliš mnoho symbolických odkazů"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "read-only folder" && ::geteuid() == 0) continue;  // root writes anywhere
        const std::string dir = freshFolder("cause");
        const std::string path = dir + "/" + c.name;
        c.before(dir);
        std::string message;
        try {
            writeScoreFile(path, 1800);
        } catch (const GameFailure& failure) {
            message = failure.message();
        }
        c.after(dir);
        EXPECT_EQ(message, "Soubor " + path + " nelze zapsat: " + c.cause + ".");
    }
}

// Every cause a write, a rename or a sync may meet has its Czech name, and
// any other is a Czech sentence with its number: never the system's text,
// which is English in the C locale the tests run in.
TEST(ScoreFile, EveryCauseIsCzech) {
    const std::string numbered = "chyba systému č. ";
    for (int error : {EACCES, EPERM, ENOENT, ENOTDIR, EISDIR, ENAMETOOLONG, ELOOP, EMFILE, ENFILE, ENOSPC,
                      EDQUOT, EFBIG, EROFS, EIO, EBUSY, EINVAL, EINTR, ENOMEM}) {
        SCOPED_TRACE(error);
        EXPECT_FALSE(failureCause(error).starts_with(numbered)) << failureCause(error);
    }
    EXPECT_EQ(failureCause(ESTALE), numbered + std::to_string(ESTALE));
    EXPECT_EQ(failureCause(4242), numbered + "4242");
    EXPECT_EQ(failureCause(EIO), "chyba vstupu/výstupu");
    for (int error = 1; error < 256; ++error) {
        SCOPED_TRACE(error);
        EXPECT_NE(failureCause(error), std::strerror(error));
    }
}

// The file is synced before the rename, and its folder after it: a power
// loss then leaves the old file or the new one, never neither.
TEST(ScoreFile, SyncsTheFileAndThenItsFolderAfterTheRename) {
    const std::string dir = freshFolder("sync");
    const std::string path = dir + "/score.blv";
    writeFile(path, "old");
    struct stat folder {};
    ASSERT_EQ(::stat(dir.c_str(), &folder), 0);
    struct Synced {
        bool theFolder;
        std::vector<unsigned char> inPlace;  // what the score file holds then
    };
    std::vector<Synced> synced;
    writeScoreFile(path, 1800, [&](int fd) {
        struct stat st {};
        EXPECT_EQ(::fstat(fd, &st), 0);
        synced.push_back({st.st_dev == folder.st_dev && st.st_ino == folder.st_ino, bytesOf(path)});
        return ::fsync(fd);
    });
    ASSERT_EQ(synced.size(), 2u);
    EXPECT_FALSE(synced[0].theFolder);
    EXPECT_EQ(synced[0].inPlace, (std::vector<unsigned char>{'o', 'l', 'd'}));
    EXPECT_TRUE(synced[1].theFolder);
    EXPECT_EQ(synced[1].inPlace, (std::vector<unsigned char>{0x08, 0x07, 0x00, 0x00}));
}

// A failed sync names its cause: the file's keeps the old file, the
// folder's comes after the new file is in place. A file system that cannot
// sync a folder at all (EINVAL) is no failure.
TEST(ScoreFile, AFailedSyncNamesItsCause) {
    struct Case {
        bool theFolder;  // whose sync fails: the folder's, or the file's
        int error;
        const char* message;  // after the path
        std::vector<unsigned char> inPlace;
    };
    const std::vector<unsigned char> old = {'o', 'l', 'd'}, score = {0x08, 0x07, 0x00, 0x00};
    const Case cases[] = {
        {false, EIO, " nelze zapsat: chyba vstupu/výstupu.", old},
        {false, EDQUOT, " nelze zapsat: je vyčerpána disková kvóta.", old},
        {true, EIO, " je zapsán, ale nelze zajistit jeho uložení na disk: chyba vstupu/výstupu.", score},
        {true, 200, " je zapsán, ale nelze zajistit jeho uložení na disk: chyba systému č. 200.", score},
        {true, EINVAL, nullptr, score},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.theFolder) + " " + std::to_string(c.error));
        const std::string dir = freshFolder("failed-sync");
        const std::string path = dir + "/score.blv";
        writeFile(path, "old");
        std::string message;
        try {
            writeScoreFile(path, 1800, [&](int fd) {
                struct stat st {};
                ::fstat(fd, &st);
                if (S_ISDIR(st.st_mode) != c.theFolder) return ::fsync(fd);
                errno = c.error;
                return -1;
            });
        } catch (const GameFailure& failure) {
            message = failure.message();
        }
        EXPECT_EQ(message, c.message ? "Soubor " + path + c.message : "");
        EXPECT_EQ(bytesOf(path), c.inPlace);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
                  1);  // no temporary left
    }
}

// "Konec hry": the play-off screen's score into the game folder, then the end.
TEST(ScoreFile, TheEndOfTheGameSavesThePlayoffScore) {
    const std::string dir = freshFolder("end");
    test::TestGame t(dir);
    auto& p = t.game.get<PlayoffScreen>();
    p.show();
    p.score.setCaption("-500");
    EXPECT_THROW(t.game.click(p.Label9), GameEnded);
    EXPECT_EQ(bytesOf(dir + "/score.blv"), (std::vector<unsigned char>{0x0C, 0xFE, 0xFF, 0xFF}));
}

TEST(ScoreFile, AScoreTooLargeToSaveNamesTheField) {
    const std::string dir = freshFolder("large");
    test::TestGame t(dir);
    auto& p = t.game.get<PlayoffScreen>();
    p.show();
    p.score.setCaption("99999999999999999999");
    try {
        t.game.click(p.Label9);
        FAIL() << "no failure";
    } catch (const GameFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("baraze.score"), std::string::npos) << failure.what();
    }
    EXPECT_FALSE(fs::exists(dir + "/score.blv"));
}

}  // namespace
}  // namespace balvorin
