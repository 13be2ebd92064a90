/*
 * Runs FcInit() on a thread started by the constructor and joined by finish() or, failing that,
 * the destructor.
 */
#include "ui/program/font_warm_up.h"

#include <fontconfig/fontconfig.h>

FontConfigurationWarmUp::FontConfigurationWarmUp()
    : reader_([] { FcInit(); })
{
}

FontConfigurationWarmUp::~FontConfigurationWarmUp() { finish(); }

void FontConfigurationWarmUp::finish()
{
    // False after the first join, so a second call does nothing.
    if (reader_.joinable())
        reader_.join();
}
