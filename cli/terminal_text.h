#pragma once

#include <string>
#include <string_view>

namespace hopfield::cli {

// Text from outside (a file name, a cell text) made safe to print on a
// terminal: control characters (C0, DEL and C1) and bytes that are not UTF-8
// are shown as \xNN, so that no byte of theirs can drive the terminal.
std::string escapedForTerminal(std::string_view text);

}  // namespace hopfield::cli
