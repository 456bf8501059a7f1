#include "ui/screen_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <map>

#include "app/game.h"
#include "ui/art.h"
#include "ui/frontend.h"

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

// Pictures by path: design pictures are painted, files read by content.
const QPixmap& pixmapFor(const Game& game, const std::string& path) {
    static std::map<std::string, QPixmap> cache;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    QPixmap pixmap;
    if (path.starts_with("design:")) {
        pixmap = designPicture(std::string_view(path).substr(7));
    } else {
        QImageReader reader(QString::fromStdString(game.path(path)));
        reader.setDecideFormatFromContent(true);
        pixmap = QPixmap::fromImage(reader.read());
    }
    return cache.emplace(path, pixmap).first->second;
}

}  // namespace

ScreenWindow::ScreenWindow(FrontEnd& frontEnd, Screen& screen) : frontEnd_(frontEnd), screen_(screen) {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString::fromStdString(screen.design().title));
    setFixedSize(screen.design().width, screen.design().height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (screen.design().gameCursor) setCursor(gameCursor());
}

QRect ScreenWindow::area(const Field& field) {
    const Rect& r = field.at();
    return QRect(pixelsOf(r.left), pixelsOf(r.top), pixelsOf(r.width), pixelsOf(r.height));
}

Field* ScreenWindow::buttonAt(QPoint point) const {
    const auto& fields = screen_.fields();
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        Field* f = *it;
        if (f->isButton() && f->visible() && f->enabled() && area(*f).contains(point)) return f;
    }
    return nullptr;
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Game& game = screen_.game();
    const std::string& background = screen_.design().background;
    const QPixmap& bg = pixmapFor(game, background);
    if (bg.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawPixmap(0, 0, bg);

    // Shapes at the bottom, then pictures, lines and captions on top.
    for (FieldKind layer : {FieldKind::Shape, FieldKind::Picture, FieldKind::Line, FieldKind::Label}) {
        for (const Field* f : screen_.fields()) {
            if (f->kind() != layer || !f->visible()) continue;
            QRect box = area(*f);
            switch (layer) {
                case FieldKind::Shape: {
                    const auto& d = static_cast<const Shape*>(f)->design();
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
                    const std::string& path = static_cast<const Picture*>(f)->picture();
                    if (!path.empty()) p.drawPixmap(box.topLeft(), pixmapFor(game, path));
                    break;
                }
                case FieldKind::Line: {
                    const auto& d = static_cast<const Line*>(f)->design();
                    p.setPen(QPen(qcolour(d.colour), d.thickness, Qt::SolidLine, Qt::FlatCap));
                    p.drawLine(QPointF(d.x1 / double(kTwipsPerPixel), d.y1 / double(kTwipsPerPixel)),
                               QPointF(d.x2 / double(kTwipsPerPixel), d.y2 / double(kTwipsPerPixel)));
                    break;
                }
                case FieldKind::Label: {
                    const auto* label = static_cast<const Label*>(f);
                    const LabelDesign& d = label->design();
                    int flags = Qt::TextWordWrap;
                    flags |= d.align == Align::Center  ? Qt::AlignHCenter
                             : d.align == Align::Right ? Qt::AlignRight
                                                       : Qt::AlignLeft;
                    if (d.backdrop) {
                        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
                        p.setBrush(qcolour(screen_.design().stage));
                        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
                        flags |= Qt::AlignVCenter;
                    } else {
                        flags |= Qt::AlignTop;
                    }
                    p.setFont(captionFont(d));
                    p.setPen(label->enabled() ? qcolour(label->colour()) : QColor(128, 128, 128));
                    // Plain text, whatever a caption holds.
                    p.drawText(box, flags, QString::fromStdString(label->caption()));
                    break;
                }
                default:
                    break;
            }
        }
    }
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (Field* f = buttonAt(event->position().toPoint())) frontEnd_.click(*f);
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!screen_.design().gameCursor) return;
    setCursor(buttonAt(event->position().toPoint()) ? buttonCursor() : gameCursor());
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    frontEnd_.closeRequested(screen_);
}

}  // namespace balvorin::ui
