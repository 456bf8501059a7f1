// The real window on the offscreen platform: clicks, the message boxes, the
// windows that exist, what is repainted and in which order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "app/failure.h"
#include "screens/lineup.h"
#include "screens/main_hub.h"
#include "screens/match.h"
#include "screens/playoff.h"
#include "screens/start.h"
#include "screens/tables.h"
#include "screens/victory.h"
#include "ui/art.h"
#include "ui/frontend.h"
#include "ui/screen_window.h"

namespace balvorin::ui {
namespace {

// Deals with the next modal box once it is open, from inside its own loop.
void onNextBox(std::function<void(QMessageBox&)> deal) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [deal, poll] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            deal(*box);
        else
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// The visible top-level windows, once windows due for deletion are gone.
int visibleWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() ? 1 : 0;
    return n;
}

void clickField(FrontEnd& frontEnd, const std::string& screen, Field& field) {
    ScreenWindow* window = frontEnd.window(screen);
    ASSERT_NE(window, nullptr) << screen;
    QTest::mouseClick(window, Qt::LeftButton, {}, ScreenWindow::area(field).center());
}

// Starts the game and opens the hub through the start screen's button.
void openHub(FrontEnd& frontEnd) {
    frontEnd.start();
    clickField(frontEnd, "start", frontEnd.game().get<StartScreen>().Image3);
}

// Opens the line-up screen of the first matchday through the hub's "Hrací den".
void openLineup(FrontEnd& frontEnd) {
    openHub(frontEnd);
    clickField(frontEnd, "main", frontEnd.game().get<MainHub>().Label10);
    ASSERT_NE(frontEnd.window("rosters"), nullptr);
}

TEST(Window, TheStartButtonOpensTheHub) {
    FrontEnd frontEnd(".");
    frontEnd.start();
    ScreenWindow* start = frontEnd.window("start");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->isVisible());
    EXPECT_EQ(start->size(), QSize(280, 420));

    clickField(frontEnd, "start", frontEnd.game().get<StartScreen>().Image3);

    EXPECT_EQ(frontEnd.window("start"), nullptr);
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
    EXPECT_TRUE(frontEnd.over());
    EXPECT_EQ(frontEnd.exitCode(), 0);
    EXPECT_EQ(frontEnd.window("main"), nullptr);
}

// Only a shown screen has a window: a hidden one keeps none that could
// come back, and showing it again builds a new one from its fields.
TEST(Window, OnlyShownScreensHaveWindows) {
    FrontEnd frontEnd(".");
    Game& game = frontEnd.game();
    openHub(frontEnd);
    EXPECT_EQ(visibleWindows(), 1);
    clickField(frontEnd, "main", game.get<MainHub>().Label11);  // "Tabulky"
    EXPECT_EQ(frontEnd.window("main"), nullptr);
    ASSERT_NE(frontEnd.window("tables"), nullptr);
    EXPECT_EQ(visibleWindows(), 1);
    clickField(frontEnd, "tables", game.get<TablesScreen>().Label8);  // "Hlavní menu"
    EXPECT_EQ(frontEnd.window("tables"), nullptr);
    ASSERT_NE(frontEnd.window("main"), nullptr);
    EXPECT_EQ(visibleWindows(), 1);
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) windows += dynamic_cast<ScreenWindow*>(w) ? 1 : 0;
    EXPECT_EQ(windows, 1);
}

// Qt's own Czech texts on the standard buttons of the quit question.
TEST(Window, TheQuitQuestionAsksInCzech) {
    FrontEnd frontEnd(".");
    Game& game = frontEnd.game();
    openHub(frontEnd);
    QString yes, no;
    onNextBox([&](QMessageBox& box) {
        yes = box.button(QMessageBox::Yes)->text().remove('&');
        no = box.button(QMessageBox::No)->text().remove('&');
        box.button(QMessageBox::No)->click();
    });
    clickField(frontEnd, "main", game.get<MainHub>().Label9);  // "Konec hry"
    EXPECT_EQ(yes, QStringLiteral("Ano"));
    EXPECT_EQ(no, QStringLiteral("Ne"));
    EXPECT_FALSE(frontEnd.over());
    EXPECT_NE(frontEnd.window("main"), nullptr);
}

