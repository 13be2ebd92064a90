/*
 * Builds the complete help of the command-line program, and gives the version line and the hint
 * for usage errors. The help is part fixed text, part command table: the heading, the synopsis
 * forms of each command, the shared option groups, the description, the paragraphs of each
 * command, and then options, files, exit status and examples. assembledHelp joins these in that
 * order, and the pieces depend on it, since each one's opening and closing line breaks are chosen
 * for its neighbours. helpText does the assembly on its first call and afterwards returns a view
 * of the same string.
 */
#include "cli/help_text.h"

#include "cli/command_table.h"

#include <algorithm>
#include <string>

namespace hopfield::cli {
namespace {

// The command's name as the synopsis aligns it, with the forms after it.
constexpr std::size_t kSynopsisNameWidth = 10;

// Ends right after the SYNOPSIS heading's line break, so the first form from the command table
// starts on the next line.
constexpr std::string_view kHead = R"(NAME
    hopfield64-cli - the 8 x 8 Hopfield network of hopfield64, from the shell

SYNOPSIS
)";

// Goes directly below the last command's form as one more synopsis line, hence the indentation of
// four and no line break at the start. It also spells out SEEDS, TRAINING and DYNAMICS, the short
// names the synopsis strings in the command table use; an option added to one of these groups is
// written here once for the commands that name the group.
constexpr std::string_view kHelpAndVersion = R"(    hopfield64-cli --help | -h | help | --version

    where SEEDS is [--seed S] [--noise-seed S] [--order-seed S],
    TRAINING is [--rule hebb|storkey|projection|covariance]
                [--self-connections zero|keep]
    and DYNAMICS is [--update sync|async|sequential|stochastic]
                    [--temperature TEMP] [--threshold θ]
)";

// The literal opens with a line break, which makes the empty line between the synopsis and
// DESCRIPTION. It closes with the COMMANDS heading, so the first command's entry must be appended
// right after it.
constexpr std::string_view kDescription = R"(
DESCRIPTION
    The command-line face of hopfield64. It works on the same sample file and
    the same network as the desktop program and behaves as its main window
    does: 64 neurons, one per cell of an 8 x 8 picture, trained on eight
    sample pictures by the Hebbian rule, then run one synchronous step per
    press of "Распознать".

    Cells are named column first, then row; neuron n is column n mod 8,
    row n div 8. In pictures a set cell (1) is '#', a clear cell (-1) is '.',
    and a sample cell holding any other number is '?'. Text output numbers
    the samples 1 to 8, as the window does; JSON numbers them from 0.

COMMANDS
)";

