#include "app/goals.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/failure.h"
#include "app/fields.h"

namespace balvorin::goals {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

void trimBlanks(std::string_view& s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
}

// The count of a caption, or none when it holds no count.
std::optional<int> parse(std::string_view caption) {
    std::string_view s = caption;
    trimBlanks(s);
    // A count is digits only: a goal caption is never negative, and "+3"
    // or "3.5" is a corrupted caption, not a score.
    int goals = 0;
    const char* end = s.data() + s.size();
    auto [rest, ec] = std::from_chars(s.data(), end, goals);
    if (ec != std::errc() || s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    // After the digits only the shoot-out mark may follow, with or without
    // a blank before it; anything else ("3a", "2 : 1") is not a count.
    std::string_view suffix(rest, static_cast<std::size_t>(end - rest));
    trimBlanks(suffix);
    if (!suffix.empty() && suffix != "p.") return std::nullopt;
    return goals;
}

}  // namespace

int count(std::string_view caption) {
    if (auto goals = parse(caption)) return *goals;
    throw GameFailure("Počet gólů „" + std::string(caption) + "“ není celé číslo.");
}

int count(const Label& goals) {
    if (auto n = parse(goals.caption())) return *n;
    throw GameFailure(goals.qualifiedName() + " neobsahuje počet gólů: „" + goals.caption() + "“.");
}

int compare(std::string_view home, std::string_view away) {
    const int h = count(home), a = count(away);
    return h < a ? -1 : (h > a ? 1 : 0);
}

}  // namespace balvorin::goals
