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

}  // namespace
}  // namespace balvorin::drive
