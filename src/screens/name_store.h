// The name store `jmena`, never shown: the names of the players on the
// pitch, the penalty markers of the event slots and a scratch list of one
// group's team names.
#pragma once

#include "app/screen.h"

namespace balvorin {

class NameStore : public Screen {
public:
    static constexpr std::string_view kName = "jmena";
    explicit NameStore(Game& game);

    Family<TextField> Text;  // Text1 … Text11 the user's eleven, Text12 … Text22 the opponent's
    Family<TextField> pen;   // pen1 … pen22: penalty marker of event slot k
    Family<TextField> t;     // t1 … t7
};

}  // namespace balvorin
