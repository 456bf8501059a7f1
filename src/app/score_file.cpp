#include "app/score_file.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "app/failure.h"

namespace balvorin {

void writeScoreFile(const std::string& path, long long score) {
    if (score < std::numeric_limits<std::int32_t>::min() || score > std::numeric_limits<std::int32_t>::max())
        throw GameFailure("Skóre " + std::to_string(score) + " nelze uložit do souboru " + path +
                          ": je mimo rozsah.");
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(score));
    const std::array<unsigned char, 4> bytes = {
        static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
        static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
    const std::string temporary = path + ".tmp";
    auto fail = [&](int error) {
        std::remove(temporary.c_str());
        throw GameFailure("Soubor " + path + " nelze zapsat: " + std::strerror(error) + ".");
    };
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) fail(errno);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    if (std::fclose(file) != 0 || !written) fail(written ? errno : writeError);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) fail(errno);
}

}  // namespace balvorin
