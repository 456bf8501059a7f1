#include "drive/driver.h"

#include <charconv>
#include <iostream>
#include <random>
#include <sstream>

#include "app/failure.h"
#include "ui/picture_host.h"

namespace balvorin::drive {
namespace {

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits off the first word; the rest of the line stays as it is.
std::pair<std::string, std::string> word(const std::string& s) {
    auto space = s.find(' ');
    if (space == std::string::npos) return {s, ""};
    return {s.substr(0, space), s.substr(space + 1)};
}

std::optional<long long> number(const std::string& s) {
    long long n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || end != s.data() + s.size() || n < 0) return std::nullopt;
    return n;
}

// The longest one wait (or one answer's thinking time) may run on virtual
// time: a day. A whole match at the slowest clock takes minutes, so no
// script needs more, and a day of the hub's 100 ms blink is still under a
// million ticks to step through.
constexpr long long kLongestWait = 24LL * 60 * 60 * 1000;

// The address as "print" names it: SCREEN.visible, or SCREEN.FIELD.PROP.
std::string canonical(const std::string& address) {
    auto first = address.find('.');
    if (first == std::string::npos || address.find('.', first + 1) != std::string::npos) return address;
    if (address.substr(first + 1) == "visible") return address;
    return address + ".caption";
}

}  // namespace

Driver::Driver(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}
Driver::~Driver() = default;

bool Driver::pictureReadable(const std::string& fullPath) {
    return ui::pictureReadable(fullPath);
}

bool Driver::ask(const std::string& question) {
    out_ << "ask: " << question << "\n";
    if (answers_.empty()) fail("a question came with no answer given");
    Answer answer = answers_.front();
    answers_.pop_front();
    // The player thinks it over: time passes while the question is open.
    game().scheduler().advanceTo(later(answer.after));
    return answer.yes;
}

void Driver::warn(const std::string& line) {
    err_ << line << "\n";
}

void Driver::fail(const std::string& why) {
    out_ << "FAIL line " << line_ << ": " << why << "\n";
    throw Stop{1};
}

Game& Driver::game() {
    if (!game_) {
        Random::Clock clock;
        std::uint64_t seed = 0;
        if (seed_) {
            seed = *seed_;
            // A fixed clock that runs on virtual time: the same script
            // draws the same numbers every run.
            clock = [this] { return 36000.0 + static_cast<double>(game_->scheduler().now()) / 1000.0; };
        } else {
            seed = std::random_device{}();
            clock = timeOfDay;
        }
        game_ = std::make_unique<Game>(*this, folder_, seed, std::move(clock));
        game_->start();
    }
    return *game_;
}

Field& Driver::field(const std::string& screenName, const std::string& name) {
    Screen* screen = game().screen(screenName);
    if (screen == nullptr) fail("no screen " + screenName);
    Field* f = screen->field(name);
    if (f == nullptr) fail("no field " + screenName + "." + name);
    return *f;
}

// SCREEN.visible names the screen itself (no field); otherwise
// SCREEN.FIELD[.PROP], with "caption" by default.
Driver::Target Driver::resolve(const std::string& address) {
    auto first = address.find('.');
    if (first == std::string::npos) fail("not an address: " + address);
    std::string screenName = address.substr(0, first), rest = address.substr(first + 1);
    if (rest == "visible") {
        Screen* screen = game().screen(screenName);
        if (screen == nullptr) fail("no screen " + screenName);
        return {screen, nullptr, rest};
    }
    auto second = rest.find('.');
    Field& f = field(screenName, rest.substr(0, second));
    return {&f.screen(), &f, second == std::string::npos ? "caption" : rest.substr(second + 1)};
}

std::string Driver::read(const std::string& address) {
    Target t = resolve(address);
    if (t.field == nullptr) return t.screen->shown() ? "true" : "false";
    auto value = t.field->property(t.prop);
    if (!value) fail(t.field->qualifiedName() + " has no property " + t.prop);
    return *value;
}

void Driver::write(const std::string& address, const std::string& value) {
    Target t = resolve(address);
    if (t.field == nullptr) {
        if (value == "true")
            t.screen->show();
        else
            t.screen->hide();
    } else if (!t.field->setProperty(t.prop, value)) {
        fail("cannot set " + t.field->qualifiedName() + "." + t.prop + " to " + value);
    }
}

