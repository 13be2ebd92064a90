#pragma once

#include <string>
#include <string_view>

namespace hopfield {

// Text from outside (a file name, a cell text) made safe to show, on a
// terminal or in a window: control characters (C0, DEL and C1) and bytes that
// are not UTF-8 are shown as \xNN, so that no byte of theirs can drive a
// terminal and none is shown as some other character.
std::string escapedText(std::string_view text);

}  // namespace hopfield
