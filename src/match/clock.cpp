// The match clock: every tick plays one minute (possession, chances, goals),
// then the half-time and full-time steps and the red-card draw. Goals and
// red cards stop the clock and hand over to the naming step.
#include <array>

#include "app/decimal.h"
#include "app/game.h"
#include "app/name_store.h"
#include "match/match_screen.h"

namespace balvorin {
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

}  // namespace

int MatchScreen::freeSlot(Side side) const {
    const int first = side == Side::Home ? 1 : 11;
    for (int k = first; k < first + 9; ++k)
        if (textminuta[k].caption().empty()) return k;
    return 0;
}

void MatchScreen::handOver() {
    maintimer.setOn(false);
    othertimer.setOn(true);
}

void MatchScreen::goal(Side side) {
    const bool home = side == Side::Home;
    Label& score = home ? score1 : score2;
    TextField& attack = home ? team1us : team2us;
    if (!home && stage() == Stage::Qualification) {
        const double factor = qualificationAwayDampingBefore(static_cast<int>(floorOf(score)));
        if (factor != 1) attack.setNumber(whole(attack.number() * factor));
        score.setNumber(floorOf(score) + 1);
    } else {
        score.setNumber(floorOf(score) + 1);
        const double factor = dampingAfter(static_cast<int>(floorOf(score)));
        if (factor != 1) attack.setNumber(whole(attack.number() * factor));
    }
    if (const int k = freeSlot(side)) {
        Random& random = game().random();
        textminuta[k].setCaption(minuta.caption());
        textname[k].setNumber(whole(random.next() * 24) + 2);
        i[k].setVisible(true);
        game().get<NameStore>().pen[k].setNumber(whole(random.next() * 10));
    }
    handOver();
}

void MatchScreen::redCard(Side side) {
    if (const int k = freeSlot(side)) {
        textminuta[k].setCaption(minuta.caption());
        textname[k].setNumber(whole(game().random().next() * 11) + 1);
        i[k].load("images/rcrd.blv");
        i[k].setVisible(true);
        TextField& attack = side == Side::Home ? team1us : team2us;
        TextField& defence = side == Side::Home ? team1os : team2os;
        attack.setNumber(whole(attack.number() * 0.9));
        defence.setNumber(whole(defence.number() * 0.9));
    }
    handOver();
}

void MatchScreen::maintimer_Timer() {
    Random& random = game().random();
    if (minuta.number() < 90) {
        minuta.setNumber(floorOf(minuta) + 1);

        // Possession: equal totals go to the home side.
        random.reseed();
        helpdm1.setNumber(whole(random.next() * 100) + 1);
        random.reseed();
        helpdm2.setNumber(whole(random.next() * 100) + 1);
        const double homeTotal = floorOf(helpdm1) + whole(team1us.number() / 80);
        const double awayTotal = floorOf(helpdm2) + whole(team2us.number() / 80);
        const bool awayWins = awayTotal > homeTotal;
        ball.setLeft(ball.left() + (awayWins ? 20 : -20));
        drzeni1.setNumber(floorOf(drzeni1) + (awayWins ? -1 : 1));
        drzeni2.setNumber(floorOf(drzeni2) + (awayWins ? 1 : -1));

        // Chances: a draw on the possession, then the strengths.
        const auto& sizes = stage() == Stage::Qualification ? kQualificationDraws : kFinalsDraws;
        for (int n = 1; n <= 8; ++n) {
            random.reseed();
            const Label& possession = n <= 4 ? drzeni1 : drzeni2;
            z[n].setNumber(whole(possession.number() / 40) +
                           whole(random.next() * sizes[static_cast<std::size_t>(n - 1)]) + 1);
        }
        for (int n = 1; n <= 8; ++n) {
            const TextField& attack = n <= 4 ? team1us : team2us;
            const TextField& defence = n <= 4 ? team2os : team1os;
            z[n].setNumber(floorOf(z[n]) + whole(attack.number() / 70) - whole(defence.number() / 70));
        }
        sk1.setNumber(floorOf(z[1]) + floorOf(z[2]) + floorOf(z[3]) + floorOf(z[4]));
        sk2.setNumber(floorOf(z[5]) + floorOf(z[6]) + floorOf(z[7]) + floorOf(z[8]));
        if (sk1.number() >= kGoal) goal(Side::Home);
        if (sk2.number() >= kGoal) goal(Side::Away);

        // The half-time score follows the score through minute 45.
        if (minuta.number() <= 45) {
            polocas1.setCaption(score1.caption());
            polocas2.setCaption(score2.caption());
        }
    }
    if (minuta.number() == 45)
        for (Label* l : {&polocas1, &polocas2, &zav1, &zav2}) l->setColour(colour::White);
    if (minuta.number() == 90) {
        score1.setColour(colour::White);
        score2.setColour(colour::White);
        maintimer.setOn(false);
        Label13.setEnabled(true);
        Label12.setEnabled(false);
    }

    // A red card for either side, one chance in 2000 each.
    random.reseed();
    redcard.setNumber(whole(random.next() * 2000));
    const double card = redcard.number();
    if (card == kHomeRedCard) redCard(Side::Home);
    if (card == kAwayRedCard) redCard(Side::Away);
}

}  // namespace balvorin
