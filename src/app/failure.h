// The two ways a chain of handlers stops early: the program ends on purpose
// (a quit button) or a failure ends it after a message naming the cause.
#pragma once

#include <stdexcept>
#include <string>

namespace balvorin {

// Thrown through every handler to the top of the chain, where the front end
// shows the message in a box and ends the game.
class GameFailure : public std::runtime_error {
public:
    explicit GameFailure(const std::string& what) : std::runtime_error(what) {}
};

// Thrown when the game ends on the player's word; nothing is saved by it.
struct GameEnded {};

// The cause named when a chain is ended by an exception that is no
// GameFailure: a fault of the program, not of the game folder.
inline std::string internalFault(const std::exception& fault) {
    return std::string("Vnitřní chyba hry: ") + fault.what();
}
inline std::string internalFault() {
    return "Vnitřní chyba hry.";
}

}  // namespace balvorin
