#pragma once

#include <QString>

#include <optional>
#include <vector>

// A list of whole numbers as a script gives it, "16,32,64", spaces allowed
// around the commas; nothing for an empty list or an item that is not a
// whole number from `least` to `most`.
std::optional<std::vector<int>> numberList(const QString& text, int least, int most);
