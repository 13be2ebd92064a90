#include "samples/file_lines.h"

#include "samples/sample_file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace hopfield {
namespace {

class ReadableFile {
public:
    // Standard input is read through a copy of its descriptor, which leaves
    // it open for the rest of the program.
    explicit ReadableFile(const std::string& fileName)
        : fd_(fileName == kStandardInputName ? ::dup(STDIN_FILENO) : ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat status;
        if (fd_ >= 0 && (::fstat(fd_, &status) != 0 || S_ISDIR(status.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
        if (fd_ < 0)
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

Lines readFirstLines(const std::string& fileName, std::size_t wantedLines)
{
    ReadableFile file(fileName);
    LineSplitter splitter(wantedLines);
    std::array<char, 64 * 1024> buffer;
    for (;;) {
        const std::size_t got = file.read(buffer.data(), buffer.size());
        if (got == 0 || !splitter.feed(std::string_view(buffer.data(), got)))
            break;
    }
    return splitter.finish();
}

}  // namespace hopfield
