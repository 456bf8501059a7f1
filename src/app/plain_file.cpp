/*
 * Opens a path read-only when it is a regular file both before opening and, checked again through
 * the descriptor, after opening.
 */
#include "app/plain_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace balvorin {

int openPlainFile(const std::string& path, struct stat& status) {
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    // This refills `status` from the open descriptor, so the caller gets the mode and size of the
    // file actually opened.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace balvorin
