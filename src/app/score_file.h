// The score file: the running score at the end of a game, four bytes, a
// signed 32-bit integer, least significant byte first. The game never
// reads it back.
#pragma once

#include <unistd.h>

#include <functional>
#include <string>

namespace balvorin {

// Replaces the file at `path` whole with the four bytes of `score`. The
// bytes go to a temporary file in the same folder, synced and then renamed
// over the old one, so a failed write leaves any old file as it was; the
// folder is synced after the rename, so that the new file survives a power
// loss. A score outside the 32-bit range, or a file that cannot be written,
// is a GameFailure naming the cause.
//
// `sync` brings a descriptor's file to the disk as fsync does; a test puts
// its own in, to see what is synced when, and to make a sync fail.
void writeScoreFile(const std::string& path, long long score,
                    const std::function<int(int fd)>& sync = ::fsync);

// The cause of a failed write, rename or sync, as the failure names it: in
// Czech for every `error`, by its number for one outside the common causes.
std::string failureCause(int error);

}  // namespace balvorin
