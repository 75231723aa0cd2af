#include "levelmath.h"

#include "decibel.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CORVANE_LEVELMATH_AVX2 1
#include <immintrin.h>
#endif

namespace {

void LevelsToEnergiesScalar(const double *L, double *E, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        E[i] = TDecibel::LevelToEnergy(L[i]);
}

void EnergiesToLevelsScalar(const double *E, double *L, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        L[i] = TDecibel::EnergyToLevel(E[i]);
}

bool SubtractBackgroundScalar(const double *Lm, const double *C0, const double *C1,
                              const double *C2, double x, double margin, double *out,
                              double &energy, std::size_t n)
{
    const double xx = x * x;
    energy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double Lb = C0[i] + C1[i] * x + C2[i] * xx;
        if (!(std::fabs(Lm[i]) < 199.99 && std::fabs(Lb) < 199.99))
            return false;
        if (Lb > Lm[i] - margin) {
            out[i] = TDecibel::Empty;
            continue;
        }
        const double E = TDecibel::LevelToEnergy(Lm[i]) - TDecibel::LevelToEnergy(Lb);
        out[i] = TDecibel::EnergyToLevel(E);
        if (!(out[i] > -199.99))
            return false;
        energy += E;
    }
    return true;
}

#ifdef CORVANE_LEVELMATH_AVX2

constexpr double InverseFactorial(int j)
{
    double f = 1.0;
    for (int i = 2; i <= j; ++i)
        f *= i;
    return 1.0 / f;
}

constexpr double LogSeries(int j)
{
    return 2.0 / (2 * j + 1);
}

// ln 2 in two parts; the high part has trailing zero bits, so that n times it is exact.
constexpr double Ln2Hi = 0.6931471803691238;
constexpr double Ln2Lo = 1.9082149292705877e-10;

constexpr double LevelToLn = TDecibel::LevelToLn;
constexpr double MaxEnergy = TDecibel::MaxEnergy;

#define CORVANE_AVX2 __attribute__((target("avx2,fma"), always_inline)) inline

// 10^(L/10) = exp(x) with x = L * ln(10)/10, as the scalar form. exp(x) = 2^n exp(r) with
// n = round(x / ln 2) and |r| <= ln(2)/2; exp(r) from its Taylor series to degree 13, whose
// remainder is below 5e-18 on that interval, summed in Estrin's order (pairs of terms, then pairs
// of pairs) to keep the chain of dependent operations short.
CORVANE_AVX2 __m256d EnergyBlock(__m256d l)
{
    const __m256d low = _mm256_set1_pd(-200.0);
    const __m256d high = _mm256_set1_pd(200.0);
    const __m256d x = _mm256_mul_pd(l, _mm256_set1_pd(LevelToLn));
    // Outside (-200, 200) the lanes are replaced at the end; keep their arithmetic harmless.
    const __m256d inside =
        _mm256_and_pd(_mm256_cmp_pd(l, low, _CMP_GT_OQ), _mm256_cmp_pd(l, high, _CMP_LT_OQ));
    const __m256d xs = _mm256_and_pd(x, inside);
    const __m256d nf = _mm256_round_pd(_mm256_mul_pd(xs, _mm256_set1_pd(1.4426950408889634)),
                                       _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    __m256d r = _mm256_fnmadd_pd(nf, _mm256_set1_pd(Ln2Hi), xs);
    r = _mm256_fnmadd_pd(nf, _mm256_set1_pd(Ln2Lo), r);
    const auto c = [](int j) { return InverseFactorial(j); };
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d r4 = _mm256_mul_pd(r2, r2);
    const __m256d r8 = _mm256_mul_pd(r4, r4);
    const __m256d a0 = _mm256_fmadd_pd(_mm256_set1_pd(c(1)), r, _mm256_set1_pd(c(0)));
    const __m256d a1 = _mm256_fmadd_pd(_mm256_set1_pd(c(3)), r, _mm256_set1_pd(c(2)));
    const __m256d a2 = _mm256_fmadd_pd(_mm256_set1_pd(c(5)), r, _mm256_set1_pd(c(4)));
    const __m256d a3 = _mm256_fmadd_pd(_mm256_set1_pd(c(7)), r, _mm256_set1_pd(c(6)));
    const __m256d a4 = _mm256_fmadd_pd(_mm256_set1_pd(c(9)), r, _mm256_set1_pd(c(8)));
    const __m256d a5 = _mm256_fmadd_pd(_mm256_set1_pd(c(11)), r, _mm256_set1_pd(c(10)));
    const __m256d a6 = _mm256_fmadd_pd(_mm256_set1_pd(c(13)), r, _mm256_set1_pd(c(12)));
    const __m256d b0 = _mm256_fmadd_pd(a1, r2, a0);
    const __m256d b1 = _mm256_fmadd_pd(a3, r2, a2);
    const __m256d b2 = _mm256_fmadd_pd(a5, r2, a4);
    const __m256d d0 = _mm256_fmadd_pd(b1, r4, b0);
    const __m256d d1 = _mm256_fmadd_pd(a6, r4, b2);
    const __m256d p = _mm256_fmadd_pd(d1, r8, d0);
    // 2^n built in the exponent field.
    const __m256i n64 = _mm256_cvtepi32_epi64(_mm256_cvtpd_epi32(nf));
    const __m256d scale =
        _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_add_epi64(n64, _mm256_set1_epi64x(1023)), 52));
    __m256d e = _mm256_mul_pd(p, scale);
    e = _mm256_blendv_pd(e, _mm256_setzero_pd(), _mm256_cmp_pd(l, low, _CMP_LE_OQ));
    e = _mm256_blendv_pd(e, _mm256_set1_pd(MaxEnergy), _mm256_cmp_pd(l, high, _CMP_GE_OQ));
    return _mm256_blendv_pd(e, l, _mm256_cmp_pd(l, l, _CMP_UNORD_Q)); // NaN stays NaN
}