// Any exception at the top of a chain, a click's or a timer's, ends the
// game after a box naming the cause; none reaches Qt's event loop.
TEST(Window, AnyExceptionEndsTheGameWithAMessage) {
    struct Case {
        const char* chain;
        std::function<void()> thrower;
        std::string message;
    };
    // A NUL byte from a data line does not cut the game's own message.
    const std::string nul = std::string("rosters.us4 neobsahuje číslo: „1") + '\0' + "x“.";
    const std::vector<Case> cases = {
        {"click", [&] { throw GameFailure(nul); }, nul},
        {"click", [] { throw std::runtime_error("rozbitý handler"); }, "Vnitřní chyba hry: rozbitý handler"},
        {"click", [] { throw 7; }, "Vnitřní chyba hry."},
        {"tick", [] { throw std::out_of_range("mimo rozsah"); }, "Vnitřní chyba hry: mimo rozsah"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        FrontEnd frontEnd(".");
        frontEnd.start();
        auto& hub = frontEnd.game().get<MainHub>();
        clickField(frontEnd, "start", frontEnd.game().get<StartScreen>().Image3);
        QString shown;
        onNextBox([&](QMessageBox& box) {
            shown = box.text();
            box.accept();
        });
        if (std::string(c.chain) == "click") {
            hub.Label11.onClick(c.thrower);
            clickField(frontEnd, "main", hub.Label11);
        } else {
            hub.Timer1.onTick(c.thrower);
            EXPECT_TRUE(QTest::qWaitFor([&] { return frontEnd.over(); }, 2000));
        }
        EXPECT_EQ(shown.toStdString(), c.message);
        EXPECT_TRUE(frontEnd.over());
        EXPECT_EQ(frontEnd.exitCode(), 3);
        EXPECT_EQ(visibleWindows(), 0);
    }
}

// A tick that only swaps the hub's framing dashes repaints the dashes, not
// the window.
TEST(Window, ATickRepaintsOnlyWhatItChanged) {
    FrontEnd frontEnd(".");
    openHub(frontEnd);
    ScreenWindow* hub = frontEnd.window("main");
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hub->lastRefresh().isEmpty(); }, 2000));
    const QRect frame(270, 150, 290, 150);  // around the emblem
    EXPECT_TRUE(frame.contains(hub->lastRefresh().boundingRect())) << hub->lastRefresh().boundingRect().x();
    EXPECT_FALSE(hub->lastRefresh().intersects(ScreenWindow::area(frontEnd.game().get<MainHub>().Label9)));
}

// A timer that a click switches on first ticks one whole interval after the
// click, however long ago the core last woke: the match clock's first
// minute is a full second of the player's time.
TEST(Window, ATimerArmedByAClickTicksAWholeIntervalAfterIt) {
    Scheduler::Ms now = 0;
    FrontEnd frontEnd(".", [&] { return now; });
    Game& game = frontEnd.game();
    openLineup(frontEnd);

    now = 5000;  // the player looks at the line-up before kicking off
    clickField(frontEnd, "rosters", game.get<QualificationLineup>().Label10);  // "Hrát zápas"
    const Label& minute = game.get<QualificationMatch>().minuta;
    ASSERT_EQ(minute.caption(), "0");

    now = 5999;
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.scheduler().now() == 5999; }, 5000));
    EXPECT_EQ(minute.caption(), "0");
    now = 6000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return minute.caption() == "1"; }, 5000));
}

// A close request through the window system also brings the core to the
// real clock first: the minute that fell due before it has ticked when the
// quit question opens, and the question pauses only the time it is open.
TEST(Window, ACloseRequestRunsTheTicksDueBeforeIt) {
    Scheduler::Ms now = 0;
    FrontEnd frontEnd(".", [&] { return now; });
    Game& game = frontEnd.game();
    openLineup(frontEnd);
    clickField(frontEnd, "rosters", game.get<QualificationLineup>().Label10);  // "Hrát zápas"
    const Label& minute = game.get<QualificationMatch>().minuta;
    ASSERT_EQ(minute.caption(), "0");
    ScreenWindow* match = frontEnd.window("match");
    ASSERT_NE(match, nullptr);

    now = 1000;  // the first minute is due, the core has not woken yet
    std::string asked;
    onNextBox([&](QMessageBox& box) {
        asked = minute.caption();
        box.button(QMessageBox::No)->click();
    });
    match->close();  // as a window manager would
    EXPECT_EQ(asked, "1");
    EXPECT_FALSE(frontEnd.over());
    EXPECT_EQ(game.scheduler().now(), 1000);
}

