// Goal captions read as counts. A result is decided by the numbers, never by
// the text order of the captions: "10" beats "9".
#pragma once

#include <string_view>

namespace balvorin {
class Label;
}

namespace balvorin::goals {

// The goals of a caption as a whole number; a suffix such as " p." or "p." (a shoot-out mark) is ignored.
// A caption with no leading whole number is a failure (GameFailure naming the text).
// Blanks around the caption are ignored; any other text after the digits ("3a") is a failure too.
int count(std::string_view caption);

// The goals a caption label holds, read as count() reads them; a failure
// names the field.
int count(const Label& goals);

// <0 when home scored fewer, 0 when level, >0 when more: "10" beats "9".
int compare(std::string_view home, std::string_view away);

}  // namespace balvorin::goals
