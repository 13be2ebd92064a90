#include "model/experiments/temperature_curve.h"

#include "support/planes.h"
#include "support/sample_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace hopfield {
namespace {

AssociativeMemory memoryOf(const SamplePlanes& samples, const Training& training = {})
{
    AssociativeMemory memory;
    memory.replaceSamples(testing_support::samplesOfValues(samples));
    memory.setTraining(training);
    return memory;
}

SamplePlanes randomSamples(std::uint32_t seed)
{
    std::mt19937 random(seed);
    SamplePlanes samples;
    for (Plane& sample : samples)
        sample = testing_support::randomSigns(random);
    return samples;
}

// Eight copies of one pattern are one pattern of weight 8 w: a ferromagnet
// in disguise, whose states of M aligned cells less the others have the
// textbook energy E(M) = -(8 / 2N)(M^2 - N) on the textbook scale. The
// stochastic sweeps are heat-bath sweeps, so they sample exp(-E / T), and
// well below the melting point a run never leaves the side it started on:
// the mean overlap is the mean of M / N over the states of M > 0, counted
// by C(N, (N + M) / 2), worked out here term by term.
double equilibriumOverlap(double temperature)
{
    const int n = kNeurons;
    double weight = 0;
    double overlap = 0;
    for (int aligned = n / 2 + 1; aligned <= n; ++aligned) {
        const double m = 2.0 * aligned - n;
        const double logStates = std::lgamma(n + 1.0) - std::lgamma(aligned + 1.0) - std::lgamma(n - aligned + 1.0);
        const double energy = -(8.0 / (2 * n)) * (m * m - n);
        const double p = std::exp(logStates - energy / temperature - 300);
        weight += p;
        overlap += p * m / n;
    }
    return overlap / weight;
}

TEST(TemperatureCurve, FollowsTheEquilibriumOfOnePatternAndMeltsFarAboveIt)
{
    SamplePlanes samples;
    samples.fill(randomSamples(1)[0]);
    TemperatureSettings settings;
    settings.temperatures = {4, 5, 1000};
    settings.sweeps = 200;
    settings.runs = 40;
    const auto curve = measureTemperatureCurve(memoryOf(samples), settings);
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->size(), 3U);
    for (int t = 0; t < 2; ++t) {
        const TemperaturePoint& point = (*curve)[t];
        EXPECT_EQ(point.temperature, settings.temperatures[t]);
        EXPECT_NEAR(point.overlap.mean, equilibriumOverlap(point.temperature), 0.01) << "T = " << point.temperature;
        EXPECT_LT(point.overlap.low, point.overlap.mean);
        EXPECT_GT(point.overlap.high, point.overlap.mean);
    }
    EXPECT_LT(std::abs((*curve)[2].overlap.mean), 0.02) << "a random state shares half its cells with the sample";
}

// The projection rule's fields at a stored pattern are x(i) (1 - P(i, i)),
// about 0.9 x(i): at T = 0.05 a flip has odds of e^-36.
TEST(TemperatureCurve, KeepsAStoredPatternWhole)
{
    TemperatureSettings settings;
    settings.sample = 5;
    settings.temperatures = {0.05};
    const auto curve = measureTemperatureCurve(memoryOf(randomSamples(2), {LearningRule::Projection}), settings);
    ASSERT_TRUE(curve);
    EXPECT_EQ((*curve)[0].overlap.mean, 1.0);
    EXPECT_EQ((*curve)[0].overlap.low, 1.0);
}

TEST(TemperatureCurve, GivesTheSameFiguresOnAnyNumberOfThreadsAndFromTheSeed)
{
    const AssociativeMemory memory = memoryOf(randomSamples(3), {LearningRule::Storkey});
    TemperatureSettings settings;
    settings.temperatures = {0.2, 0.6, 1.2};
    settings.runs = 35;
    settings.seed = 9;
    const auto one = measureTemperatureCurve(memory, settings, {}, {}, 1);
    const auto five = measureTemperatureCurve(memory, settings, {}, {}, 5);
    ASSERT_TRUE(one && five);
    for (std::size_t t = 0; t < one->size(); ++t) {
        EXPECT_EQ((*one)[t].overlap.mean, (*five)[t].overlap.mean);
        EXPECT_EQ((*one)[t].overlap.low, (*five)[t].overlap.low);
    }
    settings.seed = 10;
    EXPECT_NE(measureTemperatureCurve(memory, settings)->at(1).overlap.mean, (*one)[1].overlap.mean);
}

TEST(TemperatureCurve, StopsOnRequestAndTellsEachTemperature)
{
    const AssociativeMemory memory = memoryOf(randomSamples(4));
    TemperatureSettings settings;
    settings.temperatures = {0.5, 1};
    std::vector<int> told;
    EXPECT_TRUE(measureTemperatureCurve(memory, settings, {}, [&](int done, int total) {
        EXPECT_EQ(total, 2);
        told.push_back(done);
    }));
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(measureTemperatureCurve(memory, settings, stop.get_token()));
}

TEST(TemperatureCurve, RefusesSettingsOutsideItsBounds)
{
    const AssociativeMemory memory;
    const auto refused = [&memory](auto change) {
        TemperatureSettings settings;
        settings.temperatures = {1};
        change(settings);
        return [&memory, settings] { measureTemperatureCurve(memory, settings); };
    };
    EXPECT_THROW(refused([](TemperatureSettings& s) { s.sample = 8; })(), std::invalid_argument);
    EXPECT_THROW(refused([](TemperatureSettings& s) { s.temperatures.clear(); })(), std::invalid_argument);
    EXPECT_THROW(refused([](TemperatureSettings& s) { s.temperatures = {0.5, 0}; })(), std::invalid_argument);
    EXPECT_THROW(refused([](TemperatureSettings& s) { s.temperatures = {std::nan("")}; })(), std::invalid_argument);
    EXPECT_THROW(refused([](TemperatureSettings& s) { s.sweeps = 0; })(), std::invalid_argument);
    EXPECT_THROW(refused([](TemperatureSettings& s) { s.runs = 1; })(), std::invalid_argument);
    EXPECT_THROW(refused([](TemperatureSettings& s) {
                     s.runs = kMaxBasinTrials;
                     s.sweeps = kMaxTemperatureSweeps;
                 })(),
                 std::invalid_argument);
}

// The 97.5 % points of Student's t as the tables print them.
TEST(StudentInterval, UsesTheTablesQuantilesAndTheSampleDeviation)
{
    struct Case {
        int degrees;
        double t;
    };
    for (const Case c : {Case{1, 12.706}, Case{2, 4.303}, Case{3, 3.182}, Case{5, 2.571}, Case{10, 2.228},
                         Case{30, 2.042}, Case{120, 1.980}, Case{1000, 1.962}})
        EXPECT_NEAR(studentQuantile95(c.degrees), c.t, 5e-4) << c.degrees << " degrees";
    // Mean 2, s = 1, n = 3: 2 +- 4.303 / sqrt(3).
    const std::vector<double> values{1, 2, 3};
    const MeanInterval interval = studentInterval(values);
    EXPECT_EQ(interval.mean, 2);
    EXPECT_NEAR(interval.low, 2 - 4.3027 / std::sqrt(3.0), 1e-4);
    EXPECT_NEAR(interval.high, 2 + 4.3027 / std::sqrt(3.0), 1e-4);
}

}  // namespace
}  // namespace hopfield
