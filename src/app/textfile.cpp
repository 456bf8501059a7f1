#include "app/textfile.h"

#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/failure.h"
#include "app/game.h"
#include "app/plain_file.h"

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
        throw GameFailure("Text „" + excerpt(utf8) + "“ nelze zapsat v kódování Windows-1250.");
    return out;
}

TextFile::TextFile(const Game& game, std::string relative) : name_(std::move(relative)) {
    struct stat status {};
    fd_ = openPlainFile(game.path(name_), status);
    if (fd_ < 0) throw GameFailure("Soubor " + name_ + " nelze otevřít.");
}

TextFile::~TextFile() {
    ::close(fd_);
}

bool TextFile::fill() {
    if (atEnd_) return false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw GameFailure("Soubor " + name_ + " nelze přečíst (řádek " + std::to_string(next_ + 1) +
                              ").");
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
        atEnd_ = n == 0;
        return !atEnd_;
    }
}

std::string TextFile::readLine() {
    // The bytes of one line, taken no further than its LF. The file is read
    // a block at a time, so at most the rest of the block that holds the
    // last line used is read past it, and nothing beyond that block.
    std::string bytes;
    bool ended = false;
    while (!ended && (begin_ < end_ || fill())) {
        const char* from = buffer_.data() + begin_;
        const std::size_t left = end_ - begin_;
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', left));
        const std::size_t taken = lf ? static_cast<std::size_t>(lf - from) : left;
        bytes.append(from, taken);
        begin_ += taken + (lf ? 1 : 0);
        ended = lf != nullptr;
        // One more byte than allowed may be the CR before the LF.
        if (bytes.size() > kLongestLine + 1) tooLong();
    }
    if (!ended && bytes.empty())
        throw GameFailure("Soubor " + name_ + " je příliš krátký: chybí řádek " + std::to_string(next_ + 1) +
                          ".");
    if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
    if (bytes.size() > kLongestLine) tooLong();
    ++next_;
    // One byte is one character and CR is itself in both encodings, so a
    // line decodes the same alone as within the whole file.
    return fromWindows1250(bytes);
}

void TextFile::tooLong() const {
    throw GameFailure("Soubor " + name_ + " má příliš dlouhý řádek " + std::to_string(next_ + 1) +
                      " (nejvýše " + std::to_string(kLongestLine) + " znaků).");
}

}  // namespace balvorin
