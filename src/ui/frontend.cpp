#include "ui/frontend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <iostream>
#include <random>

#include "app/failure.h"
#include "ui/picture_host.h"
#include "ui/screen_window.h"

namespace balvorin::ui {
namespace {

QString title() {
    return QString::fromUtf8(kTitle.data(), static_cast<qsizetype>(kTitle.size()));
}

}  // namespace

void showFailure(const std::string& cause) {
    QMessageBox box(QMessageBox::Critical, title(), QString::fromStdString(cause), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

FrontEnd::FrontEnd(std::string folder, Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [this] { return steady_.elapsed(); };
    // The game speaks Czech, so do the standard buttons of its message boxes.
    if (qtCzech_.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtCzech_);
    else
        warn("Překlad Qt do češtiny (qtbase_cs.qm) chybí; tlačítka dotazů zůstanou anglicky.");
    game_ = std::make_unique<Game>(*this, std::move(folder), std::random_device{}(), timeOfDay);
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeTimer_, &QTimer::timeout, this, [this] { wake(); });
    repaintTimer_.setSingleShot(true);
    connect(&repaintTimer_, &QTimer::timeout, this, [this] { repaint(); });
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::start() {
    steady_.start();
    guarded([this] { game_->start(); });
}

ScreenWindow* FrontEnd::window(const std::string& screen) const {
    auto it = windows_.find(screen);
    return it == windows_.end() ? nullptr : it->second.get();
}

// Every exception ends the game here, at the top of the chain, never in
// Qt's event loop: the game's own failures name their cause, anything else
// is named as an internal fault.
template <class Chain>
void FrontEnd::guarded(Chain chain) {
    // A window system's close may arrive while a modal box of a chain is
    // open; it waits for nothing and is dropped, as a click there would be.
    if (over_ || busy_) return;
    wakeTimer_.stop();
    busy_ = true;
    try {
        chain();
        sync();
        schedule();
    } catch (const GameEnded&) {
        over_ = true;
    } catch (const GameFailure& failure) {
        failed(failure.message());
    } catch (const std::exception& fault) {
        failed(internalFault(fault));
    } catch (...) {
        failed(internalFault());
    }
    busy_ = false;
    if (over_) {
        wakeTimer_.stop();
        for (auto& [name, window] : windows_) window->hide();
        // Before the event loop runs (a failure of the start) there is no
        // loop to leave: the caller sees over() instead.
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(exitCode_);
    }
}

void FrontEnd::failed(const std::string& cause) {
    over_ = true;
    exitCode_ = 3;
    std::cerr << "Balvorin: " << cause << "\n";
    showFailure(cause);
}

// Every timer a player's event arms must first tick a whole interval after
// that event, so the core is brought to the moment of the event before it
// acts: the scheduler otherwise still stands at its last wake-up, up to a
// blink interval earlier. Ticks that fell due meanwhile run first, as they
// would have had the wake-up come in time.
void FrontEnd::catchUp() {
    game_->scheduler().advanceTo(clock_());
}

void FrontEnd::click(Field& field) {
    guarded([&] {
        catchUp();
        game_->click(field);
    });
}

// Closing a window through the window system: the start screen ends at
// once as its "x" does, every other screen asks first.
void FrontEnd::closeRequested(Screen& screen) {
    guarded([&] {
        catchUp();
        if (screen.name() == "start")
            game_->end();
        else
            game_->askQuit();
    });
}

void FrontEnd::wake() {
    guarded([this] { catchUp(); });
}

void FrontEnd::schedule() {
    if (auto due = game_->scheduler().nextDue()) {
        auto wait = std::max<Scheduler::Ms>(1, *due - clock_());
        wakeTimer_.start(static_cast<int>(std::min<Scheduler::Ms>(wait, 60 * 1000)));
    }
}

// A window exists exactly while its screen is shown: a hidden screen keeps
// neither a window nor a backing store, so nothing can bring its window
// back but showing the screen, which builds a new one from the fields.
void FrontEnd::sync() {
    // The newly shown windows first, so a hand-over never leaves the
    // player without a window.
    for (Screen* screen : game_->shownOrder()) {
        if (!screen->shown()) continue;
        auto& window = windows_[screen->name()];
        if (window) continue;
        window = std::make_unique<ScreenWindow>(*this, *screen);
        if (QScreen* display = QGuiApplication::primaryScreen())
            window->move(display->availableGeometry().center() - window->rect().center());
        window->show();
        window->raise();
        window->activateWindow();
    }
    for (auto it = windows_.begin(); it != windows_.end();) {
        const Screen* screen = game_->existing(it->first);
        if (screen != nullptr && screen->shown()) {
            ++it;
            continue;
        }
        // The click that hid it may still be on this window's stack.
        ScreenWindow* window = it->second.release();
        window->hide();
        window->deleteLater();
        it = windows_.erase(it);
    }
    // A chain's changes are drawn at once, unless the last drawing was
    // within a frame: then once at the end of that frame, however many
    // chains ran meanwhile (a fast match clock, the naming steps).
    if (repaintTimer_.isActive()) return;
    const auto since = clock_() - lastRepaint_;
    if (since >= kFrameMs)
        repaint();
    else
        repaintTimer_.start(static_cast<int>(kFrameMs - since));
}

void FrontEnd::repaint() {
    lastRepaint_ = clock_();
    for (auto& [name, window] : windows_) window->refresh();
}

bool FrontEnd::pictureReadable(const std::string& fullPath) {
    return ui::pictureReadable(fullPath);
}

bool FrontEnd::ask(const std::string& question) {
    QMessageBox box(QMessageBox::Question, title(), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setTextFormat(Qt::PlainText);
    const bool yes = box.exec() == QMessageBox::Yes;
    // The clock moves on by the time the question was open; the core's
    // pause keeps every timer from ticking for it.
    game_->scheduler().advanceTo(clock_());
    return yes;
}

void FrontEnd::warn(const std::string& line) {
    std::cerr << line << "\n";
}

}  // namespace balvorin::ui
