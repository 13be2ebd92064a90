#include "network/projection_weights.h"

#include "network/real_loops.h"
#include "network/vector_clones.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace hopfield {
namespace {

// One Householder reflection H = I - v v^T / beta on the rows from `first`
// on; v is stored in full length with zeros above `first`.
struct Reflection {
    std::size_t first = 0;
    std::vector<double> v;
    double beta = 0;

    void apply(double* column, std::size_t n) const
    {
        const double scale = dotProduct(v.data() + first, column + first, n - first) / beta;
        for (std::size_t i = first; i < n; ++i)
            column[i] -= scale * v[i];
    }
};

// The reflections of a QR factorisation of the patterns with column
// pivoting, one for each pattern found independent of those before it: at
// every step the column left largest outside the span found so far comes
// next, and the first that is as good as zero ends the factorisation.
HOPFIELD_VECTOR_CLONES std::vector<Reflection> spanReflections(const PatternRows& patterns)
{
    const auto n = static_cast<std::size_t>(patterns.neurons);
    const auto p = static_cast<std::size_t>(patterns.count);
    std::vector<std::vector<double>> columns(p);
    for (std::size_t k = 0; k < p; ++k) {
        const std::span<const double> x = patterns.pattern(static_cast<int>(k));
        columns[k].assign(x.begin(), x.end());
    }
    std::vector<Reflection> reflections;
    double tolerance = 0;
    for (std::size_t step = 0; step < std::min(n, p); ++step) {
        // Norms of what is left below the rows already reduced, computed
        // afresh rather than downdated, which loses accuracy as they shrink.
        std::size_t best = step;
        double bestNorm = -1;
        for (std::size_t k = step; k < p; ++k) {
            const double norm = std::sqrt(dotProduct(columns[k].data() + step, columns[k].data() + step, n - step));
            if (norm > bestNorm) {
                bestNorm = norm;
                best = k;
            }
        }
        if (step == 0)
            tolerance = static_cast<double>(std::max(n, p)) * std::numeric_limits<double>::epsilon() * bestNorm;
        if (bestNorm <= tolerance)
            break;
        std::swap(columns[step], columns[best]);
        const std::vector<double>& x = columns[step];
        // v = x + sign(x(step)) |x| e(step), the sign that avoids cancelling.
        Reflection reflection{step, std::vector<double>(n, 0.0), 0};
        std::copy(x.begin() + static_cast<std::ptrdiff_t>(step), x.end(),
                  reflection.v.begin() + static_cast<std::ptrdiff_t>(step));
        reflection.v[step] += x[step] < 0 ? -bestNorm : bestNorm;
        reflection.beta = dotProduct(reflection.v.data() + step, reflection.v.data() + step, n - step) / 2;
        for (std::size_t k = step; k < p; ++k)
            reflection.apply(columns[k].data(), n);
        reflections.push_back(std::move(reflection));
    }
    return reflections;
}

}  // namespace

HOPFIELD_VECTOR_CLONES void addProjectionWeights(const PatternRows& patterns, RealWeights& weights)
{
    const auto n = static_cast<std::size_t>(weights.neurons);
    const std::vector<Reflection> reflections = spanReflections(patterns);
    // Q's first r columns, H(0) ... H(r - 1) applied to e(0) ... e(r - 1),
    // are an orthonormal basis of the span, and X X+ = Q Q^T.
    std::vector<double> q(n);
    for (std::size_t c = 0; c < reflections.size(); ++c) {
        std::fill(q.begin(), q.end(), 0.0);
        q[c] = 1;
        // A reflection from a row below c leaves e(c) as it is.
        for (std::size_t r = c + 1; r-- > 0;)
            reflections[r].apply(q.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            double* row = weights.values.data() + i * n;
            const double qi = q[i];
            for (std::size_t j = 0; j < n; ++j)
                row[j] += qi * q[j];
        }
    }
}

}  // namespace hopfield
