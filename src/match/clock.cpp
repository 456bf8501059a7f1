// The match clock: every tick plays one minute (possession, chances, goals),
// then the half-time and full-time steps and the red-card draw. Goals and
// red cards stop the clock and hand over to the naming step.
#include <array>

#include "app/decimal.h"
#include "app/game.h"
#include "match/match.h"
#include "screens/name_store.h"

namespace balvorin::match {
namespace {

// Sizes of the eight chance draws, home z1 … z4 then away z5 … z8; the
// qualification favours the home side a little.
constexpr std::array<int, 8> kQualificationDraws = {26, 25, 26, 25, 25, 24, 25, 24};
constexpr std::array<int, 8> kFinalsDraws = {25, 24, 25, 24, 25, 24, 25, 24};

constexpr int kGoal = 91;  // a chance sum this high is a goal
constexpr int kHomeRedCard = 339, kAwayRedCard = 467;

// Goal damping by the scoring side's goal number: from the third goal on,
// and on the qualification screen's away side already from the second.
double dampingAfter(int goals) {
    switch (goals) {
        case 3:
            return 0.8;
        case 4:
            return 0.7;
        case 5:
            return 0.6;
        case 6:
            return 0.5;
        default:
            return 1;
    }
}
double qualificationAwayDampingBefore(int goalsSoFar) {
    switch (goalsSoFar) {
        case 1:
            return 0.8;
        case 2:
            return 0.6;
        case 3:
            return 0.5;
        case 4:
            return 0.4;
        default:
            return 1;
    }
}

double floorOf(const TextField& f) {
    return whole(f.number());
}
double floorOf(const Label& f) {
    return whole(f.number());
}

enum class Side { Home, Away };

// The first free slot of a side, or 0 when all nine are taken.
int freeSlot(const MatchScreen& m, Side side) {
    const int first = side == Side::Home ? 1 : 11;
    for (int k = first; k < first + 9; ++k)
        if (m.textminuta[k].caption().empty()) return k;
    return 0;
}

void handOver(MatchScreen& m) {
    m.maintimer.setOn(false);
    m.othertimer.setOn(true);
}

void goal(MatchScreen& m, Side side) {
    const bool home = side == Side::Home;
    Label& score = home ? m.score1 : m.score2;
    TextField& attack = home ? m.team1us : m.team2us;
    if (!home && m.stage() == MatchScreen::Stage::Qualification) {
        const double factor = qualificationAwayDampingBefore(static_cast<int>(floorOf(score)));
        if (factor != 1) attack.setNumber(whole(attack.number() * factor));
        score.setNumber(floorOf(score) + 1);
    } else {
        score.setNumber(floorOf(score) + 1);
        const double factor = dampingAfter(static_cast<int>(floorOf(score)));
        if (factor != 1) attack.setNumber(whole(attack.number() * factor));
    }
    if (const int k = freeSlot(m, side)) {
        Random& random = m.game().random();
        m.textminuta[k].setCaption(m.minuta.caption());
        m.textname[k].setNumber(whole(random.next() * 24) + 2);
        m.i[k].setVisible(true);
        m.game().get<NameStore>().pen[k].setNumber(whole(random.next() * 10));
    }
    handOver(m);
}

void redCard(MatchScreen& m, Side side) {
    if (const int k = freeSlot(m, side)) {
        m.textminuta[k].setCaption(m.minuta.caption());
        m.textname[k].setNumber(whole(m.game().random().next() * 11) + 1);
        m.i[k].load("images/rcrd.blv");
        m.i[k].setVisible(true);
        TextField& attack = side == Side::Home ? m.team1us : m.team2us;
        TextField& defence = side == Side::Home ? m.team1os : m.team2os;
        attack.setNumber(whole(attack.number() * 0.9));
        defence.setNumber(whole(defence.number() * 0.9));
    }
    handOver(m);
}

}  // namespace

void playMinute(MatchScreen& m) {
    Random& random = m.game().random();
    if (m.minuta.number() < 90) {
        m.minuta.setNumber(floorOf(m.minuta) + 1);

        // Possession: equal totals go to the home side.
        random.reseed();
        m.helpdm1.setNumber(whole(random.next() * 100) + 1);
        random.reseed();
        m.helpdm2.setNumber(whole(random.next() * 100) + 1);
        const double homeTotal = floorOf(m.helpdm1) + whole(m.team1us.number() / 80);
        const double awayTotal = floorOf(m.helpdm2) + whole(m.team2us.number() / 80);
        const bool awayWins = awayTotal > homeTotal;
        m.ball.setLeft(m.ball.left() + (awayWins ? 20 : -20));
        m.drzeni1.setNumber(floorOf(m.drzeni1) + (awayWins ? -1 : 1));
        m.drzeni2.setNumber(floorOf(m.drzeni2) + (awayWins ? 1 : -1));

        // Chances: a draw on the possession, then the strengths.
        const auto& sizes =
            m.stage() == MatchScreen::Stage::Qualification ? kQualificationDraws : kFinalsDraws;
        for (int n = 1; n <= 8; ++n) {
            random.reseed();
            const Label& possession = n <= 4 ? m.drzeni1 : m.drzeni2;
            m.z[n].setNumber(whole(possession.number() / 40) +
                             whole(random.next() * sizes[static_cast<std::size_t>(n - 1)]) + 1);
        }
        for (int n = 1; n <= 8; ++n) {
            const TextField& attack = n <= 4 ? m.team1us : m.team2us;
            const TextField& defence = n <= 4 ? m.team2os : m.team1os;
            m.z[n].setNumber(floorOf(m.z[n]) + whole(attack.number() / 70) - whole(defence.number() / 70));
        }
        m.sk1.setNumber(floorOf(m.z[1]) + floorOf(m.z[2]) + floorOf(m.z[3]) + floorOf(m.z[4]));
        m.sk2.setNumber(floorOf(m.z[5]) + floorOf(m.z[6]) + floorOf(m.z[7]) + floorOf(m.z[8]));
        if (m.sk1.number() >= kGoal) goal(m, Side::Home);
        if (m.sk2.number() >= kGoal) goal(m, Side::Away);

        // The half-time score follows the score through minute 45.
        if (m.minuta.number() <= 45) {
            m.polocas1.setCaption(m.score1.caption());
            m.polocas2.setCaption(m.score2.caption());
        }
    }
    if (m.minuta.number() == 45)
        for (Label* l : {&m.polocas1, &m.polocas2, &m.zav1, &m.zav2}) l->setColour(colour::White);
    if (m.minuta.number() == 90) {
        m.score1.setColour(colour::White);
        m.score2.setColour(colour::White);
        m.maintimer.setOn(false);
        m.Label13.setEnabled(true);
        m.Label12.setEnabled(false);
    }

    // A red card for either side, one chance in 2000 each.
    random.reseed();
    m.redcard.setNumber(whole(random.next() * 2000));
    const double card = m.redcard.number();
    if (card == kHomeRedCard) redCard(m, Side::Home);
    if (card == kAwayRedCard) redCard(m, Side::Away);
}

}  // namespace balvorin::match
