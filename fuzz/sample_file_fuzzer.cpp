// Feeds arbitrary bytes to the sample-file reader. A load either fails with
// SampleFileError (any other exception escapes and counts as a crash) or gives
// texts that convert to exactly the values stored beside them; writing those
// texts and reading them back must give the same texts and values. The reader
// that loads from disk gets its content in pieces, so the lines must not depend
// on where the pieces are cut.

#include "samples/cell_value.h"
#include "samples/line_splitter.h"
#include "samples/sample_file.h"
#include "samples/sample_file_error.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

void checkRoundTrip(const LoadedSamples& loaded)
{
    const auto reloaded = parsed(formatSampleFile(loaded.texts));
    if (!reloaded)
        fail("the written file does not load");
    if (reloaded->texts != loaded.texts)
        fail("the written file loads other texts");
    if (reloaded->planes != loaded.planes)
        fail("the written file loads other values");
}

Lines lines(std::string_view content, std::size_t pieceSize)
{
    LineSplitter splitter(kSampleFileLines);
    for (std::size_t pos = 0; pos < content.size(); pos += pieceSize)
        if (!splitter.feed(content.substr(pos, pieceSize)))
            break;
    return splitter.finish();
}

void checkPiecesGiveSameLines(std::string_view content)
{
    if (content.empty())
        return;
    // A piece size taken from the content itself lets the fuzzer put cuts anywhere.
    const std::size_t pieceSize = 1 + static_cast<unsigned char>(content.front()) % 7;
    if (lines(content, pieceSize) != lines(content, content.size()))
        fail("the lines depend on how the content is cut into pieces");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    checkPiecesGiveSameLines(content);
    if (const auto loaded = parsed(content)) {
        checkTextsConvertToPlanes(*loaded);
        checkRoundTrip(*loaded);
    }
    return 0;
}
