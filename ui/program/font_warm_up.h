#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while the
// application connects to the display. The first text the windows lay out
// would otherwise wait for it, and it is the largest part of their start-up
// beyond an empty window's. The thread touches nothing but the font library,
// which guards its own state, and has ended before the windows are made.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    ~FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

    // Waits until the configuration has been read.
    void finish();

private:
    std::thread reader_;
};
