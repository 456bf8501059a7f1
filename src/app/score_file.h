// The score file: the final running score as four bytes, a little-endian
// 32-bit signed integer, written when a game ends through its own end.
#pragma once

#include <string>

namespace balvorin {

// Writes the score to a temporary file in the same folder and renames it
// over the old one, so an old file is never lost. A value outside the
// 32-bit range or a file that cannot be written is a failure naming the
// cause; the old file is then left as it was.
void writeScoreFile(const std::string& path, long long score);

}  // namespace balvorin
