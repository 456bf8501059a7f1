/*
 * Paints every picture and cursor of the game with QPainter at run time, each on a canvas of fixed
 * size. designs() maps a name to that size, an opaque flag and a paint function, and designPicture
 * paints a fresh pixmap through paintImage on each call. Shared helpers for lettering, balls,
 * stars, cups, badges, laurels, floodlights and player silhouettes draw in the canvas's own pixel
 * coordinates. Some helpers save and restore the painter; the rest leave their pen and brush set,
 * so each caller sets both again before it draws more. The two cursors are painted once and kept
 * in a map that an application post routine empties.
 */
#include "ui/art.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace balvorin::ui {
namespace {

constexpr double kPi = std::numbers::pi;

QFont letteringFont(double pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The largest whole pixel size (up to `largest`) at which the text fits the width.
double fittingSize(const QString& text, double width, double largest) {
    // Steps down half a pixel at a time while the measured advance is too wide. Because
    // letteringFont rounds, a start of 18 measures as 18, then 17.5 again as 18, then 17. The loop
    // stops at 6 even when the text still overflows, so a caller can get 6 back with text wider
    // than the room.
    double size = largest;
    while (size > 6 && QFontMetricsF(letteringFont(size)).horizontalAdvance(text) > width) size -= 0.5;
    return size;
}

// Text as a path, centred on a point (the baseline adjusted so the capitals
// sit in the middle), so it can be outlined and filled with a gradient.
QPainterPath textPath(const QString& text, const QFont& font, QPointF centre) {
    // addText puts the baseline at y = 0. The whole path is then moved so that its bounding box,
    // accents and descenders included, is centred on the point. A caption with an accent on top
    // therefore sits a little lower than one without.
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centre - box.center());
    return path;
}

// Paints in three layers: a translucent black copy offset by `shadow` in both axes, then the
// outline stroke, then the fill over it. The fill covers the stroke's inner half, so only about
// width / 2 shows outside the letters. A width of 0 skips the stroke, and save/restore leave the
// caller's pen and brush as they were.
void drawLettering(QPainter& p, const QPainterPath& text, const QBrush& fill, const QColor& outline,
                   double width, double shadow = 1.5) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 130));
    p.drawPath(text.translated(shadow, shadow));
    if (width > 0) {
        p.setPen(QPen(outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(text);
    p.restore();
}

// Corners lie evenly on a circle, the first straight up (angle -π/2 in y-down coordinates) and
// then turned clockwise by `turn` radians. With five corners they lie 72° apart.
QPolygonF regularPolygon(QPointF centre, double radius, int corners, double turn) {
    QPolygonF shape;
    for (int i = 0; i < corners; ++i) {
        const double a = -kPi / 2 + turn + i * 2 * kPi / corners;
        shape << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return shape;
}

QPolygonF starShape(QPointF centre, double outer, double inner) {
    QPolygonF shape;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double r = i % 2 == 0 ? outer : inner;
        shape << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return shape;
}

// A classic black-and-white ball, lit from the upper left.
void drawBall(QPainter& p, QPointF centre, double radius, double opacity = 1.0) {
    p.save();
    p.setOpacity(opacity);
    // The highlight's focus sits up and left of centre, and the gradient reaches 1.4 radii, so the
    // lower right edge comes out grey. Both line widths scale with the radius but never drop below
    // 0.8 and 0.6: a ball of radius 9 still gets a 0.8 outline and 0.6 seams.
    QRadialGradient leather(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.4);
    leather.setColorAt(0, QColor(255, 255, 255));
    leather.setColorAt(0.6, QColor(226, 226, 230));
    leather.setColorAt(1, QColor(140, 140, 150));
    p.setPen(QPen(QColor(25, 25, 30), std::max(0.8, radius / 14)));
    p.setBrush(leather);
    p.drawEllipse(centre, radius, radius);

    QPainterPath outline;
    outline.addEllipse(centre, radius, radius);
    // Clipping to the ball lets the outer patches, centred at 0.98 of the radius, be cut by the
    // rim as on a sphere. IntersectClip keeps any clip the caller had set, and the restore at the
    // end removes this one.
    p.setClipPath(outline, Qt::IntersectClip);
    const double patch = radius * 0.36;
    p.setPen(QPen(QColor(70, 70, 78), std::max(0.6, radius / 20)));
    for (int i = 0; i < 5; ++i) {  // seams from the middle patch to the outer ones
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        p.drawLine(centre + QPointF(patch * std::cos(a), patch * std::sin(a)),
                   centre + QPointF(radius * 0.72 * std::cos(a), radius * 0.72 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 22, 26));
    // The middle patch points straight up. The outer patches sit between the seams, offset by π/5,
    // and each is turned by its own angle so that one corner points outward along its radius. At
    // radius 9 the middle patch has a corner radius of 3.24 and the outer ones 3.4.
    p.drawPolygon(regularPolygon(centre, patch, 5, 0));
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + kPi / 5 + i * 2 * kPi / 5;
        const QPointF at = centre + QPointF(radius * 0.98 * std::cos(a), radius * 0.98 * std::sin(a));
        p.drawPolygon(regularPolygon(at, patch * 1.05, 5, kPi / 5 + i * 2 * kPi / 5));
    }
    p.restore();
}

// A footballer's silhouette: limbs as thick round-capped strokes joined into
// one shape. Joints are given in a frame where the player is 100 units tall,
// feet at y = 0.
struct Pose {
    // Joints are in pose units: x grows to the right and y is negative upward from the feet, so a
    // head at y = -87 stands 87 units high. A and B are the two arms and the two legs.
    QPointF head, neck, hip;
    QPointF elbowA, handA, elbowB, handB;
    QPointF kneeA, footA, kneeB, footB;
};

// Builds one filled outline from overlapping parts. Each limb is a line widened by
// QPainterPathStroker with round caps and added to a winding-fill path, so overlaps stay filled;
// simplified() at the end merges everything into a single path. The neck and hip must differ,
// since the torso's sideways unit vector divides by their distance.
QPainterPath silhouette(const Pose& pose) {
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    auto limb = [&shape](QPointF from, QPointF to, double width) {
        QPainterPath line;
        line.moveTo(from);
        line.lineTo(to);
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::RoundCap);
        shape.addPath(stroker.createStroke(line));
    };
    // The torso tapers from the shoulders to the waist.
    const QPointF spine = pose.hip - pose.neck;
    const double length = std::hypot(spine.x(), spine.y());
    // across is the spine turned a quarter turn and scaled to length 1. The torso is therefore 18
    // units wide at the neck and 13 at the hip, however the body leans.
    const QPointF across(-spine.y() / length, spine.x() / length);
    QPainterPath torso;
    torso.addPolygon(QPolygonF{} << pose.neck + across * 9 << pose.neck - across * 9
                                 << pose.hip - across * 6.5 << pose.hip + across * 6.5);
    torso.closeSubpath();
    shape.addPath(torso);
    limb(pose.neck, pose.neck + spine * 0.2, 17);  // shoulders
    limb(pose.hip, pose.hip, 14);                  // seat of the shorts
    // The arms hang from a point a tenth of the way down the spine, inside the shoulder stroke, so
    // their round caps merge with it.
    const QPointF shoulder = pose.neck + spine * 0.1;
    for (const auto& [elbow, hand] :
         {std::pair{pose.elbowA, pose.handA}, std::pair{pose.elbowB, pose.handB}}) {
        limb(shoulder, elbow, 6.5);
        limb(elbow, hand, 5);
    }
    for (const auto& [knee, foot] : {std::pair{pose.kneeA, pose.footA}, std::pair{pose.kneeB, pose.footB}}) {
        limb(pose.hip, knee, 10.5);
        limb(knee, foot, 7.5);
    }
    QPainterPath head;
    head.addEllipse(pose.head, 6.5, 7);
    shape.addPath(head);
    limb(pose.head + QPointF(0, 4), pose.neck, 6);  // neck
    return shape.simplified();
}

// Each pose lists its eleven points in Pose's field order: head, neck, hip, then elbow and hand of
// each arm, then knee and foot of each leg. Every hip sits at x = 0.
const Pose kKicking{{-9, -87}, {-6, -77}, {0, -47}, {-22, -68}, {-34, -76}, {10, -64},
                    {22, -60}, {-6, -25}, {-3, -3}, {20, -38},  {38, -46}};
const Pose kRunning{{10, -87},  {6, -77},  {0, -46}, {18, -64}, {25, -73}, {-6, -63},
                    {-14, -54}, {15, -28}, {9, -5},  {-7, -25}, {-23, -15}};
const Pose kHeading{{2, -93},  {1, -82},  {0, -50}, {-16, -78}, {-22, -92}, {16, -77},
                    {22, -90}, {-8, -28}, {-4, -8}, {10, -30},  {16, -10}};

// Moves the origin to the feet and scales the 100-unit pose to `height` pixels, negating x when
// mirrored. At height 118, a head at y = -87 ends about 103 pixels above the feet. save/restore
// undo the transform.
void drawPlayer(QPainter& p, const Pose& pose, QPointF feet, double height, bool mirrored,
                const QBrush& fill) {
    p.save();
    p.translate(feet);
    p.scale(mirrored ? -height / 100 : height / 100, height / 100);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(silhouette(pose));
    p.restore();
}

// Dark, nearly flat background with faint mowing stripes and pitch lines:
// light enough to feel like a pitch, dark enough for white and yellow text.
void paintHubBackground(QPainter& p, QSize size, QColor top, QColor bottom, bool stripes) {
    const double w = size.width();
    const double h = size.height();
    QLinearGradient base(0, 0, 0, h);
    base.setColorAt(0, top);
    base.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, w, h), base);
    if (stripes) {
        // Every other 50-pixel column gets a white wash of alpha 9. i steps by 2, so the columns
        // start at 0, 100, 200 and so on, and the loop stops once a column would start past the
        // width.
        for (int i = 0; i * 50 < w; i += 2) p.fillRect(QRectF(i * 50, 0, 50, h), QColor(255, 255, 255, 9));
        p.setPen(QPen(QColor(255, 255, 255, 16), 2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
        p.drawEllipse(QPointF(w / 2, h / 2), h * 0.2, h * 0.2);
        // Each penalty box starts 2 pixels outside its edge, so only three of its sides show. Each
        // is 16 % of the width and 56 % of the height, centred vertically.
        p.drawRect(QRectF(-2, h * 0.22, w * 0.16, h * 0.56));
        p.drawRect(QRectF(w - w * 0.16 + 2, h * 0.22, w * 0.16, h * 0.56));
    }
    // The vignette's radius is 0.6 of the diagonal, and it stays clear up to 55 % of that radius.
    // On a 650 by 500 canvas the radius is about 492 pixels, so only the corners darken
    // noticeably.
    QRadialGradient vignette(QPointF(w / 2, h * 0.45), std::hypot(w, h) * 0.6);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 130));
    p.fillRect(QRectF(0, 0, w, h), vignette);
}