// ln E = e ln 2 + ln m with E = m 2^e and m in [sqrt(1/2), sqrt(2)). With f = m - 1 and
// s = f / (2 + f), ln m = f - f^2/2 + s (f^2/2 + R) where R = sum over j >= 1 of 2 s^(2j)/(2j+1);
// ten terms leave a remainder below 2e-18. R is summed in Estrin's order.
CORVANE_AVX2 __m256d LevelBlock(__m256d x)
{
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d low = _mm256_set1_pd(-200.0);
    const __m256d high = _mm256_set1_pd(200.0);
    const __m256i bits = _mm256_castpd_si256(x);
    // The biased exponent as a double: its bits placed under 2^52, which is then taken away.
    __m256d exponent =
        _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(
                          _mm256_srli_epi64(bits, 52), _mm256_set1_epi64x(0x4330000000000000LL))),
                      _mm256_set1_pd(4503599627370496.0 + 1023.0));
    __m256d m = _mm256_castsi256_pd(
        _mm256_or_si256(_mm256_and_si256(bits, _mm256_set1_epi64x(0x000FFFFFFFFFFFFFLL)),
                        _mm256_set1_epi64x(0x3FF0000000000000LL)));
    const __m256d big = _mm256_cmp_pd(m, _mm256_set1_pd(1.4142135623730951), _CMP_GT_OQ);
    m = _mm256_blendv_pd(m, _mm256_mul_pd(m, half), big);
    exponent = _mm256_add_pd(exponent, _mm256_and_pd(big, one));
    const __m256d f = _mm256_sub_pd(m, one);
    const __m256d s = _mm256_div_pd(f, _mm256_add_pd(f, _mm256_set1_pd(2.0)));
    const __m256d z = _mm256_mul_pd(s, s);
    const __m256d z2 = _mm256_mul_pd(z, z);
    const __m256d z4 = _mm256_mul_pd(z2, z2);
    const __m256d z8 = _mm256_mul_pd(z4, z4);
    const auto c = [](int j) { return LogSeries(j); };
    // R = z (c1 + c2 z + ... + c10 z^9)
    const __m256d a0 = _mm256_fmadd_pd(_mm256_set1_pd(c(2)), z, _mm256_set1_pd(c(1)));
    const __m256d a1 = _mm256_fmadd_pd(_mm256_set1_pd(c(4)), z, _mm256_set1_pd(c(3)));
    const __m256d a2 = _mm256_fmadd_pd(_mm256_set1_pd(c(6)), z, _mm256_set1_pd(c(5)));
    const __m256d a3 = _mm256_fmadd_pd(_mm256_set1_pd(c(8)), z, _mm256_set1_pd(c(7)));
    const __m256d a4 = _mm256_fmadd_pd(_mm256_set1_pd(c(10)), z, _mm256_set1_pd(c(9)));
    const __m256d b0 = _mm256_fmadd_pd(a1, z2, a0);
    const __m256d b1 = _mm256_fmadd_pd(a3, z2, a2);
    const __m256d d0 = _mm256_fmadd_pd(b1, z4, b0);
    const __m256d R = _mm256_mul_pd(_mm256_fmadd_pd(a4, z8, d0), z);
    const __m256d hfsq = _mm256_mul_pd(half, _mm256_mul_pd(f, f));
    // ln = e ln2hi - ((hfsq - (s (hfsq + R) + e ln2lo)) - f)
    const __m256d inner =
        _mm256_fmadd_pd(s, _mm256_add_pd(hfsq, R), _mm256_mul_pd(exponent, _mm256_set1_pd(Ln2Lo)));
    const __m256d ln = _mm256_fmsub_pd(exponent, _mm256_set1_pd(Ln2Hi),
                                       _mm256_sub_pd(_mm256_sub_pd(hfsq, inner), f));
    __m256d l = _mm256_mul_pd(ln, _mm256_set1_pd(1.0 / LevelToLn));
    l = _mm256_min_pd(_mm256_max_pd(l, low), high); // the clamps; tiny E gives -200 here too
    l = _mm256_blendv_pd(l, low, _mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LE_OQ));
    l = _mm256_blendv_pd(l, high, _mm256_cmp_pd(x, _mm256_set1_pd(INFINITY), _CMP_EQ_OQ));
    return _mm256_blendv_pd(l, x, _mm256_cmp_pd(x, x, _CMP_UNORD_Q)); // NaN stays NaN
}

