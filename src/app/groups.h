// The eight qualification groups and the fixture pattern from which every
// qualification fixture follows: the fixture lists of the results screen,
// the slots of the user's own result, the rows each standings stage
// credits and the hub's calendar all read this one table.
//
// A group lists its teams twice over: in master order (the Czech
// alphabetical order of team names, fixed for the whole campaign, the
// order of the standings' master table and of teams level on points) and
// in seed order (the order the fixture pattern counts in). Seed k of a
// group stands in master slot seedSlots[k-1].
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "app/group_size.h"

namespace balvorin {

namespace groups {
inline constexpr std::array<std::string_view, 7> A = {"Andorra",   "Arménie",    "Česká republika", "Finsko",
                                                      "Makedonie", "Nizozemsko", "Rumunsko"};
inline constexpr std::array<std::string_view, 7> B = {"Albánie", "Dánsko",  "Gruzie",  "Kazachstán",
                                                      "Řecko",   "Turecko", "Ukrajina"};
inline constexpr std::array<std::string_view, 7> C = {
    "Estonsko", "Lichtenštejnsko", "Lotyšsko", "Lucembursko", "Portugalsko", "Rusko", "Slovensko"};
inline constexpr std::array<std::string_view, 6> D = {"Faerské ostrovy", "Francie", "Irsko",
                                                      "Izrael",          "Kypr",    "Švýcarsko"};
inline constexpr std::array<std::string_view, 6> E = {"Bělorusko", "Itálie",  "Moldavsko",
                                                      "Norsko",    "Skotsko", "Slovinsko"};
inline constexpr std::array<std::string_view, 6> F = {"Anglie",   "Ázerbajdžan",   "Polsko",
                                                      "Rakousko", "Severní Irsko", "Wales"};
inline constexpr std::array<std::string_view, 6> G = {"Belgie",     "Bosna a Herc.",   "Litva",
                                                      "San Marino", "Srbsko a Č.Hora", "Španělsko"};
inline constexpr std::array<std::string_view, 6> H = {"Bulharsko", "Chorvatsko", "Island",
                                                      "Maďarsko",  "Malta",      "Švédsko"};

// Master slot of seed 1, 2, … of each group.
inline constexpr std::array<int, 7> SeedsA = {4, 7, 5, 3, 1, 6, 2};
inline constexpr std::array<int, 7> SeedsB = {4, 1, 3, 7, 5, 2, 6};
inline constexpr std::array<int, 7> SeedsC = {4, 2, 1, 3, 7, 6, 5};
inline constexpr std::array<int, 6> SeedsD = {5, 4, 1, 2, 6, 3};
inline constexpr std::array<int, 6> SeedsE = {3, 1, 4, 5, 2, 6};
inline constexpr std::array<int, 6> SeedsF = {2, 5, 4, 3, 6, 1};
inline constexpr std::array<int, 6> SeedsG = {3, 2, 4, 1, 6, 5};
inline constexpr std::array<int, 6> SeedsH = {5, 4, 3, 6, 2, 1};
}  // namespace groups

struct QualificationGroup {
    char letter;                              // 'a' … 'h'
    std::span<const std::string_view> teams;  // master order: slot n is teams[n-1]
    std::span<const int> seedSlots;           // seed k stands in master slot seedSlots[k-1]