// Fields are painted in the order the screen declares them: a later shape
// lies above an earlier caption, a later caption above an earlier shape.
TEST(Window, LaterFieldsLieAbove) {
    FrontEnd frontEnd(".");
    Screen probe(frontEnd.game(), "probe", {.width = 100, .height = 60});
    Shape under(probe, "under",
                {.at = pixels(0, 0, 50, 60), .shape = ShapeKind::Rectangle, .fill = Rgb{0, 0, 255}});
    Label caption(probe, "caption",
                  {.caption = "████████", .at = pixels(0, 0, 100, 60), .colour = {255, 0, 0}});
    Shape over(probe, "over",
               {.at = pixels(50, 0, 50, 60), .shape = ShapeKind::Rectangle, .fill = Rgb{0, 255, 0}});
    ScreenWindow window(frontEnd, probe);
    const QImage image = window.grab().toImage();
    auto redIn = [&](int left, int right) {
        for (int x = left; x < right; ++x)
            for (int y = 0; y < 20; ++y)
                if (image.pixelColor(x, y) == QColor(255, 0, 0)) return true;
        return false;
    };
    EXPECT_TRUE(redIn(0, 50));     // the caption covers the earlier shape
    EXPECT_FALSE(redIn(50, 100));  // the later shape covers the caption
    EXPECT_EQ(image.pixelColor(75, 10), QColor(0, 255, 0));
}

// Level and upright lines cover whole pixels, however their place falls
// in twips: a 3-pixel dash on a pixel's edge (like the hub's) fills three
// rows around that pixel, a 1-pixel line one column, with no half-tone.
TEST(Window, LinesKeepToWholePixels) {
    FrontEnd frontEnd(".");
    Screen probe(frontEnd.game(), "probe", {.width = 40, .height = 40});
    const QColor yellow(255, 255, 0);
    Line dash(
        probe, "dash",
        {.x1 = px(5), .y1 = px(10), .x2 = px(30), .y2 = px(10), .colour = {255, 255, 0}, .thickness = 3});
    Line upright(probe, "upright",
                 {.x1 = px(20) + 7, .y1 = px(20), .x2 = px(20) + 7, .y2 = px(35), .colour = {255, 255, 0}});
    ScreenWindow window(frontEnd, probe);
    const QImage image = window.grab().toImage();
    for (int y = 7; y <= 13; ++y)
        EXPECT_EQ(image.pixelColor(15, y), y >= 9 && y <= 11 ? yellow : QColor(0, 0, 0)) << y;
    EXPECT_EQ(image.pixelColor(5, 10), yellow);
    EXPECT_EQ(image.pixelColor(4, 10), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(29, 10), yellow);
    EXPECT_EQ(image.pixelColor(30, 10), QColor(0, 0, 0));
    for (int x = 18; x <= 22; ++x)
        EXPECT_EQ(image.pixelColor(x, 27), x == 20 ? yellow : QColor(0, 0, 0)) << x;
}