// Plain text, not derived from the parser or the command table: a changed default, range or option
// has to be changed here too, and in the command's own help where that repeats it. Some numbers
// hang together: the limit of 13600000 runs is 100000 trials * (16 + 1) values of k * 8 samples,
// so a new cap on the trials or default for k would unsettle the wording. The literal starts
// without a line break because assembledHelp adds the empty line before it. As in any such
// literal, a closing parenthesis directly followed by a double quote would end the text early.
constexpr std::string_view kOptionsAndFiles = R"(OPTIONS
    --samples FILE
        (all but capacity, one-step-error and capacity-scan) The sample file; by default ss.txt in the current
        folder. "-" reads
        it from standard input, as PATTERN "-" does the drawing; only one of
        them can be "-".
    --reset
        (recall) Press "Очистить" before drawing the pattern.
    --presses N
        (recall) Press exactly N times, N a whole number from 1 to 100000.
        Presses after a message go on running the network without counting.
    --rule hebb|storkey|projection|covariance
        (weights, recall, basins, capacity, temperature, capacity-scan) How
        training turns
        the samples (capacity: the random patterns) into weights: Hebb's
        outer products (hebb, the default, as the window does), Storkey's
        rule pattern by pattern, the projection rule W = X X+ through the
        pseudo-inverse, or the covariance rule, Hebb's on the cells less
        their mean, with the threshold of --threshold.
    --self-connections zero|keep
        (weights, recall, basins, capacity, temperature, one-step-error,
        capacity-scan) Set w(i, i) to 0
        (zero, the default) or keep it as the rule makes it (keep).
    --update sync|async|sequential|stochastic
        (recall, basins, capacity, capacity-scan) How a press updates the
        neurons: all at
        once (sync, the default, as the window does), one at a time in a
        random order (async), one at a time from neuron 0 to 63
        (sequential), or one at a time in a random order, each at random
        with the odds its field gives at a temperature (stochastic).
    --temperature TEMP
        (recall, basins, capacity) The stochastic update's temperature, a
        number above 0, required with --update stochastic and refused
        without it. It is on the textbook scale, where a few patterns'
        memory melts near 1: a course's inverse temperature beta = 2 is 0.5.
    --threshold θ
        (recall, basins, capacity, with --rule covariance only) A field
        below θ clears the neuron; 0 by default. For patterns with 80 % of
        their cells +1, about -20 cures what 0 cannot.
    --bias A
        (capacity) The share of +1 cells in the random patterns: each cell
        is +1 with probability A, above 0 and below 1; 0.5 by default.
    --temperatures TEMP1,TEMP2,...
        (temperature) The temperatures of the rows, each above 0, joined by
        ",", at most 1000.
    --sweeps S
        (temperature) Sweeps of each run, from 1 to 100000; 20 by default.
    --runs R
        (temperature) Runs at each temperature, from 2 to 100000; 100 by
        default. R * S * the temperatures may be at most 13600000.
    --seed S
        Both seeds below at once, from 0 to 4294967295; each command has
        its default for both: (recall) 1, (basins) 64, (capacity) 1.
        (one-step-error, capacity-scan) The seed of the patterns, 1 by
        default.
    --noise-seed S
        (recall) The seed of --noise, as "Добавить шум" takes it; (basins)
        of the flipped cells of the trials; (capacity) of the patterns and
        their noise. It wins over --seed.
    --order-seed S
        The seed of the random orders and the stochastic draws, as
        "Зерно порядка" in the Сеть menu sets it for recall. It wins over
        --seed.
    --lang ru|en
        (recall) The language of the step and result lines: Russian (ru)
        or English (en): "Step - 2", "Exact match, iteration - 2",
        "Cycle, iteration - 2", "Not recognised". By default the language
        of the locale, as the window chooses its own: the first entry of
        LANGUAGE, else LC_ALL, LC_MESSAGES or LANG, the first that is set;
        Russian where none is set or it is C or POSIX, English for any
        language but Russian. So LANG=en_US.UTF-8 gives English lines.
    --show-start
        (recall) Print the drawing the run starts from as press 0 first.
    --from-sample N
        (recall) Draw sample N, from 1 to 8, instead of reading PATTERN.
        (temperature) Start every run from sample N.
    --noise K
        (recall, with --from-sample) Flip K distinct cells of the sample,
        from 0 to 64; 0 by default. (capacity) Flip K cells of each pattern
        before its recall, from 0 to 64 (to N with --neurons N); 6 by
        default.
    --trials N
        (basins) Trials per sample and k, from 1 to 100000; 200 by default.
        (capacity) Sets of fresh patterns per p, from 1 to 100000; 100 by
        default. (one-step-error) Sets per p, from 2 to 100000; 100 by
        default. (capacity-scan) Sets per N and p, from 1 to 100000; 100
        by default.
    --max-k K
        (basins) The most flipped cells, from 0 to 64 (every cell: the
        inverse of the sample); 16 by default.
    --patterns P | P1,P2,...
        (capacity) The most patterns, from 1 to 64, or to N with --neurons
        N above 64; 20 by default.
        Together N and K, or N and P, may ask for at most 13600000
        recognition runs, as many as 100000 trials up to k = 16 make:
        N * (K + 1) * 8 for basins, N * P * (P + 1) / 2 for capacity; with
        --neurons other than 64, N * P * (P + 1) / 2 * 11 times the square
        of the neurons may be at most 10^13 weight terms, about a quarter
        of an hour on one core.
        (one-step-error) The numbers of patterns, each from 1 to 2048,
        joined by ",": --patterns 12,24,48. TRIALS * p * p * N summed over
        them may be at most 10^12, a few minutes on one core.
    --neurons N | N1,N2,...
        (one-step-error) The neurons of the network, from 16 to 1024; 120
        by default. (capacity) The neurons of the network, from 16 to 1024;
        64 by default. (capacity-scan) The sizes of the networks, each from
        16 to 1024, joined by ",".
    --rule hebb|storkey|projection|covariance
        (capacity-scan) The learning rule; hebb by default.
    --noise-share SHARE
        (capacity-scan) The share of each pattern's cells flipped before
        its recall, from 0 to 1, rounded to the nearest cell; 0.2 by
        default.
    --recall-share SHARE
        (capacity-scan) The share of the patterns that must come back for
        p to count as held, above 0 and at most 1; 0.9 by default.
    --self-connections zero|keep
        (one-step-error) Whether each neuron's weight to itself is 0 (zero,
        the default) or the rule's sum, p (keep).
    --census
        (basins) Also tell where the trials ended.
    --threads T
        (basins, capacity, temperature, one-step-error, capacity-scan) Run
        the trials on T threads, from 1 to 64; by
        default as many as the machine runs at once. Any number gives the
        same figures.
    --fields
        (recall, with --json) Add to each press's object the local field
        of each neuron in the state that press read.
    --json
        (recall) Print one JSON object per press, one per line, in UTF-8:
        {"press": k, "branch": "advance"|"exact"|"cycle", "counter": c,
         "step_line": "...", "result_line": "...", "energy": E,
         "state": [[row 0, columns 0 to 7], ..., [row 7]],
         "nearest_sample": n, "nearest_inverse": false|true, "distance": d,
         MADE-WITH}
        where state is the state plane after the press and nearest_sample
        is numbered from 0; press 0 of --show-start has the branch "start"
        and the drawing as its state. MADE-WITH names what made the result,
        in every command's JSON:
         "noise_seed": S, "order_seed": S,
         "update": "sync"|"async"|"sequential"|"stochastic",
         "rule": "hebb"|"storkey"|"projection"|"covariance",
         "self_connections": 0|"keep", "temperature": null|TEMP
        with temperature a number under --update stochastic only, and,
        under --rule covariance only, "threshold": θ after it.
        With --fields the object has, before MADE-WITH,
         "fields": [h(0), ..., h(63)]
        the local fields h(j) = sum over i of w(i, j) * x(i) of the state the
        press read, in neuron order, in 32 bits as the step sums them: a
        negative field clears the neuron, any other sets it.
        (basins) Print one JSON object:
        {"trials": N, "seed": S, MADE-WITH, "recalls": [[k = 0, samples 0
         to 7], ..., [k = K]]}
        where seed is the noise seed.
        where each number counts the trials that ended on the sample. With
        --census it gains "census" in the same shape, each entry
        {"sample": n, "other_sample": n, "inverse": n, "other_inverse": n,
         "spurious": n, "cycle": n, "not_recognised": n}
        counts that add up to N.
        (capacity) Print one JSON object per p, one per line:
        {"patterns": p, "stable": share, "theory_stable": share,
         "recalled": share, "trials": N,
         "noise": K, "seed": S, MADE-WITH}
        with the shares from 0 to 1 and seed the noise seed; with --bias A
        other than 0.5, "bias": A follows the seed. theory_stable
        is (1 - P)^N with P the exact chance that one step flips a neuron
        (see one-step-error), the share of fixed points the theory predicts
        for the Hebbian rule, null for the other rules and for patterns at
        other odds than even.
        (one-step-error) Print one JSON object per p, one per line:
        {"patterns": p, "error": share, "theory": exact}
        with the measured share of flipped neurons and the exact chance.
        (capacity-scan) Print one JSON object per N, one per line:
        {"neurons": N, "capacity": p}
        (weights) Print the weights as one object; see weights.
        (temperature) Print one JSON object per temperature, one per line:
        {"temperature": TEMP, "overlap": m, "low": lo, "high": hi}
    --
        Ends the options, for a file name that begins with "-".

    Options may stand before or after the file names. An option's value
    may follow it after "=" as well as after a space: --samples=FILE.

