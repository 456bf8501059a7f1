// The game object: the registry of screens, created on first use, with the
// scheduler, the random generator and the host that shows pictures and asks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/random.h"
#include "app/scheduler.h"
#include "app/screen.h"

namespace balvorin {

// What the core needs of whoever runs it: the window front end or the
// test driver.
class Host {
public:
    virtual ~Host() = default;
    // Whether the file holds a picture the game can show, whatever its extension.
    virtual bool pictureReadable(const std::string& fullPath) = 0;
    // The modal Yes/No question; true for Yes. The scheduler is paused
    // meanwhile: the host moves its clock (advanceTo) to the moment the
    // answer came, and no timer ticks for the time the question was open.
    virtual bool ask(const std::string& question) = 0;
    // One line for the player's terminal (standard error).
    virtual void warn(const std::string& line) = 0;
};

struct ScreenEntry {
    std::string_view name;
    std::function<std::unique_ptr<Screen>(Game&)> make;
};

// Every screen of the game, by name; defined with the screens.
const std::vector<ScreenEntry>& screenCatalog();

// Binds every event of a new screen's fields (click, change, tick) to its
// handler; defined by the wiring, the one place where all subsystems meet.
void bindHandlers(Screen& screen);

inline constexpr std::string_view kQuitQuestion =
    "Opravdu chcete ukončit rozehranou hru (skóre nebude uloženo) ?";
inline constexpr std::string_view kTitle = "Balvorin";

class Game {
public:
    Game(Host& host, std::string folder, std::uint64_t seed, Random::Clock clock);
    ~Game();

    // The screen by its type, created with its design values on first use.
    template <class S>
    S& get() {
        return static_cast<S&>(*screen(S::kName));
    }
    // The screen by name, created on first use; nullptr for an unknown name.
    Screen* screen(std::string_view name);
    // The screen only if it exists already (the front end draws, never creates).
    Screen* existing(std::string_view name) const;

    Scheduler& scheduler() { return scheduler_; }
    Random& random() { return random_; }
    Host& host() { return host_; }

    // The trace of a replay: one line per handler entered ("> match.kolo_Change"),
    // per reseed and per draw. Off when no sink is set.
    void setTrace(std::function<void(const std::string&)> sink);
    bool tracing() const { return static_cast<bool>(trace_); }
    void trace(std::string_view line) const {
        if (trace_) trace_(std::string(line));
    }

    // A path under the game folder ("data/roster.blv").
    std::string path(std::string_view relative) const;

    // Creates the start screen and shows it.
    void start();

    // A player's click: the pending steps run first, then the handler if
    // the field is a visible, enabled button of a shown screen. False when
    // the click was ignored.
    bool click(Field& field);

    // The quit question of the hubs and match screens: Yes ends the game.
    void askQuit();
    [[noreturn]] void end();

    // Screens in the order they were first shown.
    const std::vector<Screen*>& shownOrder() const { return shownOrder_; }
    void noteShown(Screen& screen);

private:
    Host& host_;
    std::string folder_;
    Scheduler scheduler_;
    Random random_;
    std::map<std::string, std::unique_ptr<Screen>, std::less<>> screens_;
    std::vector<Screen*> shownOrder_;
    std::function<void(const std::string&)> trace_;
};

}  // namespace balvorin