// Runs a block function over n values, the last one to three through a masked block.
template <__m256d (*Block)(__m256d)>
__attribute__((target("avx2,fma"))) void RunBlocks(const double *in, double *out, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        _mm256_storeu_pd(out + i, Block(_mm256_loadu_pd(in + i)));
    if (i < n) {
        const long long rest = static_cast<long long>(n - i);
        const __m256i mask =
            _mm256_cmpgt_epi64(_mm256_set1_epi64x(rest), _mm256_setr_epi64x(0, 1, 2, 3));
        _mm256_maskstore_pd(out + i, mask, Block(_mm256_maskload_pd(in + i, mask)));
    }
}

// Four bands from band i on: the fitted background, both energies, the difference and its
// level, with the lanes that are excluded or that are not ordinary levels noted. Bands beyond n
// take part as ordinary levels that are excluded and add nothing.
CORVANE_AVX2 void SubtractBlock(const double *Lm, const double *C0, const double *C1,
                                const double *C2, __m256d vx, __m256d vxx, __m256d vmargin,
                                double *out, std::size_t i, std::size_t n, __m256d &sum,
                                __m256d &bad)
{
    const __m256d limit = _mm256_set1_pd(199.99);
    const __m256d signMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
    const long long rest = static_cast<long long>(n - i);
    const __m256i lanes =
        _mm256_cmpgt_epi64(_mm256_set1_epi64x(rest), _mm256_setr_epi64x(0, 1, 2, 3));
    const __m256d present = _mm256_castsi256_pd(lanes);
    const __m256d lm =
        _mm256_blendv_pd(_mm256_set1_pd(-100.0), _mm256_maskload_pd(Lm + i, lanes), present);
    // c0 + c1 x + c2 x^2 summed in EvaluatePolynomial's order, without fused steps.
    const __m256d lb = _mm256_blendv_pd(
        _mm256_setzero_pd(),
        _mm256_add_pd(_mm256_add_pd(_mm256_maskload_pd(C0 + i, lanes),
                                    _mm256_mul_pd(_mm256_maskload_pd(C1 + i, lanes), vx)),
                      _mm256_mul_pd(_mm256_maskload_pd(C2 + i, lanes), vxx)),
        present);
    const __m256d excluded = _mm256_cmp_pd(lb, _mm256_sub_pd(lm, vmargin), _CMP_GT_OQ);
    const __m256d e = _mm256_sub_pd(EnergyBlock(lm), EnergyBlock(lb));
    const __m256d lc = LevelBlock(e);
    // Not ordinary: a measured or fitted level outside (-199.99, 199.99), NaN included, or a kept
    // difference at or below -199.99.
    const __m256d ordinary = _mm256_and_pd(
        _mm256_and_pd(_mm256_cmp_pd(_mm256_and_pd(lm, signMask), limit, _CMP_LT_OQ),
                      _mm256_cmp_pd(_mm256_and_pd(lb, signMask), limit, _CMP_LT_OQ)),
        _mm256_or_pd(excluded, _mm256_cmp_pd(lc, _mm256_set1_pd(-199.99), _CMP_GT_OQ)));
    bad = _mm256_or_pd(bad, _mm256_andnot_pd(ordinary, present));
    sum = _mm256_add_pd(sum, _mm256_and_pd(e, _mm256_andnot_pd(excluded, present)));
    _mm256_maskstore_pd(out + i, lanes,
                        _mm256_blendv_pd(lc, _mm256_set1_pd(TDecibel::Empty), excluded));
}

