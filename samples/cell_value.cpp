#include "samples/cell_value.h"

namespace hopfield {
namespace {

int digitValue(char c, int base)
{
    int value = 99;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// The digits as a magnitude, or nothing when there are none, one is not a
// digit, or the magnitude passes the limit.
std::optional<std::uint64_t> magnitude(std::string_view digits, int base, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = digitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

std::string_view withoutPrefix(std::string_view text, std::string_view prefix)
{
    return text.substr(prefix.size());
}

}  // namespace

std::optional<std::int32_t> cellValue(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            const auto bits = magnitude(withoutPrefix(text, prefix), 16, 0xFFFFFFFFu);
            if (!bits)
                return std::nullopt;
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
        }
    }

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    const auto value = magnitude(text, 10, limit);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? 0 - *value : *value);
}

}  // namespace hopfield
