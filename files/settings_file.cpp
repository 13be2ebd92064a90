/*
 * Turns the settings file into a map of "group/name" keys and back into INI text. A read passes
 * from a check of what holds the name, through a bounded read of the bytes, to the parser; a
 * refusal leaves the content empty, so it parses to no values, with the warning set beside them. A
 * write formats the whole map and replaces the file with it.
 */
#include "files/settings_file.h"

#include "files/atomic_file.h"
#include "files/file_descriptor.h"
#include "files/file_error.h"
#include "files/line_splitter.h"
#include "files/save_destination.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace hopfield {
namespace {

// Far more than a few window places and a language ever take.
constexpr off_t kLargestSettingsFile = 64 * 1024;

// ASCII letters, digits and underscores only. As no slash can pass, each key that parseSettings
// builds holds exactly one, where formatSettings splits it again.
bool isName(std::string_view name)
{
    return !name.empty()
        && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_")
        == std::string_view::npos;
}

std::string notRead(const std::string& why) { return "not read: " + why; }

// The content of the regular file at fileName, or the warning why it is not
// read. The kind is looked at before anything is opened, so that a device
// never sees an open; the open then neither waits nor follows a link.
std::string readRegularFile(const std::string& fileName, std::string& warning)
{
    struct stat status;
    if (::lstat(fileName.c_str(), &status) != 0) {
        if (errno != ENOENT)
            warning = notRead(std::generic_category().message(errno));
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        warning = notRead(std::string(kindOfFile(status.st_mode)) + " has that name, not a regular file");
        return {};
    }
    // Another file may take the name after lstat: O_NONBLOCK keeps a FIFO put there from holding
    // up the open, and O_NOFOLLOW makes a link there fail.
    const FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened;
    if (!file.isOpen() || ::fstat(file.get(), &opened) != 0) {
        warning = notRead(std::generic_category().message(errno));
        return {};
    }
    // Asked again of the descriptor, since this is the file that will be read, whatever lstat saw.
    // Exactly 65536 bytes still pass.
    if (!S_ISREG(opened.st_mode) || opened.st_size > kLargestSettingsFile) {
        warning = notRead(S_ISREG(opened.st_mode) ? "larger than settings ever are"
                                                  : "the file changed while it was opened");
        return {};
    }
    std::string content;
    std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            warning = notRead(std::generic_category().message(errno));
            return {};
        }
        // The file can grow after its size was checked, so the loop has its own bound: content
        // ends at no more than 65536 + 4096 bytes.
        if (got == 0 || content.size() > static_cast<std::size_t>(kLargestSettingsFile))
            break;
        content.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return content;
}

}  // namespace

SettingsRead readSettingsFile(const std::string& fileName)
{
    SettingsRead read;
    const std::string content = readRegularFile(fileName, read.warning);
    read.values = parseSettings(content);
    return read;
}

SettingsValues parseSettings(std::string_view content)
{
    SettingsValues values;
    // Lines before the first header belong to "General".
    std::string group = "General";
    while (!content.empty()) {
        const auto end = content.find('\n');
        const std::string_view line = trimmed(content.substr(0, end));
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = line.substr(1, line.size() - 2);
            // A header with an unfit name, such as "[a b]", empties the group, so the lines below
            // it are skipped until a fit header comes, not credited to the group before.
            group = isName(name) ? std::string(name) : std::string();
            continue;
        }
        const auto equals = line.find('=');
        if (group.empty() || equals == std::string_view::npos)
            continue;
        const std::string_view name = trimmed(line.substr(0, equals));
        // A key given twice keeps its last value. Under "[windows]", "traceWindow=a=b" is stored
        // as "windows/traceWindow" with the value "a=b".
        if (isName(name))
            values[group + "/" + std::string(name)] = std::string(trimmed(line.substr(equals + 1)));
    }
    return values;
}

// Values go out unescaped, so each must be a single line for parseSettings to give it back.
std::string formatSettings(const SettingsValues& values)
{
    std::string content;
    std::string group;
    for (const auto& [key, value] : values) {
        const auto slash = key.find('/');
        if (slash == std::string::npos)
            continue;
        // The map is sorted, so keys of one group stand together and each group gets a single
        // header. The size is compared too, since the group must match as a whole.
        if (key.compare(0, slash, group) != 0 || group.size() != slash) {
            group = key.substr(0, slash);
            content += (content.empty() ? "[" : "\n[") + group + "]\n";
        }
        content += key.substr(slash + 1) + "=" + value + "\n";
    }
    return content;
}

// The file ends up with these values alone: a caller that changes one setting must pass the others
// along, or they are lost.
void writeSettingsFile(const std::string& fileName, const SettingsValues& values)
{
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    std::error_code ignored;
    // A folder that cannot be made shows as the save's own failure just after.
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    replaceFileAtomically(fileName, formatSettings(values), Links::Refuse);
}

}  // namespace hopfield
