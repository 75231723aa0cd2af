// Recalculation speed of the derived sound power. The measurement case is a one-third-octave item
// with 200 measured points and 50 background points: 28 quadratic background fits and 28 cubic
// fits per recalculation. Its baselines do nothing but accumulate the normal-equation sums of
// those 56 fits from prepared samples, the least any fitting calculation has to do: once as
// XᵀX and Xᵀy built from each sample's row of powers, once as the bare power sums.

#include "binanalysis.h"
#include "decibel.h"
#include "measurementlw.h"
#include "productlw.h"
#include "turbineinfo.h"

#include <Eigen/Core>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// Fit containers hold Bands + 1 = 28 slots: indices 0 to 26 are the bands, and index 27 is the
// total over them.
constexpr int Bands = 27;

// Builds the same item on each call with the same counts, because the generator starts from a
// fixed seed. Background points are drawn after the measured ones from the same generator, so
// changing Points changes the background values too.
std::unique_ptr<TTurbineMeasurementInformation> MakeMeasurementItem(int Points = 200,
                                                                    int BackgroundPoints = 50)
{
    auto owned = std::make_unique<TTurbineMeasurementInformation>(Bands);
    TTurbineMeasurementInformation &item = *owned;
    item.SetHubHeight(80);
    item.SetRoughness(0.05);
    item.SetTemp(293);
    item.SetPressure(100.1);
    item.SetResultType(mtLinear);
    item.SetBackgroundCorrectionType(1);
    item.DeltaLList[0].Distance = 120;
    std::mt19937 rng(12345);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_real_distribution<double> speed(3.0, 12.0);
    // A parabola with its top at band 14: band 14 gets 0, band 0 gets -0.02 * 196 = -3.92 and band
    // 26 gets -2.88. Both spectra use it, so before noise the measured level exceeds the
    // background by 12 + 0.2 * V10, which is 12.6 at 3 m/s and 14.4 at 12 m/s.
    const auto shape = [](int band) { return -0.02 * (band - 14) * (band - 14); };
    for (int k = 0; k < Points; ++k) {
        TMeasurement m(Bands);
        m.V10 = speed(rng);
        for (int i = 0; i < Bands; ++i)
            m.LwSpectrum[std::size_t(i)] = 62 + shape(i) + 1.1 * m.V10 + noise(rng);
        // The total comes from the bands just filled, so it has to follow the band loop.
        m.Lw = TDecibel::Add(m.LwSpectrum);
        item.MeasurementList.push_back(m);
    }
    for (int k = 0; k < BackgroundPoints; ++k) {
        TBackgroundMeasurement b(Bands);
        b.V10 = speed(rng);
        for (int i = 0; i < Bands; ++i)
            b.LwSpectrum[std::size_t(i)] = 50 + shape(i) + 0.9 * b.V10 + noise(rng);
        b.Lw = TDecibel::Add(b.LwSpectrum);
        item.BackgroundList.push_back(b);
    }
    return owned;
}

