#pragma once

#include <string>

namespace hopfield::testing_support {

// Names each case of a table of cases after its `name` in the test listing.
inline constexpr auto kCaseName = [](const auto& test) { return std::string(test.param.name); };

}  // namespace hopfield::testing_support
