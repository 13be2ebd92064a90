// Prints how many random patterns each learning rule brings back from 6
// flipped cells under the asynchronous order, with zeroed self-connections,
// at 64 neurons: the textbooks' comparison of the rules. The capacity
// experiment's own draws, 100 sets of every number of patterns up to 32,
// seed 1, as `capacity` makes them.
//
// Usage: rules_recall

#include "model/experiments/capacity.h"

#include <cstdio>
#include <string>
#include <vector>

int main()
{
    using namespace hopfield;
    CapacitySettings settings;
    settings.maxPatterns = 32;
    settings.update = UpdateMode::Asynchronous;
    std::vector<std::vector<CapacityRow>> rows;
    const LearningRule rules[] = {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection};
    for (const LearningRule rule : rules) {
        settings.training.rule = rule;
        rows.push_back(*measureCapacity(settings));
    }
    std::printf("Exact recall in %% from %d flipped cells, asynchronous, %d sets of p patterns, seed %u\n\n",
                settings.flips, settings.trials, static_cast<unsigned>(settings.seed));
    std::printf("| p | hebb | storkey | projection |\n| --- | --- | --- | --- |\n");
    for (int p = 0; p < settings.maxPatterns; ++p)
        std::printf("| %d | %.1f | %.1f | %.1f |\n", p + 1, 100 * rows[0][p].recalledShare(),
                    100 * rows[1][p].recalledShare(), 100 * rows[2][p].recalledShare());
    return 0;
}