__attribute__((target("avx2,fma"))) bool
SubtractBackgroundAvx2(const double *Lm, const double *C0, const double *C1, const double *C2,
                       double x, double margin, double *out, double &energy, std::size_t n)
{
    const __m256d vx = _mm256_set1_pd(x);
    const __m256d vxx = _mm256_set1_pd(x * x);
    const __m256d vmargin = _mm256_set1_pd(margin);
    // Two blocks per step, with sums of their own, so that their long chains run side by side.
    __m256d sum[2] = {_mm256_setzero_pd(), _mm256_setzero_pd()};
    __m256d bad[2] = {_mm256_setzero_pd(), _mm256_setzero_pd()};
    std::size_t i = 0;
    for (; i + 4 < n; i += 8) {
        SubtractBlock(Lm, C0, C1, C2, vx, vxx, vmargin, out, i, n, sum[0], bad[0]);
        SubtractBlock(Lm, C0, C1, C2, vx, vxx, vmargin, out, i + 4, n, sum[1], bad[1]);
    }
    if (i < n)
        SubtractBlock(Lm, C0, C1, C2, vx, vxx, vmargin, out, i, n, sum[0], bad[0]);
    if (_mm256_movemask_pd(_mm256_or_pd(bad[0], bad[1])) != 0)
        return false;
    double lanesSum[4];
    _mm256_storeu_pd(lanesSum, _mm256_add_pd(sum[0], sum[1]));
    energy = (lanesSum[0] + lanesSum[1]) + (lanesSum[2] + lanesSum[3]);
    return true;
}

#endif

bool VectorKernelsAllowed = true;

bool HaveAvx2()
{
#ifdef CORVANE_LEVELMATH_AVX2
    static const bool have = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return have && VectorKernelsAllowed;
#else
    return false;
#endif
}

} // namespace

void LevelsToEnergies(std::span<const double> L, std::span<double> E)
{
#ifdef CORVANE_LEVELMATH_AVX2
    if (HaveAvx2())
        return RunBlocks<EnergyBlock>(L.data(), E.data(), L.size());
#endif
    LevelsToEnergiesScalar(L.data(), E.data(), L.size());
}

void EnergiesToLevels(std::span<const double> E, std::span<double> L)
{
#ifdef CORVANE_LEVELMATH_AVX2
    if (HaveAvx2())
        return RunBlocks<LevelBlock>(E.data(), L.data(), E.size());
#endif
    EnergiesToLevelsScalar(E.data(), L.data(), E.size());
}

bool SubtractBackground(std::span<const double> Lm, const double *C0, const double *C1,
                        const double *C2, double x, double Margin, std::span<double> Out,
                        double &Energy)
{
#ifdef CORVANE_LEVELMATH_AVX2
    if (HaveAvx2())
        return SubtractBackgroundAvx2(Lm.data(), C0, C1, C2, x, Margin, Out.data(), Energy,
                                      Lm.size());
#endif
    return SubtractBackgroundScalar(Lm.data(), C0, C1, C2, x, Margin, Out.data(), Energy,
                                    Lm.size());
}

bool VectorKernelsInUse()
{
    return HaveAvx2();
}

void AllowVectorKernels(bool Allow)
{
    VectorKernelsAllowed = Allow;
}