void Driver::checkWait(long long ms) {
    if (ms > kLongestWait)
        fail(std::to_string(ms) + " ms is more than a day of virtual time (" + std::to_string(kLongestWait) +
             " ms)");
}

// A script moves the clock by at most a day a line, so no script of any
// length comes near the end of its 64 bits (290 million years of
// milliseconds).
Scheduler::Ms Driver::later(long long ms) {
    checkWait(ms);
    return game().scheduler().now() + ms;
}

// Virtual time moves from one due tick to the next, so every timer ticks
// exactly when it would in a real game.
void Driver::waitFor(long long ms, const std::function<bool()>& done) {
    Scheduler& scheduler = game().scheduler();
    const Scheduler::Ms end = later(ms);
    if (done && done()) return;
    while (auto due = scheduler.nextDue()) {
        if (*due > end) break;
        scheduler.advanceTo(*due);
        if (done && done()) return;
    }
    scheduler.advanceTo(end);
    if (done && !done()) fail("not reached within " + std::to_string(ms) + " ms");
}

void Driver::command(const std::string& raw) {
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') return;
    auto [verb, rest] = word(line);
    if (verb == "seed") {
        if (game_) fail("seed must come before the game starts");
        auto n = number(rest);
        if (!n) fail("seed needs a number");
        seed_ = static_cast<std::uint64_t>(*n);
    } else if (verb == "dir") {
        if (game_) fail("dir must come before the game starts");
        folder_ = rest;
    } else if (verb == "click") {
        auto dot = rest.find('.');
        if (dot == std::string::npos) fail("click needs SCREEN.FIELD");
        Field& f = field(rest.substr(0, dot), rest.substr(dot + 1));
        if (!game().click(f)) out_ << "ignored\n";
    } else if (verb == "idle") {
        game().scheduler().runSteps();
    } else if (verb == "wait") {
        auto ms = number(rest);
        if (!ms) fail("wait needs milliseconds");
        waitFor(*ms, {});
    } else if (verb == "until") {
        auto [msText, more] = word(rest);
        auto [address, value] = word(more);
        auto ms = number(msText);
        if (!ms) fail("until needs milliseconds");
        waitFor(*ms, [&] { return read(address) == value; });
    } else if (verb == "print") {
        out_ << canonical(rest) << "=" << read(rest) << "\n";
    } else if (verb == "expect") {
        auto [address, value] = word(rest);
        std::string actual = read(address);
        if (actual != value) fail(address + " is \"" + actual + "\", expected \"" + value + "\"");
    } else if (verb == "set") {
        auto [address, value] = word(rest);
        write(address, value);
    } else if (verb == "shown") {
        for (Screen* s : game().shownOrder())
            if (s->shown()) out_ << s->name() << "\n";
    } else if (verb == "trace") {
        if (rest != "on" && rest != "off") fail("trace on or off");
        if (rest == "on")
            game().setTrace([this](const std::string& traced) { out_ << traced << "\n"; });
        else
            game().setTrace(nullptr);
    } else if (verb == "answer") {
        // answer yes|no [after MS]: the answer to the next question, given
        // MS milliseconds after it opened.
        auto [choice, more] = word(rest);
        if (choice != "yes" && choice != "no") fail("answer yes or no");
        long long after = 0;
        if (!more.empty()) {
            auto [keyword, msText] = word(more);
            auto ms = number(msText);
            if (keyword != "after" || !ms) fail("answer yes|no [after MS]");
            checkWait(*ms);  // refused on its own line, not when the question comes
            after = *ms;
        }
        answers_.push_back({choice == "yes", after});
    } else {
        fail("unknown command " + verb);
    }
}

int Driver::run(std::istream& script) {
    std::string raw;
    try {
        while (std::getline(script, raw)) {
            ++line_;
            command(raw);
            out_.flush();  // a program playing through a pipe reads each answer at once
        }
        game();  // an empty script still starts the game
    } catch (const Stop& stop) {
        return stop.code;
    } catch (const GameEnded&) {
        out_ << "ended\n";
        return 0;
    } catch (const GameFailure& failure) {
        out_ << "failure: " << failure.message() << "\n";
        return 3;
    } catch (const std::exception& fault) {
        // Any other exception a handler lets through ends the game the same
        // way, naming the cause, as the window does.
        out_ << "failure: " << internalFault(fault) << "\n";
        return 3;
    } catch (...) {
        out_ << "failure: " << internalFault() << "\n";
        return 3;
    }
    return 0;
}

}  // namespace balvorin::drive
