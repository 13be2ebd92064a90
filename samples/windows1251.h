#pragma once

#include <string>
#include <string_view>

namespace hopfield {

// Decodes single-byte Cyrillic (code page 1251) text into UTF-8.
std::string windows1251ToUtf8(std::string_view text);

}  // namespace hopfield
