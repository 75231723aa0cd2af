#pragma once
// The bin analysis of a measurement item, next to the regression and on the same points: the
// measured and background points sorted into wind-speed bins 0.5 m/s wide, the energy mean per
// bin and band moved to the bin centre, the background taken away per bin with its marks, the
// apparent sound power per bin and band and the uncertainty per bin. The regression's Lw is not
// touched: the analysis works on a const item.

#include "weightedtotals.h"

#include <QString>

#include <optional>
#include <vector>

class TItemExtension;
class TTurbineMeasurementInformation;

/// The wind-speed axis the points are binned on.
enum class TBinAxis
{
    Standardised, ///< V_S: the hub-height speed brought to 10 m over z0,ref = 0.05 m
    HubHeight     ///< V_H: the hub-height speed, as the regression uses it
};

/// The roughness length the standardised wind speed refers to, m.
inline constexpr double ReferenceRoughness = 0.05;
/// The width of a bin, m/s; bins are centred on whole and half m/s.
inline constexpr double BinWidth = 0.5;
/// A bin with fewer points than this is marked as short of the spectra it should have.
inline constexpr int RecommendedPointsPerBin = 10;

/// What the background did to a bin's level.
enum class TBackgroundMark
{
    None,         ///< more than 6 dB below the measured level: corrected
    Close,        ///< "*": 3 to 6 dB below: corrected, marked
    UpperLimit,   ///< "**": 3 dB or less below: 3 dB taken off, an upper limit
    NoBackground, ///< no background at this speed: not corrected, an upper limit
};

/// The mark as printed: "", "*", "**" or "(no background)".
QString BackgroundMarkText(TBackgroundMark Mark);

/// The level measured with the turbine running, corrected for the background Ln by the bin
/// rule: a difference above 6 dB or above 3 dB gives the energetic difference (marked "*" up to
/// 6 dB), 3 dB or less gives Ls - 3 dB marked "**" as an upper limit, an empty Ln leaves Ls as it
/// is (marked as without background).
struct TBackgroundCorrection
{
    double Corrected;
    TBackgroundMark Mark;
};
TBackgroundCorrection CorrectBinLevel(double Ls, double Ln);

/// One type B component of the uncertainty: a key of its own (stored in the file, shown by
/// cvtool) and a standard uncertainty in dB.
struct TUncertaintyComponent
{
    QString Key;
    double Value = 0;
    bool operator==(const TUncertaintyComponent &) const = default;
};

/// The components an item starts with: calibration 0.2, instrument 0.2, windscreen 0.2, distance
/// 0.1, impedance 0.1, turbulence 0.4, wind speed 0.2, direction 0.3, background 0 dB.
std::vector<TUncertaintyComponent> DefaultTypeBComponents();

/// What the analysis keeps with the item: the axis and the type B components.
struct TBinSettings
{
    TBinAxis Axis = TBinAxis::HubHeight;
    std::vector<TUncertaintyComponent> TypeB = DefaultTypeBComponents();
    bool operator==(const TBinSettings &) const = default;
};

/// The key of the extension's Settings under which the bin analysis keeps its settings.
inline constexpr char BinSettingsKey[] = "BinAnalysis";

/// The item's settings from its extension; the defaults for what it does not hold. Throws
/// TCatalogueError naming the value when a stored one is of the wrong kind, negative or no
/// finite number, or a component is not one of the known keys.
TBinSettings ReadBinSettings(const TItemExtension &Extension);
/// Stores Settings in the extension (an axis as "vs" or "vh", components by key).
void WriteBinSettings(TItemExtension &Extension, const TBinSettings &Settings);

/// One level of a bin at its centre.
struct TBinLevel
{
    double Measured = -200;   ///< L_s: energy mean of the bin's points, at the centre, dB as held
    double Background = -200; ///< L_n: the background at the centre, -200 when there is none
    double Corrected = -200;  ///< L_s corrected by CorrectBinLevel
    double SoundPower = -200; ///< L_W, dB(A): A-weighted when the data are linear
    TBackgroundMark Mark = TBackgroundMark::NoBackground;
    /// Whether the value was moved to the centre from the bin's mean speed; false when the bin
    /// has no neighbour on that side (the ends of the data and gaps keep the bin's own mean).
    bool Interpolated = false;
};

/// One bin.
struct TBin
{
    double Centre = 0;    ///< m/s on the axis of the analysis
    int N = 0;            ///< measured points in the bin
    double MeanSpeed = 0; ///< their mean wind speed, m/s
    int BackgroundN = 0;  ///< background points in the bin with the same centre
    TBinLevel Total;      ///< the A-weighted total of each point, binned as the bands are
    std::vector<TBinLevel> Bands;
    TWeightedTotals Totals; ///< of the bands' L_W

    /// u_A of the measured total: standard deviation of the points' totals (n - 1) over √N;
    /// none when N < 2.
    std::optional<double> TypeA;
    /// u_A of the background's total in the bin at the same centre; none when that bin has
    /// fewer than 2 points (then left out of u_c, which says so through BackgroundLeftOut).
    std::optional<double> BackgroundTypeA;
    /// The sensitivity coefficients of the corrected total to the measured and the background
    /// total: c_s = 10^(Ls/10) / (10^(Ls/10) - 10^(Ln/10)), c_n = 10^(Ln/10) / (...). 1 and 0
    /// when no energy was taken away.
    double SensitivityMeasured = 1;
    double SensitivityBackground = 0;
    /// Whether the background was taken away but its scatter could not be carried into u_c.
    bool BackgroundLeftOut = false;
    /// u_c = √((c_s u_A)² + (c_n u_A,n)² + Σ u_B,i²); none without u_A.
    std::optional<double> Combined;

    bool NoScatter() const { return N < 2; }
    bool FewPoints() const { return N < RecommendedPointsPerBin; }
};

/// The analysis of one item.
struct TBinAnalysis
{
    TBinAxis Axis = TBinAxis::HubHeight;
    double R1 = 0;       ///< the measuring distance, m
    bool Linear = false; ///< the item's levels are linear (the bins' L_W are A-weighted)
    std::vector<TUncertaintyComponent> TypeB;
    double TypeBCombined = 0; ///< √(Σ u_B,i²)
    std::vector<TBin> Bins;   ///< every bin that holds a measured point, by centre
    /// Why there are no bins, in the program's language; empty when the analysis ran.
    QString Problem;
};

/// The standardised wind speed V_S = V_H · ln(10 / z0,ref) / ln(H / z0,ref) of hub-height speed
/// VH at hub height H; not finite for a hub height at or below z0,ref.
double StandardisedSpeed(double VH, double HubHeight);

/// The apparent sound power L_W = Lp - 6 + 10 lg(4π R1² / 1 m²) of the corrected level Lp at
/// the slant distance R1 m.
double ApparentSoundPower(double Lp, double R1);

/// The bin analysis of Item on Axis with the type B components TypeB. The points' wind speeds are
/// those of the regression: V10 on the item's wind profile to hub height, corrected for the air
/// density where the regression corrects it. Points without a wind speed take no part; a band
/// level that is not a level is left out of that band's mean. No bins (and a Problem) without a
/// measured point, a wind profile or a measuring distance R1 above 0.
TBinAnalysis AnalyseBins(const TTurbineMeasurementInformation &Item, TBinAxis Axis,
                         const std::vector<TUncertaintyComponent> &TypeB);
/// The same with the axis and components the item keeps.
TBinAnalysis AnalyseBins(const TTurbineMeasurementInformation &Item);
