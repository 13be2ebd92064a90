#include "network/storkey_weights.h"

#include "network/real_loops.h"
#include "network/vector_clones.h"

namespace hopfield {

HOPFIELD_VECTOR_CLONES void addStorkeyWeights(const PatternRows& patterns, RealWeights& weights)
{
    const auto n = static_cast<std::size_t>(weights.neurons);
    const double share = 1.0 / static_cast<double>(n);
    std::vector<double> fields(n);
    std::vector<double> diagonal(n);
    for (int k = 0; k < patterns.count; ++k) {
        const std::span<const double> x = patterns.pattern(k);
        // h(i) = sum over every k of w(i, k) x(k); then h(i, j) = h(i) -
        // w(i, i) x(i) - w(i, j) x(j) leaves out k = i and k = j, and the
        // weights are symmetric, so w(j, i) is w(i, j). Each weight's change
        // reads only itself, the diagonal and the fields of the weights
        // before this pattern, so the rows change in place.
        for (std::size_t i = 0; i < n; ++i) {
            const double* row = weights.values.data() + i * n;
            fields[i] = dotProduct(row, x.data(), n);
            diagonal[i] = row[i];
        }
        for (std::size_t i = 0; i < n; ++i) {
            double* row = weights.values.data() + i * n;
            const double xi = x[i];
            const double hi = fields[i] - diagonal[i] * xi;
            for (std::size_t j = 0; j < n; ++j) {
                const double w = row[j];
                const double hij = hi - w * x[j];
                const double hji = fields[j] - diagonal[j] * x[j] - w * xi;
                // The two terms added before they are taken off, in either
                // order the same sum, so that w(j, i) comes out as w(i, j)
                // to the last bit.
                row[j] = w + share * (xi * x[j] - (xi * hji + hij * x[j]));
            }
            // For j = i the sum leaves out k = i once only.
            row[i] = diagonal[i] + share * (xi * xi - 2 * xi * hi);
        }
    }
}

}  // namespace hopfield
