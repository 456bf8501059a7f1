// The knock-out bracket screens: `medal` for the round of 16 and the
// quarter-finals, `medal2` for the semi-finals, the match for third place
// and the final.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "app/screen.h"
#include "app/venues.h"

namespace balvorin {

class BracketScreen : public Screen {
public:
    BracketScreen(Game& game, std::string name)
        : Screen(game, std::move(name),
                 {.background = "design:bg-knockout",
                  .stage = colour::KnockoutRed,
                  .title = "BLVR - Mistrovství světa"}) {}

protected:
    // One tie row, in twips: the venue, then the first team ending where
    // the separator starts, then the second team.
    static Rect venueAt(int top, int shift) { return {840 + shift, top, 3200, 240}; }
    static Rect firstAt(int top, int shift) { return {3450 + shift, top, 2400, 240}; }
    static Rect secondAt(int top, int shift) { return {6120 + shift, top, 2000, 240}; }
    static std::unique_ptr<Label> team(Screen& s, std::string name, std::string_view text, Rect at,
                                       Align align) {
        return std::make_unique<Label>(s, std::move(name),
                                       LabelDesign{.caption = std::string(text), .at = at, .align = align});
    }
    static std::unique_ptr<Label> venueCaption(Screen& s, std::string name, std::string_view text, Rect at) {
        return std::make_unique<Label>(
            s, std::move(name),
            LabelDesign{.caption = std::string(text), .at = at, .colour = colour::Yellow});
    }
};

class RoundOf16Screen : public BracketScreen {
public:
    static constexpr std::string_view kName = "medal";
    explicit RoundOf16Screen(Game& game) : BracketScreen(game, std::string(kName)) {
        static constexpr std::array<std::string_view, 16> kPlaces = {
            "A1", "H2", "H1", "A2", "B1", "G2", "G1", "B2", "C1", "F2", "F1", "C2", "D1", "E2", "E1", "D2"};
        static constexpr std::array<std::string_view, 8> kWinners = {
            "vítěz I", "vítěz P", "vítěz J", "vítěz O", "vítěz K", "vítěz N", "vítěz L", "vítěz M"};
        static constexpr std::array<std::string_view, 12> kVenues = {
            venue::Dortmund,  venue::Gelsenkirchen, venue::Munchen,       venue::Hamburg,
            venue::Frankfurt, venue::Nurnberg,      venue::Stuttgart,     venue::Berlin,
            venue::Dortmund,  venue::Berlin,        venue::Gelsenkirchen, venue::Munchen};
        auto rowTop = [](int row) { return row <= 8 ? 2160 + 360 * (row - 1) : 5520 + 360 * (row - 9); };
        t.build(1, 16, [&](int n) {
            const int top = rowTop((n + 1) / 2);
            return team(*this, "t" + std::to_string(n), kPlaces[n - 1],
                        n % 2 ? firstAt(top, 0) : secondAt(top, 0), n % 2 ? Align::Right : Align::Left);
        });
        tq.build(1, 8, [&](int n) {
            const int top = rowTop(8 + (n + 1) / 2);
            return team(*this, "tq" + std::to_string(n), kWinners[n - 1],
                        n % 2 ? firstAt(top, 0) : secondAt(top, 0), n % 2 ? Align::Right : Align::Left);
        });
        stad.build(1, 12, [&](int k) {
            return venueCaption(*this, "stad" + std::to_string(k), kVenues[k - 1], venueAt(rowTop(k), 0));
        });
    }

    TextField kolo{*this, "kolo", "0"};  // the knock-out stage, 0 to 8
    Family<Label> t;                     // t1 … t16: the round of 16, pair k is t(2k-1) at home v t(2k)
    Family<Label> tq;                    // tq1 … tq8: the quarter-finalists
    Family<Label> stad;  // stad1 … stad8 the round-of-16 venues, stad9 … stad12 the quarter-finals'
};

class SemiFinalsScreen : public BracketScreen {
public:
    static constexpr std::string_view kName = "medal2";
    explicit SemiFinalsScreen(Game& game) : BracketScreen(game, std::string(kName)) {
        static constexpr std::array<std::string_view, 4> kWinners = {"vítěz Q", "vítěz T", "vítěz R",
                                                                     "vítěz S"};
        static constexpr std::array<std::string_view, 4> kVenues = {venue::Gelsenkirchen, venue::Munchen,
                                                                    venue::Dortmund, venue::Berlin};
        static constexpr std::array<int, 4> kRows = {2640, 3120, 4440, 5400};  // U, V, third place, final
        constexpr int shift = 45;
        tq.build(1, 4, [&](int n) {
            const int top = kRows[static_cast<std::size_t>((n - 1) / 2)];
            return team(*this, "tq" + std::to_string(n), kWinners[n - 1],
                        n % 2 ? firstAt(top, shift) : secondAt(top, shift),
                        n % 2 ? Align::Right : Align::Left);
        });
        stad.build(1, 4, [&](int k) {
            return venueCaption(*this, "stad" + std::to_string(k), kVenues[k - 1],
                                venueAt(kRows[k - 1], shift));
        });
    }

    Family<Label> tq;  // tq1 … tq4: the semi-finalists, U is tq1 v tq2, V tq3 v tq4
    Label bt1{*this, "bt1", {.caption = "poražený U", .at = firstAt(4440, 45), .align = Align::Right}};
    Label bt2{*this, "bt2", {.caption = "poražený V", .at = secondAt(4440, 45)}};
    Label ft1{*this, "ft1", {.caption = "vítěz U", .at = firstAt(5400, 45), .align = Align::Right}};
    Label ft2{*this, "ft2", {.caption = "vítěz V", .at = secondAt(5400, 45)}};
    Family<Label> stad;  // stad1 … stad4: venues of U, V, the match for third place and the final
};

}  // namespace balvorin
