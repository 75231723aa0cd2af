/*
 * Builds the sums behind cubic least-squares fits for n bands and their total, over one shared set
 * of points. AccumulateCubicFits takes the AVX2 path when VectorKernelsInUse allows it and the
 * scalar loop otherwise. Both add to what S and T already hold, so stale contents carry into the
 * result, and both drop a point only from the fits whose level fails IsFitLevel.
 */
#include "fitsums.h"

#include "levelmath.h"

#include <cstddef>
#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CORVANE_FITSUMS_AVX2 1
#include <immintrin.h>
#endif

namespace {

// A cubic's normal equations need x^0 to x^6 on the left side but y x^k only up to k = 3 on the
// right.
constexpr int Powers = 7;
constexpr int Moments = 4;

void AccumulateScalar(std::span<const TFitPoint> points, int n, double *S, double *T)
{
    const std::size_t fits = std::size_t(n) + 1;
    for (const TFitPoint &p : points) {
        for (std::size_t i = 0; i < fits; ++i) {
            const double y = i == std::size_t(n) ? p.Total : p.Levels[i];
            if (!IsFitLevel(y))
                continue;
            for (int k = 0; k < Powers; ++k)
                S[std::size_t(k) * fits + i] += p.Powers[k];
            for (int k = 0; k < Moments; ++k)
                T[std::size_t(k) * fits + i] += y * p.Powers[k];
        }
    }
}

#ifdef CORVANE_FITSUMS_AVX2

// Four fits at a time, their eleven sums held in registers over all points.
__attribute__((target("avx2,fma"))) void AccumulateAvx2(std::span<const TFitPoint> points, int n,
                                                        double *S, double *T)
{
    const std::size_t fits = std::size_t(n) + 1;
    const __m256d absent = _mm256_set1_pd(-200.0);
    const __m256d infinite = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    const __m256d one = _mm256_set1_pd(1.0);
    for (std::size_t i = 0; i < std::size_t(n); i += 4) {
        const long long rest = static_cast<long long>(std::size_t(n) - i);
        // With n = 6 the block at i = 4 has rest = 2, which exceeds 0 and 1 only, so two lanes are
        // on and nothing past band 5 is read.
        const __m256i lanes =
            _mm256_cmpgt_epi64(_mm256_set1_epi64x(rest), _mm256_setr_epi64x(0, 1, 2, 3));
        __m256d s[Powers], t[Moments];
        for (auto &v : s)
            v = _mm256_setzero_pd();
        for (auto &v : t)
            v = _mm256_setzero_pd();
        for (const TFitPoint &p : points) {
            const __m256d y = _mm256_maskload_pd(p.Levels + i, lanes);
            // Bands beyond n load as 0, which is above -200; their sums are never stored. As
            // IsFitLevel: above -200 and below infinity (NaN is neither).
            const __m256d take = _mm256_and_pd(_mm256_cmp_pd(y, absent, _CMP_GT_OQ),
                                               _mm256_cmp_pd(y, infinite, _CMP_LT_OQ));
            // The mask turns a level that is left out into weight 0 and y 0, so a NaN never
            // reaches the sums.
            const __m256d w = _mm256_and_pd(take, one);
            const __m256d wy = _mm256_and_pd(take, y);
            for (int k = 0; k < Powers; ++k) {
                const __m256d pk = _mm256_broadcast_sd(&p.Powers[k]);
                s[k] = _mm256_fmadd_pd(w, pk, s[k]);
                if (k < Moments)
                    t[k] = _mm256_fmadd_pd(wy, pk, t[k]);
            }
        }
        for (int k = 0; k < Powers; ++k) {
            double *row = S + std::size_t(k) * fits + i;
            // The mask also protects the neighbours in the row: with n = 6, a full store at i = 4
            // would overwrite the total's column 6 and the start of row k + 1.
            _mm256_maskstore_pd(row, lanes, _mm256_add_pd(_mm256_maskload_pd(row, lanes), s[k]));
        }
        for (int k = 0; k < Moments; ++k) {
            double *row = T + std::size_t(k) * fits + i;
            _mm256_maskstore_pd(row, lanes, _mm256_add_pd(_mm256_maskload_pd(row, lanes), t[k]));
        }
    }
    // The total is not part of Levels, so column n gets its own scalar pass.
    for (const TFitPoint &p : points) {
        if (!IsFitLevel(p.Total))
            continue;
        for (int k = 0; k < Powers; ++k)
            S[std::size_t(k) * fits + std::size_t(n)] += p.Powers[k];
        for (int k = 0; k < Moments; ++k)
            T[std::size_t(k) * fits + std::size_t(n)] += p.Total * p.Powers[k];
    }
}

#endif

} // namespace

void AccumulateCubicFits(std::span<const TFitPoint> Points, int n, double *S, double *T)
{
#ifdef CORVANE_FITSUMS_AVX2
    if (VectorKernelsInUse())
        return AccumulateAvx2(Points, n, S, T);
#endif
    AccumulateScalar(Points, n, S, T);
}
