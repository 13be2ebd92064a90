/*
 * Walks the text one UTF-8 sequence at a time, copying what can be shown and writing the bytes of
 * anything else as hex escapes. sequenceLength decides whether a sequence is well formed and how
 * long it is, and isControl judges the code point it decoded.
 */
#include "model/text/escaped_text.h"

namespace hopfield {
namespace {

struct LeadByte {
    unsigned char mask;
    unsigned char value;
    std::size_t length;
    char32_t least;  // shorter forms of a code point are not UTF-8
};

// A row matches when the masked lead byte equals its value, and the bits outside the mask start
// the code point: 0xD0 0x9F takes the second row and gives 0x10 << 6 | 0x1F = 0x41F.
constexpr LeadByte kLeadBytes[] = {
    {0x80, 0x00, 1, 0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

// The length of the well-formed UTF-8 sequence at the start of text, or 0.
std::size_t sequenceLength(std::string_view text, char32_t& codePoint)
{
    const auto first = static_cast<unsigned char>(text[0]);
    for (const LeadByte& lead : kLeadBytes) {
        if ((first & lead.mask) != lead.value)
            continue;
        if (text.size() < lead.length)
            return 0;
        codePoint = first & static_cast<unsigned char>(~lead.mask);
        for (std::size_t i = 1; i < lead.length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if ((next & 0xC0) != 0x80)
                return 0;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        // For example, 0xC0 0x80 decodes to 0, below the 0x80 that a two-byte form needs, so it is
        // refused.
        return codePoint < lead.least || codePoint > 0x10FFFF || surrogate ? 0 : lead.length;
    }
    return 0;
}

bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

void appendEscaped(std::string& out, std::string_view bytes)
{
    constexpr char kHex[] = "0123456789abcdef";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
}

}  // namespace

std::string escapedText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        std::size_t length = sequenceLength(text, codePoint);
        if (length == 0) {
            // Only one byte is consumed after a failure, so an intact character right behind a
            // broken sequence is still copied.
            appendEscaped(out, text.substr(0, 1));
            length = 1;
        } else if (isControl(codePoint)) {
            appendEscaped(out, text.substr(0, length));
        } else {
            out += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace hopfield
