/*
 * Judges a path by its bytes and lengths alone, without asking the file system; the first fault
 * found is returned.
 */
#include "files/file_name_check.h"

#include <algorithm>
#include <climits>

namespace hopfield {

NameFault faultOfFileName(std::string_view path)
{
    for (const char byte : path)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F)
            return NameFault::ControlCharacter;
    // PATH_MAX counts the ending NUL.
    if (path.size() >= PATH_MAX)
        return NameFault::PathTooLong;
    // Measures each name between slashes; after a trailing slash the last one is empty and passes.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end - start > NAME_MAX)
            return NameFault::NameTooLong;
        start = end + 1;
    }
    return NameFault::None;
}

}  // namespace hopfield
