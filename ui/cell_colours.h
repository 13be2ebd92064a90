#pragma once

#include "network/plane_store.h"

#include <QColor>

#include <cstdint>

// The colours of a cell's value: +1 maroon, -1 white. Other values, which
// only a sample file can give, stand out in grey.
inline const QColor kMaroon(128, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kNeutralGrey(128, 128, 128);

inline QColor cellColour(std::int32_t value)
{
    if (value == hopfield::kSet)
        return kMaroon;
    return value == hopfield::kClear ? kWhite : kNeutralGrey;
}
