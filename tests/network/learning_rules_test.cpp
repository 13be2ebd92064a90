/*
 * Checks the weights trained by the Hebb, Storkey, projection and covariance rules. Expected
 * values come from worked matrices, from properties such as W W = W, or from a second computation
 * inside the test. Patterns go in as PatternRows, one after another in a flat list, and
 * trainRealWeights returns a square matrix read through at(i, j). WeightMatrix is the other way
 * in: it keeps integer weights for Hebb and real ones for covariance, and the tests check both.
 * Comparisons are exact where the arithmetic is, and otherwise allow 1e-12.
 */
#include "network/real_weights.h"
#include "network/weight_matrix.h"

#include "support/planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace hopfield {
namespace {

// Lays the patterns end to end. Each must have exactly `neurons` cells, which is not checked here;
// an empty list gives a count of 0 and no cells.
PatternRows rowsOf(int neurons, const std::vector<std::vector<double>>& patterns)
{
    PatternRows rows{neurons, static_cast<int>(patterns.size()), {}};
    for (const auto& pattern : patterns)
        rows.cells.insert(rows.cells.end(), pattern.begin(), pattern.end());
    return rows;
}

// Takes a seed instead of a generator, so each call gives the same patterns whatever ran before
// it.
PatternRows randomRows(int neurons, int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    PatternRows rows{neurons, count, {}};
    for (int cell = 0; cell < neurons * count; ++cell)
        rows.cells.push_back(random() % 2 ? 1.0 : -1.0);
    return rows;
}

// The worst difference between two matrices of the same size.
double largestDifference(const std::vector<double>& a, const std::vector<double>& b)
{
    double largest = 0;
    // Walks by the size of a, so b must be at least as long.
    for (std::size_t k = 0; k < a.size(); ++k)
        largest = std::max(largest, std::abs(a[k] - b[k]));
    return largest;
}

// The plain matrix product a b, for two matrices of the same size, in the same row by row layout
// as RealWeights::values.
std::vector<double> product(const RealWeights& a, const RealWeights& b)
{
    const int n = a.neurons;
    std::vector<double> c(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j)
                c[static_cast<std::size_t>(i) * n + j] += a.at(i, k) * b.at(k, j);
    return c;
}

// The course's worked example of Storkey's rule, with the diagonal kept.
TEST(StorkeyRule, GivesTheCoursesMatrixForItsThreePatterns)
{
    const PatternRows patterns = rowsOf(4, {{1, 1, -1, -1}, {1, 1, -1, 1}, {-1, 1, -1, 1}});
    const std::vector<double> expected{1.125, .25, -.25, -.5,  .25, .625, -1,   .25,
                                       -.25,  -1,  .625, -.25, -.5, .25,  -.25, 1.125};
    const RealWeights kept = trainRealWeights(patterns, {LearningRule::Storkey, SelfConnections::Keep});
    EXPECT_LT(largestDifference(kept.values, expected), 1e-12);

    // Choosing Zero may clear the diagonal but must leave the other weights equal to the last bit.
    const RealWeights zeroed = trainRealWeights(patterns, {LearningRule::Storkey, SelfConnections::Zero});
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(zeroed.at(i, j), i == j ? 0.0 : kept.at(i, j)) << i << "," << j;
}

TEST(ProjectionRule, MakesEveryPatternOfAnIndependentSetAFixedPointOfAProjection)
{
    const PatternRows patterns = randomRows(64, 24, 7);
    const RealWeights w = trainRealWeights(patterns, {LearningRule::Projection, SelfConnections::Keep});
    EXPECT_LT(largestDifference(product(w, w), w.values), 1e-12) << "W W = W";
    for (int k = 0; k < patterns.count; ++k) {
        const auto x = patterns.pattern(k);
        for (int i = 0; i < w.neurons; ++i) {
            double field = 0;
            for (int j = 0; j < w.neurons; ++j)
                field += w.at(i, j) * x[j];
            // The field must equal the pattern itself, not just share its signs, which is what a
            // projection does to a vector in its span.
            ASSERT_NEAR(field, x[i], 1e-12) << "pattern " << k << ", neuron " << i;
        }
    }
}

// X X+ for X = [a b c d a -b], d = a + b - c: the projection onto the span
// of a, b and c, which the test finds as B (B^T B)^-1 B^T from the three
// alone by Gauss-Jordan elimination.
TEST(ProjectionRule, ProjectsOntoTheSpanOfADependentSet)
{
    const std::vector<double> a{1, 1, -1, -1, 1, -1, 1, 1};
    const std::vector<double> b{1, -1, 1, -1, -1, 1, 1, -1};
    const std::vector<double> c{1, 1, 1, -1, 1, 1, 1, 1};
    std::vector<double> d(8);
    std::vector<double> minusB(8);
    for (int i = 0; i < 8; ++i) {
        // Where a and b differ they cancel and d is -c; where they agree, c must agree too, or d
        // would be 3 or -3. Cell 0 gives 1 + 1 - 1 = 1 and cell 1 gives 1 - 1 - 1 = -1.
        d[i] = a[i] + b[i] - c[i];
        ASSERT_EQ(std::abs(d[i]), 1.0) << "d must be a pattern of +1 and -1";
        minusB[i] = -b[i];
    }
    const std::vector<std::vector<double>> basis{a, b, c};
    // G = B^T B, inverted beside the identity.
    std::vector<std::vector<double>> g(3, std::vector<double>(6, 0.0));
    // Each row has six columns: G on the left and the identity on the right. The elimination turns
    // the left half into the identity, which leaves the inverse of G in columns 3 to 5.
    for (int r = 0; r < 3; ++r) {
        for (int s = 0; s < 3; ++s)
            for (int i = 0; i < 8; ++i)
                g[r][s] += basis[r][i] * basis[s][i];
        g[r][3 + r] = 1;
    }
    for (int r = 0; r < 3; ++r) {
        // Copied before the loop, because the division overwrites g[r][r] itself. No rows are
        // exchanged: for independent patterns G is positive definite, so its pivots stay above 0.
        const double pivot = g[r][r];
        ASSERT_GT(std::abs(pivot), 1e-9) << "a, b and c must be independent";
        for (double& value : g[r])
            value /= pivot;
        for (int other = 0; other < 3; ++other)
            if (other != r) {
                // Also a copy, since the loop sets g[other][r] to 0 on its way.
                const double factor = g[other][r];
                for (int s = 0; s < 6; ++s)
                    g[other][s] -= factor * g[r][s];
            }
    }
    // Entry (i, j) sums basis[r][i] * inverse(r, s) * basis[s][j] over the nine pairs of r and s.
    std::vector<double> expected(64, 0.0);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            for (int r = 0; r < 3; ++r)
                for (int s = 0; s < 3; ++s)
                    expected[i * 8 + j] += basis[r][i] * g[r][3 + s] * basis[s][j];

    // Six patterns of rank 3: d, the repeated a and -b add nothing to the span, so the result must
    // be that of a, b and c alone.
    const RealWeights w
        = trainRealWeights(rowsOf(8, {a, b, c, d, a, minusB}), {LearningRule::Projection, SelfConnections::Keep});
    EXPECT_LT(largestDifference(w.values, expected), 1e-12);
}

TEST(ProjectionRule, GivesNothingForNoPatternsOrOnlyZeros)
{
    for (const PatternRows& patterns : {rowsOf(4, {}), rowsOf(4, {{0, 0, 0, 0}})}) {
        const RealWeights w = trainRealWeights(patterns, {LearningRule::Projection, SelfConnections::Keep});
        // An exact comparison, which a NaN from dividing by a zero norm would fail.
        EXPECT_EQ(w.values, std::vector<double>(16, 0.0));
    }
}

// Patterns of as many +1 cells as -1 in all have a mean of 0, which leaves
// the covariance rule nothing to take off.
TEST(CovarianceRule, EqualsHebbWhenThePatternsMeanIsZero)
{
    // Six cells are +1 and six are -1. The mean is taken over all twelve together: neuron 0 alone
    // has a mean of 1/3, so a mean for each neuron would not pass.
    const PatternRows patterns = rowsOf(4, {{1, 1, 1, -1}, {-1, 1, -1, -1}, {1, -1, 1, -1}});
    for (const SelfConnections self : {SelfConnections::Zero, SelfConnections::Keep}) {
        EXPECT_EQ(trainRealWeights(patterns, {LearningRule::Covariance, self}),
                  trainRealWeights(patterns, {LearningRule::Hebb, self}));
    }
}

TEST(CovarianceRule, TakesTheMeanOfEveryCellOffEachCell)
{
    // Mean 0.5; (x - m) is 0.5 or -1.5.
    const RealWeights w
        = trainRealWeights(rowsOf(2, {{1, 1}, {1, -1}}), {LearningRule::Covariance, SelfConnections::Keep});
    // The products are summed over the patterns, not averaged. All the values are sums of powers
    // of two, so exact comparison holds.
    EXPECT_EQ(w.at(0, 0), 0.25 + 0.25);
    EXPECT_EQ(w.at(0, 1), 0.25 - 0.75);
    EXPECT_EQ(w.at(1, 1), 0.25 + 2.25);
}

// The real rules' Hebb gives the integer rule's values, both diagonals.
TEST(HebbRule, KeepsTheNumberOfPatternsOnAKeptDiagonalOnEitherPath)
{
    std::mt19937 random(28);
    const std::vector<Plane> patterns = testing_support::randomSignPatterns(5, random);
    for (const SelfConnections self : {SelfConnections::Zero, SelfConnections::Keep}) {
        WeightMatrix matrix;
        matrix.train(patterns, {LearningRule::Hebb, self});
        // Shows that Hebb stayed on the integer path, without which the comparison below would not
        // be between two paths.
        ASSERT_FALSE(matrix.realWeights());
        const RealWeights real = trainRealWeights(patternRowsOf(patterns), {LearningRule::Hebb, self});
        for (int i = 0; i < kNeurons; ++i) {
            for (int j = 0; j < kNeurons; ++j)
                ASSERT_EQ(real.at(i, j), matrix.at(i, j)) << i << "," << j;
            // Each of the five patterns adds its sign squared, 1, to the diagonal.
            ASSERT_EQ(matrix.at(i, i), self == SelfConnections::Keep ? 5 : 0);
        }
    }
}

TEST(WeightTexts, ShowTheRealRulesWeightsToThreeSignificantDigits)
{
    PlaneStore store;
    for (int k = 0; k < kSamplePlanes; ++k)
        store.setPlane(k, testing_support::filledWith(kClear));
    // One set cell among 8 * 64 = 512. Without it the mean would be -1, every deviation 0 and all
    // the weights 0.
    store.setCell(0, 0, 0, kSet);
    WeightMatrix weights;
    weights.train(store, {LearningRule::Covariance, SelfConnections::Zero});
    ASSERT_TRUE(weights.realWeights());
    // m = (1 - 511) / 512, and all eight samples clear neurons 1 and 2:
    // w(1, 2) = 8 (-1 - m)^2 = 8 / 65536 = 0.00012207...
    const double m = -510.0 / 512.0;
    // -1 - m is -2 / 512 = -1 / 256, whose square is 1 / 65536.
    EXPECT_DOUBLE_EQ(weights.value(1, 2), 8 * (-1 - m) * (-1 - m));
    EXPECT_EQ(weights.text(1, 2), "0.000122");
    EXPECT_EQ(weights.text(1, 1), "0");
    EXPECT_EQ(weights.at(1, 2), 0) << "the integer weights are left at 0";
}

// The ordered updates move each field by row j of the matrix when neuron j
// changes, which is column j only where the weights are symmetric exactly.
TEST(RealWeights, AreSymmetricToTheLastBitUnderEveryRule)
{
    const PatternRows patterns = randomRows(64, 20, 3);
    for (const LearningRule rule :
         {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance}) {
        const RealWeights w = trainRealWeights(patterns, {rule, SelfConnections::Keep});
        // Each pair below the diagonal is compared once with its mirror, exactly, since a
        // difference in the last bit would already break the updates described above.
        for (int i = 0; i < w.neurons; ++i)
            for (int j = 0; j < i; ++j)
                ASSERT_EQ(w.at(i, j), w.at(j, i)) << nameOf(rule) << " " << i << "," << j;
    }
}

TEST(RuleNames, NameEveryRuleAndChoiceBackAndRefuseOthers)
{
    for (const LearningRule rule :
         {LearningRule::Hebb, LearningRule::Storkey, LearningRule::Projection, LearningRule::Covariance})
        EXPECT_EQ(learningRuleNamed(nameOf(rule)), rule);
    for (const SelfConnections self : {SelfConnections::Zero, SelfConnections::Keep})
        EXPECT_EQ(selfConnectionsNamed(nameOf(self)), self);
    EXPECT_EQ(nameOf(LearningRule::Projection), "projection");
    EXPECT_EQ(nameOf(SelfConnections::Keep), "keep");
    // Names are matched by case, and an unknown one gives an empty result rather than a default.
    EXPECT_FALSE(learningRuleNamed("Hebb"));
    EXPECT_FALSE(selfConnectionsNamed(""));
}

TEST(RealWeights, RefuseNetworksBeyondTheirSizes)
{
    // No patterns and no cells are given, so the neuron count is the one thing to refuse: one
    // below the smallest size, then one above the largest.
    EXPECT_THROW(trainRealWeights(PatternRows{0, 0, {}}, {}), std::invalid_argument);
    EXPECT_THROW(trainRealWeights(PatternRows{kMaxRealNeurons + 1, 0, {}}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace hopfield
