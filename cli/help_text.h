#pragma once

#include <string_view>

namespace hopfield::cli {

std::string_view helpText();
// The one line that --version prints, without its line end.
std::string_view versionLine();
// The one line on standard error after a usage error, without its line end.
std::string_view usageHint();

}  // namespace hopfield::cli