    constexpr int size() const { return static_cast<int>(teams.size()); }
};

inline constexpr std::array<QualificationGroup, 8> kQualificationGroups = {{
    {'a', groups::A, groups::SeedsA},
    {'b', groups::B, groups::SeedsB},
    {'c', groups::C, groups::SeedsC},
    {'d', groups::D, groups::SeedsD},
    {'e', groups::E, groups::SeedsE},
    {'f', groups::F, groups::SeedsF},
    {'g', groups::G, groups::SeedsG},
    {'h', groups::H, groups::SeedsH},
}};

namespace groups {

// Every group's letter and size, in the order a to h.
inline constexpr std::array<GroupSize, 8> kSizes = [] {
    std::array<GroupSize, 8> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {kQualificationGroups[i].letter, kQualificationGroups[i].size()};
    return out;
}();

inline constexpr int kMatchdays = 14;
inline constexpr int kRows = 3;  // result rows a matchday: row m is slot 2m-1 (home) v slot 2m (away)

// The user's team: group a, seed 4.
inline constexpr char kUserGroup = 'a';
inline constexpr int kUserSeed = 4;

// One result row in seed positions, home first; {0, 0} is no fixture.
struct Pairing {
    int home = 0;
    int away = 0;
};
using Rows = std::array<Pairing, kRows>;

// Matchdays 1 to 7; matchday N + 7 plays the same rows with home and away
// exchanged. A group of seven rests one seed a matchday; a group of six
// has no fixture at all on matchdays 4 and 7 (and so 11 and 14).
inline constexpr std::array<Rows, 7> kSevenTeamPattern = {{
    {{{1, 4}, {2, 3}, {6, 7}}},
    {{{4, 2}, {3, 1}, {5, 7}}},
    {{{1, 2}, {3, 4}, {5, 6}}},
    {{{7, 2}, {6, 3}, {4, 5}}},
    {{{5, 1}, {2, 6}, {7, 3}}},
    {{{1, 7}, {2, 5}, {6, 4}}},
    {{{6, 1}, {3, 5}, {4, 7}}},
}};
inline constexpr std::array<Rows, 7> kSixTeamPattern = {{
    {{{1, 6}, {2, 4}, {3, 5}}},
    {{{3, 1}, {6, 2}, {4, 5}}},
    {{{1, 2}, {3, 4}, {5, 6}}},
    {},
    {{{5, 1}, {2, 3}, {4, 6}}},
    {{{1, 4}, {2, 5}, {3, 6}}},
    {},
}};

// The results screen shows four teams under a shorter name than the
// standings do.
struct ShortName {
    char group;
    int seed;
    std::string_view name;
};
inline constexpr std::array<ShortName, 4> kShortNames = {{
    {'d', 3, "Faerské o."},
    {'e', 1, "Moldávie"},
    {'g', 2, "Bosna a H."},
    {'g', 6, "Srbsko a ČH"},
}};

// The group of a letter, or nullptr for a letter outside a … h.
constexpr const QualificationGroup* find(char letter) {
    if (letter < 'a' || letter > 'h') return nullptr;
    return &kQualificationGroups[static_cast<std::size_t>(letter - 'a')];
}

// Row m (1 to 3) of a group on matchday N (1 to 14), in seed positions;
// nullopt when the group has no fixture there (or the numbers are outside).
constexpr std::optional<Pairing> seeds(int matchday, const QualificationGroup& group, int row) {
    if (matchday < 1 || matchday > kMatchdays || row < 1 || row > kRows) return std::nullopt;
    const auto& table = group.size() == 7 ? kSevenTeamPattern : kSixTeamPattern;
    const Pairing p = table[static_cast<std::size_t>((matchday - 1) % 7)][static_cast<std::size_t>(row - 1)];
    if (p.home == 0) return std::nullopt;
    return matchday > 7 ? Pairing{p.away, p.home} : p;
}

// A group without any fixture on the matchday: a six-team group on 4, 7, 11 and 14.
constexpr bool idle(int matchday, const QualificationGroup& group) {
    return !seeds(matchday, group, 1).has_value();
}

constexpr int masterSlot(const QualificationGroup& group, int seed) {
    return group.seedSlots[static_cast<std::size_t>(seed - 1)];
}

// The same row in master slots: what the standings credit.
constexpr std::optional<Pairing> masterSlots(int matchday, const QualificationGroup& group, int row) {
    const auto p = seeds(matchday, group, row);
    if (!p) return std::nullopt;
    return Pairing{masterSlot(group, p->home), masterSlot(group, p->away)};
}

// The standings' name of a seed.
constexpr std::string_view masterName(const QualificationGroup& group, int seed) {
    return group.teams[static_cast<std::size_t>(masterSlot(group, seed) - 1)];
}

// The name the results screen shows for a seed.
constexpr std::string_view resultsName(const QualificationGroup& group, int seed) {
    for (const ShortName& s : kShortNames)
        if (s.group == group.letter && s.seed == seed) return s.name;
    return masterName(group, seed);
}

// The row of group a in which the user's team plays on the matchday, 0 on
// its rest days (5 and 12).
constexpr int userRow(int matchday) {
    const QualificationGroup& a = kQualificationGroups[0];
    for (int m = 1; m <= kRows; ++m) {
        const auto p = seeds(matchday, a, m);
        if (p && (p->home == kUserSeed || p->away == kUserSeed)) return m;
    }
    return 0;
}

// The user's fixture of a matchday as the hub announces it, home side
// first; nullopt on the rest days.
struct Fixture {
    std::string_view home;
    std::string_view away;
};
constexpr std::optional<Fixture> userFixture(int matchday) {
    const int row = userRow(matchday);
    if (row == 0) return std::nullopt;
    const QualificationGroup& a = kQualificationGroups[0];
    const Pairing p = *seeds(matchday, a, row);
    return Fixture{masterName(a, p.home), masterName(a, p.away)};
}

}  // namespace groups
}  // namespace balvorin
