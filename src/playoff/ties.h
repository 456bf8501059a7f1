// The end of each play-off stage: the tie decisions after the return legs,
// then the verdict for the user's team and the running score.
#pragma once

#include "app/game.h"
#include "screens/playoff.h"

namespace balvorin::playoff {

// Decides ties 1 to 4 by aggregate, away goals and, both level, a
// shoot-out; writes the winners into p9 … p12 and marks them green.
void decideTies(PlayoffScreen& screen, Random& random);

// Whether "Česká republika" stands among the twelve European qualifiers.
bool userAmongQualifiers(const PlayoffScreen& screen);

// The verdict word, the enabling of "Mistrovství světa" and the running
// score: the hub's score by the verdict's factor, plus 1800 per goal of
// difference over the legs the user's team played.
void stateVerdict(Game& game, int userGoalDifference);

}  // namespace balvorin::playoff
