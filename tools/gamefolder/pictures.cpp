/*
 * Paints the venue pictures and the two 16 x 16 match icons with QPainter. drawQualificationVenue
 * and drawFinalsVenue each fill a Ground from a seeded Random and hand it to drawGround, which
 * paints layers back to front on a kVenueWidth x kVenueHeight canvas and then scales and crops the
 * result to the venue box. All layer helpers share one painter and one Random, so their call order
 * decides which random numbers each layer receives: inserting, removing or reordering a draw
 * changes every later layer for the same seed. pitchPoint maps pitch metres to pixels and places
 * the pitch, boards and end stands.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "random.h"

namespace balvorin::gamefolder {
namespace {

// Sky and stands lie above this row and the pitch lies below it; the advertising boards occupy the
// kBoards rows just above it.
constexpr double kFarLine = 62;  // screen row of the far touchline
constexpr double kBoards = 4;    // height of the advertising boards

// drawGround paints Straight and Arch roofs before the boards and the pitch, but paints Ring after
// the end stands so its curved band covers them.
enum class Roof { Straight, Arch, Ring };

// Everything that makes one ground look different from another.
struct Ground {
    QColor skyTop;
    QColor skyBottom;
    bool evening = false;
    // drawCrowd and drawBoards read front(), so this must never be empty; both public entry points
    // guarantee at least one colour.
    std::vector<QColor> seats;  // stand colours, the main one first
    QColor roof;
    Roof roofStyle = Roof::Straight;
    // drawMasts skips 0, places masts at two x positions for 2, and uses four positions for any
    // other value.
    int masts = 2;
    // Pixel row where the stands begin; roofs are drawn above it and stars and clouds are kept
    // clear of it.
    double standTop = 30;
    QColor grass;
};

// Metres on a 105 x 68 pitch seen from the main stand, v counted from the far
// touchline, to picture coordinates: a plain trapezoid is enough at this size.
QPointF pitchPoint(double u, double v) {
    // Pixels per metre grow linearly from 1.35 at the far touchline to 2.4 at v = 68. For example,
    // (0, 0) maps to x = 100 - 52.5 * 1.35 = 29.125, y = 62, and (0, 68) maps to x = -26, y =
    // 126.6, below the canvas. Values of v beyond 68 extrapolate the same line.
    const double scale = 1.35 + (2.4 - 1.35) * v / 68;
    return {kVenueWidth / 2.0 + (u - 52.5) * scale, kFarLine + v * 0.95};
}

// Corners go in order around the rectangle, so the polygon never crosses itself.
QPolygonF pitchQuad(double u0, double v0, double u1, double v1) {
    return QPolygonF{} << pitchPoint(u0, v0) << pitchPoint(u1, v0) << pitchPoint(u1, v1)
                       << pitchPoint(u0, v1);
}

// Factors of 100 or more lighten by that percentage. Lower factors darken so the result keeps
// about factor percent of its brightness: 62 becomes darker(10000 / 62 = 161). The max() keeps a
// factor of 0 from dividing by zero.
QColor shaded(const QColor& colour, int factor) {
    return factor >= 100 ? colour.lighter(factor) : colour.darker(100 * 100 / std::max(factor, 1));
}

// Evening skies use 45 random star draws and day skies use 3 clouds of 5 puffs, so the two styles
// consume different amounts of the shared Random before the stands are painted.
void drawSky(QPainter& p, const Ground& g, Random& random) {
    QLinearGradient sky(0, 0, 0, kFarLine);
    sky.setColorAt(0, g.skyTop);
    sky.setColorAt(1, g.skyBottom);
    p.fillRect(QRectF(0, 0, kVenueWidth, kFarLine), sky);
    p.setPen(Qt::NoPen);
    if (g.evening) {
        for (int i = 0; i < 45; ++i) {
            const int alpha = 60 + random.below(150);
            p.setBrush(QColor(255, 255, 235, alpha));
            p.drawEllipse(QPointF(random.between(0, kVenueWidth), random.between(0, g.standTop - 4)), 0.5,
                          0.5);
        }
        return;
    }
    for (int cloud = 0; cloud < 3; ++cloud) {
        const double cx = random.between(10, kVenueWidth - 10);
        // The floor of 6 keeps the vertical range above its lower bound of 4, even when standTop
        // is small.
        const double cy = random.between(4, std::max(6.0, g.standTop - 12));
        for (int puff = 0; puff < 5; ++puff) {
            p.setBrush(QColor(255, 255, 255, 70 + random.below(50)));
            p.drawEllipse(QPointF(cx + random.between(-14, 14), cy + random.between(-2, 2)),
                          random.between(5, 10), random.between(2.5, 4.5));
        }
    }
}

// Uses no random numbers. Each mast is a pole from just below standTop up to row 9, with lattice
// strokes every 4 px and a 16 x 8 head holding a 2 x 4 grid of lamps.
void drawMasts(QPainter& p, const Ground& g) {
    if (g.masts == 0) return;
    const std::vector<double> xs =
        g.masts == 2 ? std::vector<double>{14, 186} : std::vector<double>{8, 64, 136, 192};
    for (const double x : xs) {
        p.setPen(QPen(QColor(70, 74, 80), 2));
        p.drawLine(QPointF(x, g.standTop + 4), QPointF(x, 9));
        p.setPen(QPen(QColor(90, 94, 100), 1));
        for (double y = 12; y < g.standTop; y += 4) p.drawLine(QPointF(x - 1.5, y), QPointF(x + 1.5, y + 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(55, 58, 64));
        p.drawRect(QRectF(x - 8, 2, 16, 8));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col) {
                // Lamp x offsets run from x - 5.5 to x + 5.6, which stays inside the head's x - 8
                // to x + 8 span.
                const QPointF lamp(x - 5.5 + col * 3.7, 4.5 + row * 3.2);
                if (g.evening) {
                    QRadialGradient glow(lamp, 6);
                    glow.setColorAt(0, QColor(255, 250, 220, 150));
                    glow.setColorAt(1, QColor(255, 250, 220, 0));
                    p.setBrush(glow);
                    p.drawEllipse(lamp, 6, 6);
                }
                p.setBrush(g.evening ? QColor(255, 255, 240) : QColor(236, 236, 214));
                p.drawRect(QRectF(lamp.x() - 1, lamp.y() - 1, 2, 2));
            }
    }
}

// Fills the box with seat rows and a crowd, one person a pixel wide and two
// tall: a face over a shirt. Shirts are mostly in the home colours, and
// everything is blended into the seats so the crowd reads as a texture.
void drawCrowd(QPainter& p, const Ground& g, Random& random, const QRectF& box, double density) {
    const QColor base = g.seats.front();
    // The background left wherever no person is drawn uses the main colour at 62 % brightness, so
    // empty seats read as dark seating.
    p.fillRect(box, shaded(base, 62));
    static const QColor kFaces[] = {{241, 194, 125}, {224, 172, 105}, {198, 134, 66}, {141, 85, 36}};
    auto blend = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                                static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                                static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
    };
    const int top = static_cast<int>(std::floor(box.top()));
    // Each two-pixel step is one seat row: row y holds faces, and row y + 1 holds shirts over a
    // slightly lighter seat stripe.
    for (int y = top; y < static_cast<int>(box.bottom()); y += 2) {
        p.fillRect(QRectF(box.left(), y + 1, box.width(), 1), shaded(base, 80));
        for (int x = static_cast<int>(box.left()); x < static_cast<int>(box.right()); ++x) {
            // density is the chance that a column holds a person; at 0.6, about six columns in ten
            // are filled.
            if (random.between(0, 1) > density) continue;
            const int pick = random.below(10);
            QColor shirt;
            // Six picks in ten take a uniformly chosen seat colour, two take light grey and two
            // take near black.
            if (pick < 6)
                shirt = g.seats[static_cast<std::size_t>(random.below(static_cast<int>(g.seats.size())))];
            else
                shirt = pick < 8 ? QColor(225, 225, 225) : QColor(45, 45, 55);
            const QColor face = kFaces[random.below(4)];
            // Each pixel is pulled only part of the way from the seat tone towards the person's
            // colour. Faces move 0.48 of the way by day and 0.56 by evening; shirts move 0.6 or
            // 0.7.
            const double mix = g.evening ? 0.7 : 0.6;
            p.fillRect(QRectF(x, y, 1, 1), blend(shaded(base, 70), face, mix * 0.8));
            p.fillRect(QRectF(x, y + 1, 1, 1), blend(shaded(base, 80), shirt, mix));
        }
    }
    // The rows under the roof lie in its shadow.
    QLinearGradient shade(0, box.top(), 0, box.top() + 10);
    shade.setColorAt(0, QColor(0, 0, 0, g.evening ? 70 : 110));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(box, shade);
    if (g.evening)  // camera flashes
        for (int i = 0; i < static_cast<int>(box.width() * box.height() / 400); ++i)
            p.fillRect(QRectF(std::floor(random.between(box.left(), box.right())),
                              std::floor(random.between(box.top(), box.bottom())), 1, 1),
                       QColor(255, 255, 240));
}

void drawStands(QPainter& p, const Ground& g, Random& random) {
    // Stands end at row 58, just above the boards. With standTop 30, split = 30 + 28 * 0.45 =
    // 42.6. The upper tier covers 30 to 42.6, the concourse 42.6 to 44.6 and the lower tier 44.6
    // to 58.
    const double bottom = kFarLine - kBoards;
    const double split = g.standTop + (bottom - g.standTop) * 0.45;
    // Upper tier, concourse, lower tier.
    Ground upper = g;
    // drawCrowd tints its base from front(), so rotating the colours makes the upper tier use the
    // second colour; a single colour leaves both tiers alike.
    if (g.seats.size() > 1) std::rotate(upper.seats.begin(), upper.seats.begin() + 1, upper.seats.end());
    drawCrowd(p, upper, random, QRectF(0, g.standTop, kVenueWidth, split - g.standTop), 0.45);
    p.fillRect(QRectF(0, split, kVenueWidth, 2), QColor(50, 50, 56));
    drawCrowd(p, g, random, QRectF(0, split + 2, kVenueWidth, bottom - split - 2), 0.6);
    // Aisles between the blocks.
    p.setPen(Qt::NoPen);
    // Eight aisles at x = 12, 37, … 187.
    for (double x = 12; x < kVenueWidth; x += 25)
        p.fillRect(QRectF(x, g.standTop, 1, bottom - g.standTop), QColor(150, 150, 150, 110));
}

// The stands behind the goals, seen at an angle, down to the goal lines.
void drawEndStands(QPainter& p, const Ground& g, Random& random) {
    const double bottom = kFarLine - kBoards;
    const QPointF farLeft = pitchPoint(0, 0);
    const QPointF farRight = pitchPoint(105, 0);
    // Row where the extended goal line through pitchPoint(0, 0) and pitchPoint(0, 68) meets x = 0:
    // 62 + 64.6 * 29.125 / 55.125 ≈ 96.1. The right side mirrors this, because pitchPoint is
    // symmetric about the centre column.
    const double edgeY =
        kFarLine + (pitchPoint(0, 68).y() - kFarLine) * farLeft.x() / (farLeft.x() - pitchPoint(0, 68).x());
    for (const bool left : {true, false}) {
        QPolygonF side;
        if (left)
            side << QPointF(0, g.standTop + 6) << QPointF(farLeft.x(), bottom) << farLeft
                 << QPointF(0, edgeY);
        else
            side << QPointF(kVenueWidth, g.standTop + 6) << QPointF(farRight.x(), bottom) << farRight
                 << QPointF(kVenueWidth, edgeY);
        QPainterPath clip;
        clip.addPolygon(side);
        p.save();
        p.setClipPath(clip);
        // The crowd is painted over the polygon's padded bounding box but clipped to the polygon.
        // save/restore keeps the clip from reaching later layers.
        drawCrowd(p, g, random, side.boundingRect().adjusted(-1, -1, 1, 1), 0.55);
        p.restore();
        p.setPen(QPen(QColor(40, 40, 46, 160), 1));
        // Draws a dark edge down the vertical side at the goal-line corner, where the stand meets
        // the boards.
        p.drawLine(side[1], side[2]);
        p.setPen(Qt::NoPen);
    }
}

void drawRoof(QPainter& p, const Ground& g) {
    const double top = g.standTop;
    p.setPen(Qt::NoPen);
    switch (g.roofStyle) {
        case Roof::Straight: {
            p.setBrush(g.roof);
            p.drawRect(QRectF(-1, top - 6, kVenueWidth + 2, 6));
            // Darkens the bottom row of the roof band to mark the edge over the stands.
            p.fillRect(QRectF(0, top - 1, kVenueWidth, 1), shaded(g.roof, 60));
            p.setPen(QPen(shaded(g.roof, 70), 1));
            // Truss triangles every 40 px, each rising 5 px above the roof band.
            for (double x = 20; x < kVenueWidth; x += 40) {
                p.drawLine(QPointF(x, top - 6), QPointF(x + 10, top - 11));
                p.drawLine(QPointF(x + 10, top - 11), QPointF(x + 20, top - 6));
            }
            p.setPen(Qt::NoPen);
            break;
        }
        case Roof::Arch: {
            QPainterPath arch;
            arch.moveTo(-4, top - 2);
            // A quadratic curve from (-4, top - 2) to (204, top - 2) with its control point at
            // (100, top - 34); its highest point is top - 18.
            arch.quadTo(kVenueWidth / 2.0, top - 34, kVenueWidth + 4, top - 2);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(g.roof, 3));
            p.drawPath(arch);
            p.setPen(QPen(shaded(g.roof, 80), 1));
            for (double x = 15; x < kVenueWidth; x += 17) {
                // Evaluates the same quadratic at t = x / kVenueWidth to find where each hanger
                // meets the arch. Eleven hangers run from x = 15 to 185.
                const double t = x / kVenueWidth;
                const double archY =
                    (1 - t) * (1 - t) * (top - 2) + 2 * t * (1 - t) * (top - 34) + t * t * (top - 2);
                p.drawLine(QPointF(x, archY), QPointF(x, top - 4));
            }
            p.setPen(Qt::NoPen);
            p.setBrush(g.roof);
            p.drawRect(QRectF(-1, top - 4, kVenueWidth + 2, 4));
            break;
        }
        case Roof::Ring: {
            // A bowl's roof seen from inside: the far part is a band over
            // the far stand, its inner edge curving down towards the camera.
            const QPointF centre(kVenueWidth / 2.0, top + 70);
            QPainterPath outer;
            outer.addEllipse(centre, 152, 86);
            QPainterPath inner;
            // The inner ellipse's top touches row top, at the centre column, and falls away
            // towards both sides. The outer top is at top - 16, which is where the gradient
            // starts.
            inner.addEllipse(centre, 130, 70);
            QPainterPath upper;
            // Keeps only the half of the ring above the centre row, which is the far part of the
            // bowl.
            upper.addRect(QRectF(-10, -10, kVenueWidth + 20, centre.y() + 10));
            const QPainterPath roof = outer.subtracted(inner).intersected(upper);
            QLinearGradient sheet(0, top - 16, 0, top + 30);
            sheet.setColorAt(0, g.roof);
            sheet.setColorAt(1, shaded(g.roof, 45));
            p.setBrush(sheet);
            p.drawPath(roof);
            // The lit rim under the roof.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 252, 235, 235), 1.5));
            // Qt arc angles are in sixteenths of a degree and count anticlockwise from three
            // o'clock; this span runs from 20° to 160° along the inner ellipse.
            p.drawArc(QRectF(centre.x() - 130, centre.y() - 70, 260, 140), 20 * 16, 140 * 16);
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 9; ++i) {
                // Nine lamps evenly spaced between 0.14π and 0.86π (about 25° to 155°). The minus
                // sign puts them above the centre, because screen y grows downward.
                const double angle = std::numbers::pi * (0.14 + 0.72 * i / 8);
                const QPointF light(centre.x() + 130 * std::cos(angle), centre.y() - 70 * std::sin(angle));
                QRadialGradient glow(light, 11);
                glow.setColorAt(0, QColor(255, 250, 225, 150));
                glow.setColorAt(1, QColor(255, 250, 225, 0));
                p.setBrush(glow);
                p.drawEllipse(light, 11, 11);
            }
            break;
        }
    }
}

void drawBoards(QPainter& p, const Ground& g, Random& random) {
    const QPointF left = pitchPoint(0, 0);
    const QPointF right = pitchPoint(105, 0);
    // Panels cycle through the main colour, white, dark blue, and either the second seat colour or
    // a gold tone when there is only one colour.
    const std::vector<QColor> panels{g.seats.front(), QColor(245, 245, 245), QColor(20, 40, 110),
                                     g.seats.size() > 1 ? g.seats[1] : QColor(230, 190, 30)};
    int index = random.below(4);
    // Boards span the far touchline, x = 29.125 to 170.875. With 14 px panels that makes eleven,
    // the last only 1.75 px wide, and the random start index varies the order.
    for (double x = left.x(); x < right.x(); x += 14, ++index) {
        const QColor panel = panels[static_cast<std::size_t>(index % 4)];
        const double width = std::min(14.0, right.x() - x);
        p.fillRect(QRectF(x, kFarLine - kBoards, width, kBoards), g.evening ? panel.lighter(120) : panel);
        // Light panels get dark text stripes and dark panels get light ones. The max() gives a
        // narrow last panel an empty stripe rather than a negative width.
        const QColor ink = panel.lightness() > 140 ? QColor(30, 30, 30) : QColor(250, 250, 250);
        p.fillRect(QRectF(x + 3, kFarLine - kBoards + 1.5, std::max(0.0, width - 6), 1), ink);
    }
}

void drawPitch(QPainter& p, const Ground& g) {
    p.setPen(Qt::NoPen);
    // The darker base fills everything below the touchline, including the areas outside the pitch
    // trapezoid that the end stands later cover.
    p.fillRect(QRectF(0, kFarLine, kVenueWidth, kVenueHeight - kFarLine), shaded(g.grass, 85));
    p.setBrush(g.grass);
    // v runs to 80, past the 68 m pitch, which carries the grass past the bottom edge of the
    // canvas (row 138).
    p.drawPolygon(pitchQuad(0, 0, 105, 80));
    p.setBrush(shaded(g.grass, 112));
    // Alternate 7.5 m strips are lightened: seven strips out of the fourteen that make up 105 m.
    for (int i = 0; i < 14; i += 2) p.drawPolygon(pitchQuad(i * 7.5, 0, (i + 1) * 7.5, 80));

    if (g.evening) {
        QRadialGradient light(QPointF(kVenueWidth / 2.0, 95), 110);
        light.setColorAt(0, QColor(255, 255, 230, 60));
        light.setColorAt(1, QColor(255, 255, 230, 0));
        p.setBrush(light);
        p.drawRect(QRectF(0, kFarLine, kVenueWidth, kVenueHeight - kFarLine));
    } else {  // the main stand's shadow across the near part
        p.setBrush(QColor(0, 0, 0, 45));
        p.drawPolygon(pitchQuad(-30, 44, 135, 80));
    }

    const QColor chalk(255, 255, 255, g.evening ? 235 : 215);
    p.setPen(QPen(chalk, 1));
    p.setBrush(Qt::NoBrush);
    // The goal lines are drawn to v = 80, so they leave the frame rather than meeting a visible
    // near touchline.
    p.drawPolyline(QPolygonF{} << pitchPoint(0, 80) << pitchPoint(0, 0) << pitchPoint(105, 0)
                               << pitchPoint(105, 80));
    p.drawLine(pitchPoint(52.5, 0), pitchPoint(52.5, 80));
    QPolygonF circle;
    // 49 points, with the first and last both at angle 0, so the 9.15 m circle closes.
    for (int i = 0; i <= 48; ++i) {
        const double a = 2 * std::numbers::pi * i / 48;
        circle << pitchPoint(52.5 + 9.15 * std::cos(a), 34 + 9.15 * std::sin(a));
    }
    p.drawPolyline(circle);
    for (const bool left : {true, false}) {
        auto u = [left](double metres) { return left ? metres : 105 - metres; };
        // The penalty area, 16.5 m deep and spanning 13.85 to 54.15 m, which is centred on the 34
        // m midline. The goal area follows at 5.5 m deep.
        p.drawPolyline(QPolygonF{} << pitchPoint(u(0), 13.85) << pitchPoint(u(16.5), 13.85)
                                   << pitchPoint(u(16.5), 54.15) << pitchPoint(u(0), 54.15));
        p.drawPolyline(QPolygonF{} << pitchPoint(u(0), 24.85) << pitchPoint(u(5.5), 24.85)
                                   << pitchPoint(u(5.5), 43.15) << pitchPoint(u(0), 43.15));
        // The goal: two posts and a bar, the net a faint fill behind.
        const QPointF nearPost = pitchPoint(u(0), 37.66);
        const QPointF farPost = pitchPoint(u(0), 30.34);
        // A fixed height of about 4.6 px, not scaled by pitchPoint; the net fill and the frame
        // both use it.
        const double height = 2.44 * 1.9;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawPolygon(QPolygonF{} << nearPost << farPost << farPost - QPointF(0, height)
                                  << nearPost - QPointF(0, height));
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawPolyline(QPolygonF{} << nearPost << nearPost - QPointF(0, height)
                                   << farPost - QPointF(0, height) << farPost);
        p.setPen(QPen(chalk, 1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(chalk);
    p.drawEllipse(pitchPoint(52.5, 34), 1, 0.7);
}

void drawVignette(QPainter& p, const Ground& g) {
    // Clear out to 60 % of a 150 px radius, then darkening towards the rim. The corners lie about
    // 116.6 px out (0.78 of the radius), so they reach roughly 44 % of the edge alpha.
    QRadialGradient shade(QPointF(kVenueWidth / 2.0, kVenueHeight / 2.0), kVenueWidth * 0.75);
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, g.evening ? 120 : 60));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(QRectF(0, 0, kVenueWidth, kVenueHeight));
}

QImage drawGround(const Ground& g, std::string_view seed) {
    // Seeded with the bare seed, not the suffixed seeds the public functions use to choose the
    // Ground fields, so layer randomness is its own stream.
    Random random(seed);
    QImage image(kVenueWidth, kVenueHeight, QImage::Format_ARGB32_Premultiplied);
    // An opaque black base means no transparent pixels remain after painting.
    image.fill(Qt::black);
    {
        // The painter lives in this block so that painting is finished before the image is scaled.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        drawSky(p, g, random);
        drawMasts(p, g);
        drawStands(p, g, random);
        if (g.roofStyle != Roof::Ring) drawRoof(p, g);
        drawBoards(p, g, random);
        drawPitch(p, g);
        drawEndStands(p, g, random);
        if (g.roofStyle == Roof::Ring) drawRoof(p, g);
        drawVignette(p, g);
    }
    // Scaling 200 to 180 wide gives a height of 108. The crop keeps the middle 90 rows, dropping 9
    // at the top and 9 at the bottom. The final conversion drops the alpha channel.
    const QImage box = image.scaledToWidth(kVenueBoxWidth, Qt::SmoothTransformation);
    return box.copy(0, (box.height() - kVenueBoxHeight) / 2, kVenueBoxWidth, kVenueBoxHeight)
        .convertToFormat(QImage::Format_RGB32);
}

// Holds colour strings that QColor parses when drawFinalsVenue builds a Ground.
struct FinalsLook {
    std::string_view city;
    const char* skyTop;
    const char* skyBottom;
    const char* seatMain;
    const char* seatOther;
    const char* roof;
};

// Evening palettes, loosely after each home club's colours.
constexpr FinalsLook kFinalsLooks[] = {
    {"frankfurt", "#0B1633", "#3A2D5C", "#C8102E", "#2A2A2A", "#D8D8E0"},
    {"hamburg", "#071A33", "#23486E", "#1F4E9C", "#E8E8E8", "#F0F0F0"},
    {"hannover", "#10142B", "#3B2B48", "#2E8B57", "#C0C0C0", "#B0B8C0"},
    {"kaiserslautern", "#1A0F24", "#4A1E2E", "#B22222", "#EEEEEE", "#A0A0A8"},
    {"nurnberg", "#120D1E", "#3E2040", "#8B1A2B", "#EEEEEE", "#C8C8D0"},
    {"koln", "#0D1426", "#3C2A3A", "#D32F2F", "#F5F5F5", "#E8E8E8"},
    {"leipzig", "#0A1420", "#2E3E50", "#4A6FA5", "#9AA5B1", "#C0C8D0"},
    {"stuttgart", "#100E24", "#40284A", "#C62828", "#F0F0F0", "#FAFAFA"},
    {"berlin", "#07122B", "#1E3A6E", "#2B4C9B", "#8FA3C8", "#D0D4DC"},
    {"munchen", "#0B1020", "#2C3346", "#E53935", "#1565C0", "#BFD4E6"},
    {"gelsenkirchen", "#081228", "#1C2F5A", "#1E5AA8", "#FFFFFF", "#DADFE8"},
    {"dortmund", "#0E0E14", "#38331A", "#F2C200", "#202020", "#E6E6E6"},
};

}  // namespace

QImage drawQualificationVenue(std::string_view seed, const std::vector<QColor>& homeColours) {
    // Every layer reads seats.front(), so an empty list is rejected here rather than read out of
    // range.
    if (homeColours.empty()) throw std::logic_error("a ground needs at least one colour");
    Random random(std::string(seed) + "/ground");
    Ground g;
    g.skyTop = QColor(66, 126, 196).lighter(95 + random.below(15));
    g.skyBottom = QColor(184, 214, 236);
    g.seats = homeColours;
    // Only the first three colours are kept; drawCrowd picks shirt colours uniformly among them.
    if (g.seats.size() > 3) g.seats.resize(3);
    g.roof = QColor(120 + random.below(40), 124 + random.below(40), 132 + random.below(40));
    // One ground in three gets an arch. Qualification grounds are never evening and never get a
    // ring roof.
    g.roofStyle = random.below(3) == 0 ? Roof::Arch : Roof::Straight;
    g.masts = random.below(2) == 0 ? 2 : 4;
    // standTop falls between 26 and 33, and green stays within a narrow randomised band.
    g.standTop = 26 + random.below(8);
    g.grass = QColor(58 + random.below(12), 128 + random.below(16), 52 + random.below(10));
    return drawGround(g, seed);
}

QImage drawFinalsVenue(std::string_view city) {
    // A linear search for an exact city match; an unknown city falls through to the exception
    // below.
    for (const FinalsLook& look : kFinalsLooks) {
        if (look.city != city) continue;
        Random random(std::string(city) + "/arena");
        Ground g;
        g.evening = true;
        g.skyTop = QColor(look.skyTop);
        g.skyBottom = QColor(look.skyBottom);
        g.seats = {QColor(look.seatMain), QColor(look.seatOther)};
        g.roof = QColor(look.roof);
        // Three arenas in four get a ring roof, which comes with no masts; the rest get an arch
        // and four masts.
        g.roofStyle = random.below(4) == 0 ? Roof::Arch : Roof::Ring;
        g.masts = g.roofStyle == Roof::Ring ? 0 : 4;
        // The stands start higher than on qualification grounds (rows 22 to 29), which leaves room
        // for the ring band above them.
        g.standTop = 22 + random.below(8);
        g.grass = QColor(40, 150 + random.below(20), 60);
        return drawGround(g, city);
    }
    throw std::runtime_error("no look for the finals city " + std::string(city));
}

QImage drawBallIcon() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(8, 8);
    const double radius = 7;
    // The gradient centre is off to the upper left, so the highlight sits there and the rim shades
    // towards grey.
    QRadialGradient leather(QPointF(6, 5.5), 9);
    leather.setColorAt(0, QColor(255, 255, 255));
    leather.setColorAt(1, QColor(196, 196, 200));
    p.setPen(QPen(QColor(50, 50, 56), 0.9));
    p.setBrush(leather);
    p.drawEllipse(centre, radius, radius);

    QPainterPath ball;
    // Clipping to a disc 0.4 px inside the outline cuts off the outer pentagons at the rim without
    // covering the outline stroke.
    ball.addEllipse(centre, radius - 0.4, radius - 0.4);
    p.setClipPath(ball);
    auto pentagon = [](QPointF at, double r, double turn) {
        QPolygonF shape;
        for (int i = 0; i < 5; ++i) {
            const double a = -std::numbers::pi / 2 + turn + i * 2 * std::numbers::pi / 5;
            shape << at + QPointF(r * std::cos(a), r * std::sin(a));
        }
        return shape;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(28, 28, 32));
    p.drawPolygon(pentagon(centre, 2.6, 0));
    p.setPen(QPen(QColor(90, 90, 96), 0.7));
    // Five seams run outward from the corners of the centre pentagon, from 2.6 to 5.2 px. The
    // outer pentagons sit 7 px out, turned 36° from the seams, so they straddle the rim. The pen
    // is switched off for each fill and back on for the next seam, and the dark brush set above
    // stays in effect.
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        const QPointF inner = centre + QPointF(2.6 * std::cos(a), 2.6 * std::sin(a));
        const QPointF outer = centre + QPointF(5.2 * std::cos(a), 5.2 * std::sin(a));
        p.drawLine(inner, outer);
        p.setPen(Qt::NoPen);
        p.drawPolygon(pentagon(centre + QPointF(7.0 * std::cos(a + std::numbers::pi / 5),
                                                7.0 * std::sin(a + std::numbers::pi / 5)),
                               2.7, std::numbers::pi / 5 + a));
        p.setPen(QPen(QColor(90, 90, 96), 0.7));
    }
    p.end();
    // The painter is ended before conversion, and the result is returned as non-premultiplied
    // ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage drawRedCardIcon() {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Works in coordinates centred on the icon, so the 12° rotation turns the card about its
    // middle.
    p.translate(8, 8);
    p.rotate(12);
    const QRectF card(-4.5, -6.5, 9, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same card offset 0.8 px down and to the right, painted first so the card
    // covers all but its edge.
    p.drawRoundedRect(card.translated(0.8, 0.8), 1.2, 1.2);
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, QColor(238, 44, 44));
    fill.setColorAt(1, QColor(168, 0, 0));
    p.setPen(QPen(QColor(110, 0, 0), 0.8));
    p.setBrush(fill);
    p.drawRoundedRect(card, 1.2, 1.2);
    p.setPen(QPen(QColor(255, 150, 150, 160), 0.8));
    // A pale highlight stroke near the card's left edge.
    p.drawLine(QPointF(-3.2, -5.2), QPointF(-3.2, 3.5));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace balvorin::gamefolder
