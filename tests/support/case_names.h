#pragma once

#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace hopfield::testing_support {

// Names each case of a table of cases after its `name` in the test listing.
inline constexpr auto kCaseName = [](const auto& test) { return std::string(test.param.name); };

// A case of a table of cases, with a `name` to list it by.
template<typename Case>
concept NamedCase = std::convertible_to<decltype(Case::name), std::string_view>;

// Prints a case of a table by its `name` where GoogleTest shows a parameter.
// GoogleTest finds it by argument-dependent lookup, so a table in an unnamed
// namespace brings it in with `using testing_support::PrintTo;`.
void PrintTo(const NamedCase auto& value, std::ostream* out) { *out << value.name; }

}  // namespace hopfield::testing_support
