// Balvorin: runs the game in the current directory, which holds data/ and images/.
#include <QApplication>
#include <exception>
#include <iostream>
#include <string>

#include "app/failure.h"
#include "ui/frontend.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Handler chains end the game themselves on any exception; this catches
    // what could fail before the first chain runs.
    try {
        balvorin::ui::FrontEnd frontEnd(".");
        frontEnd.start();
        if (frontEnd.over()) return frontEnd.exitCode();
        return app.exec();
    } catch (const std::exception& fault) {
        const std::string cause = balvorin::internalFault(fault);
        std::cerr << "Balvorin: " << cause << "\n";
        balvorin::ui::showFailure(cause);
    } catch (...) {
        const std::string cause = balvorin::internalFault();
        std::cerr << "Balvorin: " << cause << "\n";
        balvorin::ui::showFailure(cause);
    }
    return 3;
}
