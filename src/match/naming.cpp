// After a goal or a red card the clock leaves a draw code in the event's
// slot; these steps turn it into the player's name, with " (pen.)" after a
// penalty, and set the clock going again.
#include <array>
#include <string_view>

#include "app/game.h"
#include "app/teams.h"
#include "match/match.h"
#include "screens/name_store.h"

namespace balvorin::match {
namespace {

// The draw codes "1" … "25" and the line-up position each stands for;
// goals draw 2 to 25, red cards 1 to 11.
struct Code {
    std::string_view text;
    int position;
};
constexpr std::array<Code, 25> kCodes = {{
    {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 5},   {"7", 6},   {"8", 6},  {"9", 7},
    {"10", 7},  {"11", 7},  {"12", 8},  {"13", 8},  {"14", 8},  {"15", 9},  {"16", 9},  {"17", 9}, {"18", 10},
    {"19", 10}, {"20", 10}, {"21", 11}, {"22", 11}, {"23", 11}, {"24", 10}, {"25", 11},
}};

// The position of a caption that is exactly a code, 0 for any other text.
int positionOf(std::string_view text) {
    for (const Code& code : kCodes)
        if (code.text == text) return code.position;
    return 0;
}

constexpr std::string_view kPenalty = " (pen.)";

// Every slot through every row in order: a name that is itself a code is
// tested again by the rows after it, as the captions are read afresh.
void namingPass(MatchScreen& m, bool userAtHome) {
    NameStore& names = m.game().get<NameStore>();
    const int userFirst = userAtHome ? 1 : 11, otherFirst = userAtHome ? 11 : 1;
    for (int first : {userFirst, otherFirst}) {
        const int offset = first == userFirst ? 0 : 11;  // the user's eleven, or the opponent's
        for (int k = first; k < first + 9; ++k) {
            for (int p = 1; p <= 11; ++p) {
                if (positionOf(m.textname[k].caption()) == p)
                    m.textname[k].setCaption(names.Text[p + offset].text() + names.pen[k].text());
            }
        }
    }
}

}  // namespace

void nameEvents(MatchScreen& m) {
    NameStore& names = m.game().get<NameStore>();
    for (int k : MatchScreen::kSlots)
        names.pen[k].setText(names.pen[k].text() == "5" ? std::string(kPenalty) : "");
    if (m.team1.caption() == kUserTeam)
        namingPass(m, true);
    else
        m.othertimer2.setOn(true);
    m.othertimer.setOn(false);
    m.maintimer.setOn(true);
}

void nameEventsAway(MatchScreen& m) {
    namingPass(m, false);
    m.othertimer2.setOn(false);
    m.maintimer.setOn(true);
}

}  // namespace balvorin::match
