// The test driver ends the game on any exception a handler lets through,
// naming the cause, with the failure's exit code.
#include "drive/driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

#include "app/failure.h"
#include "screens/main_hub.h"
#include "screens/start.h"

namespace balvorin::drive {
namespace {

TEST(Driver, AnyExceptionEndsTheGameNamingTheCause) {
    struct Case {
        const char* script;
        std::function<void(Game&, std::function<void()>)> plant;
        std::function<void()> thrower;
        std::string printed;
    };
    auto onClick = [](Game& g, std::function<void()> f) {
        g.get<StartScreen>().Image3.onClick(std::move(f));
    };
    auto onTick = [](Game& g, std::function<void()> f) { g.get<MainHub>().Timer1.onTick(std::move(f)); };
    // A NUL byte from a data line does not cut the game's own message.
    const std::string nul = std::string("rosters.us4 neobsahuje číslo: „1") + '\0' + "x“.";
    const std::vector<Case> cases = {
        {"click start.Image3\n", onClick, [&] { throw GameFailure(nul); }, "failure: " + nul + "\n"},
        {"click start.Image3\n", onClick, [] { throw std::runtime_error("rozbitý handler"); },
         "failure: Vnitřní chyba hry: rozbitý handler\n"},
        {"click start.Image3\n", onClick, [] { throw 7; }, "failure: Vnitřní chyba hry.\n"},
        {"click start.Image3\nwait 1000\nprint main.visible\n", onTick,
         [] { throw std::out_of_range("mimo rozsah"); }, "failure: Vnitřní chyba hry: mimo rozsah\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        std::ostringstream out, err;
        Driver driver(out, err);
        c.plant(driver.game(), c.thrower);
        std::istringstream script(c.script);
        EXPECT_EQ(driver.run(script), 3);
        EXPECT_EQ(out.str(), c.printed);
    }
}

// Virtual time moves by at most a day a command; any longer wait, however
// it is asked for, fails on its own line before the clock moves.
TEST(Driver, RefusesAWaitBeyondADay) {
    struct Case {
        const char* script;
        int code;
        const char* printed;
    };
    const Case cases[] = {
        {"click start.Image3\nwait 86400000\nprint main.visible\n", 0, "main.visible=true\n"},
        {"click start.Image3\nwait 86400001\n", 1,
         "FAIL line 2: 86400001 ms is more than a day of virtual time (86400000 ms)\n"},
        {"click start.Image3\nuntil 9223372036854775807 main.visible false\n", 1,
         "FAIL line 2: 9223372036854775807 ms is more than a day of virtual time (86400000 ms)\n"},
        {"answer yes after 9223372036854775807\nclick start.Image3\n", 1,
         "FAIL line 1: 9223372036854775807 ms is more than a day of virtual time (86400000 ms)\n"},
        {"wait 99999999999999999999\n", 1, "FAIL line 1: wait needs milliseconds\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ostringstream out, err;
        Driver driver(out, err);
        std::istringstream script(c.script);
        EXPECT_EQ(driver.run(script), c.code);
        EXPECT_EQ(out.str(), c.printed);
    }
}

}  // namespace
}  // namespace balvorin::drive
