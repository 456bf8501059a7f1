// Invented player names: the user's squad and the eleven of every other side.
#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace balvorin::gamefolder {

struct SquadPlayer {
    std::string_view name;
    int attack;   // 1..30
    int defence;  // 1..30
    std::string_view position;
};

// The user's sixteen: the starting eleven first, then the bench.
std::span<const SquadPlayer> userSquad();

// Hands out eleven surnames per team file stem, drawn from the name tables of
// the team's language region. A name given once is not given again while the
// region still has unused ones, so two sides rarely share a player's name.
class NameInventor {
public:
    NameInventor();

    // Throws for a stem without a region, so a new team cannot slip through
    // with someone else's names.
    std::vector<std::string> eleven(std::string_view stem);

private:
    std::set<std::string, std::less<>> used_;
};

}  // namespace balvorin::gamefolder
