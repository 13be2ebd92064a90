#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace hopfield {

// A value's name in a table of values and their names, or an empty name.
template<typename Value, std::size_t Count>
constexpr std::string_view nameIn(const std::array<std::pair<Value, std::string_view>, Count>& names, Value value)
{
    for (const auto& [named, name] : names)
        if (named == value)
            return name;
    return {};
}

// The value a table names so, or none.
template<typename Value, std::size_t Count>
constexpr std::optional<Value> valueIn(const std::array<std::pair<Value, std::string_view>, Count>& names,
                                       std::string_view name)
{
    for (const auto& [value, named] : names)
        if (named == name)
            return value;
    return std::nullopt;
}

}  // namespace hopfield
