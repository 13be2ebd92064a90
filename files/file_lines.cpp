#include "files/file_lines.h"

#include "files/file_descriptor.h"
#include "files/file_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace hopfield {
namespace {

bool isRegularFile(const struct stat& status) { return S_ISREG(status.st_mode); }

// Only a regular file is sure to end, and to end soon: a FIFO, a terminal or
// a device can keep a read waiting for ever. The first look spares a device
// being opened at all, which for some has effects of its own; the second, on
// what was opened, covers a file swapped in between. O_NONBLOCK keeps the open
// of a FIFO from waiting for a writer and O_NOCTTY keeps a terminal from
// becoming the process's own; neither changes how a regular file reads.
FileDescriptor openRegularFile(const std::string& fileName)
{
    struct stat status;
    if (::stat(fileName.c_str(), &status) != 0)
        throw cannotOpenFile(fileName, errno);
    if (!isRegularFile(status))
        throw cannotOpenFile(fileName);
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0)
        throw cannotOpenFile(fileName, errno);
    if (!isRegularFile(status))
        throw cannotOpenFile(fileName);
    return file;
}

// Standard input may be a pipe or a terminal, since the user named it; it is
// read through a copy of its descriptor, which leaves it open for the rest of
// the program.
FileDescriptor openForReading(const std::string& fileName)
{
    if (fileName != kStandardStreamName)
        return openRegularFile(fileName);
    FileDescriptor input(::dup(STDIN_FILENO));
    if (!input.isOpen())
        throw cannotOpenFile(fileName, errno);
    return input;
}

class ReadableFile {
public:
    explicit ReadableFile(const std::string& fileName)
        : file_(openForReading(fileName))
    {
    }

    // Up to size bytes; 0 at the end of the file.
    std::size_t read(char* buffer, std::size_t size)
    {
        for (;;) {
            const ssize_t got = ::read(file_.get(), buffer, size);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw streamReadError(errno);
        }
    }

private:
    FileDescriptor file_;
};

}  // namespace

Lines readFirstLines(const std::string& fileName, std::size_t wantedLines, std::size_t maxLineLength)
{
    return aboutFile(fileName, [&] {
        ReadableFile file(fileName);
        LineSplitter splitter(wantedLines, maxLineLength);
        std::array<char, 64 * 1024> buffer;
        for (;;) {
            const std::size_t got = file.read(buffer.data(), buffer.size());
            if (got == 0 || !splitter.feed(std::string_view(buffer.data(), got)))
                break;
        }
        return splitter.finish();
    });
}

}  // namespace hopfield
