#pragma once

#include <string>
#include <string_view>

namespace hopfield::cli {

// A JSON string literal with its quotes. UTF-8 passes through; quotes,
// backslashes and control characters are escaped.
std::string jsonString(std::string_view text);

// The shortest decimal that reads back as the same double, as JSON and the
// text headers write real numbers.
std::string jsonNumber(double value);

}  // namespace hopfield::cli
