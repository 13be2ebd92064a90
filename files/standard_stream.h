#pragma once

#include <string_view>

namespace hopfield {

// The file name by which a user means standard input, or standard output
// where a file is written.
inline constexpr std::string_view kStandardStreamName = "-";

}  // namespace hopfield
