// balvorin-drive [SCRIPT]: runs a test script (or standard input) against
// the game's core on virtual time.
#include <fstream>
#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) {
    balvorin::drive::Driver driver(std::cout, std::cerr);
    if (argc > 1) {
        std::ifstream script(argv[1]);
        if (!script) {
            std::cerr << "cannot read " << argv[1] << "\n";
            return 2;
        }
        return driver.run(script);
    }
    return driver.run(std::cin);
}
