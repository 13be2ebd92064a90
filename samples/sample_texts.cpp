/*
 * Fills every text, since an empty one would not convert to a number.
 */
#include "samples/sample_texts.h"

namespace hopfield {

SampleTexts clearedSampleTexts()
{
    SampleTexts texts;
    for (auto& grid : texts)
        for (auto& column : grid)
            column.fill(cellTextOf(false));
    return texts;
}

}  // namespace hopfield
