// The built-in table of every team of a campaign: the only place where a
// team name is turned into a file stem, a flag code or a strength row.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace balvorin {

// Quality, base attack and base defence of one side of a match.
struct StrengthRow {
    int quality;
    int attack;
    int defence;
};

enum class Origin {
    GroupA,
    GroupB,
    GroupC,
    GroupD,
    GroupE,
    GroupF,
    GroupG,
    GroupH,
    Host,
    Fixed,
    SouthAmerica,
    NorthAmerica,
    Asia,
    Africa
};

struct TeamRow {
    std::string_view name;  // the Czech display name, the only key
    Origin origin;
    std::string_view stem;  // data/<stem>.blv and images/<stem>.blv
    std::string_view code;  // images/<code>.blv, images/<code>stad.blv
    std::optional<StrengthRow> finals;
};

// Home and away rows of a team of groups a and h; the user's team has
// qualities only (attack and defence come from its line-up).
struct QualificationRow {
    std::string_view name;
    StrengthRow home;
    StrengthRow away;
};

inline constexpr std::string_view kUserTeam = "Česká republika";
inline constexpr std::string_view kNoTeam = "n/a";
inline constexpr std::string_view kNoTeamCode = "n-a";

std::span<const TeamRow> allTeams();
std::span<const QualificationRow> qualificationRows();

// Lookups compare the whole text exactly; a text without a row gives nothing.
const TeamRow* findTeam(std::string_view name);
std::optional<std::string> fileStem(std::string_view name);
std::optional<std::string> flagCode(std::string_view name);  // "n/a" has "n-a"
std::optional<StrengthRow> finalsStrength(std::string_view name);
const QualificationRow* qualificationStrength(std::string_view name);

// Picture paths built only from the table, never from file contents.
std::optional<std::string> flagByCode(std::string_view name);  // images/<code>.blv
std::optional<std::string> flagByStem(std::string_view name);  // images/<stem>.blv
std::optional<std::string> lineupFile(std::string_view name);  // data/<stem>.blv

}  // namespace balvorin
