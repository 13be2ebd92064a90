/*
 * Takes the text apart at its commas and accepts the list only as a whole: an empty item, as in
 * "16,,32", fails toInt() and discards it.
 */
#include "ui/capacity_window/number_list.h"

#include <QStringList>

std::optional<std::vector<int>> numberList(const QString& text, int least, int most)
{
    std::vector<int> numbers;
    for (const QString& item : text.split(QLatin1Char(','))) {
        bool whole = false;
        const int number = item.trimmed().toInt(&whole);
        if (!whole || number < least || number > most)
            return std::nullopt;
        numbers.push_back(number);
    }
    return numbers;
}
