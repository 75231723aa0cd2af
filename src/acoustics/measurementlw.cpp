#include "measurementlw.h"

#include "bandtables.h"
#include "decibel.h"
#include "leastsquare.h"
#include "matrix.h"
#include "polynomialfit.h"
#include "turbineinfo.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr int BackgroundOrder = 3; // quadratic against V10
constexpr int TurbineOrder = 4;    // cubic against the hub-height wind speed

// The item creates its coefficient vectors; a record built elsewhere may lack them.
void EnsureVectors(std::vector<std::vector<double>> &vectors, std::size_t count, std::size_t order)
{
    vectors.resize(count);
    for (auto &v : vectors)
        v.resize(order, 0.0);
}

void EnsureBands(std::vector<double> &levels, std::size_t n)
{
    if (levels.size() != n)
        levels.resize(n, TDecibel::Empty);
}

double Total(const std::vector<double> &levels, std::size_t n)
{
    return TDecibel::Add(std::span<const double>(levels.data(), std::min(n, levels.size())));
}

} // namespace

double LogLawFactor(double HubHeight, double Roughness)
{
    return std::log10(HubHeight / Roughness) / std::log10(10.0 / Roughness);
}

double DensityCorrectedSpeed(double V, double T, double p)
{
    return V * std::cbrt(T * 101.3 / (p * 288.0));
}

double LevelToSoundPower(double L, double R)
{
    return R > 0 ? L + 20.0 * std::log10(R) + 5.0 : L;
}

void MeanRelativeSpectrum(const TDebugMatrix &Table, std::vector<double> &Mean)
{
    const int bands = Table.NrOfColumns();
    const int rows = Table.NrOfRows();
    Mean.assign(std::size_t(bands), 0.0);
    std::vector<double> row(static_cast<std::size_t>(bands));
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= bands; ++c)
            row[std::size_t(c - 1)] = Table.GetVal(c, r);
        const double total = TDecibel::Add(row);
        for (int c = 0; c < bands; ++c)
            Mean[std::size_t(c)] += row[std::size_t(c)] - total;
    }
    if (rows > 0)
        for (double &m : Mean)
            m /= rows;
}

void CorrectForBackground(TTurbineMeasurementInformation &Item)
{
    const std::size_t n = std::size_t(std::max(Item.SpectrumSize(), 0));
    for (TMeasurement &m : Item.MeasurementList) {
        EnsureBands(m.LwSpectrum, n);
        EnsureBands(m.CorrectedLw, n);
    }
    if (Item.NrOfValidBackgroundMeasurements() == 0) {
        for (TMeasurement &m : Item.MeasurementList)
            m.CorrectedLw = m.LwSpectrum;
        return;
    }

    EnsureVectors(Item.BGResVector, n + 1, BackgroundOrder);
    TPolynomialFit fit(BackgroundOrder);
    for (std::size_t i = 0; i <= n; ++i) {
        fit.Reset();
        for (const TBackgroundMeasurement &b : Item.BackgroundList) {
            if (!(b.V10 > 0))
                continue;
            fit.Add(b.V10, i < n ? (i < b.LwSpectrum.size() ? b.LwSpectrum[i] : TDecibel::Empty)
                                 : Total(b.LwSpectrum, n));
        }
        fit.Solve(Item.BGResVector[i]);
    }

    const int type = Item.BackgroundCorrectionType();
    if (type < 0 || type > 2)
        return;
    const double margin = type == 1 ? 3.0 : 6.0;
    for (TMeasurement &m : Item.MeasurementList) {
        for (std::size_t i = 0; i < n; ++i) {
            const double Lm = m.LwSpectrum[i];
            if (type == 0) {
                m.CorrectedLw[i] = Lm;
                continue;
            }
            const double Lb = EvaluatePolynomial(Item.BGResVector[i], m.V10);
            m.CorrectedLw[i] = Lb > Lm - margin ? TDecibel::Empty : TDecibel::Subtract(Lm, Lb);
        }
    }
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
    CorrectForBackground(Item);

    // Regressions against the hub-height wind speed, density-corrected when the weather differs
    // from standard air and is usable (a temperature or pressure of 0 is not weather).
    const double T = Item.Temp();
    const double p = Item.Pressure();
    const bool densityCorrection = (p != 101.3 || T != 288) && T > 0 && p > 0;
    EnsureVectors(Item.ResVector, n + 1, TurbineOrder);
    TPolynomialFit fit(TurbineOrder);
    for (std::size_t i = 0; i <= n; ++i) {
        fit.Reset();
        for (const TMeasurement &m : Item.MeasurementList) {
            if (!(m.V10 > 0))
                continue;
            double V = m.V10 * f;
            if (densityCorrection)
                V = DensityCorrectedSpeed(V, T, p);
            if (i < n) {
                if (m.CorrectedLw[i] > TDecibel::Empty)
                    fit.Add(V, m.CorrectedLw[i]);
            } else {
                fit.Add(V, Total(m.CorrectedLw, n));
            }
        }
        fit.Solve(Item.ResVector[i]);
    }

    // The hold limits come from the measured points with a wind speed only: a row whose wind
    // speed is not entered yet must not switch the lower hold off.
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

    const auto weights = AWeighting(bands);
    const bool linear = Item.ResultType() == mtLinear;
    const bool toSoundPower = !Item.DeltaLList.empty();
    const double R1 = toSoundPower ? Item.DeltaLList.front().Distance : 0.0;

    TDebugMatrix table(bands, 25);
    std::vector<double> row(n);
    for (int j = 1; j <= 25; ++j) {
        if (j < Item.CutInSpeed() || j > Item.CutOutSpeed()) {
            for (int c = 1; c <= bands; ++c)
                table.SetVal(c, j, TDecibel::Empty);
            Item.Lw[j] = TDecibel::Empty;
            continue;
        }
        double s = j;
        if (VMax > 0 && j > VMax)
            s = VMax;
        else if (VMin > 0 && j < VMin)
            s = VMin;
        for (std::size_t i = 0; i < n; ++i) {
            double L = EvaluatePolynomial(Item.ResVector[i], s);
            if (linear)
                L += i < weights.size() ? weights[i] : 0.0;
            if (toSoundPower)
                L = LevelToSoundPower(L, R1);
            row[i] = L;
            table.SetVal(int(i) + 1, j, L);
        }
        Item.Lw[j] = TDecibel::Add(row) + Item.DirectionCorrection();
    }

    std::vector<double> mean;
    MeanRelativeSpectrum(table, mean);
    const double meanTotal = TDecibel::Add(mean);
    Item.Spectrum.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        Item.Spectrum[i] = mean[i] - meanTotal;
}
