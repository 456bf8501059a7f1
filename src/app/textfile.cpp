#include "app/textfile.h"

#include <iconv.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "app/failure.h"
#include "app/game.h"

namespace balvorin {
namespace {

// One conversion through the C library's iconv.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == kNone)
            throw GameFailure(std::string("Převod textu z ") + from + " do " + to + " není k dispozici.");
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(cd_); }

    // Appends the conversion of `in` to `out`. Stops at a sequence that
    // cannot be converted and returns false with `in` starting there.
    bool run(std::string_view& in, std::string& out) {
        // iconv does not write through its input pointer; it is only non-const by signature.
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        bool whole = true;
        while (left > 0) {
            char buf[512];
            char* dst = buf;
            std::size_t room = sizeof buf;
            const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                whole = false;
                break;
            }
        }
        in = std::string_view(src, left);
        return whole;
    }

private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
    iconv_t cd_;
};

constexpr const char* kCodePage = "CP1250";

}  // namespace

std::string fromWindows1250(std::string_view bytes) {
    Converter decoder("UTF-8", kCodePage);
    std::string out;
    out.reserve(bytes.size());
    while (!decoder.run(bytes, out)) {
        // The replacement character for the one byte: one byte is one
        // character in this code page.
        out += "\uFFFD";
        bytes.remove_prefix(1);
    }
    return out;
}

std::string toWindows1250(std::string_view utf8) {
    Converter encoder(kCodePage, "UTF-8");
    std::string out;
    std::string_view rest = utf8;
    if (!encoder.run(rest, out))
        throw GameFailure("Text „" + std::string(utf8) + "“ nelze zapsat v kódování Windows-1250.");
    return out;
}

TextFile::TextFile(const Game& game, std::string relative) : name_(std::move(relative)) {
    std::ifstream in(game.path(name_), std::ios::binary);
    if (!in) throw GameFailure("Soubor " + name_ + " nelze otevřít.");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // One byte is one character and LF and CR are themselves in both
    // encodings, so the whole file is decoded before it is split.
    const std::string text = fromWindows1250(buffer.str());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines_.emplace_back(line);
        start = end + 1;
    }
}

std::string TextFile::readLine() {
    if (next_ >= lines_.size())
        throw GameFailure("Soubor " + name_ + " je příliš krátký: chybí řádek " + std::to_string(next_ + 1) +
                          ".");
    return lines_[next_++];
}

}  // namespace balvorin
