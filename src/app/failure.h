// The two ways a chain of handlers stops early: the program ends on purpose
// (a quit button) or a failure ends it after a message naming the cause.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace balvorin {

// Thrown through every handler to the top of the chain, where the front end
// shows the message in a box and ends the game. The top of the chain takes
// message(): what() is a C string and would stop at a NUL byte that a data
// line carried into the text.
class GameFailure : public std::runtime_error {
public:
    explicit GameFailure(const std::string& message) : std::runtime_error(message), message_(message) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// A text from a data file as a message quotes it: whole while short, else
// its first kExcerptLength characters and an ellipsis, so that a line of
// any length makes a message that reads (and lays out) at once. Cuts
// between UTF-8 characters, never inside one.
inline constexpr std::size_t kExcerptLength = 40;
inline std::string excerpt(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (characters++ == kExcerptLength) return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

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
