// One borderless window that draws one screen from its fields.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "app/screen.h"

class QPainter;

namespace balvorin::ui {

class FrontEnd;

class ScreenWindow : public QWidget {
public:
    ScreenWindow(FrontEnd& frontEnd, Screen& screen);

    // The topmost button under a point of the window, if any.
    Field* buttonAt(QPoint point) const;
    // The mouse cursor the window shows at a point.
    QCursor cursorAt(QPoint point) const;
    // Shows the cursor for where the pointer stands now.
    void updateCursor();
    // Where a field stands, in pixels of the window.
    static QRect area(const Field& field);
    // The font a caption is drawn in.
    static QFont font(const LabelDesign& design);

    // Repaints what changed in the fields since the last look: the places
    // a changed field left and took, not the whole window.
    void refresh();
    // The part of the window the last refresh repainted (for tests).
    const QRegion& lastRefresh() const { return lastRefresh_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // What the window last drew of one field.
    struct Look {
        bool visible = false;
        QRect box;  // the pixels the field paints, empty when it paints none
        std::string text;
        Rgb colour;
        bool enabled = true;
        bool operator==(const Look&) const = default;
    };
    static bool showsHand(const Field& field);
    Look lookOf(const Field& field) const;
    const QPixmap& pixmap(const std::string& path) const;
    void paintField(QPainter& p, const Field& field);
    void paintFrame(QPainter& p, const Frame& frame, QRect box) const;

    FrontEnd& frontEnd_;
    Screen& screen_;
    std::vector<Look> looks_;  // one per field, in the screen's order
    mutable std::map<std::string, QPixmap> pictures_;
    QRegion lastRefresh_;
};

}  // namespace balvorin::ui
