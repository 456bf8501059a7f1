// A group by its letter and the number of its teams, as the group screens
// and the standings of both competitions walk them.
#pragma once

namespace balvorin {

struct GroupSize {
    char letter;  // 'a' … 'h'
    int size;     // slots or positions 1 … size
};

}  // namespace balvorin
