/*
 * Turns the text of one cell into a 32-bit integer, or into nothing when a character does not fit.
 * cellValue() skips spaces and looks for a hexadecimal prefix before it looks for a sign, so "-$5"
 * is refused: after a sign only decimal digits count. The digit readers must use up all the rest,
 * and refuse an empty one.
 */
#include "samples/cell_value.h"

namespace hopfield {
namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// At least one digit and nothing else, within the limit.
std::optional<std::uint64_t> decimalMagnitude(std::string_view digits, std::uint64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        // A character below '0' wraps to a huge unsigned number, so one comparison refuses both
        // sides.
        const auto digit = static_cast<unsigned>(c - '0');
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + digit;
        // Checked after each digit, so value is within 32 bits before the next multiplication and
        // cannot overflow 64, however long the text.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// At least one hexadecimal digit and nothing else, within 32 bits.
std::optional<std::uint32_t> hexBits(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

// The length of a hexadecimal prefix at the start of text, 0 when there is none.
std::size_t hexPrefixLength(std::string_view text)
{
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    return 0;
}

}  // namespace

std::optional<std::int32_t> cellValue(std::string_view text)
{
    std::size_t spaces = 0;
    while (spaces < text.size() && text[spaces] == ' ')
        ++spaces;
    text.remove_prefix(spaces);

    if (const std::size_t prefix = hexPrefixLength(text)) {
        const auto bits = hexBits(text.substr(prefix));
        if (!bits)
            return std::nullopt;
        return static_cast<std::int32_t>(*bits);  // two's complement
    }

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    const auto value = decimalMagnitude(text, negative ? 2147483648u : 2147483647u);
    if (!value)
        return std::nullopt;
    // For -2147483648 the subtraction wraps in 64 bits, and the low 32 bits, 0x80000000, are that
    // number.
    return static_cast<std::int32_t>(negative ? 0 - *value : *value);
}

}  // namespace hopfield
