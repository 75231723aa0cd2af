#include "measurementlw.h"

#include "bandtables.h"
#include "datarange.h"
#include "decibel.h"
#include "fitsums.h"
#include "levelmath.h"
#include "matrix.h"
#include "polynomialfit.h"
#include "turbineinfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

// Every band's fit is accumulated in one pass over the points: the powers of a point's wind
// speed are computed once and shared by the fits of all bands. Energies found while correcting
// for background are reused for the totals, and levels and energies are converted in batches, so
// that each level goes through exp and log as few times as the results need. The work space is a
// few small arrays per call.

namespace {

constexpr int BackgroundOrder = 3; // quadratic against V10
constexpr int TurbineOrder = 4;    // cubic against the hub-height wind speed

// The normal-equation sums of one fit of the given order (see TPolynomialFit), fed with powers
// of x computed by the caller.
template <int Order> struct TFitSums
{
    static constexpr int Powers = 2 * Order - 1;
    double S[Powers] = {};
    double T[Order] = {};
    double seen[Order] = {};
    int distinct = 0;

    void Add(const double *p, double x, double y)
    {
        for (int k = 0; k < Powers; ++k)
            S[k] += p[k];
        for (int k = 0; k < Order; ++k)
            T[k] += y * p[k];
        if (distinct < Order && std::find(seen, seen + distinct, x) == seen + distinct)
            seen[distinct++] = x;
    }
    void SolveInto(std::span<double> coefficients) const
    {
        TPolynomialFit::Solve(Order, S, T, distinct, coefficients);
    }
};

template <int Count> void FillPowers(double *p, double x)
{
    p[0] = 1.0;
    for (int k = 1; k < Count; ++k)
        p[k] = p[k - 1] * x;
}

// The item creates its coefficient vectors; a record built elsewhere may lack them.
template <typename Coefficients>
void EnsureVectors(std::vector<Coefficients> &vectors, std::size_t count, std::size_t order)
{
    vectors.resize(count);
    for (auto &v : vectors)
        v.resize(order, 0.0);
}

/// The curve of a fit without a single level: the empty level at every speed, which the
/// evaluations carry through as it is.
template <typename Coefficients> void SetEmptyCurve(Coefficients &c)
{
    std::fill(c.begin(), c.end(), 0.0);
    if (!c.empty())
        c[0] = TDecibel::Empty;
}

bool IsEmptyCurve(std::span<const double> c)
{
    return !c.empty() && c[0] == TDecibel::Empty &&
           std::all_of(c.begin() + 1, c.end(), [](double a) { return a == 0.0; });
}

void EnsureBands(TBandLevels &levels, std::size_t n)
{
    if (levels.size() != n)
        levels.resize(n, TDecibel::Empty);
}

// Background correction; with `totals` given, also the total of every valid measurement's
// corrected spectrum (index as in the measurement list; other entries unspecified).
void CorrectForBackground(TTurbineMeasurementInformation &Item, std::vector<double> *totals)
{
    const std::size_t n = std::size_t(std::max(Item.SpectrumSize(), 0));
    TMeasurementList &measurements = Item.MeasurementList;
    for (TMeasurement &m : measurements) {
        EnsureBands(m.LwSpectrum, n);
        EnsureBands(m.CorrectedLw, n);
    }
    if (totals)
        totals->assign(measurements.size(), TDecibel::Empty);
    const auto totalsFromCorrected = [&] {
        if (totals)
            for (std::size_t k = 0; k < measurements.size(); ++k)
                if (measurements[k].V10 > 0)
                    (*totals)[k] = TDecibel::Add(measurements[k].CorrectedLw);
    };

    if (Item.NrOfValidBackgroundMeasurements() == 0) {
        for (TMeasurement &m : measurements)
            m.CorrectedLw = m.LwSpectrum;
        totalsFromCorrected();
        return;
    }

    // A quadratic per band and one for the total, against V10, over the background rows with a
    // wind speed. Only levels that were entered take part (IsFitLevel): a row whose band is still
    // empty (-200) would drag that band's curve far down, below the range of levels.
    std::vector<TFitSums<BackgroundOrder>> backgroundSums(n + 1);
    const auto addLevel = [](TFitSums<BackgroundOrder> &sums, const double *p, double x,
                             double level) {
        if (IsFitLevel(level))
            sums.Add(p, x, level);
    };
    for (const TBackgroundMeasurement &b : Item.BackgroundList) {
        if (!(b.V10 > 0))
            continue;
        double p[TFitSums<BackgroundOrder>::Powers];
        FillPowers<TFitSums<BackgroundOrder>::Powers>(p, b.V10);
        const std::size_t bands = std::min(n, b.LwSpectrum.size());
        for (std::size_t i = 0; i < bands; ++i)
            addLevel(backgroundSums[i], p, b.V10, b.LwSpectrum[i]);
        addLevel(backgroundSums[n], p, b.V10,
                 TDecibel::Add(std::span<const double>(b.LwSpectrum).first(bands)));
    }
    EnsureVectors(Item.BGResVector, n + 1, BackgroundOrder);
    for (std::size_t i = 0; i <= n; ++i) {
        if (backgroundSums[i].distinct == 0) {
            // No background level in this band: the empty level, as a constant curve.
            SetEmptyCurve(Item.BGResVector[i]);
        } else {
            backgroundSums[i].SolveInto(Item.BGResVector[i]);
        }
    }

    const int type = Item.BackgroundCorrectionType();
    if (type == 0) {
        for (TMeasurement &m : measurements)
            m.CorrectedLw = m.LwSpectrum;
    }
    if (type != 1 && type != 2) {
        totalsFromCorrected();
        return;
    }
    const double margin = type == 1 ? 3.0 : 6.0;

    // The coefficients band by band, for evaluating all bands at one speed together.
    std::vector<double> coefficients(3 * n);
    double *const c0 = coefficients.data();
    double *const c1 = c0 + n;
    double *const c2 = c1 + n;
    for (std::size_t i = 0; i < n; ++i) {
        c0[i] = Item.BGResVector[i][0];
        c1[i] = Item.BGResVector[i][1];
        c2[i] = Item.BGResVector[i][2];
    }
    for (std::size_t k = 0; k < measurements.size(); ++k) {
        TMeasurement &m = measurements[k];
        // Usually every level is ordinary: then all bands are settled in one sweep, and the
        // energies of the levels that remain give the total.
        double energy = 0.0;
        if (SubtractBackground(m.LwSpectrum, c0, c1, c2, m.V10, margin, m.CorrectedLw, energy)) {
            if (totals && m.V10 > 0)
                (*totals)[k] = TDecibel::EnergyToLevel(energy);
            continue;
        }
        // Otherwise band by band, with the sentinel rules of TDecibel.
        for (std::size_t i = 0; i < n; ++i) {
            const double Lm = m.LwSpectrum[i];
            // A curve that falls below the range of levels means no background there, not an
            // invalid level.
            const double Lb =
                std::max(EvaluatePolynomial(std::span<const double>(Item.BGResVector[i]), m.V10),
                         TDecibel::Empty);
            m.CorrectedLw[i] = Lb > Lm - margin ? TDecibel::Empty : TDecibel::Subtract(Lm, Lb);
        }
        if (totals && m.V10 > 0)
            (*totals)[k] = TDecibel::Add(m.CorrectedLw);
    }
}

void MeanRelativeSpectrum(const TMatrix &Table, std::span<const double> rowTotals,
                          std::vector<double> &Mean)
{
    const int bands = Table.NrOfColumns();
    const int rows = Table.NrOfRows();
    Mean.assign(std::size_t(bands), 0.0);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= bands; ++c)
            Mean[std::size_t(c - 1)] += Table.GetVal(c, r) - rowTotals[std::size_t(r - 1)];
    if (rows > 0)
        for (double &m : Mean)
            m /= rows;
}

