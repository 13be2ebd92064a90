#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace hopfield::cli {

struct Arguments;

// One command of hopfield64-cli, as its help shows it and as it runs. A new
// command is a new row of the table, with its options read by the parser.
struct Command {
    std::string_view name;
    // The operand's name in the help, as "OUT"; empty for a command that takes none.
    std::string_view operand;
    // What a usage error says is missing without the operand, as "an OUT file".
    std::string_view missingOperand;
    // Its forms in the help's SYNOPSIS after its name, each ended by a line
    // end; a line that begins with spaces goes on with the form above it.
    std::string_view synopsis;
    // Its paragraphs in the help's COMMANDS, under its name and operand.
    std::string_view help;
    // Writes the results to `out`; throws SampleFileError or PatternError on failure.
    void (*run)(const Arguments& arguments, std::ostream& out);
};

// The commands in the order the help lists them.
std::span<const Command> commandTable();

}  // namespace hopfield::cli
