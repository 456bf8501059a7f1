// Balvorin: runs the game in the current directory, which holds data/ and images/.
#include <QApplication>

#include "ui/frontend.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    balvorin::ui::FrontEnd frontEnd(".");
    frontEnd.start();
    return app.exec();
}
