// One borderless window that draws one screen from its fields.
#pragma once

#include <QWidget>

#include "app/screen.h"

namespace balvorin::ui {

class FrontEnd;

class ScreenWindow : public QWidget {
public:
    ScreenWindow(FrontEnd& frontEnd, Screen& screen);

    // The topmost button under a point of the window, if any.
    Field* buttonAt(QPoint point) const;
    // Where a field stands, in pixels of the window.
    static QRect area(const Field& field);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FrontEnd& frontEnd_;
    Screen& screen_;
};

}  // namespace balvorin::ui
