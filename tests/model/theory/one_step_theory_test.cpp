#include "model/theory/one_step_theory.h"

#include <gtest/gtest.h>

#include <vector>

namespace hopfield {
namespace {

// The share of neurons one synchronous step from a stored pattern flips,
// over every set of `patterns` patterns of `neurons` cells: each set is
// equally likely, so this is the chance itself. Hebbian weights, a field of 0
// gives +1.
double countedOneStepError(int neurons, int patterns, bool keepDiagonal)
{
    const int cells = neurons * patterns;
    long long flips = 0;
    std::vector<int> x(static_cast<std::size_t>(cells));
    for (long long set = 0; set < (1LL << cells); ++set) {
        for (int c = 0; c < cells; ++c) {
            x[static_cast<std::size_t>(c)] = (set >> c & 1) != 0 ? 1 : -1;
        }
        auto cell = [&](int pattern, int neuron) {
            return x[static_cast<std::size_t>(pattern) * static_cast<std::size_t>(neurons)
                     + static_cast<std::size_t>(neuron)];
        };
        for (int stored = 0; stored < patterns; ++stored) {
            for (int i = 0; i < neurons; ++i) {
                long long field = 0;
                for (int j = 0; j < neurons; ++j) {
                    if (j == i && !keepDiagonal) {
                        continue;
                    }
                    long long weight = 0;
                    for (int mu = 0; mu < patterns; ++mu) {
                        weight += cell(mu, i) * cell(mu, j);
                    }
                    field += weight * cell(stored, j);
                }
                flips += (field >= 0 ? 1 : -1) != cell(stored, i);
            }
        }
    }
    return static_cast<double>(flips) / (static_cast<double>(1LL << cells) * cells);
}

TEST(OneStepTheory, ExactErrorIsTheShareACountOverEveryPatternSetFinds)
{
    struct Case {
        int neurons;
        int patterns;
    };
    // Both parities of the crosstalk against the signal, so sets with a tie
    // at a field of 0 and sets without; one pattern has no crosstalk.
    for (const Case c : {Case{4, 1}, Case{4, 2}, Case{4, 3}, Case{5, 3}, Case{3, 5}, Case{7, 2}, Case{2, 7}}) {
        for (const bool keep : {false, true}) {
            EXPECT_NEAR(exactOneStepError(c.neurons, c.patterns, keep ? SelfConnections::Keep : SelfConnections::Zero),
                        countedOneStepError(c.neurons, c.patterns, keep), 1e-12)
                << c.neurons << " neurons, " << c.patterns << " patterns, diagonal " << (keep ? "kept" : "zeroed");
        }
    }
}

TEST(OneStepTheory, ExactErrorAtOneHundredAndTwentyNeuronsIsTheCoursesTable)
{
    struct Case {
        int patterns;
        double error;
    };
    for (const Case c : {Case{12, 0.0005}, Case{24, 0.0115}, Case{48, 0.0558}, Case{70, 0.0946}, Case{100, 0.1365},
                         Case{120, 0.1587}}) {
        EXPECT_NEAR(exactOneStepError(120, c.patterns), c.error, 0.00005) << c.patterns << " patterns";
    }
}

TEST(OneStepTheory, ExactErrorStaysFiniteAndSmallAtAThousandNeurons)
{
    // Millions of crosstalk terms: the tail is summed from logarithms, and
    // nears the normal one as the terms grow in number.
    const double error = exactOneStepError(1024, 1024);
    EXPECT_NEAR(error, gaussianOneStepError(1024, 1024), 0.002);
    EXPECT_GT(exactOneStepError(1024, 2), 0.0);
    EXPECT_LT(exactOneStepError(1024, 2), 1e-100);
}

TEST(OneStepTheory, GaussianErrorIsTheNormalTail)
{
    // Phi(-1) and Phi(-sqrt 2) from the normal table.
    EXPECT_NEAR(gaussianOneStepError(120, 120), 0.158655, 1e-6);
    EXPECT_NEAR(gaussianOneStepError(200, 100), 0.0786496, 1e-6);
}

TEST(OneStepTheory, AKeptDiagonalAddsThePatternsToTheSignal)
{
    // The crosstalk of 119 * 119 terms must now beat 119 + 120 = 239, over
    // two standard deviations of 119.
    EXPECT_LT(exactOneStepError(120, 120, SelfConnections::Keep), 0.025);
    EXPECT_GT(exactOneStepError(120, 120, SelfConnections::Keep), 0.02);
}

TEST(OneStepTheory, OneStepOverlapWithoutCrosstalkReachesThePattern)
{
    EXPECT_EQ(predictedOverlapAfterStep(0.1, 64, 1), 1.0);
    EXPECT_EQ(predictedOverlapAfterStep(-0.1, 64, 1), -1.0);
    // m0 sqrt(N / 2(p - 1)) = 1 at m0 = 0.5, N = 64, p = 9: erf(1).
    EXPECT_NEAR(predictedOverlapAfterStep(0.5, 64, 9), 0.8427008, 1e-7);
}

}  // namespace
}  // namespace hopfield