FILES
    Sample file (ss.txt)
        64 row lines: lines 1 to 8 are rows 0 to 7 of sample 1, lines 9 to
        16 those of sample 2, and so on. A row line holds the cells of
        columns 0 to 7, separated by commas, for example
            -1,1,1,1,1,1,1,-1
        Lines may end in CR LF, LF or CR; spaces and tabs separate cells as
        commas do; lines after the 64th are ignored. A cell is a 32-bit
        integer, decimal ("1", "+1", "-1", "007") or hexadecimal ("$1",
        "0x1"); training uses the numbers as they are.

    PATTERN
        The drawing to recall, read by the same rules: its first eight lines
        are rows 0 to 7, and every one of the 64 cells must be 1 or -1
        (after conversion, so "+1" or "$FFFFFFFF" are accepted). Lines after
        the eighth are ignored. A cell that is anything else, or missing, is
        reported with its row (the line) and column counted from 1, for
        example
            pattern.txt:3: column 5 is '2', not 1 or -1.
        A PATTERN whose first character is '#' or '.' is a picture as recall
        prints one: eight lines of eight '#' (1) or '.' (-1), so a printed
        state can be fed back; U+2588 (a full block) and U+00B7 (a middle
        dot), as the README draws the samples, stand for them as well. A row
        is counted in characters, for example
            pattern.txt:3: row 3 has 7 cells; a picture row is 8 of '#' and '.'.

