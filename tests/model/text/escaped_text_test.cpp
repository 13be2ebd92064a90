/*
 * Checks that readable UTF-8 passes through unchanged, while control characters and bytes that
 * form no valid UTF-8 come out as \x and two hex digits.
 */
#include "model/text/escaped_text.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

TEST(EscapedText, KeepsUtf8AndEscapesControlsAndEveryOtherByte)
{
    EXPECT_EQ(escapedText("ss.txt: Шаг - 1"), "ss.txt: Шаг - 1");
    EXPECT_EQ(escapedText("\x1b[2J\t\x7f"), "\\x1b[2J\\x09\\x7f");
    EXPECT_EQ(escapedText("\xC2\x9B"), "\\xc2\\x9b") << "a C1 control, well formed";
    // The z is no hex digit, so it ends the escape before it and passes as itself.
    EXPECT_EQ(escapedText("\xFF\xE9z"), "\\xff\\xe9z") << "single-byte Cyrillic";
    EXPECT_EQ(escapedText("\xC0\xAF"), "\\xc0\\xaf") << "an overlong form";
    EXPECT_EQ(escapedText("\xED\xA0\x80"), "\\xed\\xa0\\x80") << "a surrogate";
    EXPECT_EQ(escapedText("\xD0"), "\\xd0") << "a sequence cut short";
}

}  // namespace
}  // namespace hopfield
