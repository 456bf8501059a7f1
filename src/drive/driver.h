// The scripted driver: the game's core on virtual time with no window,
// driven one command a line, for end-to-end tests.
#pragma once

#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"

namespace balvorin::drive {

class Driver : public Host {
public:
    Driver(std::ostream& out, std::ostream& err);
    ~Driver() override;

    // Runs a whole script; gives the exit code (0 ended or done, 1 a failed
    // expectation or a bad command, 3 a failure of the game).
    int run(std::istream& script);

    bool pictureReadable(const std::string& fullPath) override;
    bool ask(const std::string& question) override;
    void warn(const std::string& line) override;

    // The game, started on first use.
    Game& game();

private:
    struct Stop {
        int code;
    };
    struct Target {
        Screen* screen;
        Field* field;  // none when the address is the screen's own visibility
        std::string prop;
    };
    void command(const std::string& line);
    Target resolve(const std::string& address);
    void fail(const std::string& why);
    std::string read(const std::string& address);
    void write(const std::string& address, const std::string& value);
    Field& field(const std::string& screen, const std::string& name);
    void waitFor(long long ms, const std::function<bool()>& done);
    // A wait longer than the driver allows fails the script.
    void checkWait(long long ms);
    // The virtual moment `ms` from now; a wait longer than the driver allows
    // fails the script.
    Scheduler::Ms later(long long ms);

    std::ostream& out_;
    std::ostream& err_;
    int line_ = 0;
    std::string folder_ = ".";
    std::optional<std::uint64_t> seed_;
    struct Answer {
        bool yes;
        long long after;  // milliseconds the player takes to answer
    };
    std::deque<Answer> answers_;
    std::unique_ptr<Game> game_;
};

}  // namespace balvorin::drive