// The three stage backgrounds differ only in their two gradient colours; each keeps the stripes
// and pitch lines.
void paintQualification(QPainter& p, QSize size) {
    paintHubBackground(p, size, QColor("#143f20"), QColor("#07220f"), true);
}

void paintFinals(QPainter& p, QSize size) {
    paintHubBackground(p, size, QColor("#122a5c"), QColor("#06112b"), true);
}

void paintKnockout(QPainter& p, QSize size) {
    paintHubBackground(p, size, QColor("#571414"), QColor("#260606"), true);
}

void paintVictory(QPainter& p, QSize size) {
    // The victory background has no stripes. It gets a warm glow centred at 30 % of the height,
    // over the plain gradient and vignette.
    paintHubBackground(p, size, QColor("#2c2c30"), QColor("#121214"), false);
    const double w = size.width();
    QRadialGradient glow(QPointF(w / 2, size.height() * 0.3), size.height() * 0.6);
    glow.setColorAt(0, QColor(255, 204, 90, 70));
    glow.setColorAt(0.5, QColor(255, 190, 70, 24));
    glow.setColorAt(1, QColor(255, 190, 70, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), glow);
    // A few soft rays from behind the glow.
    p.setPen(Qt::NoPen);
    const QPointF origin(w / 2, size.height() * 0.3);
    // Twelve rays, 30° apart and offset by 0.1 radian, each a thin triangle 0.12 radian wide and
    // 700 pixels long. The brush fades to nothing 420 pixels from the origin, so the rays vanish
    // well before their far ends.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12 + 0.1;
        QPolygonF ray;
        ray << origin << origin + QPointF(700 * std::cos(a - 0.06), 700 * std::sin(a - 0.06))
            << origin + QPointF(700 * std::cos(a + 0.06), 700 * std::sin(a + 0.06));
        QRadialGradient fade(origin, 420);
        fade.setColorAt(0, QColor(255, 214, 120, 12));
        fade.setColorAt(1, QColor(255, 214, 120, 0));
        p.setBrush(fade);
        p.drawPolygon(ray);
    }
}

// The start screen's floodlights, just inside the top corners.
std::array<QPointF, 2> startLamps(double width) {
    // The beams and the glare both take their points from here, so moving a lamp also moves its
    // beam.
    return {QPointF(13, 11), QPointF(width - 13, 11)};
}

// A floodlight seen head-on: a white-hot core in a wide soft halo.
void drawLampGlare(QPainter& p, QPointF lamp) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient halo(lamp, 52);
    halo.setColorAt(0, QColor(246, 255, 238, 255));
    halo.setColorAt(0.3, QColor(214, 240, 206, 240));
    halo.setColorAt(0.55, QColor(150, 200, 150, 120));
    halo.setColorAt(1, QColor(120, 180, 130, 0));
    p.setBrush(halo);
    p.drawEllipse(lamp, 52, 52);
    p.restore();
}

