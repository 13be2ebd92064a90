#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hopfield {

// A cell text as a 32-bit integer: leading spaces, then a signed decimal
// number or a hexadecimal one after "$", "x", "X", "0x" or "0X", taken as two's
// complement. Nothing may follow the digits.
std::optional<std::int32_t> cellValue(std::string_view text);

}  // namespace hopfield
