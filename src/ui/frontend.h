// The Qt front end: one window per shown screen, drawn from the core's
// fields; clicks and real time turned into handler calls. It keeps no game
// state of its own: a window exists only while its screen is shown and is
// rebuilt from the core's fields when the screen is shown again.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"

namespace balvorin::ui {

class ScreenWindow;

class FrontEnd : public QObject, public Host {
public:
    // The milliseconds since the start, as the game's timers see them: a
    // steady clock of its own unless a test hands in one it controls.
    using Clock = std::function<Scheduler::Ms()>;
    explicit FrontEnd(std::string folder, Clock clock = {});
    ~FrontEnd() override;

    void start();
    Game& game() { return *game_; }
    // The window of a shown screen; none for a hidden one.
    ScreenWindow* window(const std::string& screen) const;
    // Whether the game has ended, and the program's exit code: 0 when the
    // player ended it, 3 after a failure.
    bool over() const { return over_; }
    int exitCode() const { return exitCode_; }

    // Called by the windows.
    void click(Field& field);
    void closeRequested(Screen& screen);

    bool pictureReadable(const std::string& fullPath) override;
    bool ask(const std::string& question) override;
    void warn(const std::string& line) override;

private:
    // Runs one chain of handlers; an ending or any exception closes the game.
    template <class Chain>
    void guarded(Chain chain);
    void failed(const std::string& cause);
    void wake();
    void sync();
    void schedule();
    void repaint();
    // Brings the core to the real clock before it is handed a player's event.
    void catchUp();

    QTranslator qtCzech_;  // Qt's own texts (the standard buttons) in Czech
    std::unique_ptr<Game> game_;
    std::map<std::string, std::unique_ptr<ScreenWindow>> windows_;
    QTimer wakeTimer_;
    static constexpr Scheduler::Ms kFrameMs = 15;
    QTimer repaintTimer_;  // at most one repaint a frame, however often timers tick
    QElapsedTimer steady_;
    Clock clock_;
    Scheduler::Ms lastRepaint_ = -kFrameMs;
    bool busy_ = false;  // a chain is running (a modal box may be open)
    bool over_ = false;
    int exitCode_ = 0;
};

// The message box that names a failure; shown before the game ends.
void showFailure(const std::string& cause);

}  // namespace balvorin::ui
