// The eight qualification groups in their master order: the Czech
// alphabetical order of team names, fixed for the whole campaign.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace balvorin {

struct QualificationGroup {
    char letter;  // 'a' … 'h'
    std::span<const std::string_view> teams;
};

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
}  // namespace groups

inline constexpr std::array<QualificationGroup, 8> kQualificationGroups = {{
    {'a', groups::A},
    {'b', groups::B},
    {'c', groups::C},
    {'d', groups::D},
    {'e', groups::E},
    {'f', groups::F},
    {'g', groups::G},
    {'h', groups::H},
}};

}  // namespace balvorin
