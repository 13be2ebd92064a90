#pragma once

#include <string>
#include <string_view>

namespace hopfield {

// The text that reports an error's message, in the window's error box and on
// the command line: a full stop is added when the last character sorts after ".".
std::string reportText(std::string_view message);

}  // namespace hopfield
