#pragma once
// Declared values over several measurements of one turbine type: at each wind speed the mean of
// the measurements' apparent sound power, their spread σ_P, the reproducibility σ_R the user
// gives, the total σ_T, the allowance K = 1.645 σ_T and the declared level L_Wd = mean + K. A
// product item can hold the declared levels, with K and its sources named in its notes.

#include "binanalysis.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class TTurbineMeasurementInformation;
class TTurbineProductInformation;

/// The reproducibility σ_R in dB that the declared values take when the user gives none.
inline constexpr double DefaultReproducibility = 0.8;
/// K = KFactor · σ_T.
inline constexpr double KFactor = 1.645;

/// The declared value at one wind speed.
struct TDeclaredValue
{
    double Speed = 0;           ///< bin centre, m/s
    std::vector<double> Levels; ///< the measurements' L_W in dB(A), in the order of the items
    std::vector<int> Items;     ///< which items (their positions in the input) gave Levels
    double Mean = 0;            ///< arithmetic mean of Levels
    double SigmaP = 0;          ///< their sample standard deviation (n - 1)
    double SigmaR = 0;
    double SigmaT = 0; ///< √(σ_R² + σ_P²)
    double K = 0;
    double Declared = 0; ///< L_Wd = mean + K
    /// Whether a level came from a bin that is an upper limit (background 3 dB or less below, or
    /// none): the declared value then rests on one.
    bool FromUpperLimit = false;
    /// With two measurements σ_P rests on one degree of freedom.
    bool OneDegreeOfFreedom() const { return Levels.size() == 2; }
};

/// The declared value of Levels (two or more) with reproducibility SigmaR. Throws
/// std::invalid_argument for fewer than two levels or a σ_R that is negative or no number.
TDeclaredValue DeclareValue(std::span<const double> Levels, double SigmaR);

/// The declared values of the analyses (two or more, on one axis) at every bin centre where at
/// least two of them have an L_W total; WholeSpeedsOnly keeps the whole m/s only. Bins are taken
/// as they are, marks included (FromUpperLimit carries an upper limit on).
std::vector<TDeclaredValue> DeclaredValues(const std::vector<TBinAnalysis> &Analyses, double SigmaR,
                                           bool WholeSpeedsOnly);

/// A product item of one mode that holds the declared levels at the whole speeds Values gives
/// (margin 0: K is in the levels), against the hub-height speed (axis V_H) or against V10 over
/// z0 = 0.05 m (axis V_S, which is that wind speed). Name, manufacturer, type, hub height, cut-in
/// and cut-out speed and band count come from the first item; the reference spectrum is the mean
/// of the items' reference spectra (each relative to its own total). The notes name the method,
/// σ_R, K at each speed and the items. Throws std::invalid_argument when the items differ in hub
/// height or band count, or there is no value at a whole speed.
std::unique_ptr<TTurbineProductInformation>
DeclaredProductItem(const std::vector<const TTurbineMeasurementInformation *> &Items,
                    const std::vector<TDeclaredValue> &Values, TBinAxis Axis, double SigmaR);