EXIT STATUS
    0   success.
    1   a file could not be read or written, or a cell of PATTERN is not 1
        or -1. The only line on standard error says why; for the sample
        file it is the message the desktop program would show, after the
        file and the line it is about, for example
            Cannot open file ss.txt.
            ss.txt: List index out of bounds (63)
            ss.txt:12: '2x' is not a valid integer value.
            Cannot create file out.txt.
    2   wrong arguments; a one-line usage message goes to standard error.

EXAMPLES
    hopfield64-cli check
    hopfield64-cli weights --samples letters.txt | head -n 1
    hopfield64-cli normalize --samples edited.txt ss.txt
    hopfield64-cli recall --reset pattern.txt
    hopfield64-cli recall --presses 3 --json pattern.txt
    hopfield64-cli basins --trials 1000 --json
    hopfield64-cli recall --reset --from-sample 1 --noise 12 --update async
    hopfield64-cli basins --max-k 64 --census
    hopfield64-cli capacity --patterns 30 --noise 10 --json
    hopfield64-cli weights --rule storkey --self-connections keep --json
    hopfield64-cli capacity --rule projection --update async --patterns 30
    hopfield64-cli capacity --bias 0.8 --rule covariance --threshold -20
    hopfield64-cli recall --from-sample 2 --update stochastic --temperature 0.5
    hopfield64-cli temperature --from-sample 1 --temperatures 0.2,0.5,1,2
    hopfield64-cli one-step-error --patterns 12,24,48,70,100,120 --json
    hopfield64-cli capacity-scan --neurons 16,32,64,128,256 --rule storkey
)";

