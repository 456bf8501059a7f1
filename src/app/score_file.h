// The score file: the running score at the end of a game, four bytes, a
// signed 32-bit integer, least significant byte first. The game never
// reads it back.
#pragma once

#include <string>

namespace balvorin {

// Replaces the file at `path` whole with the four bytes of `score`. The
// bytes go to a temporary file in the same folder, which is then renamed
// over the old one, so a failed write leaves any old file as it was; the
// folder is synced after the rename, so that the new file survives a power
// loss. A score outside the 32-bit range, or a file that cannot be written,
// is a GameFailure naming the cause.
void writeScoreFile(const std::string& path, long long score);

}  // namespace balvorin
