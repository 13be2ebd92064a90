#include "model/text/percent_text.h"

#include <cmath>
#include <cstdlib>

namespace hopfield {
namespace {

std::string tenthsText(long long tenths)
{
    const std::string sign = tenths < 0 ? "-" : "";
    const long long size = std::llabs(tenths);
    return sign + std::to_string(size / 10) + '.' + std::to_string(size % 10);
}

}  // namespace

std::string percentText(long long part, long long whole)
{
    // 1000 · part / whole tenths, plus a half, taken down: halves go up, and
    // a negative part mirrors a positive one, so they go away from zero.
    const long long size = std::llabs(part);
    const long long tenths = (2000 * size + whole) / (2 * whole);
    return tenthsText(part < 0 ? -tenths : tenths);
}

std::string percentText(double share) { return tenthsText(std::llround(1000 * share)); }

}  // namespace hopfield
