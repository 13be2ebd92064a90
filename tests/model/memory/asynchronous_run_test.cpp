/*
 * Drives AssociativeMemory in asynchronous mode, where the neurons take turns in an order drawn
 * from a seed. Two helpers train a memory on random samples and collect the states of a seeded
 * run. The tests check that the energy does not rise, that a seed fixes the run, and that matches
 * are judged as in synchronous mode.
 */
#include "model/memory/associative_memory.h"

#include "network/flipped_cells.h"
#include "support/planes.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace hopfield {
namespace {

using testing_support::filledWith;

// With most 1 the samples hold signs: a draw of -1 gives kClear, 0 and 1 both give kSet, so about
// two cells in three are set. A larger most keeps the raw integers, zeros included.
AssociativeMemory randomlyTrained(std::mt19937& generator, std::int32_t most)
{
    std::uniform_int_distribution<std::int32_t> cell(-most, most);
    SamplePlanes samples;
    for (Plane& sample : samples)
        for (auto& column : sample)
            for (auto& value : column)
                value = most == 1 ? (cell(generator) < 0 ? kClear : kSet) : cell(generator);
    AssociativeMemory memory;
    memory.replaceSamples(testing_support::samplesOfValues(samples));
    memory.train();
    return memory;
}

// With symmetric weights and a zero diagonal, a neuron that changes sign
// along its field lowers -1/2 s'Ws by 2 |h|, or leaves it where h = 0.
TEST(AsynchronousRun, TheEnergyNeverRises)
{
    std::mt19937 generator(2026);
    for (int network = 0; network < 40; ++network) {
        AssociativeMemory memory = randomlyTrained(generator, network % 2 == 0 ? 1 : 3);
        memory.setUpdateMode(UpdateMode::Asynchronous);
        memory.setUpdateSeed(static_cast<std::uint32_t>(network));
        memory.reset();
        // The drawings differ from all clear in 10 to 49 of the 64 cells, so the runs begin at
        // many distances.
        memory.drawInput(withFlippedCells(filledWith(kClear), network + 10, generator));
        for (int press = 0; press < 12; ++press) {
            const std::int64_t before = memory.energy();
            memory.press();
            ASSERT_LE(memory.energy(), before) << "network " << network << ", press " << press + 1;
        }
    }
}

// Takes the memory by value, so repeated runs start from the same trained network and leave the
// caller's untouched.
std::vector<Plane> statesOfARun(AssociativeMemory memory, std::uint32_t seed, const Plane& drawing)
{
    memory.setUpdateMode(UpdateMode::Asynchronous);
    memory.setUpdateSeed(seed);
    memory.reset();
    memory.drawInput(drawing);
    std::vector<Plane> states;
    for (int press = 0; press < 4; ++press) {
        memory.press();
        states.push_back(memory.state());
    }
    return states;
}

TEST(AsynchronousRun, ASeedRepeatsTheRunAndTheDefaultStaysSynchronous)
{
    std::mt19937 generator(7);
    const AssociativeMemory memory = randomlyTrained(generator, 1);
    EXPECT_EQ(memory.updateMode(), UpdateMode::Synchronous);
    const Plane drawing = withFlippedCells(memory.sample(0), 20, generator);

    const std::vector<Plane> first = statesOfARun(memory, 5, drawing);
    EXPECT_EQ(statesOfARun(memory, 5, drawing), first);
    // One other seed could by chance pass through the same four states, so seeds 6 to 15 are tried
    // until a run differs.
    bool anotherSeedDiffers = false;
    for (std::uint32_t seed = 6; seed < 16 && !anotherSeedDiffers; ++seed)
        anotherSeedDiffers = statesOfARun(memory, seed, drawing) != first;
    EXPECT_TRUE(anotherSeedDiffers) << "the order comes from the seed";
}

TEST(AsynchronousRun, KeepsTheRunsRules)
{
    // Eight copies of one pattern: any order brings a drawing near it back
    // on the first press, and the second is an exact match.
    SamplePlanes samples;
    samples.fill(testing_support::leftBar());
    AssociativeMemory memory;
    memory.replaceSamples(testing_support::samplesOfValues(samples));
    memory.train();
    memory.setUpdateMode(UpdateMode::Asynchronous);
    memory.reset();
    std::mt19937 generator(1);
    // With 12 of 64 cells flipped the overlap with the bar is 40. A neuron's own cell takes at
    // most 1 from it, so its field has the bar's sign and a size of at least 8 * 39.
    memory.drawInput(withFlippedCells(testing_support::leftBar(), 12, generator));

    EXPECT_EQ(memory.press().branch, Branch::Advance);
    EXPECT_EQ(memory.state(), testing_support::leftBar());
    EXPECT_EQ(memory.press().branch, Branch::ExactMatch);
    EXPECT_EQ(memory.resultLine(), "Точное совпадение, итерация - 2");
}

}  // namespace
}  // namespace hopfield
