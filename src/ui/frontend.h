// The Qt front end: one window per shown screen, drawn from the core's
// fields; clicks and real time turned into handler calls. It keeps no game
// state of its own.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"

namespace balvorin::ui {

class ScreenWindow;

class FrontEnd : public QObject, public Host {
public:
    explicit FrontEnd(std::string folder);
    ~FrontEnd() override;

    void start();
    Game& game() { return *game_; }
    ScreenWindow* window(const std::string& screen) const;

    // Called by the windows.
    void click(Field& field);
    void closeRequested(Screen& screen);

    bool pictureReadable(const std::string& fullPath) override;
    bool ask(const std::string& question) override;
    void warn(const std::string& line) override;

private:
    // Runs one chain of handlers; an ending or a failure closes the game.
    template <class Chain>
    void guarded(Chain chain);
    void wake();
    void sync();
    void schedule();
    Scheduler::Ms virtualNow() const;

    std::unique_ptr<Game> game_;
    std::map<std::string, std::unique_ptr<ScreenWindow>> windows_;
    QTimer wakeTimer_;
    QTimer repaintTimer_;  // at most one repaint a frame, however often timers tick
    QElapsedTimer clock_;
    Scheduler::Ms paused_ = 0;  // time spent in the modal question, when no timer runs
    bool over_ = false;
};

}  // namespace balvorin::ui