// A line covers the same pixels whichever end it is drawn from: an end
// inside a pixel takes that pixel in, an end on a pixel's edge stops there, so a corner mark drawn from the
// corner outwards reaches it on every side of the window.
TEST(Window, ALineCoversTheSamePixelsEitherWay) {
    FrontEnd frontEnd(".");
    const auto mid = [](int pixel) { return px(pixel) + kTwipsPerPixel / 2; };
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        QRect covers;  // in pixels
    };
    const Case cases[] = {
        {"rightwards from middles", mid(4), mid(20), mid(18), mid(20), QRect(QPoint(4, 20), QPoint(18, 20))},
        {"leftwards from middles", mid(18), mid(20), mid(4), mid(20), QRect(QPoint(4, 20), QPoint(18, 20))},
        {"upwards from middles", mid(20), mid(30), mid(20), mid(16), QRect(QPoint(20, 16), QPoint(20, 30))},
        {"leftwards from edges", px(30), mid(20), px(5), mid(20), QRect(QPoint(5, 20), QPoint(29, 20))},
        {"upwards from edges", mid(20), px(35), mid(20), px(2), QRect(QPoint(20, 2), QPoint(20, 34))},
        {"leftwards, ends near edges", px(30) + 1, mid(20), px(5) + 14, mid(20),
         QRect(QPoint(5, 20), QPoint(30, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen probe(frontEnd.game(), c.name, {.width = 40, .height = 40});
        Line line(probe, "line", {.x1 = c.x1, .y1 = c.y1, .x2 = c.x2, .y2 = c.y2, .colour = {255, 255, 0}});
        ScreenWindow window(frontEnd, probe);
        const QImage image = window.grab().toImage();
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y)
                ASSERT_EQ(image.pixelColor(x, y),
                          c.covers.contains(x, y) ? QColor(255, 255, 0) : QColor(0, 0, 0))
                    << x << "," << y;
    }
}

// The match screens' corner marks: the bottom-right L, drawn from the
// corner leftwards and upwards, is the mirror image of the bottom-left one
// and reaches its corner.
TEST(Window, TheMatchScreensCornerMarksMirrorEachOther) {
    FrontEnd frontEnd(".");
    for (Screen* screen : {static_cast<Screen*>(&frontEnd.game().get<QualificationMatch>()),
                           static_cast<Screen*>(&frontEnd.game().get<FinalsMatch>())}) {
        SCOPED_TRACE(screen->name());
        ScreenWindow window(frontEnd, *screen);
        const QImage with = window.grab().toImage();
        // The lines near the two bottom corners are the marks.
        std::vector<Field*> marks;
        for (Field* f : screen->fields()) {
            if (f->kind() != FieldKind::Line) continue;
            const auto& d = static_cast<const Line&>(*f).design();
            const bool nearCorner = std::min(d.y1, d.y2) > px(470) &&
                                    (std::max(d.x1, d.x2) < px(30) || std::min(d.x1, d.x2) > px(620));
            if (nearCorner) marks.push_back(f);
        }
        ASSERT_EQ(marks.size(), 8u);
        for (Field* f : marks) f->setVisible(false);
        window.refresh();
        const QImage without = window.grab().toImage();
        for (Field* f : marks) f->setVisible(true);
        const int width = screen->design().width;
        auto drawn = [&](int x, int y) { return with.pixel(x, y) != without.pixel(x, y); };
        int covered = 0;
        for (int y = 470; y < with.height(); ++y)
            for (int x = 0; x < 30; ++x) {
                covered += drawn(x, y) ? 1 : 0;
                EXPECT_EQ(drawn(x, y), drawn(width - 1 - x, y)) << x << "," << y;
                if (drawn(x, y)) {
                    EXPECT_EQ(with.pixel(x, y), with.pixel(width - 1 - x, y)) << x << "," << y;
                }
            }
        EXPECT_GT(covered, 30);
        EXPECT_EQ(with.pixelColor(645, 495), QColor(255, 255, 255));
        EXPECT_EQ(with.pixelColor(4, 495), QColor(255, 255, 255));
    }
}

// Both bracket screens carry the victory screen's two pictures: the title
// lettering (270 by 112) and the tournament's badge in its ring of flags
// (270 by 150), each at the size the victory screen shows it.
TEST(Window, TheBracketScreensShowTheVictoryScreensPictures) {
    FrontEnd frontEnd(".");
    Game& game = frontEnd.game();
    const auto& victory = game.get<VictoryScreen>();
    for (const char* name : {"medal", "medal2"}) {
        SCOPED_TRACE(name);
        const Screen& bracket = *game.screen(name);
        for (const auto& [own, shared] :
             {std::pair{"Image1", &victory.Image2}, std::pair{"Image2", &victory.Image1}}) {
            const auto* picture = dynamic_cast<const Picture*>(bracket.field(own));
            ASSERT_NE(picture, nullptr) << own;
            EXPECT_EQ(picture->picture(), shared->picture()) << own;
            EXPECT_EQ(ScreenWindow::area(*picture).size(), ScreenWindow::area(*shared).size()) << own;
        }
    }
}

// A frame is drawn as a box on the stage colour with a border in its own
// colour, under the captions declared after it, and not at all while hidden.
TEST(Window, FramesAreDrawnUnderTheirCaptions) {
    FrontEnd frontEnd(".");
    Screen probe(frontEnd.game(), "probe", {.width = 100, .height = 60, .stage = Rgb{0, 0, 128}});
    Frame frame(probe, "frame", {.at = pixels(10, 10, 80, 40), .colour = Rgb{255, 255, 0}});
    Label inside(probe, "inside", {.caption = "████", .at = pixels(20, 25, 20, 14), .colour = {255, 0, 0}});
    ScreenWindow window(frontEnd, probe);
    QImage image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(70, 40), QColor(0, 0, 128));    // the fill
    EXPECT_EQ(image.pixelColor(10, 30), QColor(255, 255, 0));  // the left edge
    EXPECT_EQ(image.pixelColor(5, 30), QColor(0, 0, 0));       // the background beside it
    EXPECT_EQ(image.pixelColor(25, 30), QColor(255, 0, 0));    // the caption above the fill

    frame.setVisible(false);
    window.refresh();
    image = window.grab().toImage();
    EXPECT_EQ(image.pixelColor(70, 40), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(10, 30), QColor(0, 0, 0));
}

