// The live match: the clock that plays a minute a tick, the steps that name
// a goal's scorer or the player sent off, and the speed and pause controls.
#pragma once

#include "screens/match.h"

namespace balvorin::match {

// The clock's tick: one match minute.
void playMinute(MatchScreen& m);
// The steps that name the events of a minute, and the one that names them
// when the user's team plays away.
void nameEvents(MatchScreen& m);
void nameEventsAway(MatchScreen& m);
// The speed arrows and the speed level's change handler.
void faster(MatchScreen& m);
void slower(MatchScreen& m);
void applySpeed(MatchScreen& m);
// "Volby trenéra": the pause to the line-up screen.
void pauseToLineup(MatchScreen& m);

}  // namespace balvorin::match
