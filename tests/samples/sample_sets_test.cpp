/*
 * Checks how sample planes are edited, read from pictures, taken from built-in sets, drawn by hand
 * and drawn at random. Drawings are written as eight rows of # and . which picture() turns into
 * planes; results are compared as planes or turned back into text. Built-in and hand-drawn samples
 * also pass through formatSampleFile and parseSampleFile, which must give the same samples back.
 * Random samples are held against documentedDraw, a second writing of the draw that must use the
 * generator's numbers in the same order.
 */
#include "samples/builtin_sets.h"
#include "samples/drawn_samples.h"
#include "samples/picture_text.h"
#include "samples/plane_edits.h"
#include "samples/random_samples.h"
#include "samples/sample_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace hopfield {
namespace {

// An asymmetric drawing: every edit moves or changes it visibly.
constexpr std::string_view kCorner = "##......\n"
                                     "#.......\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     "........\n"
                                     ".......#\n";

// value() throws if the text is no picture, so a slip in a test's own drawing fails that test
// instead of passing on an empty result.
Plane picture(std::string_view text) { return planeFromPicture(text).value(); }

TEST(PlaneEdits, EachEditOfAConstructedDrawing)
{
    // Each expected text is the whole of kCorner after one edit. ShiftLeft, for example, turns the
    // top row ##...... into #......# because the cell leaving on the left comes back on the right.
    const std::pair<PlaneEdit, std::string_view> cases[] = {
        {PlaneEdit::Clear, "........\n........\n........\n........\n........\n........\n........\n........\n"},
        {PlaneEdit::Fill, "########\n########\n########\n########\n########\n########\n########\n########\n"},
        {PlaneEdit::Invert, "..######\n.#######\n########\n########\n########\n########\n########\n#######.\n"},
        // Shifts wrap round: what leaves one edge comes back at the other.
        {PlaneEdit::ShiftUp, "#.......\n........\n........\n........\n........\n........\n.......#\n##......\n"},
        {PlaneEdit::ShiftDown, ".......#\n##......\n#.......\n........\n........\n........\n........\n........\n"},
        {PlaneEdit::ShiftLeft, "#......#\n.......#\n........\n........\n........\n........\n........\n......#.\n"},
        {PlaneEdit::ShiftRight, ".##.....\n.#......\n........\n........\n........\n........\n........\n#.......\n"},
    };
    // Comparing texts rather than planes lets a failure show both drawings.
    for (const auto& [edit, expected] : cases)
        EXPECT_EQ(pictureText(editedPlane(picture(kCorner), edit)), expected) << static_cast<int>(edit);
}

TEST(PlaneEdits, OppositeShiftsAndDoubleInversionGiveTheDrawingBack)
{
    const Plane corner = picture(kCorner);
    // Inversion is its own opposite only because this drawing holds nothing but kSet and kClear. A
    // 0 would come back from two inversions as kClear.
    const std::pair<PlaneEdit, PlaneEdit> opposites[] = {{PlaneEdit::ShiftUp, PlaneEdit::ShiftDown},
                                                         {PlaneEdit::ShiftLeft, PlaneEdit::ShiftRight},
                                                         {PlaneEdit::Invert, PlaneEdit::Invert}};
    for (const auto& [there, back] : opposites)
        EXPECT_EQ(editedPlane(editedPlane(corner, there), back), corner) << static_cast<int>(there);
    Plane shifted = corner;
    // kSide single shifts carry each column once round the whole width and back to its place.
    for (int step = 0; step < kSide; ++step)
        shifted = editedPlane(shifted, PlaneEdit::ShiftRight);
    EXPECT_EQ(shifted, corner);
}

// A file may hold any integer, and the planes start as zeros: such a cell
// shows clear and inverts to set.
TEST(PlaneEdits, InvertingACellOfAnotherValueSetsIt)
{
    // Planes are indexed by column, then row. Both cells changed here are clear in kCorner, and
    // neither 0 nor 7 equals kSet, so both must invert to set.
    Plane plane = picture(kCorner);
    plane[3][4] = 0;
    plane[4][4] = 7;
    const Plane inverted = invertedPlane(plane);
    EXPECT_EQ(inverted[3][4], kSet);
    EXPECT_EQ(inverted[4][4], kSet);
    // The ordinary cells still go both ways: the set corner clears and a clear cell of the top row
    // sets.
    EXPECT_EQ(inverted[0][0], kClear);
    EXPECT_EQ(inverted[2][0], kSet);
}

TEST(PictureText, ReadsWhatItWritesAndTheDrawnCharacters)
{
    const Plane corner = picture(kCorner);
    EXPECT_EQ(pictureText(corner), kCorner);
    std::string crlf;
    std::string drawn;
    // Builds the same drawing twice more, once with CRLF line ends and once with the block and the
    // middle dot. Those two take several bytes each in UTF-8, so they are appended as strings and
    // not as single chars.
    for (const char c : kCorner) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
        drawn += c == '#' ? "█" : c == '.' ? "·" : "\n";
    }
    // Blank lines after the eighth row, with either line end, do not spoil a picture.
    EXPECT_EQ(planeFromPicture(crlf + "\r\n\n"), corner);
    EXPECT_EQ(planeFromPicture(drawn), corner);
}