// Whether band i has at least one usable level: a measured point with a wind speed whose
// corrected level in that band takes part in the band's fit.
std::vector<bool> BandsWithLevels(const TTurbineMeasurementInformation &Item, std::size_t n)
{
    std::vector<bool> has(n, false);
    for (const TMeasurement &m : Item.MeasurementList) {
        if (!(m.V10 > 0))
            continue;
        for (std::size_t i = 0; i < n && i < m.CorrectedLw.size(); ++i)
            if (IsFitLevel(m.CorrectedLw[i]))
                has[i] = true;
    }
    return has;
}

} // namespace

double LogLawFactor(double HubHeight, double Roughness)
{
    return std::log10(HubHeight / Roughness) / std::log10(10.0 / Roughness);
}

double DensityCorrectedSpeed(double V, double T, double p)
{
    return V * std::cbrt(T * ReferencePressure / (p * ReferenceTemperature));
}

double LevelToSoundPower(double L, double R)
{
    return R > 0 ? L + 20.0 * std::log10(R) + 5.0 : L;
}

void MeanRelativeSpectrum(const TMatrix &Table, std::vector<double> &Mean)
{
    std::vector<double> totals(std::size_t(std::max(Table.NrOfRows(), 0)));
    std::vector<double> row(std::size_t(std::max(Table.NrOfColumns(), 0)));
    for (int r = 1; r <= Table.NrOfRows(); ++r) {
        for (int c = 1; c <= Table.NrOfColumns(); ++c)
            row[std::size_t(c - 1)] = Table.GetVal(c, r);
        totals[std::size_t(r - 1)] = TDecibel::Add(row);
    }
    MeanRelativeSpectrum(Table, totals, Mean);
}