void paintStart(QPainter& p, QSize size) {
    // Paints back to front: the sky gradient, the stands and roof, the floodlight beams, the
    // pitch, the players and ball, then the fade and vignette, and the lamps last. On the 280 by
    // 420 start canvas the horizon falls at 151.2 pixels.
    const double w = size.width();
    const double h = size.height();
    QLinearGradient night(0, 0, 0, h);
    night.setColorAt(0, QColor("#06170c"));
    night.setColorAt(0.35, QColor("#0d2b17"));
    night.setColorAt(1, QColor("#04100a"));
    p.fillRect(QRectF(0, 0, w, h), night);

    // The far stands: tiers of faint dots under a roof line.
    const double horizon = h * 0.36;
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier starts 7 % of the height lower, so on 420 pixels the tops are at 58.8, 88.2
        // and 117.6. Each band's edges bow upward in the middle, with the control point 40 pixels
        // above the ends' level, and each later tier is slightly lighter.
        const double top = h * 0.14 + tier * h * 0.07;
        QPainterPath band;
        band.moveTo(-10, top + 24);
        band.quadTo(w / 2, top - 16, w + 10, top + 24);
        band.lineTo(w + 10, top + h * 0.07 + 24);
        band.quadTo(w / 2, top + h * 0.07 - 16, -10, top + h * 0.07 + 24);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20 + tier * 6, 58 + tier * 8, 32 + tier * 5, 160));
        p.drawPath(band);
        p.save();
        p.setClipPath(band);
        // A fixed seed per tier and a linear congruential step give the same scatter of 700 dots
        // on every paint. The first step picks x, the second picks y across the band's full
        // height, and the bits of the second also set the alpha, from 40 to 89. The clip drops
        // dots that fall outside the curved band.
        unsigned seed = 7u + static_cast<unsigned>(tier);
        for (int i = 0; i < 700; ++i) {
            seed = seed * 1103515245u + 12345u;
            const double x = (seed >> 8) % 1000 / 1000.0 * w;
            seed = seed * 1103515245u + 12345u;
            const double y = top - 16 + (seed >> 8) % 1000 / 1000.0 * (h * 0.07 + 40);
            p.fillRect(QRectF(x, y, 1.2, 1.2),
                       QColor(190, 220, 190, 40 + static_cast<int>((seed >> 4) % 50)));
        }
        p.restore();
    }
    p.setPen(QPen(QColor(120, 170, 130, 90), 2));
    QPainterPath roof;
    roof.moveTo(-10, h * 0.14 + 20);
    roof.quadTo(w / 2, h * 0.14 - 22, w + 10, h * 0.14 + 20);
    p.setBrush(Qt::NoBrush);
    p.drawPath(roof);

    // The beams of the two floodlights in the top corners; the lamps
    // themselves are painted last, over the fade.
    for (const QPointF lamp : startLamps(w)) {
        // Each beam runs from its lamp to a 140-pixel base at 75 % of the height. The gradient's
        // axis ends near that base, so the beam fades out along its length instead of ending on a
        // hard edge.
        QLinearGradient beam(lamp, QPointF(w / 2, h * 0.7));
        beam.setColorAt(0, QColor(220, 255, 220, 46));
        beam.setColorAt(1, QColor(220, 255, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(beam);
        p.drawPolygon(QPolygonF{} << lamp << QPointF(w / 2 - 70, h * 0.75) << QPointF(w / 2 + 70, h * 0.75));
    }

    // The pitch seen from behind the goal, stripes running away from the viewer.
    auto ground = [&](double u, double v) {  // u across -1..1, v 0 (far) to 1 (near)
        // A simple perspective. v moves the row from the horizon (v = 0) to the bottom edge (v =
        // 1), while the half-width grows from 0.3 to 1.2 times the canvas width, so u = ±1 are the
        // touchlines. On 280 pixels they are 168 pixels apart at the far end and well outside the
        // canvas at the bottom.
        const double y = horizon + (h - horizon) * v;
        const double half = w * (0.3 + 0.9 * v);
        return QPointF(w / 2 + u * half, y);
    };
    p.setPen(Qt::NoPen);
    // Ten stripes of alternating green. Their depth is squared, so the bands near the horizon are
    // thinner: stripe 0 covers v from 0 to 0.01 and stripe 9 from 0.81 to 1. u = ±1.3 runs past
    // the touchlines so the grass fills the width.
    for (int i = 0; i < 10; ++i) {
        const double v0 = i / 10.0;
        const double v1 = (i + 1) / 10.0;
        p.setBrush(i % 2 == 0 ? QColor(24, 82, 40) : QColor(20, 72, 35));
        p.drawPolygon(QPolygonF{} << ground(-1.3, v0 * v0) << ground(1.3, v0 * v0) << ground(1.3, v1 * v1)
                                  << ground(-1.3, v1 * v1));
    }
    p.setPen(QPen(QColor(230, 255, 230, 70), 1.5));
    p.setBrush(Qt::NoBrush);
    // The markings: the far goal line at v = 0, both touchlines, and the goal area reaching 0.45
    // to either side and 0.08 deep. A halfway line sits at v = 0.55, and its circle is 0.28 across
    // and 0.16 deep, drawn as 61 points whose last point meets the first.
    p.drawLine(ground(-1, 0), ground(1, 0));
    p.drawLine(ground(-1, 0), ground(-1, 1));
    p.drawLine(ground(1, 0), ground(1, 1));
    p.drawPolyline(QPolygonF{} << ground(-0.45, 0) << ground(-0.45, 0.08) << ground(0.45, 0.08)
                               << ground(0.45, 0));
    p.drawLine(ground(-1, 0.55), ground(1, 0.55));
    QPolygonF circle;
    for (int i = 0; i <= 60; ++i) {
        const double a = 2 * kPi * i / 60;
        circle << ground(0.28 * std::cos(a), 0.55 + 0.16 * std::sin(a));
    }
    p.drawPolyline(circle);

    // The players and the ball in flight.
    QLinearGradient body(0, h * 0.5, 0, h);
    body.setColorAt(0, QColor(6, 22, 12, 235));
    body.setColorAt(1, QColor(2, 10, 5, 250));
    // Each player is placed by the feet, in fractions of the canvas. The kicker is nearest and
    // tallest at 185 pixels and the runner is mirrored. The heading player is smaller, higher and
    // in a flat, fainter colour instead of the body gradient.
    drawPlayer(p, kRunning, QPointF(w * 0.78, h * 0.74), 118, true, body);
    drawPlayer(p, kHeading, QPointF(w * 0.5, h * 0.62), 84, false, QColor(8, 28, 15, 200));
    drawPlayer(p, kKicking, QPointF(w * 0.3, h * 0.97), 185, false, body);
    const QPointF ball(w * 0.62, h * 0.63);
    p.setPen(Qt::NoPen);
    // The trail is four discs stepping 9 pixels left and 6 down from the ball. They shrink from
    // radius 7.2 to 4.8 and fade from alpha 21 to 6. The ball itself goes over them at 85 %
    // opacity.
    for (int i = 1; i <= 4; ++i) {  // motion trail
        p.setBrush(QColor(220, 240, 220, 26 - i * 5));
        p.drawEllipse(ball + QPointF(-i * 9.0, i * 6.0), 8 - i * 0.8, 8 - i * 0.8);
    }
    drawBall(p, ball, 9, 0.85);

    // Fade the whole scene so the start screen's buttons stand out.
    p.fillRect(QRectF(0, 0, w, h), QColor(4, 18, 9, 70));
    QRadialGradient vignette(QPointF(w / 2, h * 0.45), h * 0.7);
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(QRectF(0, 0, w, h), vignette);

    // The floodlights glare into the top corners. The right one lies under
    // the black "x" that ends the game, so it must stay bright there.
    for (const QPointF lamp : startLamps(w)) drawLampGlare(p, lamp);
}

void paintLogo(QPainter& p, QSize size) {
    const double h = size.height();
    // Everything is sized from the height. On the 200 by 60 logo the ball is centred at (30, 30)
    // with radius 24, the word starts at x 55.2 and has 140.8 pixels of room.
    const QPointF ballCentre(h / 2, h / 2);
    const double radius = h * 0.4;
    // A swoosh under the word, as if the ball had just been struck.
    QPainterPath swoosh;
    // A closed crescent: out along a low curve to near the right edge and back along a higher one,
    // with both ends on the ball's lower right. Its green fades to transparent toward the right.
    swoosh.moveTo(ballCentre + QPointF(radius * 0.6, radius * 0.9));
    swoosh.quadTo(QPointF(size.width() * 0.55, h * 1.02), QPointF(size.width() - 6, h * 0.74));
    swoosh.quadTo(QPointF(size.width() * 0.55, h * 0.9), ballCentre + QPointF(radius * 0.9, radius * 0.55));
    swoosh.closeSubpath();
    QLinearGradient swooshFill(0, 0, size.width(), 0);
    swooshFill.setColorAt(0, QColor(60, 190, 90, 230));
    swooshFill.setColorAt(1, QColor(60, 190, 90, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(swooshFill);
    p.drawPath(swoosh);

    const QString word = QStringLiteral("Balvorin");
    const double left = h * 0.92;
    const double room = size.width() - left - 4;
    // The word is fitted to room / 1.05, leaving a margin for the lean added below, and capped at
    // 60 % of the height, which is 36 on the logo.
    const double fontSize = fittingSize(word, room / 1.05, h * 0.6);
    QPainterPath text = textPath(word, letteringFont(fontSize), QPointF(left + room / 2, h * 0.46));
    // Lean the letters forward a little.
    QTransform lean;
    // Qt applies the last-added operation first: the line y = 0.46h moves to 0, is sheared, and
    // moves back. That line stays put, and each pixel above it shifts 0.18 pixel right. At h = 60,
    // a point 20 pixels above the line moves 3.6 pixels right.
    lean.translate(0, h * 0.46);
    lean.shear(-0.18, 0);
    lean.translate(0, -h * 0.46);
    text = lean.map(text);
    QLinearGradient gold(0, h * 0.15, 0, h * 0.8);
    gold.setColorAt(0, QColor("#fff6c2"));
    gold.setColorAt(0.45, QColor("#f4c21b"));
    gold.setColorAt(1, QColor("#a86f00"));
    drawLettering(p, text, gold, QColor(20, 30, 20), 3.0, 2.0);

    // The ball goes on last, over the start of the swoosh and the word's shadow.
    drawBall(p, ballCentre, radius);
}

void paintStartButton(QPainter& p, QSize size) {
    // On the 130 by 40 canvas the body is inset 1.5 pixels, so the 2-pixel border is not cut at
    // the canvas edge; that leaves 127 by 37. The gloss covers its upper half inside a 3-pixel
    // margin.
    const QRectF body = QRectF(QPointF(0, 0), size).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor("#4cbb55"));
    fill.setColorAt(0.5, QColor("#2a8a35"));
    fill.setColorAt(1, QColor("#1a6324"));
    p.setPen(QPen(QColor("#0b3512"), 2));
    p.setBrush(fill);
    p.drawRoundedRect(body, 9, 9);
    // Gloss over the upper half.
    QLinearGradient gloss(0, body.top(), 0, body.center().y());
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(body.left() + 3, body.top() + 2, body.width() - 6, body.height() / 2 - 2), 7, 7);

    const QString label = QStringLiteral("Nová hra");
    // The caption is fitted to 20 pixels less than the body's width, 107 on this canvas, at no
    // more than 18 pixels.
    const double fontSize = fittingSize(label, body.width() - 20, 18);
    drawLettering(p, textPath(label, letteringFont(fontSize), body.center()), QColor(255, 255, 255),
                  QColor(10, 50, 16), 2.0, 1.2);
}

QPainterPath shieldPath(const QRectF& box) {
    // The top edge rises from the corners, at 6 % of the height, to the centre at 4 %, each half
    // bowed upward by a control point on the box's top. The straight sides run down to half the
    // height, and two curves meet at the bottom centre.
    QPainterPath shield;
    const double w = box.width();
    const double h = box.height();
    shield.moveTo(box.left(), box.top() + h * 0.06);
    shield.quadTo(box.left() + w * 0.25, box.top(), box.center().x(), box.top() + h * 0.04);
    shield.quadTo(box.right() - w * 0.25, box.top(), box.right(), box.top() + h * 0.06);
    shield.lineTo(box.right(), box.top() + h * 0.5);
    shield.quadTo(box.right(), box.top() + h * 0.82, box.center().x(), box.bottom());
    shield.quadTo(box.left(), box.top() + h * 0.82, box.left(), box.top() + h * 0.5);
    shield.closeSubpath();
    return shield;
}

void paintTeamEmblem(QPainter& p, QSize size) {
    // On 70 by 80 the shield's box is 64 by 74. Its shadow is drawn first, 1.5 right and 2 down,
    // before any clip is set.
    const QRectF box = QRectF(QPointF(0, 0), size).adjusted(3, 3, -3, -3);
    const QPainterPath shield = shieldPath(box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(shield.translated(1.5, 2));

    // The national colours: white over red with the blue wedge from the left.
    p.save();
    // The clip keeps the halves, the wedge and the sheen inside the shield. The restore below
    // removes it before the rim is stroked, so the 3-pixel rim is not cut in half by the clip.
    p.setClipPath(shield);
    p.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.5), QColor("#ffffff"));
    p.fillRect(QRectF(box.left(), box.top() + box.height() * 0.5, box.width(), box.height() * 0.5),
               QColor("#d7141a"));
    p.setBrush(QColor("#11457e"));
    // The wedge's tip is the box's centre at half height, so it meets the line between the two
    // halves.
    p.drawPolygon(QPolygonF{} << box.topLeft() << QPointF(box.center().x(), box.top() + box.height() * 0.5)
                              << box.bottomLeft());
    QLinearGradient sheen(box.topLeft(), box.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(box, sheen);
    p.restore();

    QLinearGradient rim(box.topLeft(), box.bottomRight());
    rim.setColorAt(0, QColor("#fff0a8"));
    rim.setColorAt(0.5, QColor("#d9a520"));
    rim.setColorAt(1, QColor("#8a6000"));
    p.setPen(QPen(QBrush(rim), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);

    // The ball and stars sit over the colours. The ball is a little right of centre, with a radius
    // of 22 % of the box width; the three stars are 20 % of the width apart and also shifted
    // right.
    drawBall(p, QPointF(box.center().x() + box.width() * 0.08, box.top() + box.height() * 0.52),
             box.width() * 0.22);
    // Three small stars across the top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#d9a520"));
    for (int i = -1; i <= 1; ++i)
        p.drawPolygon(starShape(QPointF(box.center().x() + i * box.width() * 0.2 + box.width() * 0.06,
                                        box.top() + box.height() * 0.16),
                                3.6, 1.5));
}

// A stylised cup: bowl, handles, stem and base, in brushed gold or silver.
void drawCup(QPainter& p, const QRectF& box, bool gold = true) {
    const double w = box.width();
    const double h = box.height();
    const double cx = box.center().x();
    // All of the cup's geometry is in fractions of the box, and the horizontal metal gradient
    // across the box gives the brushed look. The pen and brush are left as set here, so each
    // caller sets its own before drawing more.
    QLinearGradient metal(box.left(), 0, box.right(), 0);
    if (gold) {
        metal.setColorAt(0, QColor("#7a5200"));
        metal.setColorAt(0.3, QColor("#ffe68a"));
        metal.setColorAt(0.55, QColor("#e0a917"));
        metal.setColorAt(1, QColor("#6e4a00"));
    } else {
        metal.setColorAt(0, QColor("#5a5f66"));
        metal.setColorAt(0.3, QColor("#f4f6f8"));
        metal.setColorAt(0.55, QColor("#b7bcc4"));
        metal.setColorAt(1, QColor("#50555c"));
    }
    const QColor edge = gold ? QColor("#5a3c00") : QColor("#3c4046");

    // Handles first, the bowl covers their inner ends.
    p.setBrush(Qt::NoBrush);
    // The handle stroke is 7 % of the width. Each handle runs from under the rim out to the box's
    // side and back in to 45 % of the height, where the bowl covers its end.
    p.setPen(QPen(QBrush(metal), w * 0.07, Qt::SolidLine, Qt::RoundCap));
    QPainterPath handles;
    handles.moveTo(cx - w * 0.3, box.top() + h * 0.1);
    handles.cubicTo(QPointF(box.left(), box.top() + h * 0.08), QPointF(box.left(), box.top() + h * 0.42),
                    QPointF(cx - w * 0.18, box.top() + h * 0.45));
    handles.moveTo(cx + w * 0.3, box.top() + h * 0.1);
    handles.cubicTo(QPointF(box.right(), box.top() + h * 0.08), QPointF(box.right(), box.top() + h * 0.42),
                    QPointF(cx + w * 0.18, box.top() + h * 0.45));
    p.drawPath(handles);

    QPainterPath cup;
    // The outline runs clockwise from the rim's left. The bowl narrows by cubic curves to a stem
    // 12 % of the width wide at 56 % of the height. The stem widens to a foot at 78 %, and the
    // foot reaches 52 % of the width at 86 %, where the plinth starts.
    cup.moveTo(cx - w * 0.36, box.top() + h * 0.04);
    cup.lineTo(cx + w * 0.36, box.top() + h * 0.04);
    cup.cubicTo(QPointF(cx + w * 0.36, box.top() + h * 0.4), QPointF(cx + w * 0.12, box.top() + h * 0.52),
                QPointF(cx + w * 0.06, box.top() + h * 0.56));
    cup.lineTo(cx + w * 0.06, box.top() + h * 0.7);
    cup.lineTo(cx + w * 0.22, box.top() + h * 0.78);
    cup.lineTo(cx + w * 0.26, box.top() + h * 0.86);
    cup.lineTo(cx - w * 0.26, box.top() + h * 0.86);
    cup.lineTo(cx - w * 0.22, box.top() + h * 0.78);
    cup.lineTo(cx - w * 0.06, box.top() + h * 0.7);
    cup.lineTo(cx - w * 0.06, box.top() + h * 0.56);
    cup.cubicTo(QPointF(cx - w * 0.12, box.top() + h * 0.52), QPointF(cx - w * 0.36, box.top() + h * 0.4),
                QPointF(cx - w * 0.36, box.top() + h * 0.04));
    cup.closeSubpath();
    // The edge pen grows with the width but never drops below 0.8. It is 0.8 for the badge's
    // 34-unit cup and 0.88 for the 44-pixel cup in the tables corner.
    p.setPen(QPen(edge, std::max(0.8, w * 0.02)));
    p.setBrush(metal);
    p.drawPath(cup);
    // The rim's opening and a knob on the stem.
    p.setBrush(gold ? QColor("#8a5d00") : QColor("#6a6f76"));
    p.drawEllipse(QPointF(cx, box.top() + h * 0.045), w * 0.36, h * 0.03);
    p.setBrush(metal);
    p.drawEllipse(QPointF(cx, box.top() + h * 0.63), w * 0.1, h * 0.03);
    // The plinth.
    QLinearGradient wood(0, box.top() + h * 0.86, 0, box.bottom());
    wood.setColorAt(0, QColor("#2b2f2c"));
    wood.setColorAt(1, QColor("#0c0e0d"));
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(wood);
    // The plinth spans 60 % of the width, from 86 % to 99 % of the height, with a metal band
    // across it at 90.5 %.
    p.drawRect(QRectF(cx - w * 0.3, box.top() + h * 0.86, w * 0.6, h * 0.13));
    p.fillRect(QRectF(cx - w * 0.3, box.top() + h * 0.905, w * 0.6, h * 0.025), metal);
}

void paintTrophy(QPainter& p, QSize size) {
    // A warm glow centred a third of the way down goes first. The cup follows, inset 2 pixels on
    // three sides and 1 at the bottom, and a sparkle at 38 % across and 16 % down goes last.
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() * 0.35), size.width() / 2.0);
    glow.setColorAt(0, QColor(255, 220, 120, 70));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), glow);
    drawCup(p, QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -1));
    // A sparkle on the bowl.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawPolygon(starShape(QPointF(size.width() * 0.38, size.height() * 0.16), 4, 1));
}

