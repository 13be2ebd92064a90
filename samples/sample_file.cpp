#include "samples/sample_file.h"

#include "samples/atomic_file.h"
#include "samples/cell_value.h"
#include "samples/line_splitter.h"
#include "samples/row_line.h"
#include "samples/sample_file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <vector>

namespace hopfield {
namespace {

LoadedSamples samplesFromLines(const std::vector<std::string>& lines)
{
    if (lines.size() < static_cast<std::size_t>(kSampleFileLines))
        throw listIndexOutOfBounds(static_cast<int>(lines.size()));

    LoadedSamples loaded;
    for (int grid = 0; grid < kSamplePlanes; ++grid) {
        for (int row = 0; row < kSide; ++row) {
            RowTexts texts = readRowLine(lines[grid * kSide + row]);
            for (int column = 0; column < kSide; ++column)
                loaded.texts[grid][column][row] = std::move(texts[column]);
        }
    }
    for (int grid = 0; grid < kSamplePlanes; ++grid) {
        for (int column = 0; column < kSide; ++column) {
            for (int row = 0; row < kSide; ++row) {
                const std::string& text = loaded.texts[grid][column][row];
                const auto value = cellValue(text);
                if (!value)
                    throw notAValidInteger(text);
                loaded.planes[grid][column][row] = *value;
            }
        }
    }
    return loaded;
}

class ReadableFile {
public:
    explicit ReadableFile(const std::string& fileName)
        : fd_(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat status;
        if (fd_ < 0 || ::fstat(fd_, &status) != 0 || S_ISDIR(status.st_mode))
            throw cannotOpenFile(fileName);
    }
    ~ReadableFile() { ::close(fd_); }
    ReadableFile(const ReadableFile&) = delete;
    ReadableFile& operator=(const ReadableFile&) = delete;

    // Up to size bytes; 0 at the end of the file.
    std::size_t read(char* buffer, std::size_t size)
    {
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, size);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw streamReadError();
        }
    }

private:
    int fd_;
};

}  // namespace

LoadedSamples parseSampleFile(std::string_view content)
{
    LineSplitter splitter(kSampleFileLines);
    splitter.feed(content);
    return samplesFromLines(splitter.finish());
}

LoadedSamples loadSampleFile(const std::string& fileName)
{
    ReadableFile file(fileName);
    LineSplitter splitter(kSampleFileLines);
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const std::size_t got = file.read(buffer.data(), buffer.size());
        if (got == 0 || !splitter.feed(std::string_view(buffer.data(), got)))
            break;
    }
    return samplesFromLines(splitter.finish());
}

std::string formatSampleFile(const SampleTexts& texts)
{
    std::string content;
    for (const GridTexts& grid : texts) {
        for (int row = 0; row < kSide; ++row) {
            RowTexts rowTexts;
            for (int column = 0; column < kSide; ++column)
                rowTexts[column] = grid[column][row];
            content += writeRowLine(rowTexts);
            content += "\r\n";
        }
    }
    return content;
}

void saveSampleFile(const std::string& fileName, const SampleTexts& texts)
{
    replaceFileAtomically(fileName, formatSampleFile(texts));
}

void storeSamplePlanes(const SamplePlanes& samples, PlaneStore& planes)
{
    for (int grid = 0; grid < kSamplePlanes; ++grid)
        planes.setPlane(grid, samples[grid]);
}

}  // namespace hopfield