void CorrectForBackground(TTurbineMeasurementInformation &Item)
{
    CorrectForBackground(Item, nullptr);
}

void CalcMeasurementLw(TTurbineMeasurementInformation &Item)
{
    const double H = Item.HubHeight();
    const double z0 = Item.Roughness();
    if (Item.NrOfValidMeasurement() == 0 || z0 == 0)
        return;
    // A hub height of 0 or below the roughness, or a roughness of 10 m or more, has no wind
    // profile: keep the previous results as for the other missing preconditions.
    const double f = LogLawFactor(H, z0);
    if (!std::isfinite(f) || !(f > 0))
        return;

    const int bands = std::max(Item.SpectrumSize(), 0);
    const std::size_t n = std::size_t(bands);
    std::vector<double> totals;
    CorrectForBackground(Item, &totals);

    // Regressions against the hub-height wind speed, density-corrected when the weather differs
    // from standard air and is usable (a temperature or pressure of 0 is not weather).
    const double T = Item.Temp();
    const double p = Item.Pressure();
    const bool densityCorrection = !IsReferenceAir(T, p) && T > 0 && p > 0;
    // The normal-equation sums of all n + 1 cubic fits, accumulated together over the points
    // with a wind speed; each point's powers are worked out once for all of them.
    const TMeasurementList &measurements = Item.MeasurementList;
    constexpr int Powers = 2 * TurbineOrder - 1;
    const std::size_t fits = n + 1;
    std::vector<TFitPoint> points;
    points.reserve(measurements.size());
    // Distinct speeds per fit, counted up to the order.
    std::vector<std::array<double, TurbineOrder>> seen(fits);
    std::vector<int> distinct(fits, 0);
    std::size_t undecided = fits;
    const double densityFactor = std::cbrt(T * ReferencePressure / (p * ReferenceTemperature));
    for (std::size_t k = 0; k < measurements.size(); ++k) {
        const TMeasurement &m = measurements[k];
        if (!(m.V10 > 0))
            continue;
        // DensityCorrectedSpeed with its factor worked out once.
        const double V = densityCorrection ? m.V10 * f * densityFactor : m.V10 * f;
        TFitPoint &point = points.emplace_back();
        point.Levels = m.CorrectedLw.data();
        point.Total = totals[k];
        double power = 1.0;
        for (int c = 0; c < Powers; ++c) {
            point.Powers[c] = power;
            power *= V;
        }
        for (std::size_t i = 0; i < fits && undecided > 0; ++i) {
            int &count = distinct[i];
            auto &speeds = seen[i];
            if (count == TurbineOrder || !IsFitLevel(i < n ? m.CorrectedLw[i] : point.Total) ||
                std::find(speeds.begin(), speeds.begin() + count, V) != speeds.begin() + count)
                continue;
            speeds[std::size_t(count++)] = V;
            if (count == TurbineOrder)
                --undecided;
        }
    }
    std::vector<double> sums((Powers + TurbineOrder) * fits, 0.0);
    double *const S = sums.data();
    double *const Tm = S + Powers * fits;
    AccumulateCubicFits(points, bands, S, Tm);
    EnsureVectors(Item.ResVector, fits, TurbineOrder);
    for (std::size_t i = 0; i < fits; ++i) {
        double powerSums[Powers];
        double moments[TurbineOrder];
        for (std::size_t c = 0; c < std::size_t(Powers); ++c)
            powerSums[c] = S[c * fits + i];
        for (std::size_t c = 0; c < std::size_t(TurbineOrder); ++c)
            moments[c] = Tm[c * fits + i];
        // A band without a single level that is a number has no curve, rather than one at 0 dB.
        if (distinct[i] == 0)
            SetEmptyCurve(Item.ResVector[i]);
        else
            TPolynomialFit::Solve(TurbineOrder, powerSums, moments, distinct[i], Item.ResVector[i]);
    }

    // The hold limits come from the measured points with a wind speed only: a row whose wind
    // speed is not entered yet must not switch the lower hold off.
    double vmaxSpeed = 0;
    double vminSpeed = 50;
    for (const TMeasurement &m : measurements) {
        if (m.V10 > 0) {
            vmaxSpeed = std::max(vmaxSpeed, m.V10 * f);
            vminSpeed = std::min(vminSpeed, m.V10 * f);
        }
    }
    const double VMax = std::ceil(vmaxSpeed);
    const double VMin = std::floor(vminSpeed);

    const auto weights = AWeighting(bands);
    const bool linear = Item.ResultType() == mtLinear;
    // LevelToSoundPower with R1, its logarithm worked out once.
    const double R1 = Item.DeltaLList.empty() ? 0.0 : Item.DeltaLList.front().Distance;
    const bool toSoundPower = R1 > 0;
    const double distanceTerm = toSoundPower ? 20.0 * std::log10(R1) : 0.0;

    // A band without one usable level has no fit and no level: its polynomial would only give
    // the distance term. It is left out of the totals, which then lack it.
    const std::vector<bool> hasLevels = BandsWithLevels(Item, n);

    TMatrix table(bands, WindSpeedCount);
    std::vector<double> rowTotals(WindSpeedCount);
    std::vector<double> row(n);
    double previousSpeed = -1;
    for (int j = TWindSpeeds::First; j <= TWindSpeeds::Last; ++j) {
        if (j < Item.CutInSpeed() || j > Item.CutOutSpeed()) {
            for (int c = 1; c <= bands; ++c)
                table.SetVal(c, j, TDecibel::Empty);
            rowTotals[std::size_t(j - 1)] = TDecibel::Empty;
            Item.Lw[j] = TDecibel::Empty;
            previousSpeed = -1;
            continue;
        }
        double s = j;
        if (VMax > 0 && j > VMax)
            s = VMax;
        else if (VMin > 0 && j < VMin)
            s = VMin;
        // A row held at the same speed as the one before has the same band levels.
        if (s != previousSpeed) {
            for (std::size_t i = 0; i < n; ++i) {
                const std::span<const double> curve(Item.ResVector[i]);
                if (!hasLevels[i] || IsEmptyCurve(curve)) {
                    row[i] = TDecibel::Empty;
                    continue;
                }
                double L = EvaluatePolynomial(curve, s);
                if (linear)
                    L += i < weights.size() ? weights[i] : 0.0;
                if (toSoundPower)
                    L = L + distanceTerm + 5.0;
                row[i] = L;
            }
            rowTotals[std::size_t(j - 1)] = TDecibel::Add(row);
        } else {
            rowTotals[std::size_t(j - 1)] = rowTotals[std::size_t(j - 2)];
        }
        previousSpeed = s;
        for (std::size_t i = 0; i < n; ++i)
            table.SetVal(int(i) + 1, j, row[i]);
        // A speed without a level in any band has no sound power.
        const double total = rowTotals[std::size_t(j - 1)];
        Item.Lw[j] = total > TDecibel::Empty ? total + Item.DirectionCorrection() : TDecibel::Empty;
    }

    // The reference spectrum: each band relative to its row's total, averaged over the whole
    // speeds the measured points cover. Rows outside the data only repeat the nearest measured
    // row (held) and rows outside cut-in .. cut-out hold nothing; neither may weigh in. When no
    // whole speed lies within the data (points within less than 1 m/s), the rows that hold a
    // level are averaged instead.
    const TDataRange covered = MeasurementDataRange(Item);
    std::vector<int> averaged;
    for (int j = TWindSpeeds::First; j <= TWindSpeeds::Last; ++j)
        if (rowTotals[std::size_t(j - 1)] > TDecibel::Empty && covered.Contains(j))
            averaged.push_back(j);
    if (averaged.empty())
        for (int j = TWindSpeeds::First; j <= TWindSpeeds::Last; ++j)
            if (rowTotals[std::size_t(j - 1)] > TDecibel::Empty)
                averaged.push_back(j);
    TMatrix rows(bands, int(averaged.size()));
    std::vector<double> totalsOfRows(averaged.size());
    for (std::size_t r = 0; r < averaged.size(); ++r) {
        for (int c = 1; c <= bands; ++c)
            rows.SetVal(c, int(r) + 1, table.GetVal(c, averaged[r]));
        totalsOfRows[r] = rowTotals[std::size_t(averaged[r] - 1)];
    }
    std::vector<double> mean;
    MeanRelativeSpectrum(rows, totalsOfRows, mean);
    for (std::size_t i = 0; i < n; ++i)
        if (!hasLevels[i] || averaged.empty())
            mean[i] = TDecibel::Empty;
    const double meanTotal = TDecibel::Add(mean);
    Item.Spectrum.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        Item.Spectrum[i] = mean[i] > TDecibel::Empty ? mean[i] - meanTotal : TDecibel::Empty;
}

