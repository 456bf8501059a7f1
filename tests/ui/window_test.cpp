// The real window on the offscreen platform: a click on the start button
// shows the hub.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "screens/main_hub.h"
#include "screens/start.h"
#include "ui/frontend.h"
#include "ui/screen_window.h"

namespace balvorin::ui {
namespace {

TEST(Window, TheStartButtonOpensTheHub) {
    FrontEnd frontEnd(".");
    frontEnd.start();
    ScreenWindow* start = frontEnd.window("start");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->size(), QSize(280, 420));

    auto& startScreen = frontEnd.game().get<StartScreen>();
    QTest::mouseClick(start, Qt::LeftButton, {}, ScreenWindow::area(startScreen.Image3).center());

    EXPECT_FALSE(start->isVisible());
    ScreenWindow* hub = frontEnd.window("main");
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->isVisible());
    EXPECT_EQ(hub->size(), QSize(650, 500));
    EXPECT_TRUE(frontEnd.game().get<MainHub>().shown());
    // A click beside every button does nothing.
    QTest::mouseClick(hub, Qt::LeftButton, {}, QPoint(640, 300));
    EXPECT_TRUE(hub->isVisible());
}

TEST(Window, ClosingTheStartWindowEndsTheGame) {
    FrontEnd frontEnd(".");
    frontEnd.start();
    ScreenWindow* start = frontEnd.window("start");
    ASSERT_NE(start, nullptr);
    start->close();  // as a window manager would
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(frontEnd.window("main"), nullptr);
}

}  // namespace
}  // namespace balvorin::ui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
