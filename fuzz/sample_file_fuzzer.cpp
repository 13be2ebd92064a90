// Feeds arbitrary bytes to the sample-file reader and to the reader of the
// CLI's PATTERN drawing. A load either fails with SampleFileError (any other
// exception escapes and counts as a crash) or gives texts that convert to
// exactly the values stored beside them; writing those texts and reading them
// back must give the same texts and values. Trained on those values, and
// stepped from drawings of them, the network must give the same weights and
// outputs by bit counts and overlaps as by 32-bit products and sums. A
// drawing either fails with its
// own errors or holds only 1 and -1, and reads back the same once written.
// The reader that loads from disk gets its content in pieces, so the lines,
// or the long line that stops them, must not depend on where the pieces are
// cut; a short line limit taken from the content lets small inputs reach it.

#include "cli/pattern_file.h"
#include "files/line_splitter.h"
#include "network/hebbian_weights.h"
#include "network/recognition_step.h"
#include "network/weight_matrix.h"
#include "network/weighted_update.h"
#include "samples/cell_value.h"
#include "samples/row_line.h"
#include "samples/sample_file.h"
#include "samples/sample_file_error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace hopfield;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "sample_file_fuzzer: %s\n", what);
    std::abort();
}

std::optional<LoadedSamples> parsed(std::string_view content)
{
    try {
        return parseSampleFile(content);
    } catch (const SampleFileError&) {
        return std::nullopt;
    }
}

void checkTextsConvertToPlanes(const LoadedSamples& loaded)
{
    for (int grid = 0; grid < kSamplePlanes; ++grid)
        for (int column = 0; column < kSide; ++column)
            for (int row = 0; row < kSide; ++row)
                if (cellValue(loaded.texts[grid][column][row]) != loaded.planes[grid][column][row])
                    fail("a loaded text does not convert to its stored value");
}

// Quoting can make a written line longer than any line read; such texts come
// only from a file whose lines are near the limit, and do not load again.
std::size_t longestLine(std::string_view content)
{
    std::size_t longest = 0;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = content.find("\r\n", start);
        longest = std::max(longest, end - start);
        start = end + 2;
    }
    return longest;
}

void checkRoundTrip(const LoadedSamples& loaded)
{
    const std::string written = formatSampleFile(loaded.texts);
    if (longestLine(written) > kMaxLineLength)
        return;
    const auto reloaded = parsed(written);
    if (!reloaded)
        fail("the written file does not load");
    if (reloaded->texts != loaded.texts)
        fail("the written file loads other texts");
    if (reloaded->planes != loaded.planes)
        fail("the written file loads other values");
}

// Samples of +1 and -1 train by bit counts and states of +1 and -1 step by
// overlaps; anything else takes the 32-bit products and sums, which must give
// the same either way.
void checkNetworkPathsAgree(const LoadedSamples& loaded)
{
    PlaneStore planes;
    for (int k = 0; k < kSamplePlanes; ++k)
        planes.setPlane(k, loaded.planes[k]);
    WeightMatrix weights;
    weights.train(planes);
    WeightValues general;
    hebbianWeights(planes.samplePlanes(), general);
    if (weights.values() != general)
        fail("training by bit counts gives other weights than the 32-bit training");

    for (int k = 0; k < kSamplePlanes; ++k) {
        planes.setPlane(kStatePlane, asDrawing(loaded.planes[k]));
        for (int step = 0; step < 4; ++step) {
            Plane expected;
            weightedUpdate(weights.values(), planes.plane(kStatePlane), expected);
            const Branch branch = recognitionStep(planes, weights);
            if (planes.plane(kOutputPlane) != expected)
                fail("the step by overlaps gives another output than the 32-bit step");
            if (branch != Branch::Advance)
                break;
        }
    }
}

// The lines, or the line that was too long.
using Outcome = std::variant<Lines, int>;

Outcome lines(std::string_view content, std::size_t pieceSize, std::size_t maxLineLength)
{
    try {
        LineSplitter splitter(kSampleFileLines, maxLineLength);
        for (std::size_t pos = 0; pos < content.size(); pos += pieceSize)
            if (!splitter.feed(content.substr(pos, pieceSize)))
                break;
        return splitter.finish();
    } catch (const SampleFileError& error) {
        if (!error.line())
            fail("a line too long is not named");
        return *error.line();
    }
}

void checkPiecesGiveSameLines(std::string_view content)
{
    if (content.size() < 2)
        return;
    // Sizes taken from the content itself let the fuzzer put cuts anywhere.
    const std::size_t pieceSize = 1 + static_cast<unsigned char>(content[0]) % 7;
    const std::size_t maxLineLength = 1 + static_cast<unsigned char>(content[1]);
    if (lines(content, pieceSize, maxLineLength) != lines(content, content.size(), maxLineLength))
        fail("the lines depend on how the content is cut into pieces");
}

std::optional<Plane> drawing(std::string_view content)
{
    try {
        LineSplitter splitter(kSide);
        splitter.feed(content);
        return cli::patternFromLines(splitter.finish(), "PATTERN");
    } catch (const SampleFileError&) {
    } catch (const cli::PatternError&) {
    }
    return std::nullopt;
}

void checkDrawing(std::string_view content)
{
    const auto pattern = drawing(content);
    if (!pattern)
        return;
    std::string written;
    for (int row = 0; row < kSide; ++row) {
        RowTexts texts;
        for (int column = 0; column < kSide; ++column) {
            const std::int32_t value = (*pattern)[column][row];
            if (value != kSet && value != kClear)
                fail("a drawing holds a value other than 1 and -1");
            texts[column] = cellTextOf(value == kSet);
        }
        written += writeRowLine(texts) + "\n";
    }
    if (drawing(written) != pattern)
        fail("a written drawing reads back otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    checkPiecesGiveSameLines(content);
    if (const auto loaded = parsed(content)) {
        checkTextsConvertToPlanes(*loaded);
        checkRoundTrip(*loaded);
        checkNetworkPathsAgree(*loaded);
    }
    checkDrawing(content);
    return 0;
}
