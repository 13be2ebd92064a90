#pragma once

#include <string_view>

namespace hopfield {

// What keeps a path that a user typed from naming the file they meant: a
// control character (a line break, a tab), which no one types into a name on
// purpose, or a name or path longer than the system takes (NAME_MAX bytes a
// name, PATH_MAX a path).
enum class NameFault { None, ControlCharacter, NameTooLong, PathTooLong };

NameFault faultOfFileName(std::string_view path);

}  // namespace hopfield
