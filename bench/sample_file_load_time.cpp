// Loads the named sample file a number of times and prints the fastest load
// and the mean: sample_file_load_time FILE [TIMES].

#include "model/text/report_text.h"
#include "samples/sample_file.h"
#include "samples/sample_file_error.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    // Exit code 2 means a wrong call, and 1 below means that a load failed.
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: sample_file_load_time FILE [TIMES]\n");
        return 2;
    }
    // A count below 1 becomes 1, so at least one load is timed and the mean never divides by 0.
    const int times = argc == 3 ? std::max(1, std::stoi(argv[2])) : 1000;
    using Clock = std::chrono::steady_clock;
    // Starting from the largest duration lets the first load replace it.
    Clock::duration fastest = Clock::duration::max();
    Clock::duration total{};
    try {
        for (int i = 0; i < times; ++i) {
            const auto start = Clock::now();
            const hopfield::LoadedSamples loaded = hopfield::loadSampleFile(argv[1]);
            // The time is taken while the loaded samples still exist, so freeing them at the end
            // of the pass is not counted.
            const auto took = Clock::now() - start;
            fastest = std::min(fastest, took);
            total += took;
        }
    } catch (const hopfield::SampleFileError& error) {
        std::fprintf(stderr, "%s\n", hopfield::reportText(error.what()).c_str());
        return 1;
    }
    using Micro = std::chrono::duration<double, std::micro>;
    std::printf("%d loads: fastest %.2f us, mean %.2f us\n", times, Micro(fastest).count(),
                Micro(total).count() / times);
    return 0;
}