// The tournament's badge: a night-blue disc in a gold ring of stars, the
// cup and a ball in front; drawn for a radius of 40 and scaled.
void drawTournamentBadge(QPainter& p, QPointF centre, double radius) {
    p.save();
    p.translate(centre);
    // Everything below is in badge units for radius 40 and scaled by radius / 40, pen widths
    // included. At radius 38 the factor is 0.95, so the 2.5-unit rim becomes 2.375 pixels.
    p.scale(radius / 40, radius / 40);
    QRadialGradient sky(QPointF(-10, -12), 52);
    sky.setColorAt(0, QColor("#2f5fc0"));
    sky.setColorAt(1, QColor("#0c2466"));
    p.setPen(QPen(QColor("#d9a520"), 2.5));
    p.setBrush(sky);
    p.drawEllipse(QPointF(0, 0), 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f4c21b"));
    // Twelve stars every 30° on a circle of radius 33, inside the disc's edge at 40.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2 * kPi / 12;
        p.drawPolygon(starShape(QPointF(33 * std::cos(a), 33 * std::sin(a)), 3.2, 1.3));
    }
    // The cup spans y -27 to 23, and the ball sits low and to the right at (15, 18), over the
    // cup's foot.
    drawCup(p, QRectF(-17, -27, 34, 50));
    drawBall(p, QPointF(15, 18), 9);
    p.restore();
}

void paintTournamentEmblem(QPainter& p, QSize size) {
    const double w = size.width();
    // The badge spans y 4 to 84. The caption under it is fitted to the width less 8 and centred at
    // y 97, inside the 88 to 106 span of its gradient.
    drawTournamentBadge(p, QPointF(w / 2, 44), 40);

    // The finals are a world championship: the game calls them "MS 2006".
    const QString text = QStringLiteral("MS 2006");
    const double fontSize = fittingSize(text, w - 8, 15);
    QLinearGradient gold(0, 88, 0, 106);
    gold.setColorAt(0, QColor("#fff6c2"));
    gold.setColorAt(1, QColor("#e0a917"));
    drawLettering(p, textPath(text, letteringFont(fontSize), QPointF(w / 2, 97)), gold, QColor(20, 20, 30),
                  2.5);
}

