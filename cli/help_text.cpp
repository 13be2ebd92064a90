#include "cli/help_text.h"

namespace hopfield::cli {

std::string_view helpText()
{
    return R"(NAME
    hopfield64-cli - the 8 x 8 Hopfield network of hopfield64, from the shell

SYNOPSIS
    hopfield64-cli check     [--samples FILE]
    hopfield64-cli weights   [--samples FILE]
    hopfield64-cli normalize [--samples FILE] OUT
    hopfield64-cli recall    [--samples FILE] [--reset] [--presses N]
                             [--update sync|async] [SEEDS] [--lang ru|en]
                             [--show-start] [--json [--fields]] PATTERN
    hopfield64-cli recall    [--samples FILE] [--reset] [--presses N]
                             [--update sync|async] [SEEDS] [--lang ru|en]
                             [--show-start] [--json [--fields]]
                             --from-sample N [--noise K]
    hopfield64-cli basins    [--samples FILE] [--trials N] [SEEDS]
                             [--max-k K] [--update sync|async] [--census]
                             [--threads T] [--json]
    hopfield64-cli capacity  [--patterns P] [--trials N] [--noise K] [SEEDS]
                             [--update sync|async] [--threads T] [--json]
    hopfield64-cli --help | -h | help | --version

    where SEEDS is [--seed S] [--noise-seed S] [--order-seed S]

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
    check
        Loads FILE and prints the eight samples side by side, each under its
        number, 1 to 8: eight lines of eight cells, row 0 at the top.

    weights
        Loads FILE, trains as "Обучить сеть" does and prints the weights
        grid: 64 lines, line j + 1 holding w(0, j), w(1, j), ..., w(63, j)
        joined by ",". The diagonal is 0.

    normalize OUT
        Loads FILE and writes OUT exactly as "Сохранить в файл" would write
        the sample file right after that load: 64 row lines ended by CR LF,
        each cell's text as the file gave it. OUT is replaced in one step: if
        anything fails it keeps its old content. Prints nothing, unless OUT
        is "-": then the file goes to standard output.

    recall PATTERN
        Loads FILE and trains, as the main window does when first shown.
        The run starts as the program does: output and history planes 0,
        step counter 0, empty result line, step line "Шаг - 0". With --reset
        it first does what "Очистить" does (every run plane -1, counter 0,
        step line a single blank). The drawing from PATTERN becomes the
        state plane, then "Распознать" is pressed N times, or by default
        until a press leaves the result line non-empty: an exact match, a
        cycle, or "Не распознать" after the tenth counted step, so at most
        ten presses. With --from-sample N the drawing is sample N instead,
        as "Взять образец" puts it on the input grid, with K distinct random
        cells flipped as "Добавить шум" flips them with the noise seed.
        With --show-start it first prints the drawing it starts from as
        press 0, "press 0: start", with its energy, the drawing in place of
        the result grid, and a last line "made with:" naming the seeds, the
        update, the rule, the self-connections and the temperature.

        After each press it prints the branch the step took (advance, exact
        or cycle), the step line, the result line (nothing after the colon
        while it is empty), the network energy of the state plane
        E = -1/2 * sum over i, j of w(i, j) * x(i) * x(j), and the result
        grid as the window shows it: an exact match or a cycle does not
        repaint it. Presses are separated by an empty line:

            press 2: exact
            step line: Шаг - 2
            result line: Точное совпадение, итерация - 2
            energy: -6468
            result grid:
            ..####..
            .#....#.
            .#......
            .#####..
            ......#.
            ......#.
            .#....#.
            ..####..
            nearest: sample 6, distance 0

        The last line names the sample nearest to the state plane and its
        Hamming distance, the number of cells that differ. The inverse of a
        sample (every cell negated) is as stable as the sample and counts
        as a match of its own: "nearest: inverse of sample 3, distance 0".
        Ties go to the lowest sample number, and to a sample before its
        inverse.

        With --update async each press updates the 64 neurons one at a
        time, in an order drawn afresh for each press from std::mt19937
        seeded with the order seed, each neuron seeing the values already updated in
        that press; the tests of the run are the same. Its energy never
        rises from press to press.

    basins
        Loads FILE, trains, and measures how much noise each sample takes:
        for k = 0 to 16 flipped cells and each sample, N trials of "Очистить",
        drawing the sample with k distinct random cells flipped and pressing
        "Распознать" until the result line is no longer empty. It prints the
        share of trials that end on the sample exactly, in per cent with one
        decimal (from the exact count, halves away from zero, as the window
        rounds every share), one row
        per k, for k = 0 to K with --max-k K, under a line that names the
        trials, the seeds, the update, the rule (Hebbian), the
        self-connections (0) and the temperature (none). The flipped cells
        come from std::mt19937 seeded with the noise seed, so a seed gives
        the same table
        everywhere; --trials 1000 --seed 64 gives the table of the README
        for the bundled letters. With --update async the presses update
        as recall's do; each batch of up to 100 trials of one sample and k
        draws its orders from a std::mt19937 of its own, seeded by the next
        draw of a second std::mt19937 seeded with the order seed. The trials
        run on every
        core, with the same table for any number of them.

        With --census it also tells where every trial ended, for each k a
        table of the samples against seven ways: "sample" (the final state
        is the sample: the figure above), otherwise "cycle" (a two-state
        cycle), "not recognised" (ten steps), or, for an exact match, by the
        state it settled on: "other sample", "inverse" (the sample's cells
        all negated), "other inverse" (another sample's), or "spurious"
        (none of them).

    capacity
        Measures how many random patterns the 64 neurons hold, without a
        sample file. For p = 1 to P it trains the network by the same
        Hebbian rule on p random patterns of +1 and -1, N times with fresh
        patterns, and prints per p the share of the stored patterns that are
        fixed points and the share that a run brings back exactly from K
        distinct flipped cells (reset, draw, press until the message, as
        recall does), with the 95 % Wilson interval of the latter, in per
        cent, under a line that names what made them as basins' does.
        Patterns and noise come from one std::mt19937 seeded with the noise
        seed, so both modes see the same patterns; each batch of up to 10
        sets of one p draws its asynchronous orders from a std::mt19937 of
        its own, seeded by the next draw of another seeded with the order
        seed. The sets run on
        every core, with the same figures for any number of them.

OPTIONS
    --samples FILE
        (all but capacity) The sample file; by default ss.txt in the current
        folder. "-" reads
        it from standard input, as PATTERN "-" does the drawing; only one of
        them can be "-".
    --reset
        (recall) Press "Очистить" before drawing the pattern.
    --presses N
        (recall) Press exactly N times, N a whole number from 1 to 100000.
        Presses after a message go on running the network without counting.
    --update sync|async
        (recall, basins, capacity) How a press updates the neurons: all at
        once (sync, the default, as the window does) or one at a time in a
        random order (async).
    --seed S
        Both seeds below at once, from 0 to 4294967295; each command has
        its default for both: (recall) 1, (basins) 64, (capacity) 1.
    --noise-seed S
        (recall) The seed of --noise, as "Добавить шум" takes it; (basins)
        of the flipped cells of the trials; (capacity) of the patterns and
        their noise. It wins over --seed.
    --order-seed S
        The seed of the asynchronous update's orders, as "Зерно порядка" in
        the Сеть menu sets it for recall. It wins over --seed.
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
    --noise K
        (recall, with --from-sample) Flip K distinct cells of the sample,
        from 0 to 64; 0 by default. (capacity) Flip K cells of each pattern
        before its recall, from 0 to 64; 6 by default.
    --trials N
        (basins) Trials per sample and k, from 1 to 100000; 200 by default.
        (capacity) Sets of fresh patterns per p, from 1 to 100000; 100 by
        default.
    --max-k K
        (basins) The most flipped cells, from 0 to 64 (every cell: the
        inverse of the sample); 16 by default.
    --patterns P
        (capacity) The most patterns, from 1 to 64; 20 by default.
        Together N and K, or N and P, may ask for at most 13600000
        recognition runs, as many as 100000 trials up to k = 16 make:
        N * (K + 1) * 8 for basins, N * P * (P + 1) / 2 for capacity.
    --census
        (basins) Also tell where the trials ended.
    --threads T
        (basins, capacity) Run the trials on T threads, from 1 to 64; by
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
         "noise_seed": S, "order_seed": S, "update": "sync"|"async",
         "rule": "hebb", "self_connections": 0, "temperature": null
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
        {"patterns": p, "stable": share, "recalled": share, "trials": N,
         "noise": K, "seed": S, MADE-WITH}
        with the shares from 0 to 1 and seed the noise seed.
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
)";
}

std::string_view versionLine() { return "hopfield64-cli " HOPFIELD_VERSION; }

std::string_view usageHint() { return "see 'hopfield64-cli --help'"; }

}  // namespace hopfield::cli