TEST(PictureText, RefusesWhatIsNoPicture)
{
    const std::string text(kCorner);
    // The digit 1 is refused although it is how a sample file writes a set cell: pictures and
    // sample files are separate formats. The last entry puts the first two of the block
    // character's three bytes in place of the first cell.
    const std::string refused[] = {
        "",
        text.substr(0, 63),  // the last row ends a cell short
        text.substr(0, 56),  // seven rows
        "#" + text,  // nine cells in the first row
        text + "#\n",  // a ninth row
        "x" + text.substr(1),
        "1" + text.substr(1),
        "\xE2\x96" + text.substr(1),  // a character cut short
    };
    for (const std::string& picture : refused)
        EXPECT_EQ(planeFromPicture(picture), std::nullopt) << picture;
}

TEST(BuiltinSets, EachIsEightDistinctDrawingsThatTheSampleFileHolds)
{
    std::set<std::string_view> names;
    for (const BuiltinSet& set : builtinSets()) {
        EXPECT_TRUE(names.insert(set.name).second) << set.name;
        // Compares addresses, so the lookup must return the very entry that builtinSets() holds
        // and not a copy.
        EXPECT_EQ(builtinSetNamed(set.name), &set);
        EXPECT_FALSE(set.description.empty()) << set.name;
        const SamplePlanes samples = builtinSamples(set);
        // A std::set drops equal planes, so a size of 8 means that no two drawings of the set are
        // the same.
        EXPECT_EQ(std::set(samples.begin(), samples.end()).size(), 8u) << set.name;
        for (const Plane& sample : samples) {
            // Being distinct would still allow one blank drawing, which this rules out.
            const bool anySet
                = std::ranges::any_of(sample, [](const auto& column) { return std::ranges::count(column, kSet) > 0; });
            EXPECT_TRUE(anySet) << set.name;
        }
        const LoadedSamples saved = drawnSamples(samples);
        EXPECT_EQ(parseSampleFile(formatSampleFile(saved.texts)), saved) << set.name;
    }
    // The exact list of names, so a built-in set added or renamed has to be entered here too.
    EXPECT_EQ(names, (std::set<std::string_view>{"letters", "latin", "digits", "checkerboard", "stripes"}));
    EXPECT_EQ(builtinSetNamed("list"), nullptr);
}

