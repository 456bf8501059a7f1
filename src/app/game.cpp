#include "app/game.h"

#include <algorithm>

#include "app/failure.h"

namespace balvorin {

Game::Game(Host& host, std::string folder, std::uint64_t seed, Random::Clock clock)
    : host_(host), folder_(std::move(folder)), random_(seed, std::move(clock)) {}

Game::~Game() = default;

Screen* Game::screen(std::string_view name) {
    if (auto it = screens_.find(name); it != screens_.end()) return it->second.get();
    for (const ScreenEntry& entry : screenCatalog()) {
        if (entry.name != name) continue;
        // Insert before building, so that a screen whose design refers to
        // itself is not built twice.
        auto& slot = screens_[std::string(name)];
        slot = entry.make(*this);
        bindHandlers(*slot);
        return slot.get();
    }
    return nullptr;
}

Screen* Game::existing(std::string_view name) const {
    auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->second.get();
}

void Game::setTrace(std::function<void(const std::string&)> sink) {
    trace_ = std::move(sink);
    random_.setTrace(trace_);  // an empty sink turns the draws' trace off too
}

std::string Game::path(std::string_view relative) const {
    if (folder_.empty() || folder_ == ".") return std::string(relative);
    return folder_ + "/" + std::string(relative);
}

void Game::start() {
    if (Screen* s = screen("start")) s->show();
}

bool Game::click(Field& field) {
    scheduler_.runSteps();
    if (!field.screen().shown() || !field.visible() || !field.enabled() || !field.isButton()) return false;
    field.click();
    return true;
}

// No timer ticks while the question is open, however long the player
// takes to answer.
void Game::askQuit() {
    struct Pause {
        Scheduler& scheduler;
        explicit Pause(Scheduler& s) : scheduler(s) { scheduler.pause(); }
        ~Pause() { scheduler.resume(); }
    };
    bool yes = false;
    {
        Pause pause(scheduler_);
        yes = host_.ask(std::string(kQuitQuestion));
    }
    if (yes) end();
}

void Game::end() {
    throw GameEnded{};
}

void Game::noteShown(Screen& screen) {
    if (std::find(shownOrder_.begin(), shownOrder_.end(), &screen) == shownOrder_.end())
        shownOrder_.push_back(&screen);
}

}  // namespace balvorin
