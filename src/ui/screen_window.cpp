#include "ui/screen_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "app/game.h"
#include "ui/art.h"
#include "ui/frontend.h"
#include "ui/picture_host.h"

namespace balvorin::ui {
namespace {

QColor qcolour(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

int pixelsOf(int twips) {
    return twips / kTwipsPerPixel;
}

// Tahoma where Wine's copy is installed, a bold sans otherwise. Only the
// regular face is loaded: Qt emboldens it crisply at 8 points, where Wine's
// own bold face draws as thin as the regular one.
QString captionFamily() {
    static const QString family = [] {
        const char* path = "/usr/share/wine/fonts/tahoma.ttf";
        if (QFile::exists(path)) {
            int id = QFontDatabase::addApplicationFont(path);
            if (id >= 0) {
                QStringList families = QFontDatabase::applicationFontFamilies(id);
                if (!families.isEmpty()) return families.first();
            }
        }
        return QStringLiteral("DejaVu Sans");
    }();
    return family;
}

QFont captionFont(const LabelDesign& d) {
    QFont font(captionFamily());
    // Points at the screens' design resolution of 96 pixels an inch.
    font.setPixelSize(static_cast<int>(d.points * 96.0 / 72.0 + 0.5));
    font.setBold(d.bold);
    return font;
}

// Pictures by path: design pictures are painted (and kept) by the art,
// files as the picture check decoded them when the field loaded them. A
// window keeps the pictures its fields show, and only while they show them.
QPixmap loadPixmap(const Game& game, const std::string& path) {
    if (path.empty()) return {};
    if (path.starts_with("design:")) return designPicture(std::string_view(path).substr(7));
    return QPixmap::fromImage(decodedPicture(game.path(path)));
}

// Where a line is drawn. A level or upright line keeps to whole pixels, as
// the window system draws one: along its length it covers every pixel it
// passes through, so an end on a pixel's edge stops there and an end inside
// a pixel takes that pixel in, whichever end it is drawn from; across, its
// width covers whole rows (or columns) around the pixel it stands on, so an
// antialiased pen never smears it into half-tone rows. Slanted lines are
// drawn where they are.
QLineF linePlace(const LineDesign& d) {
    const auto at = [](int twips) { return twips / double(kTwipsPerPixel); };
    const double across = d.thickness % 2 ? 0.5 : 0.0;  // an odd width centres on a pixel
    // The pixel edges the run from `a` to `b` starts and stops on, lower end first.
    const auto run = [&](int a, int b) {
        return std::pair{std::floor(at(std::min(a, b))), std::ceil(at(std::max(a, b)))};
    };
    if (d.y1 == d.y2) {
        const double y = std::floor(at(d.y1)) + across;
        const auto [from, to] = run(d.x1, d.x2);
        return {from, y, to, y};
    }
    if (d.x1 == d.x2) {
        const double x = std::floor(at(d.x1)) + across;
        const auto [from, to] = run(d.y1, d.y2);
        return {x, from, x, to};
    }
    return {at(d.x1), at(d.y1), at(d.x2), at(d.y2)};
}

}  // namespace

// A frame is a group box on the screen's stage colour: a rounded border in
// the frame's colour, broken in its top edge by the caption, so the fields
// drawn inside it after it stand out from the background picture.
void ScreenWindow::paintFrame(QPainter& p, const Frame& frame, QRect box) const {
    const FrameDesign& d = frame.design();
    const QFont font = captionFont(LabelDesign{});
    const QString caption = QString::fromStdString(frame.caption());
    const QFontMetrics metrics(font);
    // The border runs through the middle of the caption's line.
    const int captionHeight = caption.isEmpty() ? 0 : metrics.height();
    const QRectF border = QRectF(box).adjusted(0.5, captionHeight / 2 + 0.5, -0.5, -0.5);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(qcolour(screen_.design().stage));
    p.drawRoundedRect(border, 7, 7);
    QRect gap;
    if (!caption.isEmpty()) {
        gap = QRect(box.left() + 10, box.top(), metrics.horizontalAdvance(caption) + 8, captionHeight);
        p.setClipRegion(QRegion(box.adjusted(-1, -1, 1, 1)) - QRegion(gap));
    }
    p.setPen(QPen(qcolour(d.colour), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(border, 7, 7);
    p.setClipping(false);
    if (!caption.isEmpty()) {
        // The caption reads on the frame's own colour, as a tab on its edge.
        p.setPen(Qt::NoPen);
        p.setBrush(qcolour(screen_.design().stage));
        p.drawRoundedRect(QRectF(gap), 4, 4);
        p.setPen(qcolour(d.colour));
        p.setFont(font);
        p.drawText(gap, Qt::AlignCenter, caption);
    }
    p.restore();
}

ScreenWindow::ScreenWindow(FrontEnd& frontEnd, Screen& screen) : frontEnd_(frontEnd), screen_(screen) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString::fromStdString(screen.design().title));
    setFixedSize(screen.design().width, screen.design().height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (screen.design().gameCursor) setCursor(gameCursor());
    looks_.reserve(screen_.fields().size());
    for (const Field* f : screen_.fields()) looks_.push_back(lookOf(*f));
}

QRect ScreenWindow::area(const Field& field) {
    const Rect& r = field.at();
    return QRect(pixelsOf(r.left), pixelsOf(r.top), pixelsOf(r.width), pixelsOf(r.height));
}

QFont ScreenWindow::font(const LabelDesign& design) {
    return captionFont(design);
}

Field* ScreenWindow::buttonAt(QPoint point) const {
    const auto& fields = screen_.fields();
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        Field* f = *it;
        if (f->isButton() && f->visible() && f->enabled() && area(*f).contains(point)) return f;
    }
    return nullptr;
}

// The fields that show the button cursor while they are visible and
// enabled: the buttons, and a caption whose design asks for it.
bool ScreenWindow::showsHand(const Field& f) {
    return f.isButton() || (f.kind() == FieldKind::Label && static_cast<const Label&>(f).design().hand);
}

// The button cursor over those fields; the game's own arrow everywhere
// else. A screen without cursors of its own keeps the system's.
QCursor ScreenWindow::cursorAt(QPoint point) const {
    if (!screen_.design().gameCursor) return {};
    const auto& fields = screen_.fields();
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        const Field& f = **it;
        if (showsHand(f) && f.visible() && f.enabled() && area(f).contains(point)) return buttonCursor();
    }
    return gameCursor();
}

// The cursor for wherever the pointer stands now. The window system shows
// a window's new cursor at once, so a button that appears, or comes on or
// off, under a pointer at rest gets its cursor without waiting for a move.
void ScreenWindow::updateCursor() {
    if (screen_.design().gameCursor) setCursor(cursorAt(mapFromGlobal(QCursor::pos())));
}

const QPixmap& ScreenWindow::pixmap(const std::string& path) const {
    auto it = pictures_.find(path);
    if (it == pictures_.end()) it = pictures_.emplace(path, loadPixmap(screen_.game(), path)).first;
    return it->second;
}

ScreenWindow::Look ScreenWindow::lookOf(const Field& field) const {
    Look look;
    look.visible = field.visible();
    if (!look.visible) return look;
    look.enabled = field.enabled();
    switch (field.kind()) {
        case FieldKind::Label: {
            const auto& label = static_cast<const Label&>(field);
            look.box = area(field);
            look.text = label.caption();
            look.colour = label.colour();
            break;
        }
        case FieldKind::Picture: {
            look.text = static_cast<const Picture&>(field).picture();
            if (!look.text.empty()) look.box = QRect(area(field).topLeft(), pixmap(look.text).size());
            break;
        }
        case FieldKind::Shape:
            look.box = area(field);
            break;
        case FieldKind::Frame: {
            const auto& frame = static_cast<const Frame&>(field);
            look.box = area(field);
            look.text = frame.caption();
            look.colour = frame.design().colour;
            break;
        }
        case FieldKind::Line: {
            const auto& d = static_cast<const Line&>(field).design();
            const int reach = d.thickness / 2 + 1;
            look.box = QRect(QPoint(pixelsOf(d.x1), pixelsOf(d.y1)), QPoint(pixelsOf(d.x2), pixelsOf(d.y2)))
                           .normalized()
                           .adjusted(-reach, -reach, reach, reach);
            break;
        }
        default:  // text fields and timers are never drawn
            look.visible = false;
            break;
    }
    // Antialiased edges reach half a pixel beyond a field's place.
    if (!look.box.isEmpty()) look.box.adjust(-1, -1, 1, 1);
    return look;
}

void ScreenWindow::refresh() {
    lastRefresh_ = QRegion();
    const auto& fields = screen_.fields();
    bool picturesChanged = false, handsChanged = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Look now = lookOf(*fields[i]);
        if (i < looks_.size() && now == looks_[i]) continue;
        handsChanged |= showsHand(*fields[i]);
        if (i < looks_.size()) {
            lastRefresh_ += looks_[i].box;
            picturesChanged |= fields[i]->kind() == FieldKind::Picture;
        }
        lastRefresh_ += now.box;
        if (i < looks_.size())
            looks_[i] = std::move(now);
        else
            looks_.push_back(std::move(now));
    }
    // Let go of the pictures no field shows any more.
    if (picturesChanged) {
        for (auto it = pictures_.begin(); it != pictures_.end();) {
            bool used = it->first == screen_.design().background;
            for (std::size_t i = 0; i < fields.size() && !used; ++i)
                used = fields[i]->kind() == FieldKind::Picture && looks_[i].text == it->first;
            it = used ? std::next(it) : pictures_.erase(it);
        }
    }
    if (!lastRefresh_.isEmpty()) update(lastRefresh_);
    if (handsChanged) updateCursor();
}

