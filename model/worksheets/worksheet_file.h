#pragma once

#include "model/worksheets/worksheet.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hopfield {

// A worksheet file is UTF-8 text, a line for each part:
//
//     # a comment; blank lines are skipped too
//     title: Recall and energy
//     step: Take sample 1 and add 8 cells of noise with seed 1.
//     do: clear; take 1; noise 8 1
//     step: Open the trace and press "Recognise" until the run ends.
//     do: open trace
//     question: Did the energy ever rise?
//
// One title first, then 1 to kMostWorksheetSteps steps, each followed by
// its "do:" line of 1 to kMostStepActions actions separated by ";", then one
// question. The actions:
//
//     clear | train | take N | noise K SEED
//     update sync|async|sequential | update stochastic T | order-seed S
//     rule hebb|storkey|projection|covariance | self-connections zero|keep
//     threshold θ | set NAME | random-set SHARE SEED
//     open weights|trace|memory-test|capacity
//
// N is a sample from 1 to 8, K the cells from 0 to 64, SEED and S from 0
// to 4294967295, T a number above 0 up to 100, θ a number from -1000 to
// 1000, NAME a built-in set as `hopfield64-cli samples --builtin` names it,
// SHARE from 0 to 1.
inline constexpr std::size_t kMostWorksheetSteps = 12;
inline constexpr std::size_t kMostStepActions = 8;
inline constexpr std::size_t kMostWorksheetLines = 200;
inline constexpr std::size_t kMostWorksheetLineBytes = 1000;
inline constexpr double kMostWorksheetTemperature = 100;
inline constexpr double kMostWorksheetThreshold = 1000;

// Why a worksheet was refused. what() says it in English; a window says it
// in its own words from the problem, the file, the line and the text quoted.
class WorksheetError : public std::runtime_error {
public:
    enum class Problem {
        // The file could not be opened or read: no such file, not a regular file, no permission.
        Unreadable,
        // More than kMostWorksheetLines lines.
        TooManyLines,
        // A line longer than kMostWorksheetLineBytes bytes.
        LineTooLong,
        // A NUL byte, or bytes that are not UTF-8.
        NotText,
        // A line that is no "title:", "step:", "do:" or "question:".
        UnknownLine,
        // A part out of its place: a second title, a "do:" without its step, …; quotes the part.
        Misplaced,
        // The title, a step, a step's "do:" or the question is missing; quotes which.
        Missing,
        // A part with nothing after its colon; quotes the part.
        EmptyText,
        TooManySteps,
        TooManyActions,
        // An action's first word that is none of the actions; quotes it.
        UnknownAction,
        // An action with a value missing, out of its range or unknown; quotes the action.
        BadValue,
    };

    WorksheetError(Problem problem, std::string file, std::optional<int> line = std::nullopt,
                   const std::string& quoted = {});

    Problem problem() const { return problem_; }
    const std::string& file() const { return file_; }
    // Counted from 1; none for the file as a whole.
    std::optional<int> line() const { return line_; }
    // Escaped as escapedText does.
    const std::string& quoted() const { return quoted_; }

private:
    Problem problem_;
    std::string file_;
    std::optional<int> line_;
    std::string quoted_;
};

// The worksheet that content holds; `name` is the file it came from, for
// the errors. Throws WorksheetError.
Worksheet parseWorksheet(std::string_view content, const std::string& name);

// The worksheet in a file, read only as far as its bounds allow, so that a
// file of any size or kind is refused soon and with its reason. Throws WorksheetError.
Worksheet readWorksheetFile(const std::string& fileName);

}  // namespace hopfield
