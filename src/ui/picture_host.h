// Picture checks shared by the window and the test driver: a file is a
// picture when Qt can read one from its content, whatever its extension.
#pragma once

#include <string>

namespace balvorin::ui {

bool pictureReadable(const std::string& fullPath);

}  // namespace balvorin::ui