void BM_CalcMeasurementLw(benchmark::State &state)
{
    const auto owned = MakeMeasurementItem();
    TTurbineMeasurementInformation &item = *owned;
    for (auto _ : state) {
        CalcMeasurementLw(item);
        // Together with ClobberMemory this makes the compiler treat the results as read, so that
        // it cannot drop the repeated recalculation of an unchanged item.
        benchmark::DoNotOptimize(item.Lw);
        benchmark::ClobberMemory();
    }
    // kIsRate divides the iteration count by the elapsed time: 1,000 iterations in 0.5 s show as
    // 2,000 recalcs/s.
    state.counters["recalcs/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CalcMeasurementLw);

void BM_CorrectForBackground(benchmark::State &state)
{
    const auto owned = MakeMeasurementItem();
    TTurbineMeasurementInformation &item = *owned;
    for (auto _ : state) {
        CorrectForBackground(item);
        // front() needs at least one measured point; the default item has 200.
        benchmark::DoNotOptimize(item.MeasurementList.front().CorrectedLw.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CorrectForBackground);

struct Samples
{
    // Parallel arrays: x[r] belongs to y[r], so both must have the same length. The sum loops take
    // their bound from x alone.
    std::vector<double> x, y;
};

// The samples of the 56 fits exactly as the calculation sees them.
std::pair<std::vector<Samples>, std::vector<Samples>> FitSamples()
{
    const auto owned = MakeMeasurementItem();
    TTurbineMeasurementInformation &item = *owned;
    // MakeMeasurementItem does not fill CorrectedLw, which the turbine samples below read, so the
    // recalculation has to come first.
    CalcMeasurementLw(item);
    const double f = LogLawFactor(item.HubHeight(), item.Roughness());
    std::vector<Samples> background(Bands + 1), turbine(Bands + 1);
    for (const TBackgroundMeasurement &b : item.BackgroundList)
        for (int i = 0; i <= Bands; ++i) {
            // Background fits use V10 as it stands, while the turbine fits use the speed scaled by
            // f and corrected for density.
            background[std::size_t(i)].x.push_back(b.V10);
            background[std::size_t(i)].y.push_back(i < Bands ? b.LwSpectrum[std::size_t(i)]
                                                             : TDecibel::Add(b.LwSpectrum));
        }
    for (const TMeasurement &m : item.MeasurementList) {
        const double v = DensityCorrectedSpeed(m.V10 * f, item.Temp(), item.Pressure());
        for (int i = 0; i <= Bands; ++i) {
            const double y =
                i < Bands ? m.CorrectedLw[std::size_t(i)] : TDecibel::Add(m.CorrectedLw);
            // Band values at or below -200 are left out, while the total is kept whatever its
            // value. Bands can therefore end up with different numbers of samples, which is why
            // each slot stores its own x.
            if (i == Bands || y > -200) {
                turbine[std::size_t(i)].x.push_back(v);
                turbine[std::size_t(i)].y.push_back(y);
            }
        }
    }
    // Both halves have the same type, so swapping them would still compile; callers unpack the
    // background first.
    return {background, turbine};
}

// Sums for a polynomial with N coefficients: N = 3 is quadratic, N = 4 cubic. With N = 3, a sample
// x = 2, y = 5 gives p = (1, 2, 4), adds p * pᵀ to m (its last element grows by 16) and adds (5,
// 10, 20) to v. An empty sample set leaves both at zero.
template <int N>
void Accumulate(const Samples &s, Eigen::Matrix<double, N, N> &m, Eigen::Matrix<double, N, 1> &v)
{
    m.setZero();
    v.setZero();
    for (std::size_t r = 0; r < s.x.size(); ++r) {
        Eigen::Matrix<double, N, 1> p;
        p(0) = 1;
        for (int k = 1; k < N; ++k)
            p(k) = p(k - 1) * s.x[r];
        // noalias lets Eigen add straight into m without a temporary, which is valid because p
        // shares no storage with m or v.
        m.noalias() += p * p.transpose();
        v.noalias() += s.y[r] * p;
    }
}

void BM_NormalEquationSumsBaseline(benchmark::State &state)
{
    // Prepared before the timed loop, so the recalculation inside FitSamples does not count
    // towards the baseline.
    const auto [background, turbine] = FitSamples();
    Eigen::Matrix3d m3;
    Eigen::Vector3d v3;
    Eigen::Matrix4d m4;
    Eigen::Vector4d v4;
    for (auto _ : state) {
        for (const Samples &s : background) {
            Accumulate<3>(s, m3, v3);
            // The next fit overwrites m3 and v3. Without this use after each fit the compiler
            // could discard all but the last sums.
            benchmark::DoNotOptimize(m3.data());
            benchmark::DoNotOptimize(v3.data());
        }
        for (const Samples &s : turbine) {
            Accumulate<4>(s, m4, v4);
            benchmark::DoNotOptimize(m4.data());
            benchmark::DoNotOptimize(v4.data());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_NormalEquationSumsBaseline);

// The same sums in their leanest form: XᵀX is a Hankel matrix, so 2N-1 power sums and N moments
// per sample carry all of it.
template <int N> void AccumulatePowerSums(const Samples &s, double *S, double *T)
{
    // S needs room for 2N-1 values and T for N. Element (i, j) of XᵀX is S[i + j]. With N = 3, a
    // sample x = 2, y = 5 adds 1, 2, 4, 8, 16 to S and 5, 10, 20 to T.
    for (int k = 0; k < 2 * N - 1; ++k)
        S[k] = 0;
    for (int k = 0; k < N; ++k)
        T[k] = 0;
    for (std::size_t r = 0; r < s.x.size(); ++r) {
        double p = 1;
        for (int k = 0; k < 2 * N - 1; ++k) {
            S[k] += p;
            // Powers from N upwards occur only in XᵀX, so they add nothing to T.
            if (k < N)
                T[k] += s.y[r] * p;
            // Multiplying after use means that step k works with x to the power k, starting from
            // 1.
            p *= s.x[r];
        }
    }
}

void BM_PowerSumsBaseline(benchmark::State &state)
{
    const auto [background, turbine] = FitSamples();
    // Sized for the cubic case, 2 * 4 - 1 = 7 and 4; the quadratic fits use only the first 5 and
    // 3.
    double S[7], T[4];
    for (auto _ : state) {
        for (const Samples &s : background) {
            AccumulatePowerSums<3>(s, S, T);
            benchmark::DoNotOptimize(S);
            benchmark::DoNotOptimize(T);
        }
        for (const Samples &s : turbine) {
            AccumulatePowerSums<4>(s, S, T);
            benchmark::DoNotOptimize(S);
            benchmark::DoNotOptimize(T);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PowerSumsBaseline);

void BM_CalcProductLw(benchmark::State &state)
{
    TTurbineProductInformation item(9, 6);
    item.SetInputType(0);
    // Each mode follows an S-curve around 90 + m at speed 8, approaching 10 above and below it.
    // Levels are filled up to speed 25, beyond the cut-out speed of 22 set below.
    for (int m = 0; m < 6; ++m)
        for (int v = 3; v <= 25; ++v)
            item.ModeInformationList()[std::size_t(m)].Lw[v] =
                90 + m + 10 * std::tanh((v - 8) / 3.0);
    item.SetCutInSpeed(3);
    item.SetCutOutSpeed(22);
    for (auto _ : state) {
        CalcProductLw(item);
        benchmark::DoNotOptimize(item.ModeInformationList().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalcProductLw);

// Interpolates between the two nearest sorted values and needs at least one value. Ten values give
// position 8.1, so the result is sorted[8] plus a tenth of the gap to sorted[9].
double P90(const std::vector<double> &v)
{
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    const double at = 0.9 * double(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    // Keeps the upper index in range: with a single value both indices are 0.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - double(below)) * (sorted[above] - sorted[below]);
}

// The bin analysis of a one-third-octave item with 2,000 measured and 500 background points (the
// goal is under 16 ms), beside the regression of the same item as the yardstick in the same
// process. The first analysis of a freshly loaded item is timed on its own as well: it meets cold
// caches, as the first look at a page does.
void BM_BinAnalysis2000(benchmark::State &state)
{
    const auto owned = MakeMeasurementItem(2000, 500);
    owned->DeltaLList[0].Distance = 120;
    const auto typeB = DefaultTypeBComponents();
    for (auto _ : state) {
        const TBinAnalysis a = AnalyseBins(*owned, TBinAxis::HubHeight, typeB);
        benchmark::DoNotOptimize(a.Bins.data());
    }
}
// P90 receives one time per repetition, already averaged over its iterations, so it describes the
// spread between repetitions, not between single analyses.
BENCHMARK(BM_BinAnalysis2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p90", P90);

void BM_BinAnalysis2000First(benchmark::State &state)
{
    const auto typeB = DefaultTypeBComponents();
    for (auto _ : state) {
        // Building the item is kept out of the time.
        state.PauseTiming();
        const auto owned = MakeMeasurementItem(2000, 500);
        owned->DeltaLList[0].Distance = 120;
        state.ResumeTiming();
        // This run uses the Standardised axis while BM_BinAnalysis2000 uses HubHeight, so the two
        // figures differ in more than the caches.
        const TBinAnalysis a = AnalyseBins(*owned, TBinAxis::Standardised, typeB);
        benchmark::DoNotOptimize(a.Bins.data());
    }
}
// One iteration per repetition makes each value given to P90 the time of a single analysis; 20
// values put the percentile at position 17.1.
BENCHMARK(BM_BinAnalysis2000First)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ComputeStatistics("p90", P90);

void BM_Regression2000Yardstick(benchmark::State &state)
{
    // The same counts and seed as in BM_BinAnalysis2000 give the same item, which keeps the two
    // times comparable.
    const auto owned = MakeMeasurementItem(2000, 500);
    owned->DeltaLList[0].Distance = 120;
    for (auto _ : state) {
        CalcMeasurementLw(*owned);
        benchmark::DoNotOptimize(owned->Lw);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Regression2000Yardstick)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("p90", P90);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace; it runs the benchmarks
// registered above.
BENCHMARK_MAIN();
