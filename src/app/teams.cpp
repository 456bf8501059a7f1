/*
 * Answers every per-team question from two constant tables keyed by the exact Czech display name:
 * kTeams gives origin, file stem, flag code and finals strength, and kQualification gives the home
 * and away rows. Lookups are linear scans that return the first exact match, and the path builders
 * chain onto them: flagByCode goes through flagCode to findTeam, and flagByStem and lineupFile go
 * through fileStem. No state is kept and nothing is read from disk.
 */
#include "app/teams.h"

#include <array>

namespace balvorin {
namespace {

using O = Origin;
// Shorthand that every optional-returning lookup below gives for a name without a row; it converts
// to a std::optional of any type.
constexpr std::nullopt_t kNone = std::nullopt;

// Finals rows of "Austrálie" and "Kanada" were missing from the original
// table; the project settled on the values below.
constexpr std::array<TeamRow, 82> kTeams{{
    {"Andorra", O::GroupA, "andorra", "and", StrengthRow{4, 78, 42}},
    {"Arménie", O::GroupA, "armenia", "arm", StrengthRow{19, 109, 70}},
    {"Česká republika", O::GroupA, "czech", "cze", StrengthRow{90, 0, 0}},
    {"Finsko", O::GroupA, "finland", "fin", StrengthRow{50, 160, 122}},
    {"Makedonie", O::GroupA, "macedonia", "mac", StrengthRow{38, 127, 97}},
    {"Nizozemsko", O::GroupA, "netherlands", "ned", StrengthRow{86, 233, 197}},
    {"Rumunsko", O::GroupA, "romania", "rom", StrengthRow{75, 191, 163}},
    {"Albánie", O::GroupB, "albania", "alb", StrengthRow{31, 110, 82}},
    {"Dánsko", O::GroupB, "denmark", "dan", StrengthRow{78, 196, 189}},
    {"Gruzie", O::GroupB, "georgia", "geo", StrengthRow{46, 130, 95}},
    {"Kazachstán", O::GroupB, "kazakhstan", "kaz", StrengthRow{18, 97, 76}},
    {"Řecko", O::GroupB, "greece", "gre", StrengthRow{68, 176, 170}},
    {"Turecko", O::GroupB, "turkey", "tur", StrengthRow{80, 199, 191}},
    {"Ukrajina", O::GroupB, "ukraine", "ukr", StrengthRow{70, 180, 176}},
    {"Estonsko", O::GroupC, "estonia", "est", StrengthRow{42, 117, 90}},
    {"Lichtenštejnsko", O::GroupC, "liecht", "lie", StrengthRow{6, 57, 40}},
    {"Lotyšsko", O::GroupC, "latvia", "lat", StrengthRow{65, 178, 164}},
    {"Lucembursko", O::GroupC, "luxembourg", "lux", StrengthRow{7, 59, 42}},
    {"Portugalsko", O::GroupC, "portugal", "por", StrengthRow{77, 192, 186}},
    {"Rusko", O::GroupC, "russia", "rus", StrengthRow{75, 189, 183}},
    {"Slovensko", O::GroupC, "slovakia", "svk", StrengthRow{63, 173, 162}},
    {"Faerské ostrovy", O::GroupD, "faorene", "fao", StrengthRow{11, 69, 51}},
    {"Francie", O::GroupD, "france", "fra", StrengthRow{94, 252, 213}},
    {"Irsko", O::GroupD, "ireland", "irl", StrengthRow{70, 177, 171}},
    {"Izrael", O::GroupD, "israel", "isr", StrengthRow{53, 146, 136}},
    {"Kypr", O::GroupD, "cyprus", "cyp", StrengthRow{33, 116, 87}},
    {"Švýcarsko", O::GroupD, "switzerland", "swi", StrengthRow{68, 173, 166}},
    {"Bělorusko", O::GroupE, "belarus", "blr", StrengthRow{30, 108, 80}},
    {"Itálie", O::GroupE, "italy", "ita", StrengthRow{88, 236, 206}},
    {"Moldavsko", O::GroupE, "moldova", "mol", StrengthRow{19, 95, 73}},
    {"Norsko", O::GroupE, "norway", "nor", StrengthRow{65, 169, 158}},
    {"Skotsko", O::GroupE, "scotland", "sco", StrengthRow{62, 160, 148}},
    {"Slovinsko", O::GroupE, "slovenia", "slo", StrengthRow{68, 173, 166}},
    {"Anglie", O::GroupF, "england", "eng", StrengthRow{85, 228, 195}},
    {"Ázerbajdžan", O::GroupF, "azerbaj", "aze", StrengthRow{15, 83, 60}},
    {"Polsko", O::GroupF, "poland", "pol", StrengthRow{51, 139, 125}},
    {"Rakousko", O::GroupF, "austria", "aut", StrengthRow{55, 147, 136}},
    {"Severní Irsko", O::GroupF, "nireland", "nir", StrengthRow{28, 100, 76}},
    {"Wales", O::GroupF, "wales", "wal", StrengthRow{50, 137, 123}},
    {"Belgie", O::GroupG, "belgium", "bel", StrengthRow{66, 171, 153}},
    {"Bosna a Herc.", O::GroupG, "bosnia", "bih", StrengthRow{38, 116, 100}},
    {"Litva", O::GroupG, "lithuania", "lit", StrengthRow{33, 101, 88}},
    {"San Marino", O::GroupG, "smarino", "sma", StrengthRow{4, 72, 41}},
    {"Srbsko a Č.Hora", O::GroupG, "serbia", "ser", StrengthRow{50, 137, 123}},
    {"Španělsko", O::GroupG, "spain", "esp", StrengthRow{89, 240, 211}},
    {"Bulharsko", O::GroupH, "bulgaria", "bul", StrengthRow{72, 198, 186}},
    {"Chorvatsko", O::GroupH, "croatia", "cro", StrengthRow{78, 205, 190}},
    {"Island", O::GroupH, "iceland", "ice", StrengthRow{33, 118, 89}},
    {"Maďarsko", O::GroupH, "hungary", "hun", StrengthRow{46, 132, 99}},
    {"Malta", O::GroupH, "malta", "mal", StrengthRow{11, 85, 67}},
    {"Švédsko", O::GroupH, "sweden", "swe", StrengthRow{79, 200, 193}},
    {"Německo", O::Host, "germany", "ger", StrengthRow{90, 239, 205}},
    {"Brazílie", O::Fixed, "brazil", "bra", StrengthRow{94, 253, 214}},
    {"Argentina", O::Fixed, "argentina", "arg", StrengthRow{91, 242, 207}},
    {"Nigérie", O::Fixed, "nigeria", "nig", StrengthRow{79, 191, 169}},
    {"Senegal", O::Fixed, "senegal", "sen", StrengthRow{70, 169, 148}},
    {"Japonsko", O::Fixed, "japan", "jpn", StrengthRow{59, 153, 129}},
    {"Korea", O::Fixed, "korea", "kor", StrengthRow{67, 167, 139}},
    {"Kamerun", O::Fixed, "cameroon", "cam", StrengthRow{73, 177, 156}},
    {"Austrálie", O::Fixed, "australia", "aus", StrengthRow{60, 155, 130}},
    {"Uruguay", O::SouthAmerica, "uruguay", "uru", StrengthRow{67, 167, 138}},
    {"Paraguay", O::SouthAmerica, "paraguay", "par", StrengthRow{63, 159, 128}},
    {"Ekvádor", O::SouthAmerica, "ecuador", "ecu", StrengthRow{49, 140, 112}},
    {"Kolumbie", O::SouthAmerica, "colombia", "col", StrengthRow{53, 146, 118}},
    {"Venezuela", O::SouthAmerica, "venezuela", "ven", StrengthRow{47, 136, 109}},
    {"Chile", O::SouthAmerica, "chile", "chl", StrengthRow{30, 100, 76}},
    {"Mexiko", O::NorthAmerica, "mexico", "mex", StrengthRow{76, 182, 160}},
    {"USA", O::NorthAmerica, "usamax", "usa", StrengthRow{69, 165, 139}},
    {"Kostarika", O::NorthAmerica, "costarica", "crc", StrengthRow{65, 159, 133}},
    {"Jamajka", O::NorthAmerica, "jamajca", "jam", StrengthRow{48, 135, 120}},
    {"Trinidad a T.", O::NorthAmerica, "trinidad", "tat", StrengthRow{42, 123, 108}},
    {"Kanada", O::NorthAmerica, "canada", "can", StrengthRow{45, 130, 112}},
    {"Saúdská Arábie", O::Asia, "saudi", "ksa", StrengthRow{50, 140, 121}},
    {"Čína", O::Asia, "china", "chn", StrengthRow{41, 120, 106}},
    {"Írán", O::Asia, "iran", "irn", StrengthRow{45, 134, 115}},
    {"Irák", O::Asia, "iraq", "irq", StrengthRow{37, 118, 100}},
    {"Kuvajt", O::Asia, "kuwait", "kuw", StrengthRow{28, 95, 77}},
    {"Jižní Afrika", O::Africa, "safrica", "saf", StrengthRow{63, 155, 128}},
    {"Egypt", O::Africa, "egypt", "egy", StrengthRow{56, 144, 120}},
    {"Tunisko", O::Africa, "tunisia", "tun", StrengthRow{55, 143, 118}},
    {"Maroko", O::Africa, "morocco", "mar", StrengthRow{43, 125, 110}},
    {"Zimbabwe", O::Africa, "zimbabwe", "zim", StrengthRow{35, 113, 96}},
}};

// Thirteen rows: the user's team first, then six teams of group A and six of group H, each name
// spelled as in kTeams. Each home row repeats that team's finals row in kTeams, and each away
// quality is the home quality minus 20 (Andorra's 4 becomes -16, so a quality may be negative).
// The two tables are separate, so a change to one does not reach the other.
constexpr std::array<QualificationRow, 13> kQualification{{
    {"Česká republika", {90, 0, 0}, {70, 0, 0}},
    {"Andorra", {4, 78, 42}, {-16, 43, 87}},
    {"Arménie", {19, 109, 70}, {-1, 74, 115}},
    {"Finsko", {50, 160, 122}, {30, 125, 167}},
    {"Makedonie", {38, 127, 97}, {18, 92, 142}},
    {"Nizozemsko", {86, 233, 197}, {66, 188, 247}},
    {"Rumunsko", {75, 191, 163}, {55, 156, 208}},
    {"Bulharsko", {72, 198, 186}, {52, 153, 204}},
    {"Chorvatsko", {78, 205, 190}, {58, 166, 213}},
    {"Island", {33, 118, 89}, {13, 96, 127}},
    {"Maďarsko", {46, 132, 99}, {26, 110, 172}},
    {"Malta", {11, 85, 67}, {-9, 47, 100}},
    {"Švédsko", {79, 200, 193}, {59, 158, 228}},
}};

}  // namespace

// The spans view the static arrays, so they stay valid for the whole program; rows come in table
// order, with kTeams grouped by origin.
std::span<const TeamRow> allTeams() {
    return kTeams;
}
std::span<const QualificationRow> qualificationRows() {
    return kQualification;
}

// Compares the whole UTF-8 text bytewise with each of the 82 names, so a name written without its
// diacritics, or with a trailing space, finds nothing; the pointer is into the static table and
// never needs freeing.
const TeamRow* findTeam(std::string_view name) {
    for (const TeamRow& row : kTeams)
        if (row.name == name) return &row;
    return nullptr;
}

std::optional<std::string> fileStem(std::string_view name) {
    // Copies the stem into an owned string; for example, Andorra gives andorra.
    if (const TeamRow* row = findTeam(name)) return std::string(row->stem);
    return kNone;
}

std::optional<std::string> flagCode(std::string_view name) {
    // The no-team placeholder has no row, so it is answered before the lookup; only this function
    // knows it, so fileStem and the stem and lineup paths give nothing for it.
    if (name == kNoTeam) return std::string(kNoTeamCode);
    // Andorra gives and, the short code, unlike its stem andorra.
    if (const TeamRow* row = findTeam(name)) return std::string(row->code);
    return kNone;
}

std::optional<StrengthRow> finalsStrength(std::string_view name) {
    const TeamRow* row = findTeam(name);
    // Every row of kTeams carries a finals row, so only a name outside the table gives nothing.
    if (row == nullptr) return kNone;
    return row->finals;
}

// Searches only the 13 qualification rows, so a team that the finals table knows, such as Francie,
// gives nullptr here.
const QualificationRow* qualificationStrength(std::string_view name) {
    for (const QualificationRow& row : kQualification)
        if (row.name == name) return &row;
    return nullptr;
}

std::optional<std::string> flagByCode(std::string_view name) {
    // Through flagCode, Andorra gives images/and.blv and the placeholder gives images/n-a.blv.
    if (auto code = flagCode(name)) return "images/" + *code + ".blv";
    return kNone;
}

std::optional<std::string> flagByStem(std::string_view name) {
    // Andorra gives images/andorra.blv; the placeholder gives nothing, since fileStem has no case
    // for it.
    if (auto stem = fileStem(name)) return "images/" + *stem + ".blv";
    return kNone;
}

std::optional<std::string> lineupFile(std::string_view name) {
    // The user's team gives data/czech.blv, the same stem as its stem flag but under data/.
    if (auto stem = fileStem(name)) return "data/" + *stem + ".blv";
    return kNone;
}

}  // namespace balvorin
