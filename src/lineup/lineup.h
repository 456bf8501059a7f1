// The line-up screens' handlers: formation and balance, substitutions, and
// the kick-off or resume of a match.
#pragma once

#include "screens/lineup.h"
#include "screens/match.h"

namespace balvorin::lineup {

// The formation selector's arrows (left, right) and the balance bar's
// (longer towards attack, shorter towards defence).
void previousFormation(LineupScreen& s);
void nextFormation(LineupScreen& s);
void moreAttack(LineupScreen& s);
void moreDefence(LineupScreen& s);

// Substitutions: a starter's pick opens the bench (a step), a bench pick
// swaps the two rows (another step).
void pickStarter(LineupScreen& s, int k);
void openBench(LineupScreen& s);
void pickSubstitute(LineupScreen& s, int j);
void swapRows(LineupScreen& s);

// "Hrát zápas" / "Pokračovat": a new match, or the resume after a pause.
void kickOffQualification(Game& game);
void kickOffFinals(Game& game);

// What a kick-off clears on the match screen before a new match; the
// kick-off then sets the teams, the venue and the strengths.
void resetForNewMatch(MatchScreen& m);

// The kick-off's share of the line-up screen: the user's attack and
// defence before form into t_us and t_os, the form total into totalform;
// then the four strengths of the match from them.
void buildUserSide(LineupScreen& s, const TextField& userQuality);
void setStrengths(const LineupScreen& s, MatchScreen& match, bool userAtHome);

}  // namespace balvorin::lineup
