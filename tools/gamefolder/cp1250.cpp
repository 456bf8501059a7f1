#include "cp1250.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace balvorin::gamefolder {
namespace {

struct Letter {
    char32_t unicode;
    unsigned char cp1250;
};

// Czech letters with their capitals, plus the umlauts of German, Finnish,
// Swedish and Hungarian names.
constexpr std::array<Letter, 36> kLetters{{
    {U'á', 0xE1}, {U'Á', 0xC1}, {U'č', 0xE8}, {U'Č', 0xC8}, {U'ď', 0xEF}, {U'Ď', 0xCF},
    {U'é', 0xE9}, {U'É', 0xC9}, {U'ě', 0xEC}, {U'Ě', 0xCC}, {U'í', 0xED}, {U'Í', 0xCD},
    {U'ň', 0xF2}, {U'Ň', 0xD2}, {U'ó', 0xF3}, {U'Ó', 0xD3}, {U'ř', 0xF8}, {U'Ř', 0xD8},
    {U'š', 0x9A}, {U'Š', 0x8A}, {U'ť', 0x9D}, {U'Ť', 0x8D}, {U'ú', 0xFA}, {U'Ú', 0xDA},
    {U'ů', 0xF9}, {U'Ů', 0xD9}, {U'ý', 0xFD}, {U'Ý', 0xDD}, {U'ž', 0x9E}, {U'Ž', 0x8E},
    {U'ä', 0xE4}, {U'Ä', 0xC4}, {U'ö', 0xF6}, {U'Ö', 0xD6}, {U'ü', 0xFC}, {U'Ü', 0xDC},
}};

[[noreturn]] void fail(std::string_view text, std::string_view why) {
    throw std::runtime_error("cannot encode \"" + std::string(text) +
                             "\" as Windows-1250: " + std::string(why));
}

// Decodes the code point starting at text[pos] and advances pos past it.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        length = 1;
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        fail(text, "broken UTF-8");
    }
    if (pos + static_cast<std::size_t>(length) > text.size()) fail(text, "truncated UTF-8");
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) fail(text, "broken UTF-8");
        value = (value << 6) | (next & 0x3F);
    }
    pos += static_cast<std::size_t>(length);
    return value;
}

}  // namespace

std::string toCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = nextCodePoint(utf8, pos);
        if (c == U'\n' || (c >= 0x20 && c < 0x7F)) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        bool known = false;
        for (const Letter& letter : kLetters) {
            if (letter.unicode == c) {
                out.push_back(static_cast<char>(letter.cp1250));
                known = true;
                break;
            }
        }
        if (!known) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            fail(utf8, std::string(code) + " has no mapping");
        }
    }
    return out;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace balvorin::gamefolder
