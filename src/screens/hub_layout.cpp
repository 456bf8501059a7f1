/*
 * Builds the fields the two hubs share: a group table of team and points labels, and a list of
 * fields that only draw. buildHubDecor names its fields decor1, decor2, … in creation order and
 * hands the list to the caller. The caller builds that list before its own fields, so those fields
 * lie over the boxes. What differs between the hubs, such as the row count, the pictures and the
 * played-matches captions, comes from the HubDecor style.
 */
#include "screens/hub_layout.h"

namespace balvorin::hub {

// Each entry of design is one row's starting team name, and the row count is the span's length: a
// seven-entry span gives tn1 … tn7 and pts1 … pts7.
void buildGroupTable(Screen& screen, Family<Label>& names, Family<Label>& points,
                     std::span<const std::string_view> design) {
    const int rows = static_cast<int>(design.size());
    names.build(1, rows, [&](int n) {
        return std::make_unique<Label>(
            screen, "tn" + std::to_string(n),
            LabelDesign{.caption = std::string(design[n - 1]), .at = at::TeamName(n)});
    });
    // Points start at "0" and are right-aligned in the column just right of the same row's name.
    points.build(1, rows, [&](int n) {
        return std::make_unique<Label>(
            screen, "pts" + std::to_string(n),
            LabelDesign{.caption = "0", .at = at::Points(n), .align = Align::Right});
    });
}

std::vector<std::unique_ptr<Field>> buildHubDecor(Screen& screen, const HubDecor& style) {
    std::vector<std::unique_ptr<Field>> decor;
    int n = 0;
    // The shared counter is incremented before use, so the first field is decor1, and adding or
    // moving a field renames every field after it.
    auto name = [&n] { return "decor" + std::to_string(++n); };
    auto caption = [&](std::string text, Rect r, Rgb c = colour::White, Align a = Align::Left) {
        decor.push_back(std::make_unique<Label>(
            screen, name(), LabelDesign{.caption = std::move(text), .at = r, .colour = c, .align = a}));
    };
    auto box = [&](Rect r) {
        decor.push_back(std::make_unique<Shape>(
            screen, name(), ShapeDesign{.at = r, .fill = Rgb{0, 0, 0}, .border = colour::White}));
    };
    auto picture = [&](std::string design, Rect r) {
        decor.push_back(
            std::make_unique<Picture>(screen, name(), PictureDesign{.picture = std::move(design), .at = r}));
    };

    // Boxes first, so that everything else is drawn over them.
    box(pixels(404, 10, 236, 112));                                   // "Informace"
    // The table box grows with the rows: with 7 rows and TableStep 20 its height is 40 + 140 = 180
    // pixels, starting at 144 and so ending at 324, above the fixture box at 334.
    box(pixels(10, 144, 256, 40 + style.tableRows * at::TableStep));  // group table
    box(pixels(10, 334, 630, 42));                                    // fixture row
    box(pixels(10, 390, 630, 42));                                    // venue, played, score

    picture(style.banner, pixels(10, 10, 200, 60));
    picture("design:emblem-team", pixels(290, 18, 70, 80));
    picture(style.emblem, style.emblemAt);

    // Added directly rather than through caption because this heading also needs a backdrop and
    // centred text.
    decor.push_back(std::make_unique<Label>(screen, name(),
                                            LabelDesign{.caption = "Informace",
                                                        .at = pixels(412, 14, 90, 18),
                                                        .align = Align::Center,
                                                        .backdrop = true}));
    caption("Česká republika", pixels(416, 40, 200, 16), colour::Yellow);
    caption("Trenér :", pixels(416, 58, 70, 16), colour::Yellow);
    caption(std::string(kCoach), pixels(490, 58, 146, 16));
    caption(style.boxLine3, pixels(416, 75, 70, 16), colour::Yellow);
    caption(style.boxValue3, pixels(490, 75, 146, 16));
    caption("Skóre v tabulce :", pixels(416, 92, 130, 16), colour::Yellow);

    // The heading at 152 sits above the first row at TableTop 176.
    if (style.groupHeading) caption("Tabulka skupiny A", at::GroupHeading, colour::Yellow);
    // Row numbers use the same TableTop and step as at::TeamName: the number "3." stands at 176 +
    // 40 = 216, level with tn3.
    for (int row = 1; row <= style.tableRows; ++row)
        caption(std::to_string(row) + ".", pixels(20, at::TableTop + (row - 1) * at::TableStep, 22, 16));

    caption("Domácí tým", pixels(20, 337, 120, 16));
    caption("vs.", pixels(300, 354, 40, 16), colour::White, Align::Center);
    caption("Hostující tým", pixels(400, 337, 120, 16));
    caption("Místo zápasu", pixels(20, 393, 120, 16));
    caption("Odehráno", pixels(330, 393, 120, 16));
    caption(style.playedOf, pixels(348, 410, 50, 16), colour::Yellow);
    // playedTotalLeft lets the total follow straight on from playedOf, whose text differs in
    // length between the hubs.
    caption(style.playedTotal, pixels(style.playedTotalLeft, 410, 24, 16), colour::Yellow);
    caption("Skóre", pixels(500, 393, 120, 16));
    return decor;
}

}  // namespace balvorin::hub