// A drawing stored as a sample writes its own texts and leaves the others'.
TEST(DrawnSamples, ASampleDrawnKeepsTheOtherSamplesTexts)
{
    LoadedSamples samples = drawnSamples(clearedSamplePlanes());
    // The same value as 1 but spelt differently from what drawing writes. If drawSample wrote
    // every sample's texts anew, this would turn into 1.
    samples.texts[1][0][0] = "+1";
    samples.planes[1][0][0] = kSet;
    Plane drawing = picture(kCorner);
    drawing[5][5] = 0;  // never drawn: shown clear

    drawSample(samples, 0, drawing);

    EXPECT_EQ(pictureText(samples.planes[0]), kCorner);
    EXPECT_EQ(samples.texts[0][0][0], "1");
    EXPECT_EQ(samples.texts[0][5][5], "-1");
    EXPECT_EQ(samples.texts[1][0][0], "+1");
    // Both spellings of a set cell, 1 and +1, have to survive being written and read back.
    EXPECT_EQ(parseSampleFile(formatSampleFile(samples.texts)), samples);
}

// The draw as its documentation states it, written out step by step.
SamplePlanes documentedDraw(int setCells, std::uint32_t seed)
{
    // One generator serves all the samples in turn, so each sample depends on how many numbers the
    // ones before it used.
    std::mt19937 generator(seed);
    const auto below = [&generator](std::uint32_t bound) {
        // Draws below 2^32 mod bound are thrown away, which leaves a count of values that bound
        // divides evenly, so each remainder is equally likely. For a bound of 63 that drops the
        // draws 0 to 3; for 64 it drops none.
        const std::uint32_t rejected = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % bound);
        for (;;) {
            const std::uint32_t draw = generator();
            if (draw >= rejected)
                return draw % bound;
        }
    };
    SamplePlanes samples{};
    for (Plane& sample : samples) {
        std::array<int, 64> order;
        std::iota(order.begin(), order.end(), 0);
        // A shuffle stopped after setCells steps: step i swaps into place i one of the 64 - i
        // numbers not yet chosen. With no cells to set, the generator is not used.
        for (int i = 0; i < setCells; ++i)
            std::swap(order[i], order[i + below(64 - i)]);
        for (int n = 0; n < 64; ++n) {
            // Neuron n is set if it is among the first setCells numbers of the order. Neurons
            // count along the rows, so n = 10 is column 2, row 1.
            const bool set = std::find(order.begin(), order.begin() + setCells, n) != order.begin() + setCells;
            sample[n % 8][n / 8] = set ? 1 : -1;
        }
    }
    return samples;
}

TEST(RandomSamples, HaveTheShareOfSetCellsAndTheDocumentedDraw)
{
    // The share of 64 cells, rounded to the nearest cell, halves up.
    const std::pair<double, int> shares[]
        = {{0, 0}, {1, 64}, {0.5, 32}, {0.25, 16}, {0.1, 6}, {1.5 / 64, 2}, {0.49 / 64, 0}, {63.5 / 64, 64}};
    // For example 0.1 of 64 is 6.4 and gives 6 cells, while 1.5 / 64 gives exactly 1.5 and rounds
    // up to 2. Each sample must hold exactly that many, not just on average.
    for (const auto& [share, setCells] : shares) {
        EXPECT_EQ(setCellsForShare(share), setCells) << share;
        const SamplePlanes samples = randomSamples(share, 5);
        for (const Plane& sample : samples) {
            int set = 0;
            for (const auto& column : sample)
                set += static_cast<int>(std::ranges::count(column, kSet));
            EXPECT_EQ(set, setCells) << share;
        }
    }
    // The seeds include the smallest and the largest of 32 bits. A share of 0.3 is 19.2 cells, so
    // 19 are set.
    for (const std::uint32_t seed : {0u, 1u, 4294967295u})
        EXPECT_EQ(randomSamples(0.3, seed), documentedDraw(setCellsForShare(0.3), seed)) << seed;
    EXPECT_NE(randomSamples(0.5, 1), randomSamples(0.5, 2));
    const SamplePlanes drawn = randomSamples(0.5, 1);
    // The eight samples of one draw differ from each other. The seed is fixed, so this does not
    // vary from run to run.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 8u);
}

}  // namespace
}  // namespace hopfield