// The background, then every field in the order the screen declares them,
// so a later field lies above an earlier one whatever its kind. Only the
// fields that reach into the part to repaint are drawn.
void ScreenWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRegion& region = event->region();
    const QPixmap& bg = pixmap(screen_.design().background);
    for (const QRect& part : region) {
        // A window a pixel taller than its picture (the victory screen)
        // shows black there, never what the window system left behind.
        const QRect covered = bg.isNull() ? QRect() : part & bg.rect();
        if (covered != part) p.fillRect(part, Qt::black);
        if (!covered.isEmpty()) p.drawPixmap(covered, bg, covered);
    }
    for (std::size_t i = 0; i < screen_.fields().size(); ++i) {
        const Field& f = *screen_.fields()[i];
        if (!f.visible()) continue;
        // The place the last refresh saw, or the field's own for one that
        // changed since: a repaint for the window system may come between.
        const QRect box = i < looks_.size() ? looks_[i].box : QRect();
        if (region.intersects(box) || region.intersects(area(f))) paintField(p, f);
    }
}

void ScreenWindow::paintField(QPainter& p, const Field& field) {
    QRect box = area(field);
    switch (field.kind()) {
        case FieldKind::Shape: {
            const auto& d = static_cast<const Shape&>(field).design();
            p.setPen(d.border ? QPen(qcolour(*d.border), 1) : Qt::NoPen);
            p.setBrush(d.fill ? QBrush(qcolour(*d.fill)) : Qt::NoBrush);
            QRectF r = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
            if (d.shape == ShapeKind::Circle)
                p.drawEllipse(r);
            else if (d.shape == ShapeKind::Rounded)
                p.drawRoundedRect(r, 8, 8);
            else
                p.drawRect(r);
            break;
        }
        case FieldKind::Picture: {
            const std::string& path = static_cast<const Picture&>(field).picture();
            if (!path.empty()) p.drawPixmap(box.topLeft(), pixmap(path));
            break;
        }
        case FieldKind::Frame:
            paintFrame(p, static_cast<const Frame&>(field), box);
            break;
        case FieldKind::Line: {
            const auto& d = static_cast<const Line&>(field).design();
            p.setPen(QPen(qcolour(d.colour), d.thickness, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(linePlace(d));
            break;
        }
        case FieldKind::Label: {
            const auto& label = static_cast<const Label&>(field);
            const LabelDesign& d = label.design();
            int flags = Qt::TextWordWrap;
            flags |= d.align == Align::Center  ? Qt::AlignHCenter
                     : d.align == Align::Right ? Qt::AlignRight
                                               : Qt::AlignLeft;
            if (d.backdrop) {
                p.setPen(QPen(QColor(255, 255, 255, 160), 1));
                p.setBrush(qcolour(screen_.design().stage));
                p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
            }
            flags |= d.backdrop || d.middle ? Qt::AlignVCenter : Qt::AlignTop;
            p.setFont(captionFont(d));
            p.setPen(label.enabled() ? qcolour(label.colour()) : QColor(128, 128, 128));
            // Plain text, whatever a caption holds.
            p.drawText(box, flags, QString::fromStdString(label.caption()));
            break;
        }
        default:
            break;
    }
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (Field* f = buttonAt(event->position().toPoint())) frontEnd_.click(*f);
}

void ScreenWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateCursor();
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!screen_.design().gameCursor) return;
    setCursor(cursorAt(event->position().toPoint()));
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    frontEnd_.closeRequested(screen_);
}

}  // namespace balvorin::ui
