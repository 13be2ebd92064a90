/*
 * Builds the string and number tokens that the commands put into their JSON output and text
 * headers; both functions keep no state between calls.
 */
#include "cli/json_text.h"

#include <charconv>

namespace hopfield::cli {

std::string jsonString(std::string_view text)
{
    std::string literal = "\"";
    for (const char character : text) {
        switch (character) {
        case '"': literal += "\\\""; break;
        case '\\': literal += "\\\\"; break;
        case '\b': literal += "\\b"; break;
        case '\f': literal += "\\f"; break;
        case '\n': literal += "\\n"; break;
        case '\r': literal += "\\r"; break;
        case '\t': literal += "\\t"; break;
        default:
            if (static_cast<unsigned char>(character) < 0x20) {
                constexpr std::string_view kHex = "0123456789abcdef";
                const auto code = static_cast<unsigned char>(character);
                literal += "\\u00";
                literal += kHex[code >> 4];
                literal += kHex[code & 0xF];
            } else {
                literal += character;
            }
        }
    }
    literal += '"';
    return literal;
}

std::string jsonNumber(double value)
{
    char text[32];
    // to_chars writes no terminating zero, so the string is cut at result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace hopfield::cli
