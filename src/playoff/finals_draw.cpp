// "Mistrovství světa": the field of 32 finalists in four pots, then the
// eight finals groups drawn from them. Both are rejection draws: a pick
// that repeats an earlier one is drawn again from the whole list, with one
// reseed before each pick's first try, so the game's sequence of random
// numbers is that of the draw as the players know it.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "app/decimal.h"
#include "app/failure.h"
#include "playoff/playoff.h"
#include "screens/draw_pots.h"
#include "screens/finals_hub.h"
#include "screens/finals_tables.h"
#include "screens/playoff.h"

namespace balvorin::playoff {
namespace {

// ---- The field ----

struct Slot {
    int pot, n;
};

// The European qualifiers p1 … p12 and the pot slot each one takes, in
// the order they are copied.
struct Qualifier {
    Slot slot;
    int p;
};
constexpr std::array<Qualifier, 12> kEuropeanQualifiers = {{
    {{1, 4}, 4},
    {{1, 5}, 1},
    {{1, 6}, 7},
    {{1, 7}, 5},
    {{1, 8}, 6},
    {{2, 2}, 2},
    {{2, 3}, 3},
    {{2, 4}, 8},
    {{2, 5}, 9},
    {{2, 6}, 10},
    {{2, 7}, 11},
    {{2, 8}, 12},
}};

// A continent's candidates with their weights: a pick value v of 0 to 29
// gives the first candidate whose `last` is v or more.
struct Candidate {
    std::string_view name;
    int last;
};
constexpr int kPickValues = 30;

constexpr Candidate kSouthAmerica[] = {
    {"Uruguay", 11}, {"Paraguay", 17}, {"Ekvádor", 21}, {"Kolumbie", 25}, {"Venezuela", 29}};
// The third pick reaches one more candidate, with the last value alone.
constexpr Candidate kSouthAmericaThird[] = {{"Uruguay", 11},  {"Paraguay", 17},  {"Ekvádor", 21},
                                            {"Kolumbie", 25}, {"Venezuela", 28}, {"Chile", 29}};
constexpr Candidate kNorthAmerica[] = {
    {"Mexiko", 11}, {"USA", 17}, {"Kostarika", 21}, {"Jamajka", 25}, {"Trinidad a T.", 29}};
constexpr Candidate kNorthAmericaThird[] = {{"Mexiko", 11},  {"USA", 17},           {"Kostarika", 21},
                                            {"Jamajka", 25}, {"Trinidad a T.", 28}, {"Kanada", 29}};
constexpr Candidate kAsia[] = {
    {"Saúdská Arábie", 14}, {"Čína", 21}, {"Írán", 27}, {"Irák", 28}, {"Kuvajt", 29}};
constexpr Candidate kAfrica[] = {
    {"Jižní Afrika", 12}, {"Egypt", 23}, {"Tunisko", 27}, {"Maroko", 28}, {"Zimbabwe", 29}};

struct Pick {
    Slot slot;
    std::string_view what;  // for a failure's message
    std::span<const Candidate> candidates;
    std::array<Slot, 2> earlier;  // the continent's picks it must not repeat
    int earlierCount;
};

constexpr std::array<Pick, 11> kPicks = {{
    {{3, 1}, "Jižní Amerika, 1. tým", kSouthAmerica, {}, 0},
    {{3, 2}, "Jižní Amerika, 2. tým", kSouthAmerica, {{{3, 1}}}, 1},
    {{4, 8}, "Jižní Amerika, 3. tým", kSouthAmericaThird, {{{3, 2}, {3, 1}}}, 2},
    {{4, 3}, "Severní a Střední Amerika, 1. tým", kNorthAmerica, {}, 0},
    {{4, 6}, "Severní a Střední Amerika, 2. tým", kNorthAmerica, {{{4, 3}}}, 1},
    {{4, 7}, "Severní a Střední Amerika, 3. tým", kNorthAmericaThird, {{{4, 6}, {4, 3}}}, 2},
    {{3, 6}, "Asie, 1. tým", kAsia, {}, 0},
    {{4, 2}, "Asie, 2. tým", kAsia, {{{3, 6}}}, 1},
    {{4, 5}, "Asie, 3. tým", kAsia, {{{3, 6}, {4, 2}}}, 2},
    {{3, 4}, "Afrika, 1. tým", kAfrica, {}, 0},
    {{4, 4}, "Afrika, 2. tým", kAfrica, {{{3, 4}}}, 1},
}};

TextField& slotOf(const DrawPots& pots, Slot slot) {
    return pots.q(slot.pot, slot.n);
}

bool repeatsEarlier(const DrawPots& pots, const Pick& pick, std::string_view name) {
    for (int e = 0; e < pick.earlierCount; ++e)
        if (slotOf(pots, pick.earlier[static_cast<std::size_t>(e)]).text() == name) return true;
    return false;
}

std::string_view candidateFor(const Pick& pick, double value) {
    for (const Candidate& c : pick.candidates)
        if (value <= c.last && value >= 0) return c.name;
    throw GameFailure("Losování (" + std::string(pick.what) + "): hodnota " + toText(value) +
                      " nemá kandidáta.");
}

void drawPick(DrawPots& pots, const Pick& pick, Random& random) {
    // A pick that could only repeat earlier picks would redraw for ever.
    bool open = false;
    for (const Candidate& c : pick.candidates) open = open || !repeatsEarlier(pots, pick, c.name);
    if (!open) throw GameFailure("Losování (" + std::string(pick.what) + "): nezbývá žádný nový tým.");

    TextField& slot = slotOf(pots, pick.slot);
    random.reseed();
    do {
        pots.team.setNumber(random.draw(kPickValues, 0));
        slot.setText(std::string(candidateFor(pick, whole(pots.team.number()))));
    } while (repeatsEarlier(pots, pick, slot.text()));
}

// ---- The group draw ----

constexpr char kHostGroup = 'a';
constexpr Slot kHostSlot{1, 3};
// Pot 1 offers its seven slots without the host's.
constexpr std::array<int, 7> kPot1Slots = {1, 2, 4, 5, 6, 7, 8};

int potSize(int pot) {
    return pot == 1 ? static_cast<int>(kPot1Slots.size()) : DrawPots::kSlots;
}

TextField& potSlot(const DrawPots& pots, int pot, double index) {
    if (index < 1 || index > potSize(pot))
        throw GameFailure("Losování: koš " + std::to_string(pot) + " nemá místo " + toText(index) + ".");
    const int i = static_cast<int>(index);
    return pots.q(pot, pot == 1 ? kPot1Slots[static_cast<std::size_t>(i - 1)] : i);
}

bool placedEarlier(const FinalsTablesScreen& tables, char group, int pot, std::string_view name) {
    for (char x = 'a'; x < group; ++x)
        if (tables.t(x, pot).caption() == name) return true;
    return false;
}

void drawGroup(DrawPots& pots, FinalsTablesScreen& tables, char group, int pot, Random& random) {
    // A pot whose teams all stand in earlier groups already would redraw
    // for ever: a pot that repeats a team, or a pot 1 holding the host.
    bool open = false;
    for (int i = 1; i <= potSize(pot); ++i)
        open = open || !placedEarlier(tables, group, pot, potSlot(pots, pot, i).text());
    if (!open)
        throw GameFailure("Losování skupin: koš " + std::to_string(pot) + " nemá pro skupinu " +
                          std::string(1, static_cast<char>(group - 'a' + 'A')) + " žádný nevylosovaný tým.");

    Label& field = tables.t(group, pot);
    random.reseed();
    do {
        pots.team.setNumber(random.draw(potSize(pot), 1));
        field.setCaption(potSlot(pots, pot, whole(pots.team.number())).text());
    } while (placedEarlier(tables, group, pot, field.caption()));
}

}  // namespace

void fillFinalsField(Game& g) {
    PlayoffScreen& playoff = g.get<PlayoffScreen>();
    playoff.hide();
    g.get<FinalsTablesScreen>().show();
    DrawPots& pots = g.get<DrawPots>();
    for (const Qualifier& q : kEuropeanQualifiers) slotOf(pots, q.slot).setText(playoff.p[q.p].caption());
    for (const Pick& pick : kPicks) drawPick(pots, pick, g.random());
}

void drawFinalsGroups(Game& g) {
    DrawPots& pots = g.get<DrawPots>();
    FinalsTablesScreen& tables = g.get<FinalsTablesScreen>();
    tables.t(kHostGroup, 1).setCaption(slotOf(pots, kHostSlot).text());
    for (int pot = 1; pot <= DrawPots::kPots; ++pot)
        for (char group = pot == 1 ? 'b' : 'a'; group <= 'h'; ++group)
            drawGroup(pots, tables, group, pot, g.random());
    g.get<FinalsHub>().score.setCaption(g.get<PlayoffScreen>().score.caption());
}

void openFinals(Game& g) {
    fillFinalsField(g);
    drawFinalsGroups(g);
}

}  // namespace balvorin::playoff
