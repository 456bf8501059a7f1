// The strengths a kick-off hands to the match: the user's side from its
// starting eleven and balance bar, the opponent's from its stored values.
#include "app/decimal.h"
#include "lineup/lineup.h"

namespace balvorin::lineup {
namespace {

struct BalanceTerms {
    double defence;
    double attack;
};

// A wider bar means more attack and less defence; each bound belongs to
// the band that starts at it.
BalanceTerms balanceTerms(int w) {
    const double d = whole(w / 50.0);
    if (w < 500) return {60 - d, whole(w / 63.0)};
    if (w < 1000) return {30 - d, whole(w / 55.0)};
    if (w < 1500) return {-d, whole(w / 45.0)};
    return {-45 - d, whole(w / 35.0)};
}

}  // namespace

void buildUserSide(LineupScreen& s, const TextField& userQuality) {
    s.t_us.setText("0");
    s.t_os.setText("0");
    double form = 0;
    for (int r = 1; r <= 11; ++r) form += whole(s.f[r].number());
    s.totalform.setNumber(form);
    const BalanceTerms terms = balanceTerms(s.hodnota.width());
    s.t_os.setNumber(s.t_os.number() + terms.defence);
    s.t_us.setNumber(s.t_us.number() + terms.attack);
    double attack = 0, defence = 0;
    for (int r = 1; r <= 11; ++r) attack += whole(s.us[r].number());
    for (int r = 1; r <= 11; ++r) defence += whole(s.os[r].number());
    s.t_us.setNumber(s.t_us.number() + attack);
    s.t_os.setNumber(s.t_os.number() + defence);
    const double half = whole(userQuality.number() / 2);
    s.t_us.setNumber(s.t_us.number() + half);
    s.t_os.setNumber(s.t_os.number() + half);
}

void setStrengths(const LineupScreen& s, MatchScreen& match, bool userAtHome) {
    const double userAttack = whole(s.t_us.number()) + whole(s.totalform.number());
    const double userDefence = whole(s.t_os.number()) + whole(s.totalform.number());
    const double opponentHalf = whole((userAtHome ? s.atq : s.htq).number() / 2);
    const double form = whole(s.randform.number());
    const double opponentAttack = opponentHalf + form + whole(s.s_us.number());
    const double opponentDefence = opponentHalf + form + whole(s.s_os.number());
    match.team1us.setNumber(userAtHome ? userAttack : opponentAttack);
    match.team1os.setNumber(userAtHome ? userDefence : opponentDefence);
    match.team2us.setNumber(userAtHome ? opponentAttack : userAttack);
    match.team2os.setNumber(userAtHome ? opponentDefence : userDefence);
}

}  // namespace balvorin::lineup