// Each form of the command under SYNOPSIS.
void addSynopsis(std::string& text, const Command& command)
{
    // A view that shrinks from the front as lines are used up; the command's own text isn't copied
    // or changed. An empty synopsis adds nothing.
    std::string_view forms = command.synopsis;
    while (!forms.empty()) {
        // The + 1 keeps the line break within the line. This relies on the synopsis ending in one:
        // if find met no line break, npos + 1 would wrap to 0, the line would be empty and
        // remove_prefix(0) would make no progress.
        const std::size_t end = forms.find('\n') + 1;
        const std::string_view line = forms.substr(0, end);
        // A line that begins with a space continues the form above and is copied as it is; any
        // other first character starts a form, which gets the program and command name. The line
        // has at least its line break, so front() has a character to read.
        if (line.front() != ' ') {
            std::string name(command.name);
            // Pads the name with blanks to the column where the options start, keeping at least
            // one blank after a long name. "check" has 5 characters and is padded to max(6, 10) =
            // 10; "one-step-error" has 14 and becomes max(15, 10) = 15, so its options start five
            // columns further right. The size asked for is always larger than the name's, so
            // resize never cuts it.
            name.resize(std::max(name.size() + 1, kSynopsisNameWidth), ' ');
            text += "    hopfield64-cli " + name;
        }
        // The line brings its own line break, so none is added.
        text += line;
        forms.remove_prefix(end);
    }
}

// Writes one entry under COMMANDS: the name indented by four, the operand if there is one, and the
// paragraphs below. For normalize the first line is "    normalize OUT".
void addCommand(std::string& text, const Command& command)
{
    // The views are turned into strings here because + is used to join them with literals; the +=
    // on the text could take a view directly.
    text += "    " + std::string(command.name);
    // Without this test a command that takes no operand would get a blank at the end of its line.
    if (!command.operand.empty())
        text += " " + std::string(command.operand);
    // The line break closes the name line. The help text is already indented and ends in its own
    // line break, so nothing follows it here.
    text += "\n" + std::string(command.help);
}

// Joins the parts in the order the reader sees them. The table is walked twice because the
// synopsis lists the forms of all commands before the first command is described; both walks keep
// the table's order, so the two lists agree.
std::string assembledHelp()
{
    std::string text(kHead);
    // For check this gives "    hopfield64-cli check     [--samples FILE]", the name filled up to
    // ten columns.
    for (const Command& command : commandTable())
        addSynopsis(text, command);
    // Must follow the command forms, as it finishes the synopsis section, and come before the
    // description, whose first line break sets the two apart.
    text += kHelpAndVersion;
    text += kDescription;
    // Put before each entry rather than after it: empty for the first, since the heading COMMANDS
    // stands directly above, and a line break from then on. As each entry ends its last line
    // itself, that extra break shows as one empty line between two commands, and none is left over
    // after the last.
    const char* between = "";
    for (const Command& command : commandTable()) {
        text += between;
        addCommand(text, command);
        between = "\n";
    }
    // The last command's help has ended its line, so this break is the empty line before OPTIONS.
    text += "\n";
    text += kOptionsAndFiles;
    return text;
}

}  // namespace

// Returns a view, not a copy. It refers to a string that lives until the program's static objects
// are destroyed, so callers may hold on to it while the program runs.
std::string_view helpText()
{
    // Being a local static, the string is built when the help is first asked for, and a run that
    // never shows it doesn't pay for the assembly. The language has concurrent first calls wait
    // for one initialisation, and if the assembly throws, the next call tries again.
    static const std::string text = assembledHelp();
    return text;
}

// The two parts are joined at compile time as adjacent literals, so HOPFIELD_VERSION has to be a
// macro that expands to a quoted string; a bare number or a variable wouldn't compile. The result
// has no line end.
std::string_view versionLine() { return "hopfield64-cli " HOPFIELD_VERSION; }

// A fragment in lower case without a full stop or line end, so that it can be set into a longer
// one-line message.
std::string_view usageHint() { return "see 'hopfield64-cli --help'"; }

}  // namespace hopfield::cli
