#include "app/score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "app/failure.h"

namespace balvorin {
namespace {

struct Cause {
    int error;
    const char* text;
};

// Every cause that creating, writing, syncing or renaming a file in its own
// folder may meet, named in the game's own language. The system's text
// (strerror) would follow the locale the program runs in: whatever the
// player's environment sets in the window, which need not be Czech, and
// the C locale's English in the driver. So it is never used.
constexpr Cause kCauses[] = {
    {EACCES, "přístup byl odepřen"},
    {EPERM, "operace není povolena"},
    {ENOENT, "soubor nebo složka neexistuje"},
    {ENOTDIR, "část cesty není složka"},
    {EISDIR, "na jeho místě je složka"},
    {ENAMETOOLONG, "jméno souboru nebo cesta je příliš dlouhá"},
    {ELOOP, "cesta vede přes příliš mnoho symbolických odkazů"},
    {EMFILE, "je otevřeno příliš mnoho souborů"},
    {ENFILE, "je otevřeno příliš mnoho souborů"},
    {ENOSPC, "na disku není volné místo"},
    {EDQUOT, "je vyčerpána disková kvóta"},
    {EFBIG, "soubor by přesáhl největší dovolenou velikost"},
    {EROFS, "systém souborů je jen pro čtení"},
    {EIO, "chyba vstupu/výstupu"},
    {EBUSY, "soubor nebo složka se právě používá"},
    {EINVAL, "systém souborů tuto operaci nepodporuje"},
    {EINTR, "operace byla přerušena"},
    {ENOMEM, "nedostatek paměti"},
};

[[noreturn]] void cannotWrite(const std::string& path, int error) {
    throw GameFailure("Soubor " + path + " nelze zapsat: " + failureCause(error) + ".");
}

// Syncs the folder that holds `path`, so that the rename into it survives a
// power loss. A folder that cannot be opened for reading is left as it is,
// and so is a file system that cannot sync a folder (EINVAL): the file is
// in place, and nothing more can be done for it there.
void syncFolder(const std::string& path, const std::function<int(int)>& sync) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int rc = sync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0 && error != EINVAL)
        throw GameFailure("Soubor " + path + " je zapsán, ale nelze zajistit jeho uložení na disk: " +
                          failureCause(error) + ".");
}

// Closes the descriptor and removes the temporary file unless the rename
// has taken it over.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern) : path_(std::move(pattern)) { fd_ = ::mkstemp(path_.data()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    bool opened() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the descriptor, reporting a failed close (the last write error).
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void keep() { kept_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

}  // namespace

std::string failureCause(int error) {
    for (const Cause& cause : kCauses)
        if (cause.error == error) return cause.text;
    return "chyba systému č. " + std::to_string(error);
}

void writeScoreFile(const std::string& path, long long score, const std::function<int(int fd)>& sync) {
    if (score < std::numeric_limits<std::int32_t>::min() || score > std::numeric_limits<std::int32_t>::max())
        throw GameFailure("Skóre " + std::to_string(score) + " se nevejde do souboru " + path +
                          " (mimo rozsah 32bitového čísla).");
    const auto value = static_cast<std::uint32_t>(static_cast<std::int32_t>(score));
    const std::array<unsigned char, 4> bytes = {
        static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
        static_cast<unsigned char>((value >> 16) & 0xFF), static_cast<unsigned char>((value >> 24) & 0xFF)};

    // The temporary file lies in the score file's own folder, so that the
    // rename replaces the old file in one step.
    TemporaryFile temp(path + ".XXXXXX");
    if (!temp.opened()) cannotWrite(path, errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(temp.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) cannotWrite(path, n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    // The permissions a plainly created file would get, not the private
    // ones of a temporary file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(temp.fd(), 0666 & ~mask) != 0 || sync(temp.fd()) != 0) cannotWrite(path, errno);
    if (temp.close() != 0) cannotWrite(path, errno);
    if (std::rename(temp.path().c_str(), path.c_str()) != 0) cannotWrite(path, errno);
    temp.keep();
    syncFolder(path, sync);
}

}  // namespace balvorin