std::vector<int> BandsWithoutLevels(const TTurbineMeasurementInformation &Item)
{
    const std::size_t n = std::size_t(std::max(Item.SpectrumSize(), 0));
    const std::vector<bool> has = BandsWithLevels(Item, n);
    std::vector<int> missing;
    if (Item.NrOfValidMeasurement() == 0)
        return missing;
    for (std::size_t i = 0; i < n; ++i)
        if (!has[i])
            missing.push_back(int(i));
    return missing;
}

std::vector<std::vector<double>> MeasurementBandTable(const TTurbineMeasurementInformation &Item,
                                                      bool AWeighted)
{
    const std::size_t n = std::size_t(std::max(Item.SpectrumSize(), 0));
    std::vector<std::vector<double>> table(WindSpeedCount, std::vector<double>(n, TDecibel::Empty));
    const double f = LogLawFactor(Item.HubHeight(), Item.Roughness());
    if (Item.NrOfValidMeasurement() == 0 || Item.Roughness() == 0 || !std::isfinite(f) ||
        !(f > 0) || Item.ResVector.size() < n)
        return table;

    // The same hold limits, weighting and distance conversion as CalcMeasurementLw.
    double vmaxSpeed = 0;
    double vminSpeed = 50;
    for (const TMeasurement &m : Item.MeasurementList) {
        if (m.V10 > 0) {
            vmaxSpeed = std::max(vmaxSpeed, m.V10 * f);
            vminSpeed = std::min(vminSpeed, m.V10 * f);
        }
    }
    const double VMax = std::ceil(vmaxSpeed);
    const double VMin = std::floor(vminSpeed);
    const auto weights = AWeighting(int(n));
    const bool weight = AWeighted && Item.ResultType() == mtLinear;
    const double R1 = Item.DeltaLList.empty() ? 0.0 : Item.DeltaLList.front().Distance;
    const std::vector<bool> hasLevels = BandsWithLevels(Item, n);
    for (int j = std::max(Item.CutInSpeed(), TWindSpeeds::First);
         j <= std::min(Item.CutOutSpeed(), TWindSpeeds::Last); ++j) {
        double s = j;
        if (VMax > 0 && j > VMax)
            s = VMax;
        else if (VMin > 0 && j < VMin)
            s = VMin;
        std::vector<double> &row = table[std::size_t(j - 1)];
        for (std::size_t i = 0; i < n; ++i) {
            const std::span<const double> curve(Item.ResVector[i]);
            if (!hasLevels[i] || IsEmptyCurve(curve))
                continue; // stays empty
            double L = EvaluatePolynomial(curve, s);
            if (weight)
                L += i < weights.size() ? weights[i] : 0.0;
            row[i] = LevelToSoundPower(L, R1);
        }
    }
    return table;
}
