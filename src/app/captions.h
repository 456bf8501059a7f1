// Captions that switch a button's meaning: a handler reads the caption to
// know which of its two jobs to do, so the design value, every writer and
// every reader share one text.
#pragma once

#include <string_view>

namespace balvorin::caption {

// The hubs' play-day button: a qualification matchday, then the play-off;
// in the finals, the group matches, then the knock-out rounds.
inline constexpr std::string_view PlayDay = "Hrací den";
inline constexpr std::string_view Playoff = "Baráže a postupy";
inline constexpr std::string_view KnockoutStage = "Vyřazovací část";

// The line-up screens' button: a new match, or the resume after a pause.
inline constexpr std::string_view Kickoff = "Hrát zápas";
inline constexpr std::string_view Resume = "Pokračovat";

// The tables screens' exit: back to the hub, on to the play-off screen, or
// back to the knock-out bracket.
inline constexpr std::string_view MainMenu = "Hlavní menu";
inline constexpr std::string_view ToPlayoff = "Baráže...";
inline constexpr std::string_view Back = "Zpět...";

}  // namespace balvorin::caption
