#include "ui/frontend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <iostream>
#include <random>

#include "app/failure.h"
#include "ui/picture_host.h"
#include "ui/screen_window.h"

namespace balvorin::ui {

FrontEnd::FrontEnd(std::string folder) {
    game_ = std::make_unique<Game>(*this, std::move(folder), std::random_device{}(), timeOfDay);
    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
    connect(&wakeTimer_, &QTimer::timeout, this, [this] { wake(); });
    repaintTimer_.setSingleShot(true);
    repaintTimer_.setInterval(15);
    connect(&repaintTimer_, &QTimer::timeout, this, [this] {
        for (auto& [name, window] : windows_)
            if (window->isVisible()) window->update();
    });
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::start() {
    clock_.start();
    guarded([this] { game_->start(); });
}

ScreenWindow* FrontEnd::window(const std::string& screen) const {
    auto it = windows_.find(screen);
    return it == windows_.end() ? nullptr : it->second.get();
}

template <class Chain>
void FrontEnd::guarded(Chain chain) {
    if (over_) return;
    wakeTimer_.stop();
    try {
        chain();
    } catch (const GameEnded&) {
        over_ = true;
    } catch (const GameFailure& failure) {
        over_ = true;
        std::cerr << "Balvorin: " << failure.what() << "\n";
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kTitle.data(), kTitle.size()),
                        QString::fromStdString(failure.what()), QMessageBox::Ok);
        box.exec();
    }
    if (over_) {
        for (auto& [name, window] : windows_) window->hide();
        QCoreApplication::exit(0);
        return;
    }
    sync();
    schedule();
}

void FrontEnd::click(Field& field) {
    guarded([&] { game_->click(field); });
}

// Closing a window through the window system: the start screen ends at
// once as its "x" does, every other screen asks first.
void FrontEnd::closeRequested(Screen& screen) {
    guarded([&] {
        if (screen.name() == "start")
            game_->end();
        else
            game_->askQuit();
    });
}

Scheduler::Ms FrontEnd::virtualNow() const {
    return clock_.elapsed() - paused_;
}

void FrontEnd::wake() {
    guarded([this] { game_->scheduler().advanceTo(virtualNow()); });
}

void FrontEnd::schedule() {
    if (auto due = game_->scheduler().nextDue()) {
        auto wait = std::max<Scheduler::Ms>(1, *due - virtualNow());
        wakeTimer_.start(static_cast<int>(std::min<Scheduler::Ms>(wait, 60 * 1000)));
    }
}

void FrontEnd::sync() {
    for (Screen* screen : game_->shownOrder()) {
        auto& window = windows_[screen->name()];
        if (!window) {
            window = std::make_unique<ScreenWindow>(*this, *screen);
            if (QScreen* display = QGuiApplication::primaryScreen())
                window->move(display->availableGeometry().center() - window->rect().center());
        }
        if (screen->shown() && !window->isVisible()) {
            window->show();
            window->raise();
            window->activateWindow();
        } else if (!screen->shown() && window->isVisible()) {
            window->hide();
        }
    }
    if (!repaintTimer_.isActive()) repaintTimer_.start();
}

bool FrontEnd::pictureReadable(const std::string& fullPath) {
    return ui::pictureReadable(fullPath);
}

// The modal question stops every timer while it is open.
bool FrontEnd::ask(const std::string& question) {
    const auto since = clock_.elapsed();
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kTitle.data(), kTitle.size()),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setTextFormat(Qt::PlainText);
    bool yes = box.exec() == QMessageBox::Yes;
    paused_ += clock_.elapsed() - since;
    return yes;
}

void FrontEnd::warn(const std::string& line) {
    std::cerr << line << "\n";
}

}  // namespace balvorin::ui
