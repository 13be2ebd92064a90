/*
 * Checks how one text line is cut into a row of eight texts and how such a row is joined into a
 * line again. The reading cases are tables of Cut values, grouped by rule, that all run through
 * one parameterised test; a plain test covers the overload that writes through pointers. The
 * writer is compared with fixed lines, then its output is fed back to the reader.
 */
#include "samples/row_line.h"

#include <gtest/gtest.h>

namespace hopfield {
namespace {

struct Cut {
    const char* line;
    RowTexts texts;
};

// Names each case by its line, so that test names stay the same from run to run.
void PrintTo(const Cut& cut, std::ostream* out) { *out << testing::PrintToString(std::string(cut.line)); }

class ReadRowLine : public testing::TestWithParam<Cut> {};

TEST_P(ReadRowLine, CutsItemsIntoColumns)
{
    EXPECT_EQ(readRowLine(GetParam().line), GetParam().texts) << "line '" << GetParam().line << "'";
}

// Commas, spaces and tabs all part items, and blanks around a comma add none. Items past the
// eighth are dropped, and columns the line does not reach come out as empty texts.
INSTANTIATE_TEST_SUITE_P(
    Separators, ReadRowLine,
    testing::Values(Cut{"-1,1,1,1,1,1,1,-1", {"-1", "1", "1", "1", "1", "1", "1", "-1"}},
                    Cut{"-1 1 1 1 1 1 1 -1", {"-1", "1", "1", "1", "1", "1", "1", "-1"}},
                    Cut{"  -1 ,\t1 , 1,1 ,1, 1,1,-1  ", {"-1", "1", "1", "1", "1", "1", "1", "-1"}},
                    Cut{"1,2,3,4,5,6,7,8,9,10", {"1", "2", "3", "4", "5", "6", "7", "8"}},
                    Cut{"1,1,1,1,1,1,1", {"1", "1", "1", "1", "1", "1", "1", ""}}, Cut{"", {}}, Cut{" \t ", {}}));

// An item left out beside a comma reads as one space, unlike a column never reached, which is
// empty. A blank after the last comma changes this: the second column is then empty, not a space.
INSTANTIATE_TEST_SUITE_P(EmptyItems, ReadRowLine,
                         testing::Values(Cut{"1,,1,1,1,1,1,1", {"1", " ", "1", "1", "1", "1", "1", "1"}},
                                         Cut{",1", {" ", "1", "", "", "", "", "", ""}},
                                         Cut{"1,", {"1", " ", "", "", "", "", "", ""}},
                                         Cut{"1, ", {"1", "", "", "", "", "", "", ""}},
                                         Cut{",", {" ", " ", "", "", "", "", "", ""}},
                                         Cut{",,,,,,,", {" ", " ", " ", " ", " ", " ", " ", " "}}));

// Quotes keep commas and blanks, and a doubled quote inside them stands for one. A closing quote
// ends its item even with no separator after it, and an unclosed one runs to the end of the line.
INSTANTIATE_TEST_SUITE_P(Quoted, ReadRowLine,
                         testing::Values(Cut{R"("-1",1)", {"-1", "1", "", "", "", "", "", ""}},
                                         Cut{R"(" 1, 2",3)", {" 1, 2", "3", "", "", "", "", "", ""}},
                                         Cut{R"("a""b""",c)", {R"(a"b")", "c", "", "", "", "", "", ""}},
                                         Cut{R"("",1)", {" ", "1", "", "", "", "", "", ""}},
                                         Cut{R"("ab"cd)", {"ab", "cd", "", "", "", "", "", ""}},
                                         Cut{R"(1,"open, to the end)",
                                             {"1", "open, to the end", "", "", "", "", "", ""}}));

// Lines that begin as the program's own rows and then depart from them.
INSTANTIATE_TEST_SUITE_P(
    AlmostOwnRows, ReadRowLine,
    testing::Values(Cut{"1,1,1,1,1,1,1,1,", {"1", "1", "1", "1", "1", "1", "1", "1"}},
                    Cut{"1,1,1,1,1,1,1,1,1", {"1", "1", "1", "1", "1", "1", "1", "1"}},
                    Cut{"-1,-1,-1,-1,-1,-1,-1,-11", {"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-11"}},
                    Cut{"-1,-1,-1,-1,-1,-1,-1,-", {"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-"}},
                    Cut{"-1,-1,-1,-1,-1,-1,-1,-1 ", {"-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"}},
                    Cut{"1,1,1,1,1,1,1,,1", {"1", "1", "1", "1", "1", "1", "1", " "}},
                    Cut{"1,1,1", {"1", "1", "1", "", "", "", "", ""}}));

TEST(ReadRowLine, ReplacesEveryTextTheCellsHeld)
{
    for (const char* line : {"-1,-1,-1,1", R"("a",-1,"")", ""}) {
        RowTexts texts;
        // A column that the call left unwritten would still hold this text, even for the empty
        // line.
        texts.fill("old");
        RowCells cells;
        for (std::size_t column = 0; column < texts.size(); ++column)
            cells[column] = &texts[column];
        readRowLine(line, cells);
        EXPECT_EQ(texts, readRowLine(line)) << "line '" << line << "'";
    }
}

TEST(WriteRowLine, JoinsWithCommasAndQuotesOnlyWhatNeedsIt)
{
    EXPECT_EQ(writeRowLine({"-1", "1", "1", "1", "1", "1", "1", "-1"}), "-1,1,1,1,1,1,1,-1");
    EXPECT_EQ(writeRowLine({}), ",,,,,,,");
    EXPECT_EQ(writeRowLine({" ", "a\"b", "1,2", "\t", "+1", "007", "$1", "\xC0"}),
              "\" \",\"a\"\"b\",\"1,2\",\"\t\",+1,007,$1,\xC0");
}

TEST(WriteRowLine, ReadsBackWhatItWrites)
{
    // None of these texts is empty, since that would not come back: an empty text is written as
    // nothing, and nothing between commas reads as one space.
    const RowTexts texts = {" ", "a\"b", "1,2", "\"\"", " 5", "x", "-1", "\x7F"};
    EXPECT_EQ(readRowLine(writeRowLine(texts)), texts);
}

}  // namespace
}  // namespace hopfield
