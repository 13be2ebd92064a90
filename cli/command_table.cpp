/*
 * Supplies the fixed data that makes up the command set: one row per command, tying the name typed
 * in the shell to its operand, its help wording and the function that runs it. Nothing is computed
 * here; the rows are constants, and commandTable() hands them out as a span. The help assembly
 * walks that span twice, first for the synopsis forms and then for the paragraphs, so the wording
 * of a row goes into the help as it stands, line ends and indentation included. The functions
 * themselves are declared in cli/commands.h and get the parsed arguments and an output stream.
 */
#include "cli/command_table.h"

#include "cli/commands.h"

namespace hopfield::cli {
namespace {

// Rows fill Command by position: name, operand, missingOperand, synopsis, help, run. A command
// without an operand leaves both operand strings empty. The synopsis text starts right after the
// opening parenthesis, because a line that doesn't begin with a space starts a new form and gets
// the program and command name in front: samples has five such lines and so five forms, recall has
// seven lines but two forms. Continuation lines carry 29 spaces, 4 + 14 + 1 for the indented
// program name plus 10 for the name column. No text may contain a closing parenthesis directly
// followed by a double quote, which would end the literal.
const Command kCommands[] = {
    {"check", "", "",
     R"([--samples FILE]
)",
     R"(        Loads FILE and prints the eight samples side by side, each under its
        number, 1 to 8: eight lines of eight cells, row 0 at the top.
)",
     runCheck},
    {"weights", "", "",
     R"([--samples FILE] [TRAINING] [--json]
)",
     R"(        Loads FILE, trains as "Обучить сеть" does and prints the weights
        grid: 64 lines, line j + 1 holding w(0, j), w(1, j), ..., w(63, j)
        joined by ",". The diagonal is 0 unless --self-connections keep.
        The Hebbian weights are integers; the other rules' are real and
        printed to three significant digits, as the weights window shows
        them. With --json it prints one object, the real weights in full:
        {"rule": "hebb", "self_connections": "zero"|"keep",
         "weights": [[w(0, 0), ..., w(0, 63)], ..., [w(63, 0), ...]]}
)",
     runWeights},
    {"normalize", "OUT", "an OUT file",
     R"([--samples FILE] OUT
)",
     R"(        Loads FILE and writes OUT exactly as "Сохранить в файл" would write
        the sample file right after that load: 64 row lines ended by CR LF,
        each cell's text as the file gave it. OUT is replaced in one step: if
        anything fails it keeps its old content. Prints nothing, unless OUT
        is "-": then the file goes to standard output.
)",
     runNormalize},
    {"samples", "OUT", "an OUT file",
     R"(--empty OUT
--random SHARE [--seed S] OUT
--builtin NAME OUT
--images FILE1,...,FILE8 [--threshold LEVEL] [--invert] OUT
--builtin list
)",
     R"(        Writes OUT, a sample file as "Сохранить в файл" writes one (64 row
        lines of 1 and -1 ended by CR LF), holding a new set of eight
        samples: with --empty every cell clear, as "Новый набор" leaves
        them; with --random SHARE each sample with SHARE of its 64 cells
        set, SHARE from 0 to 1 (rounded to the nearest cell, halves up),
        the cells drawn as "Случайный набор…" draws them from std::mt19937
        seeded with S (1 by default): for each sample in turn the neurons
        0 to 63 are shuffled by swapping the i-th, for i = 0 to k - 1, with
        one drawn uniformly from the i-th to the last, and the first
        k = round(64 * SHARE) of them are set; with --builtin NAME a set that
        comes with the program, as "Встроенные наборы" holds them; with
        --images each sample from an image file (PNG, JPEG, BMP, GIF or SVG),
        as "Образец из изображения…" makes it: the image is divided into
        8 x 8 cells, transparent pixels count as white, and a cell whose
        mean grey is darker than LEVEL (from 0, black, to 1, white; 0.5 by
        default) is set, or with --invert one that is not. An image over
        10000 pixels on a side is refused before it is decoded.
        "--builtin list" prints their names, one a line, each followed by
        what the set shows. OUT is replaced in one step, as normalize
        replaces it; it is "-" for standard output.
)",
     runSamples},
    {"recall", "PATTERN", "a PATTERN file or --from-sample",
     R"([--samples FILE] [--reset] [--presses N]
                             [TRAINING] [DYNAMICS] [SEEDS] [--lang ru|en]
                             [--show-start] [--json [--fields]] PATTERN
[--samples FILE] [--reset] [--presses N]
                             [TRAINING] [DYNAMICS] [SEEDS] [--lang ru|en]
                             [--show-start] [--json [--fields]]
                             --from-sample N [--noise K]
)",
     R"(        Loads FILE and trains, as the main window does when first shown.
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
        grid as the window shows it (E also gains theta * sum of x(i)
        under the covariance rule, and is a real number under any rule
        but Hebb's with a zero diagonal): an exact match or a cycle does not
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
        rises from press to press. With --update sequential each press
        updates neurons 0 to 63 in that order; with --update stochastic
        --temperature T it visits them in a random order as async does and
        sets each to 1 with probability 1 / (1 + exp(-2 h / T)), h the
        field less the threshold, divided by 64 under the Hebbian and
        covariance rules; its draws come from a second std::mt19937 seeded
        by a std::seed_seq of the order seed and 1.
)",
     runRecall},
    {"basins", "", "",
     R"([--samples FILE] [--trials N] [SEEDS]
                             [--max-k K] [TRAINING] [DYNAMICS] [--census]
                             [--threads T] [--json]
)",
     R"(        Loads FILE, trains, and measures how much noise each sample takes:
        for k = 0 to 16 flipped cells and each sample, N trials of "Очистить",
        drawing the sample with k distinct random cells flipped and pressing
        "Распознать" until the result line is no longer empty. It prints the
        share of trials that end on the sample exactly, in per cent with one
        decimal (from the exact count, halves away from zero, as the window
        rounds every share), one row
        per k, for k = 0 to K with --max-k K, under a line that names the
        trials, the seeds, the update, the rule (Hebbian unless told), the
        self-connections (0 unless kept) and the temperature (none but
        under the stochastic update). Each batch of up to 500 trials of one
        sample and k draws its flipped cells from a std::mt19937 of its
        own, seeded with the first word of a std::seed_seq of the noise
        seed, k, the sample (0 to 7) and the batch's place among the
        sample's batches, so a seed gives the same table everywhere;
        --trials 1000 --seed 64 gives the table of the README for the
        bundled letters. With --update async the presses update as
        recall's do, each batch drawing its orders from generators of its
        own, seeded in the same way from the order seed. The trials run on
        every core, with the same table for any number of them; a run too
        small to gain from more threads runs on fewer.

        With --census it also tells where every trial ended, for each k a
        table of the samples against seven ways: "sample" (the final state
        is the sample: the figure above), otherwise "cycle" (a two-state
        cycle), "not recognised" (ten steps), or, for an exact match, by the
        state it settled on: "other sample", "inverse" (the sample's cells
        all negated), "other inverse" (another sample's), or "spurious"
        (none of them).
)",
     runBasins},
    {"capacity", "", "",
     R"([--neurons N] [--patterns P] [--trials N]
                             [--noise K] [SEEDS] [--bias A] [TRAINING]
                             [DYNAMICS] [--threads T] [--json]
)",
     R"(        Measures how many random patterns the 64 neurons hold, without a
        sample file. For p = 1 to P it trains the network by the same
        rule on p random patterns of +1 and -1, each cell +1 with
        probability A (0.5 by default), N times with fresh
        patterns, and prints per p the share of the stored patterns that are
        fixed points and the share that a run brings back exactly from K
        distinct flipped cells (reset, draw, press until the message, as
        recall does), with the 95 % Wilson interval of the latter, in per
        cent, under a line that names what made them as basins' does.
        Each batch of up to 10 sets of one p draws its patterns and noise
        from a std::mt19937 of its own, seeded with the first word of a
        std::seed_seq of the noise seed, N, p and the batch's place among
        that p's batches, so every mode and rule sees the same patterns;
        its asynchronous orders come from generators seeded in the same way
        from the order seed. The sets run on every core, with the same
        figures for any number of them.

        With --neurons N (16 to 1024; 64 by default) the network has N
        neurons, P may reach the larger of 64 and N, and K may reach N. Its
        weights are then real numbers under every rule but Hebb's, whose
        fields come from the overlaps with the patterns, with the same
        figures; the text names the N.
)",
     runCapacity},
    {"one-step-error", "", "",
     R"([--neurons N] --patterns P1,P2,...
                             [--trials TRIALS] [--self-connections zero|keep]
                             [--seed S] [--threads T] [--json]
)",
     R"(        Measures how often one synchronous step from a stored pattern
        flips a neuron, without a sample file, in a network of N neurons
        (120 by default). For each p of the list it trains the network by
        the Hebbian rule on p random patterns of +1 and -1 at even odds,
        TRIALS times with fresh patterns (100 by default), takes one step
        from each stored pattern and counts the neurons that changed. It
        prints per p that share of the p * N * TRIALS neurons with the 95 %
        Student interval of the trials' shares, beside the exact chance of
        a flip and its normal approximation 1/2 (1 - erf(sqrt(N / 2p))).
        The exact chance: a neuron's field times its own value is its
        signal N - 1 (N - 1 + p with --self-connections keep) plus a
        crosstalk of (p - 1)(N - 1) terms +1 or -1, a binomial sum; a field
        of 0 sets the neuron, so a tie flips half the neurons. At N = 120
        it is 0.0005, 0.0115, 0.0558, 0.0946, 0.1365 and 0.1587 for p = 12,
        24, 48, 70, 100 and 120. Each batch of up to 10 trials of one p
        draws its patterns from std::mt19937's numbers seeded from S, p and
        the batch's place, so that a seed gives the same row for a p on any
        number of threads and in any list.
)",
     runOneStepError},
    {"capacity-scan", "", "",
     R"(--neurons N1,N2,...
                             [--rule hebb|storkey|projection|covariance]
                             [--update sync|async|sequential|stochastic]
                             [--trials TRIALS]
                             [--noise-share 0.2] [--recall-share 0.9]
                             [--seed S] [--threads T] [--json]
)",
     R"(        Measures how many random patterns networks of each size N of the
        list hold, without a sample file: for p = 1, 2, ... it trains the
        network by the rule (hebb by default) on p random patterns of +1 and
        -1 at even odds, TRIALS times with fresh patterns (100 by default),
        and runs each pattern with round(0.2 N) distinct cells flipped
        (--noise-share) until a press changes nothing, at most ten presses.
        The capacity is the last p before the first at which fewer than 90 %
        (--recall-share) of the patterns came back exactly. It prints per N
        the capacity beside N / (2 ln N), the Hebbian rule's, and
        N / sqrt(2 ln N), the Storkey rule's. Each batch of up to 5 trials of
        one N and p draws its patterns, noise and orders from generators
        seeded from S, N, p and the batch's place, so that a seed gives the
        same capacity for an N on any number of threads and in any list.
        The weights are real numbers, N * N of them, for every rule but
        Hebb's, whose fields come from the overlaps with the patterns, so a
        list up to 1024 neurons takes minutes under the other rules. --self-connections,
        --temperature and --threshold act as they do for capacity.
)",
     runCapacityScan},
    {"temperature", "", "",
     R"([--samples FILE] --from-sample N
                             --temperatures TEMP1,TEMP2,... [--sweeps S]
                             [--runs R] [--seed S] [TRAINING]
                             [--threads THREADS] [--json]
)",
     R"(        Loads FILE, trains, and measures how the memory of sample N melts
        as the temperature rises: at each temperature, R runs (100 by
        default) start from sample N and make S sweeps (20 by default) of
        the stochastic update at that temperature. Each run's overlap with
        the sample, m = 2 * (share of cells equal to the sample's) - 1 after
        each sweep, is averaged over its sweeps; it prints one row per
        temperature with the mean over the runs and its 95 % Student t
        interval over the runs, under a line naming the runs, the sweeps,
        the seed (1 by default), the rule and the self-connections. The
        runs go in batches of up to 10 of one temperature, each batch's
        orders and draws started by the next draw of a std::mt19937 seeded
        with the seed; they run on every core, with the same figures for
        any number of them. The covariance rule runs without a threshold.
)",
     runTemperature},
};

}  // namespace

// The array converts to the span with its length, so a new row is picked up without a count to
// update. The array has static storage and its views refer to string literals, so a caller may
// keep the span or a row's views without copying them. The array's name is local to this source
// file, which leaves this span as the way in for other files, and the const element type makes it
// read-only.
std::span<const Command> commandTable() { return kCommands; }

}  // namespace hopfield::cli