// The same cursor: the same shape, picture and hot spot.
bool sameCursor(const QCursor& a, const QCursor& b) {
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() &&
           a.pixmap().cacheKey() == b.pixmap().cacheKey();
}

// Every shown screen but the qualification tables has the game's own
// cursor, and the button cursor over its buttons and over the one caption
// whose design asks for it (the victory screen's "Vaše konečné skóre je");
// any other caption keeps the game's cursor. The tables keep the system's.
TEST(Window, ShownScreensHaveTheGameCursors) {
    FrontEnd frontEnd(".");
    const QCursor system;
    for (const ScreenEntry& entry : screenCatalog()) {
        Screen& screen = *frontEnd.game().screen(entry.name);
        if (screen.design().store) continue;
        SCOPED_TRACE(entry.name);
        ScreenWindow window(frontEnd, screen);
        const bool own = entry.name != TablesScreen::kName;
        EXPECT_EQ(window.testAttribute(Qt::WA_SetCursor), own);
        EXPECT_TRUE(sameCursor(window.cursorAt(QPoint(0, 0)), own ? gameCursor() : system));
        std::vector<QRect> buttons;
        for (const Field* f : screen.fields())
            if (f->isButton() && f->visible() && f->enabled()) buttons.push_back(ScreenWindow::area(*f));
        EXPECT_FALSE(buttons.empty());
        for (const QRect& button : buttons)
            EXPECT_TRUE(sameCursor(window.cursorAt(button.center()), own ? buttonCursor() : system));
        for (const Field* f : screen.fields()) {
            if (f->kind() != FieldKind::Label || f->isButton() || !f->visible()) continue;
            const QPoint centre = ScreenWindow::area(*f).center();
            if (std::ranges::any_of(buttons, [&](const QRect& b) { return b.contains(centre); })) continue;
            const bool hand = f == &frontEnd.game().get<VictoryScreen>().Label5;
            EXPECT_TRUE(sameCursor(window.cursorAt(centre), !own   ? system
                                                            : hand ? buttonCursor()
                                                                   : gameCursor()))
                << f->qualifiedName();
        }
    }
}

// The cursor follows the mouse in the real window.
TEST(Window, TheCursorChangesOverAButton) {
    FrontEnd frontEnd(".");
    openHub(frontEnd);
    ScreenWindow* hub = frontEnd.window("main");
    ASSERT_NE(hub, nullptr);
    QTest::mouseMove(hub, ScreenWindow::area(frontEnd.game().get<MainHub>().Label9).center());
    EXPECT_TRUE(sameCursor(hub->cursor(), buttonCursor()));
    QTest::mouseMove(hub, QPoint(640, 300));
    EXPECT_TRUE(sameCursor(hub->cursor(), gameCursor()));
}

// The cursor also follows what changes under a pointer at rest: "Hrací
// den" opens the line-up screen with "Hrát zápas" right under the pointer,
// which shows the hand at once; a button coming on or off beneath it
// changes the cursor at the next repaint.
TEST(Window, TheCursorFollowsChangesUnderAPointerAtRest) {
    FrontEnd frontEnd(".");
    Game& game = frontEnd.game();
    openHub(frontEnd);
    ScreenWindow* hub = frontEnd.window("main");
    ASSERT_NE(hub, nullptr);
    const QPoint playDay = ScreenWindow::area(game.get<MainHub>().Label10).center();
    QTest::mouseMove(hub, playDay);
    QTest::mouseClick(hub, Qt::LeftButton, {}, playDay);  // "Hrací den"
    ScreenWindow* lineup = frontEnd.window("rosters");
    ASSERT_NE(lineup, nullptr);
    ASSERT_TRUE(ScreenWindow::area(game.get<QualificationLineup>().Label10).contains(playDay));
    EXPECT_TRUE(sameCursor(lineup->cursor(), buttonCursor()));

    auto& match = game.get<QualificationMatch>();
    ScreenWindow window(frontEnd, match);
    window.move(lineup->pos());
    window.show();
    QTest::mouseMove(&window, ScreenWindow::area(match.Label13).center());  // "Pokračovat", still off
    EXPECT_TRUE(sameCursor(window.cursor(), gameCursor()));
    match.Label13.setEnabled(true);  // as the final whistle does
    window.refresh();
    EXPECT_TRUE(sameCursor(window.cursor(), buttonCursor()));
    match.Label13.setEnabled(false);
    window.refresh();
    EXPECT_TRUE(sameCursor(window.cursor(), gameCursor()));
}

