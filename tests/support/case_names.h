#pragma once

#include <ostream>
#include <string>

namespace hopfield::testing_support {

// Names each case of a table of cases after its `name` in the test listing.
inline constexpr auto kCaseName = [](const auto& test) { return std::string(test.param.name); };

// Prints a case of a table by its `name` where GoogleTest shows a parameter.
// GoogleTest finds it by argument-dependent lookup, so a table in an unnamed
// namespace brings it in with `using testing_support::PrintTo;`.
template<typename Case>
requires requires(const Case& value, std::ostream& out) { out << value.name; }
void PrintTo(const Case& value, std::ostream* out) { *out << value.name; }

}  // namespace hopfield::testing_support