void paintOvalEmblem(QPainter& p, QSize size) {
    // The oval is inset 3, so the 4-pixel rim fits inside the canvas; a 1-pixel gold line runs 7
    // pixels inside it.
    const QRectF oval = QRectF(QPointF(0, 0), size).adjusted(3, 3, -3, -3);
    QRadialGradient field(oval.center() + QPointF(-20, -20), oval.width() * 0.6);
    field.setColorAt(0, QColor("#2d56b0"));
    field.setColorAt(1, QColor("#0a1b48"));
    QLinearGradient rim(oval.topLeft(), oval.bottomRight());
    rim.setColorAt(0, QColor("#fff0a8"));
    rim.setColorAt(0.5, QColor("#d9a520"));
    rim.setColorAt(1, QColor("#8a6000"));
    p.setPen(QPen(QBrush(rim), 4));
    p.setBrush(field);
    p.drawEllipse(oval);
    p.setPen(QPen(QColor(217, 165, 32, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(7, 7, -7, -7));

    // Laurel sprigs either side of the ball.
    const QPointF centre(oval.center().x(), oval.top() + oval.height() * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#e0b22a"));
    // Six leaves a side lie on an ellipse 42 wide by 30 tall around the ball's centre, shifted 4
    // down. They start 0.45 radian from straight down and step 0.3 radian, so each sprig spans 1.5
    // radian up the side. Each leaf is turned to follow its arc.
    for (const int side : {-1, 1}) {
        for (int i = 0; i < 6; ++i) {
            const double a = kPi / 2 + side * (0.45 + i * 0.3);
            const QPointF at = centre + QPointF(42 * std::cos(a), 30 * std::sin(a) + 4);
            p.save();
            p.translate(at);
            p.rotate(a * 180 / kPi + 90 * side);
            p.drawEllipse(QPointF(0, 0), 6, 2.6);
            p.restore();
        }
    }
    drawBall(p, centre, 24);
    p.setBrush(QColor("#f4c21b"));
    // Five stars form a shallow arch near the top, 14 pixels apart, each step out from the middle
    // 2.5 pixels lower.
    for (int i = -2; i <= 2; ++i)
        p.drawPolygon(starShape(QPointF(centre.x() + i * 14, oval.top() + 12 + std::abs(i) * 2.5), 3.4, 1.4));

    QLinearGradient gold(0, 84, 0, 106);
    gold.setColorAt(0, QColor("#fff6c2"));
    gold.setColorAt(1, QColor("#e0a917"));
    // The caption uses a fixed 14-pixel font, not a fitted one, centred at y 93 whatever the
    // canvas height.
    drawLettering(p, textPath(QStringLiteral("Německo 2006"), letteringFont(14), QPointF(centre.x(), 93)),
                  gold, QColor(10, 16, 40), 2.5);
}

void paintFinalsBanner(QPainter& p, QSize size) {
    const double w = size.width();
    const double h = size.height();
    // The band is inset 18 pixels at each side, 8 at the top and 14 at the bottom, so on 200 by 60
    // it is 164 by 38. The tails, drawn first, sit 10 pixels lower and reach the canvas edge with
    // a 9-pixel notch. A darker triangle under each end of the band forms the fold.
    const QRectF band(18, 8, w - 36, h - 22);
    const QColor tail("#0d2466");
    const QColor fold("#06133a");
    // The tails behind the band, notched at their ends.
    p.setPen(Qt::NoPen);
    for (const int side : {-1, 1}) {
        const double outer = side < 0 ? 1 : w - 1;
        const double inner = side < 0 ? band.left() + 10 : band.right() - 10;
        const double top = band.top() + 10;
        const double bottom = band.bottom() + 10;
        p.setBrush(tail);
        p.drawPolygon(QPolygonF{} << QPointF(inner, top) << QPointF(outer, top)
                                  << QPointF(outer - side * 9, (top + bottom) / 2) << QPointF(outer, bottom)
                                  << QPointF(inner, bottom));
        p.setBrush(fold);
        const double edge = side < 0 ? band.left() : band.right();
        p.drawPolygon(QPolygonF{} << QPointF(edge, band.bottom()) << QPointF(inner, band.bottom())
                                  << QPointF(inner, bottom));
    }
    QLinearGradient fill(0, band.top(), 0, band.bottom());
    fill.setColorAt(0, QColor("#3561c4"));
    fill.setColorAt(0.5, QColor("#1c3f98"));
    fill.setColorAt(1, QColor("#10286c"));
    p.setBrush(fill);
    p.drawRect(band);
    p.setPen(QPen(QColor("#e0b22a"), 1.5));
    p.drawLine(QPointF(band.left(), band.top() + 2.5), QPointF(band.right(), band.top() + 2.5));
    p.drawLine(QPointF(band.left(), band.bottom() - 2.5), QPointF(band.right(), band.bottom() - 2.5));

    const QString text = QStringLiteral("Mistrovství světa 2006");
    // The caption is fitted to the band's width less 14, 150 on this canvas, at no more than 15
    // pixels.
    const double fontSize = fittingSize(text, band.width() - 14, 15);
    drawLettering(p, textPath(text, letteringFont(fontSize), band.center()), QColor(255, 255, 255),
                  QColor(6, 16, 50), 2.0, 1.2);
}

void paintMedal(QPainter& p, QSize size, bool gold) {
    const double w = size.width();
    // A fixed pixel layout for the 30 by 40 medal. The disc of radius 11 centres at (15, 27.5),
    // 1.5 above the bottom. The blue and red straps run from the top corners and cross just above
    // the disc at y 21.5.
    const QPointF centre(w / 2, size.height() - 12.5);
    const double radius = 11;
    // Two crossing straps of the ribbon.
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.setBrush(QColor("#1c3f98"));
    p.drawPolygon(QPolygonF{} << QPointF(3, 0) << QPointF(11, 0) << QPointF(w / 2 + 4, centre.y() - 6)
                              << QPointF(w / 2 - 3, centre.y() - 6));
    p.setBrush(QColor("#c8102e"));
    p.drawPolygon(QPolygonF{} << QPointF(w - 11, 0) << QPointF(w - 3, 0) << QPointF(w / 2 + 3, centre.y() - 6)
                              << QPointF(w / 2 - 4, centre.y() - 6));
    QRadialGradient metal(centre + QPointF(-3, -4), radius * 1.5);
    metal.setColorAt(0, gold ? QColor("#fff3b0") : QColor("#ffffff"));
    metal.setColorAt(0.5, gold ? QColor("#e6b41e") : QColor("#c3c8d0"));
    metal.setColorAt(1, gold ? QColor("#8a5d00") : QColor("#6c7078"));
    p.setPen(QPen(gold ? QColor("#5a3c00") : QColor("#44484e"), 1));
    p.setBrush(metal);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(gold ? QColor(120, 80, 0, 150) : QColor(80, 84, 90, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 2.5, radius - 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(gold ? QColor("#fff3b0") : QColor("#ffffff"));
    // Two stars on the same point, the smaller and darker one inside the lighter, give a bevelled
    // star.
    p.drawPolygon(starShape(centre + QPointF(0.5, 0.6), 5.5, 2.3));
    p.setBrush(gold ? QColor("#a87400") : QColor("#7c8088"));
    p.drawPolygon(starShape(centre + QPointF(0.5, 0.6), 4.2, 1.7));
}

// A small square button with an arrow, light on dark screens.
void paintArrowButton(QPainter& p, QSize size, bool right) {
    const QRectF body = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, QColor("#ffffff"));
    fill.setColorAt(0.5, QColor("#e4e7ea"));
    fill.setColorAt(1, QColor("#aab0b7"));
    p.setPen(QPen(QColor("#101418"), 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, 4, 4);
    const double w = size.width();
    const double h = size.height();
    QPolygonF arrow{QPointF(w * 0.36, h * 0.24), QPointF(w * 0.74, h * 0.5), QPointF(w * 0.36, h * 0.76)};
    // The left arrow is the right one mirrored: x becomes w - x, so the tip at 74 % of the width
    // lands at 26 %.
    if (!right) arrow = QTransform(-1, 0, 0, 1, w, 0).map(arrow);
    p.setPen(QPen(QColor("#1a2620"), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#1a2620"));
    p.drawPolygon(arrow);
}

void paintBallIcon(QPainter& p, QSize size) {
    // The radius stays 0.7 short of half the width, so the ball's outline, at least 0.8 wide, is
    // not clipped; on 15 pixels the radius is 6.8.
    drawBall(p, QPointF(size.width() / 2.0, size.height() / 2.0), size.width() / 2.0 - 0.7);
}

// A plain pale cloth with a faint ball, shown until a team's flag is known.
void paintFlagPlaceholder(QPainter& p, QSize size) {
    const QRectF cloth = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient base(cloth.topLeft(), cloth.bottomRight());
    base.setColorAt(0, QColor("#eef0f2"));
    base.setColorAt(1, QColor("#c3c8ce"));
    p.fillRect(cloth, base);
    // Soft folds, as if the cloth moved in the wind.
    QLinearGradient folds(0, 0, size.width(), 0);
    // Seven stops alternate light and dark every sixth of the width, starting and ending light.
    for (int i = 0; i <= 6; ++i)
        folds.setColorAt(i / 6.0, i % 2 == 0 ? QColor(255, 255, 255, 50) : QColor(0, 0, 0, 28));
    p.fillRect(cloth, folds);
    // The faint ball is drawn at 30 % opacity, with a radius of 24 % of the height.
    drawBall(p, cloth.center(), size.height() * 0.24, 0.3);
    p.setPen(QPen(QColor("#3a3f45"), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(cloth);
}

// The game's name beside a ball, over a swoosh, with a tag under the name;
// the swoosh and the tag take the colour of the screens it stands on.
// Everything stays in the upper left, clear of the panels the match screen
// puts round it.
void paintTitle(QPainter& p, QColor swooshColour, QColor tagColour, const QString& tagText) {
    // Laid out in fixed pixels for the 270 by 112 title canvases; the size passed in is not used.
    // swooshColour arrives by value, so its alpha is set to 235 for the gradient's start and to 0
    // for its end without touching the caller's colour.
    const QPointF ballCentre(42, 44);
    const double radius = 30;
    QPainterPath swoosh;
    swoosh.moveTo(ballCentre + QPointF(radius * 0.5, radius * 0.9));
    swoosh.quadTo(QPointF(140, 86), QPointF(242, 62));
    swoosh.quadTo(QPointF(140, 76), ballCentre + QPointF(radius * 0.9, radius * 0.5));
    swoosh.closeSubpath();
    QLinearGradient swooshFill(40, 0, 244, 0);
    swooshColour.setAlpha(235);
    swooshFill.setColorAt(0, swooshColour);
    swooshColour.setAlpha(0);
    swooshFill.setColorAt(1, swooshColour);
    p.setPen(Qt::NoPen);
    p.setBrush(swooshFill);
    p.drawPath(swoosh);

    const QString word = QStringLiteral("Balvorin");
    // The word is fitted to 150 pixels at up to 42 and centred at (160, 40). The lean pivots on y
    // = 40, the same way as in the logo.
    const double fontSize = fittingSize(word, 150, 42);
    QPainterPath text = textPath(word, letteringFont(fontSize), QPointF(160, 40));
    QTransform lean;
    lean.translate(0, 40);
    lean.shear(-0.18, 0);
    lean.translate(0, -40);
    text = lean.map(text);
    QLinearGradient gold(0, 24, 0, 56);
    gold.setColorAt(0, QColor("#fff6c2"));
    gold.setColorAt(0.45, QColor("#f4c21b"));
    gold.setColorAt(1, QColor("#a86f00"));
    drawLettering(p, text, gold, QColor(12, 36, 18), 3.0, 2.0);

    // The tag under the name.
    const QRectF tag(150, 64, 66, 15);
    // The tag is 66 by 15 at (150, 64). Its caption uses a fixed 10-pixel font and an outline
    // width of 0, so only the shadow and fill are drawn, and a longer caption is not shrunk to
    // fit.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(tagColour);
    p.drawRoundedRect(tag, 4, 4);
    drawLettering(p, textPath(tagText, letteringFont(10), tag.center()), QColor(255, 255, 255),
                  QColor(0, 0, 0), 0, 1.0);

    drawBall(p, ballCentre, radius);
}

// Each stage's title is paintTitle with its own swoosh colour, tag colour and tag text.
void paintQualificationTitle(QPainter& p, QSize) {
    paintTitle(p, QColor(70, 200, 95), QColor("#1f8a35"), QStringLiteral("ZÁPAS"));
}

// The knock-out screens' and the victory screen's title: the red of the
// knock-out rounds and the tournament's name on the tag.
void paintKnockoutTitle(QPainter& p, QSize) {
    paintTitle(p, QColor(230, 70, 60), QColor(160, 0, 0), QStringLiteral("MS 2006"));
}

// The finals' badge: a navy plate with a gold rim, the cup and the title.
// The screen shows it shifted up and left, so the plate keeps off the
// picture's top and left edges.
void paintFinalsTitle(QPainter& p, QSize) {
    // On the 205 by 113 canvas the plate is 186 by 82 at (12, 12). Its shadow, 2 pixels down and
    // right, is drawn first.
    const QRectF plate(12, 12, 186, 82);
    QLinearGradient navy(0, plate.top(), 0, plate.bottom());
    navy.setColorAt(0, QColor("#2a52b4"));
    navy.setColorAt(0.5, QColor("#15347e"));
    navy.setColorAt(1, QColor("#0a1c50"));
    QLinearGradient rim(plate.topLeft(), plate.bottomRight());
    rim.setColorAt(0, QColor("#fff0a8"));
    rim.setColorAt(0.5, QColor("#d9a520"));
    rim.setColorAt(1, QColor("#8a6000"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(plate.translated(2, 2), 10, 10);
    p.setPen(QPen(QBrush(rim), 2.5));
    p.setBrush(navy);
    p.drawRoundedRect(plate, 10, 10);

    // The cup fills the plate's left end, 40 by 66 at (20, 20), with three stars around it. The
    // text is centred on x = 132 in the width that remains.
    drawCup(p, QRectF(20, 20, 40, 66));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#f4c21b"));
    for (const QPointF at : {QPointF(22, 24), QPointF(58, 22), QPointF(62, 40)})
        p.drawPolygon(starShape(at, 3.2, 1.3));

    const double textCentre = 132;
    const QString line1 = QStringLiteral("Mistrovství");
    const QString line2 = QStringLiteral("světa");
    // Both lines take the smaller of their two fitted sizes, so they match. Each is fitted to 118
    // pixels at up to 17, and a 104-pixel gold rule runs under them.
    const double size = std::min(fittingSize(line1, 118, 17), fittingSize(line2, 118, 17));
    drawLettering(p, textPath(line1, letteringFont(size), QPointF(textCentre, 30)), QColor(255, 255, 255),
                  QColor(6, 16, 50), 2.0, 1.2);
    drawLettering(p, textPath(line2, letteringFont(size), QPointF(textCentre, 49)), QColor(255, 255, 255),
                  QColor(6, 16, 50), 2.0, 1.2);
    p.setPen(QPen(QColor("#e0b22a"), 1.2));
    p.drawLine(QPointF(textCentre - 52, 60), QPointF(textCentre + 52, 60));
    QLinearGradient gold(0, 64, 0, 88);
    gold.setColorAt(0, QColor("#fff6c2"));
    gold.setColorAt(1, QColor("#e0a917"));
    // The last line uses a fixed 24-pixel font with a thicker 2.5 outline than the two title
    // lines.
    drawLettering(p, textPath(QStringLiteral("2006"), letteringFont(24), QPointF(textCentre, 76)), gold,
                  QColor(6, 16, 50), 2.5, 1.5);
}

// A laurel sprig: leaves in pairs along a gentle curve.
void drawLaurel(QPainter& p, QPointF from, QPointF control, QPointF to, int leaves, double leaf) {
    // Leaves sit at t = i / (leaves + 1) of the stem's length, so both ends stay bare; six leaves
    // fall at sevenths. angleAtPercent counts degrees counter-clockwise while rotate turns
    // clockwise on screen, hence the minus. Each pair splays 40° to either side.
    QPainterPath stem;
    stem.moveTo(from);
    stem.quadTo(control, to);
    p.setPen(QPen(QColor("#c9961a"), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= leaves; ++i) {
        const double t = i / (leaves + 1.0);
        const QPointF at = stem.pointAtPercent(t);
        const double angle = stem.angleAtPercent(t);
        // Leaves shrink toward the tip, from full size down toward 55 % at t = 1; at the sixth of
        // six (t = 6/7) the factor is about 0.61. Each ellipse is centred 0.9 of its length along
        // the turned axis, so its base just overlaps the stem.
        const double scale = 1.0 - t * 0.45;
        for (const int side : {-1, 1}) {
            p.save();
            p.translate(at);
            p.rotate(-angle + side * 40);
            p.setBrush(side < 0 ? QColor("#f0c63a") : QColor("#d9a520"));
            p.drawEllipse(QPointF(leaf * scale * 0.9, 0), leaf * scale, leaf * scale * 0.38);
            p.restore();
        }
    }
}

// Top left of the standings: the cup in its own light, laurels and a
// trail of stars fading to the right.
void paintTablesCornerLeft(QPainter& p, QSize size) {
    // The two laurels mirror each other about x = 52, the cup's centre line: they curve out
    // through 8 and 96 and end at 22 and 82.
    const QPointF cupCentre(52, 54);
    QRadialGradient glow(cupCentre, 52);
    glow.setColorAt(0, QColor(255, 220, 120, 80));
    glow.setColorAt(1, QColor(255, 220, 120, 0));
    p.fillRect(QRectF(QPointF(0, 0), size), glow);
    drawLaurel(p, QPointF(40, 104), QPointF(8, 76), QPointF(22, 22), 6, 7);
    drawLaurel(p, QPointF(64, 104), QPointF(96, 76), QPointF(82, 22), 6, 7);
    drawCup(p, QRectF(30, 12, 44, 86));

    QPainterPath sweep;
    sweep.moveTo(86, 84);
    sweep.quadTo(QPointF(170, 96), QPointF(262, 52));
    sweep.quadTo(QPointF(170, 88), QPointF(86, 78));
    sweep.closeSubpath();
    QLinearGradient fade(86, 0, 262, 0);
    fade.setColorAt(0, QColor(244, 194, 27, 200));
    fade.setColorAt(1, QColor(244, 194, 27, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(sweep);
    // Six stars follow the sweep from x 104 to 244. They rise with t² by up to 34 pixels, every
    // other one 8 pixels higher; they shrink from an outer radius of 4.2 to 2.6 and fade from
    // alpha 230 to 70.
    for (int i = 0; i < 6; ++i) {
        const double t = i / 5.0;
        const QPointF at(104 + t * 140, 74 - t * t * 34 - (i % 2) * 8);
        p.setBrush(QColor(255, 236, 150, static_cast<int>(230 - t * 160)));
        p.drawPolygon(starShape(at, 4.2 - t * 1.6, 1.7 - t * 0.6));
    }
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawPolygon(starShape(QPointF(44, 24), 4, 1));
}

// A floodlight mast: a lattice of lamps on a pole.
void drawFloodlight(QPainter& p, QPointF top, double scale, double brightness) {
    // The panel is 54 by 32 units times scale and hangs from `top`. brightness scales the beam's
    // and the lamps' alpha, so 0.7 gives the beam 56 at its centre. The pole always ends at y =
    // 150, the bottom of the tables corner canvas.
    const double w = 54 * scale;
    const double h = 32 * scale;
    const QRectF panel(top.x() - w / 2, top.y(), w, h);
    // The beam first, so the mast stands in front of it; it fades out
    // well inside the picture, leaving no edge on the screen behind.
    const double reach = 125 * scale;
    QRadialGradient beam(panel.center(), reach);
    beam.setColorAt(0, QColor(235, 255, 235, static_cast<int>(80 * brightness)));
    beam.setColorAt(1, QColor(235, 255, 235, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    // The beam is a quadrilateral from the panel's top left and bottom right out to two points
    // down and to the left. Its radial gradient fades out at `reach`, which is 87.5 at scale 0.7.
    p.drawPolygon(QPolygonF{} << panel.topLeft() << panel.bottomRight()
                              << panel.center() + QPointF(-0.45 * reach, reach)
                              << panel.center() + QPointF(-reach, 0.3 * reach));
    QLinearGradient steel(top.x() - 3 * scale, 0, top.x() + 3 * scale, 0);
    steel.setColorAt(0, QColor("#5d646b"));
    steel.setColorAt(0.5, QColor("#c8ced4"));
    steel.setColorAt(1, QColor("#4a5056"));
    p.setBrush(steel);
    p.drawPolygon(QPolygonF{} << QPointF(top.x() - 2.2 * scale, panel.bottom())
                              << QPointF(top.x() + 2.2 * scale, panel.bottom())
                              << QPointF(top.x() + 4.5 * scale, 150) << QPointF(top.x() - 4.5 * scale, 150));
    p.setPen(QPen(QColor("#2a2f34"), 1));
    p.setBrush(QColor("#3c4349"));
    p.drawRect(panel);
    const int columns = 5;
    const int rows = 3;
    // Fifteen lamps in five columns and three rows. Each is a soft disc whose radius is 0.8 of a
    // cell, so neighbours overlap into one glow.
    const double cell = w / columns;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QPointF at(panel.left() + cell * (c + 0.5), panel.top() + h / rows * (r + 0.5));
            QRadialGradient lamp(at, cell * 0.8);
            lamp.setColorAt(0, QColor(255, 255, 245, static_cast<int>(255 * brightness)));
            lamp.setColorAt(0.5, QColor(230, 250, 220, static_cast<int>(200 * brightness)));
            lamp.setColorAt(1, QColor(230, 250, 220, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(lamp);
            p.drawEllipse(at, cell * 0.8, cell * 0.8);
        }
    }
}

// Top right of the standings: two floodlights shining down on the tables.
// The masts fade out before the bottom edge, where the group tables begin.
void paintTablesCornerRight(QPainter& p, QSize size) {
    // The left mast is drawn at 0.7 scale and brightness and 14 pixels lower, before the full-size
    // mast, which overlaps it.
    drawFloodlight(p, QPointF(150, 22), 0.7, 0.7);
    drawFloodlight(p, QPointF(226, 8), 1.0, 1.0);
    QLinearGradient fade(0, size.height() - 60, 0, size.height() - 8);
    fade.setColorAt(0, QColor(0, 0, 0, 255));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    // DestinationIn keeps what is already painted, scaled by the fill's alpha. Everything above 60
    // pixels from the bottom stays, the picture fades out by 8 pixels from the bottom, and the
    // rest is cleared; on 150 pixels the fade runs from y 90 to 142. This must come last, since
    // the mode stays set on the painter.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillRect(QRectF(QPointF(0, 0), size), fade);
}

// The line-up screens' badge: a tactics board beside the game's name, in
// the colours of the stage it is used in.
struct LineupLook {
    // One stage's colours for the lineup logo: the board gradient and edge, the player dots, the
    // letters' three gradient stops and outline, and the underline, whose alpha is replaced when
    // it is drawn.
    QColor boardTop, boardBottom, boardEdge;
    double boardEdgeWidth;
    QColor players;
    QColor letterTop, letterMiddle, letterBottom, letterOutline;
    QColor underline;
};

// The qualification: a green board, gold letters over a green stroke.
const LineupLook kQualificationLineup{
    .boardTop = QColor("#2f9a45"),
    .boardBottom = QColor("#1a6a2c"),
    .boardEdge = QColor("#0b2e14"),
    .boardEdgeWidth = 1.5,
    .players = QColor("#ffd21f"),
    .letterTop = QColor("#fff6c2"),
    .letterMiddle = QColor("#f4c21b"),
    .letterBottom = QColor("#a86f00"),
    .letterOutline = QColor(20, 30, 20),
    .underline = QColor(70, 200, 95),
};

// The finals: a navy board in a gold rim, as on the finals' title plate,
// white letters and a gold stroke.
const LineupLook kFinalsLineup{
    .boardTop = QColor("#2a52b4"),
    .boardBottom = QColor("#0a1c50"),
    .boardEdge = QColor("#d9a520"),
    .boardEdgeWidth = 2.0,
    .players = QColor("#f4c21b"),
    .letterTop = QColor("#ffffff"),
    .letterMiddle = QColor("#e8eefc"),
    .letterBottom = QColor("#a9bce8"),
    .letterOutline = QColor(6, 16, 50),
    .underline = QColor(224, 178, 42),
};

void paintLineupLogo(QPainter& p, QSize size, const LineupLook& look) {
    // The board is 62 by 46 at (3, 4). The pitch inside it is inset 5, with a halfway line, a
    // centre circle of radius 5 and 6 by 16 boxes at both ends.
    const QRectF board(3, 4, 62, 46);
    QLinearGradient grass(0, board.top(), 0, board.bottom());
    grass.setColorAt(0, look.boardTop);
    grass.setColorAt(1, look.boardBottom);
    p.setPen(QPen(look.boardEdge, look.boardEdgeWidth));
    p.setBrush(grass);
    p.drawRoundedRect(board, 5, 5);
    const QRectF pitch = board.adjusted(5, 5, -5, -5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pitch);
    p.drawLine(QPointF(pitch.center().x(), pitch.top()), QPointF(pitch.center().x(), pitch.bottom()));
    p.drawEllipse(pitch.center(), 5, 5);
    p.drawRect(QRectF(pitch.left(), pitch.center().y() - 8, 6, 16));
    p.drawRect(QRectF(pitch.right() - 6, pitch.center().y() - 8, 6, 16));
    // One side's 4-4-2, playing to the right.
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
    p.setBrush(look.players);
    // Four dots across at 20 % and four at 40 % of the pitch length, a keeper at 6 % and two
    // forwards at 46 % make eleven dots in a 4-4-2.
    const double rows[] = {0.14, 0.38, 0.62, 0.86};
    for (const double across : rows) {
        p.drawEllipse(QPointF(pitch.left() + pitch.width() * 0.2, pitch.top() + pitch.height() * across), 1.8,
                      1.8);
        p.drawEllipse(QPointF(pitch.left() + pitch.width() * 0.4, pitch.top() + pitch.height() * across), 1.8,
                      1.8);
    }
    p.drawEllipse(QPointF(pitch.left() + pitch.width() * 0.06, pitch.center().y()), 1.8, 1.8);
    for (const double across : {0.35, 0.65})
        p.drawEllipse(QPointF(pitch.left() + pitch.width() * 0.46, pitch.top() + pitch.height() * across),
                      1.8, 1.8);

    const QString word = QStringLiteral("Balvorin");
    // The word fills the room right of the board: it is fitted to room / 1.05 at up to 30 and
    // leaned about y = 24. The underline at y 42 fades from alpha 230 to nothing across that room.
    const double left = board.right() + 8;
    const double room = size.width() - left - 6;
    const double fontSize = fittingSize(word, room / 1.05, 30);
    QPainterPath text = textPath(word, letteringFont(fontSize), QPointF(left + room / 2, 24));
    QTransform lean;
    lean.translate(0, 24);
    lean.shear(-0.18, 0);
    lean.translate(0, -24);
    text = lean.map(text);
    QLinearGradient letters(0, 12, 0, 36);
    letters.setColorAt(0, look.letterTop);
    letters.setColorAt(0.45, look.letterMiddle);
    letters.setColorAt(1, look.letterBottom);
    drawLettering(p, text, letters, look.letterOutline, 2.5, 1.5);
    QColor stroke = look.underline;
    stroke.setAlpha(230);
    QLinearGradient underline(left, 0, size.width(), 0);
    underline.setColorAt(0, stroke);
    stroke.setAlpha(0);
    underline.setColorAt(1, stroke);
    p.setPen(Qt::NoPen);
    p.setBrush(underline);
    p.drawRoundedRect(QRectF(left, 42, room, 4), 2, 2);
}

// Small national flags, each a plain pattern in up to four colours.
enum class FlagPattern {
    Rows,     // horizontal stripes of equal height
    Columns,  // vertical stripes of equal width
    Nordic,   // a cross set towards the hoist
    Cross,    // a centred cross
    Disc,     // a disc in the middle
    Wedge,    // two rows and a triangle from the hoist
    Diamond,  // a lozenge with a disc in it
};

// A pattern and its colour names, which QColor parses. The first colour is the ground. Rows and
// Columns use every colour as a stripe; Nordic, Cross and Disc use two, and Wedge and Diamond use
// three.
struct SmallFlag {
    FlagPattern pattern;
    std::vector<std::string_view> colours;
};

// Parses the colours and draws the shadow before clipping. It then clips to the rounded cloth,
// fills the ground with the first colour and lays the pattern's other colours over it. The outline
// is stroked after the restore, so the clip does not cut it in half. The list must hold at least
// one colour, and as many as the pattern reads.
void drawSmallFlag(QPainter& p, const QRectF& cloth, const SmallFlag& flag) {
    std::vector<QColor> c;
    for (const std::string_view name : flag.colours) c.emplace_back(QString::fromLatin1(name));
    const double w = cloth.width();
    const double h = cloth.height();
    const auto n = static_cast<double>(c.size());
    QPainterPath outline;
    outline.addRoundedRect(cloth, 1.5, 1.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(outline.translated(1.2, 1.5));
    p.setClipPath(outline);
    p.fillRect(cloth, c[0]);
    switch (flag.pattern) {
        case FlagPattern::Rows:
            // Stripe i of n starts at i / n of the height. With four colours whose middle two
            // match, as in one table entry below, the middle reads as a single band twice as tall.
            for (std::size_t i = 1; i < c.size(); ++i)
                p.fillRect(QRectF(cloth.left(), cloth.top() + h * static_cast<double>(i) / n, w, h / n),
                           c[i]);
            break;
        case FlagPattern::Columns:
            for (std::size_t i = 1; i < c.size(); ++i)
                p.fillRect(QRectF(cloth.left() + w * static_cast<double>(i) / n, cloth.top(), w / n, h),
                           c[i]);
            break;
        case FlagPattern::Nordic:
            // Both bars of the cross take their thickness from the height, 22 % here, so they come
            // out equal on a wide cloth. The upright starts at 30 % of the width.
            p.fillRect(QRectF(cloth.left() + w * 0.3, cloth.top(), h * 0.22, h), c[1]);
            p.fillRect(QRectF(cloth.left(), cloth.center().y() - h * 0.11, w, h * 0.22), c[1]);
            break;
        case FlagPattern::Cross:
            p.fillRect(QRectF(cloth.center().x() - h * 0.1, cloth.top(), h * 0.2, h), c[1]);
            p.fillRect(QRectF(cloth.left(), cloth.center().y() - h * 0.1, w, h * 0.2), c[1]);
            break;
        case FlagPattern::Disc:
            p.setBrush(c[1]);
            p.drawEllipse(cloth.center(), h * 0.3, h * 0.3);
            break;
        case FlagPattern::Wedge:
            p.fillRect(QRectF(cloth.left(), cloth.center().y(), w, h / 2), c[1]);
            p.setBrush(c[2]);
            // The triangle runs from both hoist corners to the cloth's centre, over the two
            // halves.
            p.drawPolygon(QPolygonF{} << cloth.topLeft() << QPointF(cloth.center().x(), cloth.center().y())
                                      << cloth.bottomLeft());
            break;
        case FlagPattern::Diamond:
            p.setBrush(c[1]);
            p.drawPolygon(QPolygonF{} << QPointF(cloth.left() + w * 0.08, cloth.center().y())
                                      << QPointF(cloth.center().x(), cloth.top() + h * 0.1)
                                      << QPointF(cloth.right() - w * 0.08, cloth.center().y())
                                      << QPointF(cloth.center().x(), cloth.bottom() - h * 0.1));
            p.setBrush(c[2]);
            p.drawEllipse(cloth.center(), h * 0.22, h * 0.22);
            break;
    }
    // A sheen, as if the cloth caught the light.
    QLinearGradient sheen(cloth.topLeft(), cloth.bottomRight());
    sheen.setColorAt(0, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(cloth, sheen);
    p.restore();
    p.setPen(QPen(QColor(20, 20, 24, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

// Top left of the victory screen: the tournament's badge on a ribbon,
// framed by a ring of the nations' flags, the host's at the top. The
// screen shows it shifted up and left, so everything keeps clear of the
// picture's top and left edges.
void paintVictoryEmblem(QPainter& p, QSize) {
    const std::array<SmallFlag, 14> flags{{
        {FlagPattern::Rows, {"#000000", "#dd0000", "#ffce00"}},
        {FlagPattern::Columns, {"#002395", "#ffffff", "#ed2939"}},
        {FlagPattern::Nordic, {"#006aa7", "#fecc00"}},
        {FlagPattern::Diamond, {"#009c3b", "#ffdf00", "#002776"}},
        {FlagPattern::Rows, {"#aa151b", "#f1bf00", "#f1bf00", "#aa151b"}},
        {FlagPattern::Columns, {"#009246", "#ffffff", "#ce2b37"}},
        {FlagPattern::Disc, {"#ffffff", "#bc002d"}},
        {FlagPattern::Wedge, {"#ffffff", "#d7141a", "#11457e"}},
        {FlagPattern::Rows, {"#74acdf", "#ffffff", "#74acdf"}},
        {FlagPattern::Columns, {"#f77f00", "#ffffff", "#009e60"}},
        {FlagPattern::Cross, {"#ffffff", "#ce1124"}},
        {FlagPattern::Rows, {"#ae1c28", "#ffffff", "#21468b"}},
        {FlagPattern::Columns, {"#000000", "#fae042", "#ed2939"}},
        {FlagPattern::Rows, {"#0057b7", "#ffd700"}},
    }};
    const QPointF centre(146, 78);
    QRadialGradient glow(centre, 96);
    glow.setColorAt(0, QColor(255, 214, 120, 80));
    glow.setColorAt(1, QColor(255, 214, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 96, 96);

    const QSizeF cloth(26, 17);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // The flags are spaced 2π/14 apart, about 25.7°, starting straight up, on an ellipse 104
        // wide and 57 tall around the centre, so the first entry tops the ring. Each is a 26 by 17
        // cloth centred on its point.
        const double a = -kPi / 2 + static_cast<double>(i) * 2 * kPi / static_cast<double>(flags.size());
        const QPointF at = centre + QPointF(104 * std::cos(a), 57 * std::sin(a));
        drawSmallFlag(p, QRectF(at - QPointF(cloth.width() / 2, cloth.height() / 2), cloth), flags[i]);
    }

    // The badge goes on after the glow and the flags, 6 pixels above the centre at radius 38.
    drawTournamentBadge(p, centre + QPointF(0, -6), 38);
    // The ribbon across the badge's foot, in the knock-out red.
    const QRectF ribbon(centre.x() - 44, centre.y() + 24, 88, 17);
    p.setPen(Qt::NoPen);
    // Each ribbon tail starts 6 pixels inside the band and runs 10 past it, with a notch 5 pixels
    // deep cut into its end. The tails are drawn before the band so that it covers their inner
    // part.
    for (const int side : {-1, 1}) {
        const double edge = side < 0 ? ribbon.left() + 6 : ribbon.right() - 6;
        const double end = side < 0 ? ribbon.left() - 10 : ribbon.right() + 10;
        p.setBrush(QColor("#7a0000"));
        p.drawPolygon(QPolygonF{} << QPointF(edge, ribbon.top() + 4) << QPointF(end, ribbon.top() + 4)
                                  << QPointF(end + side * -5, ribbon.bottom() - 2.5)
                                  << QPointF(end, ribbon.bottom() + 3) << QPointF(edge, ribbon.bottom() + 3));
    }
    QLinearGradient red(0, ribbon.top(), 0, ribbon.bottom());
    red.setColorAt(0, QColor("#e23a2e"));
    red.setColorAt(1, QColor("#a00000"));
    p.setPen(QPen(QColor("#e0b22a"), 1));
    p.setBrush(red);
    p.drawRect(ribbon);
    QLinearGradient gold(0, ribbon.top() + 2, 0, ribbon.bottom() - 2);
    gold.setColorAt(0, QColor("#fff6c2"));
    gold.setColorAt(1, QColor("#e0a917"));
    drawLettering(p, textPath(QStringLiteral("MS 2006"), letteringFont(12), ribbon.center()), gold,
                  QColor(60, 0, 0), 2.0, 1.0);
}

// The victory screen: a silver frame round each medal place, open in the
// middle so the lights and the team names show through.
void paintVictoryFrame(QPainter& p, QSize size) {
    // On 230 by 200 the band lies between an outer rounded rectangle inset 3 and an inner one 9
    // further in, so it is 9 pixels wide. The dark card under it is inset 4 from the outer edge
    // and has alpha 235.
    const QRectF outer = QRectF(QPointF(0, 0), size).adjusted(3, 3, -3, -3);
    QLinearGradient silver(0, 0, size.width(), size.height());
    silver.setColorAt(0, QColor("#f4f6f8"));
    silver.setColorAt(0.45, QColor("#9aa0a8"));
    silver.setColorAt(0.6, QColor("#e6e9ee"));
    silver.setColorAt(1, QColor("#5c6168"));
    // A dark card inside the band: where the frames overlap, the one in
    // front covers the other's band instead of crossing it.
    QLinearGradient card(0, 0, 0, size.height());
    card.setColorAt(0, QColor(52, 54, 58, 235));
    card.setColorAt(1, QColor(22, 23, 26, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(card);
    p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), 14, 14);
    QPainterPath ring;
    ring.addRoundedRect(outer, 18, 18);
    ring.addRoundedRect(outer.adjusted(9, 9, -9, -9), 12, 12);
    p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    p.setBrush(silver);
    p.drawPath(ring);  // odd-even fill: only the band between the two outlines
}

// A medal on its ribbon for the silver and bronze places.
void paintPlaceMedal(QPainter& p, QSize size, bool bronze) {
    const double w = size.width();
    const double h = size.height();
    // The disc's radius is 36 % of the height, 15.84 on 44 pixels, and the disc sits 1.5 above the
    // bottom. The straps start at 20 to 34 % and 66 to 80 % of the width and meet at the disc's
    // centre, which covers their ends.
    const double radius = h * 0.36;
    const QPointF centre(w / 2, h - radius - 1.5);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.setBrush(QColor("#1c3f98"));
    p.drawPolygon(QPolygonF{} << QPointF(w * 0.2, 0) << QPointF(w * 0.34, 0) << QPointF(w / 2 + 3, centre.y())
                              << QPointF(w / 2 - 4, centre.y()));
    p.setBrush(QColor("#c8102e"));
    p.drawPolygon(QPolygonF{} << QPointF(w * 0.66, 0) << QPointF(w * 0.8, 0) << QPointF(w / 2 + 4, centre.y())
                              << QPointF(w / 2 - 3, centre.y()));
    QRadialGradient metal(centre + QPointF(-radius / 3, -radius / 3), radius * 1.5);
    metal.setColorAt(0, bronze ? QColor("#ffd9b0") : QColor("#ffffff"));
    metal.setColorAt(0.5, bronze ? QColor("#c07a3a") : QColor("#c3c8d0"));
    metal.setColorAt(1, bronze ? QColor("#6a3a10") : QColor("#6c7078"));
    p.setPen(QPen(bronze ? QColor("#4a2808") : QColor("#44484e"), 1));
    p.setBrush(metal);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(bronze ? QColor("#ffd9b0") : QColor("#ffffff"));
    p.drawPolygon(starShape(centre, radius * 0.5, radius * 0.2));
}

// The podium, its steps numbered 2, 1, 3 from left to right.
void paintPodium(QPainter& p, QSize size) {
    // Three steps, each a third of the width. On 280 by 130 they are about 93 wide and 81, 120 and
    // 59 tall. Each number uses a fixed 22-pixel font, centred 22 pixels below its step's top.
    const double w = size.width() / 3.0;
    const double h = size.height();
    const std::array<double, 3> heights = {h * 0.62, h * 0.92, h * 0.45};
    const std::array<QString, 3> numbers = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")};
    for (std::size_t i = 0; i < 3; ++i) {
        const QRectF step(w * static_cast<double>(i), h - heights[i], w, heights[i]);
        QLinearGradient marble(step.topLeft(), step.bottomLeft());
        marble.setColorAt(0, QColor("#f2f2f0"));
        marble.setColorAt(1, QColor("#9c9c98"));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(marble);
        p.drawRect(step.adjusted(0.5, 0.5, -0.5, -0.5));
        const QFont font = letteringFont(22);
        QLinearGradient gold(0, step.top() + 8, 0, step.top() + 34);
        gold.setColorAt(0, QColor("#fff6c2"));
        gold.setColorAt(1, QColor("#e0a917"));
        drawLettering(p, textPath(numbers[i], font, QPointF(step.center().x(), step.top() + 22)), gold,
                      QColor(40, 30, 10), 1.5);
    }
}

// One named picture: its canvas size, whether the canvas starts black rather than transparent, and
// the function that paints it.
struct Design {
    std::string_view name;
    QSize size;
    bool opaque;
    std::function<void(QPainter&, QSize)> paint;
};

// Built on the first call and kept for the rest of the run. designPicture searches it in order, so
// the first entry with a name wins. Two names share paintTrophy at different sizes, and the paint
// functions read the size they are given or ignore it.
const std::vector<Design>& designs() {
    static const std::vector<Design> kDesigns{
        {"bg-start", {280, 420}, true, paintStart},
        {"bg-qualification", {650, 500}, true, paintQualification},
        {"bg-finals", {650, 500}, true, paintFinals},
        {"bg-knockout", {650, 500}, true, paintKnockout},
        {"bg-victory", {650, 500}, true, paintVictory},
        {"logo", {200, 60}, false, paintLogo},
        {"start-button", {130, 40}, false, paintStartButton},
        {"emblem-team", {70, 80}, false, paintTeamEmblem},
        {"emblem-tournament", {120, 110}, false, paintTournamentEmblem},
        {"emblem-oval", {200, 120}, false, paintOvalEmblem},
        {"banner-finals", {200, 60}, false, paintFinalsBanner},
        {"trophy", {60, 90}, false, paintTrophy},
        {"medal-gold", {30, 40}, false, [](QPainter& p, QSize s) { paintMedal(p, s, true); }},
        {"medal-silver", {30, 40}, false, [](QPainter& p, QSize s) { paintMedal(p, s, false); }},
        {"arrow-left", {18, 18}, false, [](QPainter& p, QSize s) { paintArrowButton(p, s, false); }},
        {"arrow-right", {18, 18}, false, [](QPainter& p, QSize s) { paintArrowButton(p, s, true); }},
        {"ball-icon", {15, 15}, false, paintBallIcon},
        {"flag-placeholder", {147, 98}, false, paintFlagPlaceholder},
        {"title-qualification", {270, 112}, false, paintQualificationTitle},
        {"title-knockout", {270, 112}, false, paintKnockoutTitle},
        {"title-finals", {205, 113}, false, paintFinalsTitle},
        {"tables-corner-left", {270, 112}, false, paintTablesCornerLeft},
        {"tables-corner-right", {270, 150}, false, paintTablesCornerRight},
        {"lineup-logo",
         {200, 60},
         false,
         [](QPainter& p, QSize s) { paintLineupLogo(p, s, kQualificationLineup); }},
        {"lineup-logo-finals",
         {200, 60},
         false,
         [](QPainter& p, QSize s) { paintLineupLogo(p, s, kFinalsLineup); }},
        {"victory-emblem", {270, 150}, false, paintVictoryEmblem},
        {"victory-trophy", {72, 113}, false, paintTrophy},
        {"victory-frame", {230, 200}, false, paintVictoryFrame},
        {"victory-medal-silver", {75, 44}, false, [](QPainter& p, QSize s) { paintPlaceMedal(p, s, false); }},
        {"victory-medal-bronze", {75, 44}, false, [](QPainter& p, QSize s) { paintPlaceMedal(p, s, true); }},
        {"victory-podium", {280, 130}, false, paintPodium},
    };
    return kDesigns;
}

QImage paintImage(QSize size, bool opaque, const std::function<void(QPainter&, QSize)>& paint) {
    // Opaque canvases start black and the rest transparent. Antialiasing for shapes and text, and
    // smooth transforms for pixmaps, are switched on before the paint function runs.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::black : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    paint(painter, size);
    return image;
}

void paintArrow(QPainter& p, QSize) {
    // The arrow's tip is at (1, 1), the hotspot gameCursor gives the cursor. The shadow copy sits
    // 1.5 pixels down and right.
    const QPolygonF arrow{QPointF(1, 1),     QPointF(1, 19.5),   QPointF(5.6, 15.3), QPointF(8.6, 22.2),
                          QPointF(11.6, 21), QPointF(8.7, 14.2), QPointF(14.8, 14.2)};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPolygon(arrow.translated(1.5, 1.5));
    QLinearGradient fill(0, 0, 12, 22);
    fill.setColorAt(0, QColor("#ffffff"));
    fill.setColorAt(1, QColor("#d6e8d6"));
    p.setPen(QPen(QColor("#0b3d1a"), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(arrow);
}

void paintHand(QPainter& p, QSize) {
    QPainterPath hand;
    // The fingertip's top is at y 1 and it spans x 8 to 13, so buttonCursor's hotspot (10, 1) lies
    // on it. The parts overlap in a winding-fill path, and simplified() merges them so a single
    // outline stroke goes round the whole hand.
    hand.addRoundedRect(QRectF(8, 1, 5, 14), 2.5, 2.5);      // the pointing finger
    hand.addRoundedRect(QRectF(12.5, 8, 4.5, 8), 2.2, 2.2);  // folded fingers
    hand.addRoundedRect(QRectF(16.5, 9, 4.5, 8), 2.2, 2.2);
    hand.addRoundedRect(QRectF(6.5, 11, 14.5, 12), 4, 4);  // palm
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-2.5, -2, 5, 9), 2.5, 2.5);
    // The thumb is built centred on the origin, then turned 40° counter-clockwise on screen and
    // moved to (6.5, 15), beside the palm.
    hand.addPath(QTransform().translate(6.5, 15).rotate(-40).map(thumb));
    hand.setFillRule(Qt::WindingFill);
    hand = hand.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(hand.translated(1.5, 1.5));
    p.setPen(QPen(QColor("#0b3d1a"), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#ffffff"));
    p.drawPath(hand);
    p.setPen(QPen(QColor(11, 61, 26, 140), 0.8));
    p.drawLine(QPointF(12.7, 11), QPointF(12.7, 14.5));
    p.drawLine(QPointF(16.7, 11), QPointF(16.7, 15));
}

// The cursors are painted once. Pixmaps must not outlive the application
// object, so the cache is emptied by the application's own shutdown rather
// than at static destruction.
std::map<std::string, QPixmap, std::less<>>& cache() {
    // std::less<> lets find take a string_view without building a std::string. The map lives for
    // the whole program, but its pixmaps are released by the post routine that cached registers.
    static std::map<std::string, QPixmap, std::less<>> pictures;
    return pictures;
}

QPixmap cached(std::string_view key, QSize size, bool opaque,
               const std::function<void(QPainter&, QSize)>& paint) {
    auto& pictures = cache();
    // A hit returns the stored pixmap whatever size and paint function are passed, so each key
    // must always be used with the same picture.
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    // The post routine is registered on the first insertion, while the map is still empty, so it
    // is registered once and clears the map when the application object is destroyed.
    if (pictures.empty()) qAddPostRoutine([] { cache().clear(); });
    QPixmap pixmap = QPixmap::fromImage(paintImage(size, opaque, paint));
    pictures.emplace(std::string(key), pixmap);
    return pixmap;
}

}  // namespace

// Painted anew for each window that shows it (a few milliseconds at most),
// so that no picture stays in memory after its window is gone.
QPixmap designPicture(std::string_view name) {
    // A linear search by exact name; an unknown name gives a null pixmap.
    for (const Design& design : designs())
        if (design.name == name)
            return QPixmap::fromImage(paintImage(design.size, design.opaque, design.paint));
    return {};
}

QCursor gameCursor() {
    // A 32 by 32 transparent canvas, with the hotspot on the arrow's tip at (1, 1).
    return QCursor(cached("cursor:arrow", {32, 32}, false, paintArrow), 1, 1);
}

QCursor buttonCursor() {
    return QCursor(cached("cursor:hand", {32, 32}, false, paintHand), 10, 1);
}

}  // namespace balvorin::ui