// Every caption a shown screen starts with fits its place inside the
// window: wrapped onto the lines its height holds, never cut off.
TEST(Window, DesignCaptionsFitTheirPlaces) {
    FrontEnd frontEnd(".");
    for (const ScreenEntry& entry : screenCatalog()) {
        Screen& screen = *frontEnd.game().screen(entry.name);
        if (screen.design().store) continue;
        const QRect window(0, 0, screen.design().width, screen.design().height);
        for (const Field* f : screen.fields()) {
            if (f->kind() != FieldKind::Label || !f->visible()) continue;
            const auto& label = static_cast<const Label&>(*f);
            const QRect box = ScreenWindow::area(*f);
            const QRect need =
                QFontMetrics(ScreenWindow::font(label.design()))
                    .boundingRect(box, Qt::TextWordWrap, QString::fromStdString(label.caption()));
            EXPECT_TRUE(window.contains(box)) << f->qualifiedName();
            EXPECT_LE(need.width(), box.width() + 1)
                << f->qualifiedName() << " \"" << label.caption() << "\"";
            EXPECT_LE(need.height(), box.height() + 1)
                << f->qualifiedName() << " \"" << label.caption() << "\"";
        }
    }
}

// The play-off's result box: its green ground lies beneath the verdict and
// the score, which stay readable in yellow.
TEST(Window, ThePlayoffResultBoxShowsItsYellowCaptions) {
    FrontEnd frontEnd(".");
    auto& p = frontEnd.game().get<PlayoffScreen>();
    for (Field* f : p.resultBox()) f->setVisible(true);
    ScreenWindow window(frontEnd, p);
    const QImage image = window.grab().toImage();
    for (Label* caption : {&p.score, &p.q}) {
        SCOPED_TRACE(caption->name());
        const QRect area = ScreenWindow::area(*caption);
        bool yellow = false;
        for (int x = area.left(); x <= area.right() && !yellow; ++x)
            for (int y = area.top(); y <= area.bottom() && !yellow; ++y)
                yellow = image.pixelColor(x, y) == QColor(255, 255, 0);
        EXPECT_TRUE(yellow);
    }
}

// WCAG's relative luminance of a colour as shown on an sRGB screen.
double luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The black "x" is the only way to leave the start screen, so it must read
// at once: every pixel its glyph covers lies on background with a contrast
// against black of 4.5 : 1 at least.
TEST(Window, TheStartScreensXReadsOnItsBackground) {
    FrontEnd frontEnd(".");
    auto& start = frontEnd.game().get<StartScreen>();
    ScreenWindow window(frontEnd, start);
    const QImage withX = window.grab().toImage();
    start.Label2.setVisible(false);
    window.refresh();
    const QImage background = window.grab().toImage();
    const QRect area = ScreenWindow::area(start.Label2) & background.rect();
    int covered = 0;
    double worst = 100;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (withX.pixel(x, y) == background.pixel(x, y)) continue;
            ++covered;
            worst = std::min(worst, (luminance(background.pixelColor(x, y)) + 0.05) / 0.05);
        }
    EXPECT_GT(covered, 30);  // the glyph was found
    EXPECT_GE(worst, 4.5) << "darkest background under the \"x\" gives " << worst << " : 1";
}

// The two line-up screens share one design but not their logo: the finals
// screen paints its own.
TEST(Window, TheFinalsLineupHasItsOwnLogo) {
    FrontEnd frontEnd(".");
    auto logo = [&](const Screen& screen) {
        const auto* image = dynamic_cast<const Picture*>(screen.field("Image1"));
        EXPECT_NE(image, nullptr) << screen.name();
        const std::string path = image != nullptr ? image->picture() : "";
        EXPECT_TRUE(path.starts_with("design:")) << path;
        const QImage painted =
            designPicture(std::string_view(path).substr(std::min<std::size_t>(7, path.size()))).toImage();
        EXPECT_FALSE(painted.isNull()) << path;
        return painted;
    };
    EXPECT_NE(logo(frontEnd.game().get<QualificationLineup>()), logo(frontEnd.game().get<FinalsLineup>()));
}

}  // namespace
}  // namespace balvorin::ui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
