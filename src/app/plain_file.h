// The one way the game opens a file it reads, data or picture: only a plain
// file. A folder, a FIFO or a device in its place would read as nothing,
// block for ever or never end.
#pragma once

#include <sys/stat.h>

#include <string>

namespace balvorin {

// The descriptor of `path` opened for reading (close-on-exec), with
// `status` that of the file opened; -1 when it cannot be opened or is not a
// plain file. Anything else is turned away before it is opened, so that no
// device is opened at all, and again once open, as another file may have
// been swapped in between; the open does not wait for a FIFO's writer.
int openPlainFile(const std::string& path, struct stat& status);

}  // namespace balvorin
