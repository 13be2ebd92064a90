/*
 * Checks the conversion of a text to a 32-bit cell value, in decimal or hexadecimal, with an empty
 * optional for text that is refused. Three tables of texts and expected values feed one
 * parameterized test.
 */
#include "samples/cell_value.h"

#include <gtest/gtest.h>

#include <optional>

namespace hopfield {
namespace {

struct Conversion {
    const char* text;
    std::optional<std::int32_t> value;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Conversion. Without it the parameter would be printed as raw bytes, pointer included.
void PrintTo(const Conversion& conversion, std::ostream* out)
{
    *out << testing::PrintToString(std::string(conversion.text));
}

class CellValue : public testing::TestWithParam<Conversion> {};

TEST_P(CellValue, Converts)
{
    EXPECT_EQ(cellValue(GetParam().text), GetParam().value) << "text '" << GetParam().text << "'";
}

// The value is limited, not the number of digits: leading zeros may make the text longer than any
// 32-bit number. The minimum is written as -2147483647 - 1 because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Decimal, CellValue,
    testing::Values(Conversion{"1", 1}, Conversion{"-1", -1}, Conversion{"+1", 1}, Conversion{"0", 0},
                    Conversion{"007", 7}, Conversion{"-0", 0}, Conversion{"  5", 5},
                    Conversion{"2147483647", 2147483647}, Conversion{"-2147483648", -2147483647 - 1},
                    Conversion{"00000000002147483647", 2147483647}, Conversion{"2147483648", std::nullopt},
                    Conversion{"-2147483649", std::nullopt}, Conversion{"99999999999999999999999", std::nullopt}));

// Up to 32 significant bits are taken as a bit pattern, so $80000000 is the minimum, while the
// same number in decimal, 2147483648, is refused.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, CellValue,
                         testing::Values(Conversion{"$1", 1}, Conversion{"x1", 1}, Conversion{"X1", 1},
                                         Conversion{"0x1", 1}, Conversion{"0X1", 1}, Conversion{"$fF", 255},
                                         Conversion{"$FFFFFFFF", -1}, Conversion{"$80000000", -2147483647 - 1},
                                         Conversion{"$000000000007", 7}, Conversion{" 0x10", 16},
                                         Conversion{"$100000000", std::nullopt}, Conversion{"$G", std::nullopt}));

// Spaces may lead but not follow, a tab may not lead, and a sign cannot stand before a hexadecimal
// prefix. The last literal is split because a \\x escape takes in every hexadecimal digit after
// it, the 1 included.
INSTANTIATE_TEST_SUITE_P(
    Failing, CellValue,
    testing::Values(Conversion{"", std::nullopt}, Conversion{" ", std::nullopt}, Conversion{"-", std::nullopt},
                    Conversion{"+", std::nullopt}, Conversion{"$", std::nullopt}, Conversion{"0x", std::nullopt},
                    Conversion{"x", std::nullopt}, Conversion{"-$1", std::nullopt}, Conversion{"+0x1", std::nullopt},
                    Conversion{"1 ", std::nullopt}, Conversion{"1a", std::nullopt}, Conversion{"\t1", std::nullopt},
                    Conversion{"--1", std::nullopt}, Conversion{"00x1", std::nullopt}, Conversion{"1.0", std::nullopt},
                    Conversion{"\xEF\xBB\xBF"
                               "1",
                               std::nullopt}));

}  // namespace
}  // namespace hopfield
