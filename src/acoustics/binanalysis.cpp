/*
 * Sorts an item's measured and background points into wind speed bins and derives from each bin a
 * background-corrected sound power with its uncertainty. AnalyseBins first checks that the item
 * allows this, and otherwise returns with Problem set and no bins. It then brings the wind speeds
 * to the chosen axis, and MakeBins sums both sets of points on the same grid. For each bin with
 * measured points, the measured mean is moved to the bin centre, the background is found at that
 * centre, and only then is one subtracted from the other. The settings functions keep the axis and
 * the type B uncertainties in the item's extension.
 */
#include "binanalysis.h"

#include "bandtables.h"
#include "catalogueerror.h"
#include "decibel.h"
#include "itemextension.h"
#include "levelmath.h"
#include "measurementlw.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Translates at the time of the call; QT_TRANSLATE_NOOP at the callers only marks the strings for
// extraction, so both must name the same context.
QString Text(const char *source)
{
    return QCoreApplication::translate("TBinAnalysis", source);
}

// Tells a real level from the -200 dB mark for none, and from NaN and infinity, before a value
// enters a sum or a line.
bool IsLevel(double L)
{
    return std::isfinite(L) && TDecibel::StatusOf(L) == TDecibelStatus::dsValid;
}

/// The sums of one bin, for one band or the total: energies, and the levels themselves (less
/// the first, which keeps the sum of squares exact enough for the scatter) for the scatter.
struct TLevelSums
{
    double Energy = 0;
    // The first level added. Level and LevelSquared sum the differences from it: 100.1 and 100.3
    // dB give 0.2 and 0.04, and so a deviation of sqrt(0.04 - 2 · 0.1²) = 0.14 dB.
    double Shift = 0;
    double Level = 0;
    double LevelSquared = 0;
    int Count = 0;

    void Add(double L)
    {
        if (Count == 0)
            Shift = L;
        Energy += TDecibel::LevelToEnergy(L);
        Level += L - Shift;
        LevelSquared += (L - Shift) * (L - Shift);
        ++Count;
    }
    // Averages energies, not decibels: 90 and 100 dB give 97.4 dB, not 95.
    double Mean() const { return Count > 0 ? TDecibel::EnergyToLevel(Energy / Count) : -200.0; }
    /// The sample standard deviation (n - 1) of the levels; needs Count >= 2.
    double Deviation() const
    {
        const double mean = Level / Count;
        // Rounding can leave the difference just below zero when the levels are equal; the max
        // keeps the square root from giving NaN.
        return std::sqrt(std::max(LevelSquared - Count * mean * mean, 0.0) / (Count - 1));
    }
};

/// The bins of one set of points (measured or background), dense from the lowest centre on.
struct TBinSet
{
    int FirstIndex = 0; ///< bin index (centre · 2) of element 0
    std::vector<int> Count;
    std::vector<double> SpeedSum;
    std::vector<TLevelSums> Total;
    std::vector<std::vector<TLevelSums>> Bands; // [bin][band]

    int Size() const { return int(Count.size()); }
    double Centre(int b) const { return (FirstIndex + b) * BinWidth; }
    // Needs a bin with points: an empty one would give 0/0, a NaN.
    double MeanSpeed(int b) const { return SpeedSum[std::size_t(b)] / Count[std::size_t(b)]; }
};

/// A point's wind speed on the axis and its levels as held.
struct TPoint
{
    double Speed;
    // Not owned: points into the item's lists, so the item must stay unchanged while the points
    // are in use.
    const TBandLevels *Levels;
};

// With bins 0.5 m/s wide, 6.25 gives floor(13.0) = 13, centre 6.5, while 6.24 gives 12, centre
// 6.0.
int BinIndex(double v)
{
    // Centred on whole and half m/s: [c - 0.25, c + 0.25).
    return int(std::floor(v / BinWidth + 0.5));
}

// Takes two passes: the first finds the range of bins, the second fills them. Bins in the range
// that no point falls in stay with Count 0, so position b is always index FirstIndex + b, and
// users of the set must test Count.
TBinSet MakeBins(const std::vector<TPoint> &points, std::size_t bands, std::span<const double> aw,
                 bool linear)
{
    TBinSet set;
    if (points.empty())
        return set;
    int lo = BinIndex(points.front().Speed);
    int hi = lo;
    for (const TPoint &p : points) {
        lo = std::min(lo, BinIndex(p.Speed));
        hi = std::max(hi, BinIndex(p.Speed));
    }
    const std::size_t size = std::size_t(hi - lo + 1);
    set.FirstIndex = lo;
    set.Count.assign(size, 0);
    set.SpeedSum.assign(size, 0.0);
    set.Total.assign(size, {});
    set.Bands.assign(size, std::vector<TLevelSums>(bands));
    // Reused for each point; only the first held elements are written and summed, so nothing of
    // the previous point leaks into a shorter spectrum.
    std::vector<double> weighted(bands);
    for (const TPoint &p : points) {
        const std::size_t b = std::size_t(BinIndex(p.Speed) - lo);
        ++set.Count[b];
        set.SpeedSum[b] += p.Speed;
        const std::size_t held = std::min(bands, p.Levels->size());
        for (std::size_t i = 0; i < held; ++i) {
            const double L = (*p.Levels)[i];
            const bool level = IsLevel(L);
            // The band sums take the level as held, without weighting; only the total is
            // A-weighted here. AnalyseBins weights the bands of a linear item later.
            if (level)
                set.Bands[b][i].Add(L);
            weighted[i] = level ? L + (linear && i < aw.size() ? aw[i] : 0.0) : TDecibel::Empty;
        }
        const double total =
            TDecibel::Add(std::span<const double>(weighted).first(held)); // A-weighted
        // A point without a valid total still counts in Count and SpeedSum, so Total's own count
        // can be lower than the bin's.
        if (IsLevel(total))
            set.Total[b].Add(total);
    }
    return set;
}

/// The value of bin b at its centre, given the bins' means Mean(b) (-200 for none): moved along
/// the line to the neighbouring bin on the centre's side, or kept when there is none.
template <typename TMean>
std::pair<double, bool> AtCentre(const TBinSet &set, int b, const TMean &Mean)
{
    const double own = Mean(b);
    if (!IsLevel(own))
        return {TDecibel::Empty, false};
    const double c = set.Centre(b);
    const double v = set.MeanSpeed(b);
    // Points averaging below the centre need the bin above, and the reverse. A mean exactly on the
    // centre gives -1, and the level stays as it is.
    const int neighbour = v < c ? b + 1 : (v > c ? b - 1 : -1);
    if (neighbour < 0 || neighbour >= set.Size() || set.Count[std::size_t(neighbour)] == 0)
        return {own, false};
    const double other = Mean(neighbour);
    const double w = set.MeanSpeed(neighbour);
    if (!IsLevel(other) || w == v)
        return {own, false};
    // For example, 100 dB at a mean of 5.9 m/s and 102 dB at 6.5 in the next bin give 100 + 2 ·
    // 0.1 / 0.6 = 100.33 dB at centre 6.0. The w == v test above keeps the divisor from being
    // zero.
    return {own + (other - own) * (c - v) / (w - v), true};
}

/// The background at centre c from the background bins' values at their centres (Value(b), -200
/// for none): the bin at c, or the line between the nearest bins below and above; -200 outside.
template <typename TValue> double BackgroundAt(const TBinSet &set, double c, const TValue &Value)
{
    if (set.Size() == 0)
        return TDecibel::Empty;
    // Rounds to undo any error in the division. The two sets start at different bins, so the
    // position can be negative or past the end.
    const int at = int(std::lround(c / BinWidth)) - set.FirstIndex;
    if (at >= 0 && at < set.Size() && set.Count[std::size_t(at)] > 0) {
        const double own = Value(at);
        if (IsLevel(own))
            return own;
    }
    // Bins without points or without a valid value are passed over on both sides. Clamping the
    // start keeps the index in range when c lies above the whole set; the upward search then finds
    // nothing and the result is Empty, so the background is never extrapolated.
    int below = std::min(at - 1, set.Size() - 1);
    while (below >= 0 && !(set.Count[std::size_t(below)] > 0 && IsLevel(Value(below))))
        --below;
    int above = std::max(at + 1, 0);
    while (above < set.Size() && !(set.Count[std::size_t(above)] > 0 && IsLevel(Value(above))))
        ++above;
    if (below < 0 || above >= set.Size())
        return TDecibel::Empty;
    const double lb = Value(below);
    const double la = Value(above);
    const double cb = set.Centre(below);
    const double ca = set.Centre(above);
    // With 40 dB at 5.0 m/s and 43 dB at 6.5, centre 5.5 gets 40 + 3 · 0.5 / 1.5 = 41 dB.
    return lb + (la - lb) * (c - cb) / (ca - cb);
}

/// The values of every bin of a background set at its centre: [bin][band], the total last.
std::vector<std::vector<double>> CentreValues(const TBinSet &set, std::size_t bands)
{
    // Starts out Empty, which is what bins without points keep. The total sits at index bands, the
    // same index by which the level lambda in AnalyseBins asks for it.
    std::vector<std::vector<double>> values(std::size_t(set.Size()),
                                            std::vector<double>(bands + 1, TDecibel::Empty));
    for (int b = 0; b < set.Size(); ++b) {
        if (set.Count[std::size_t(b)] == 0)
            continue;
        for (std::size_t i = 0; i < bands; ++i)
            values[std::size_t(b)][i] =
                AtCentre(set, b, [&](int k) { return set.Bands[std::size_t(k)][i].Mean(); }).first;
        values[std::size_t(b)][bands] =
            AtCentre(set, b, [&](int k) { return set.Total[std::size_t(k)].Mean(); }).first;
    }
    return values;
}

struct TComponentName
{
    // Also the name under which WriteBinSettings stores the component and by which ReadBinSettings
    // finds it, so renaming one breaks the match with settings already stored.
    const char *Key;
    double Default;
};

// The type B components and their defaults in dB.
constexpr TComponentName Components[] = {
    {"Calibration", 0.2}, {"Instrument", 0.2}, {"Windscreen", 0.2},
    {"Distance", 0.1},    {"Impedance", 0.1},  {"Turbulence", 0.4},
    {"WindSpeed", 0.2},   {"Direction", 0.3},  {"Background", 0.0},
};

// Callers rely on this not returning: ReadBinSettings dereferences its search result right after
// the check. The path can hold a key taken from the item; the arguments are put in by a single arg
// call, so a "%3" inside that key is not replaced.
[[noreturn]] void SettingsError(const QString &path, const char *what)
{
    throw TCatalogueError(
        QStringLiteral("Settings.%1.%2: %3").arg(QLatin1String(BinSettingsKey), path, Text(what)));
}

} // namespace

QString BackgroundMarkText(TBackgroundMark Mark)
{
    switch (Mark) {
    case TBackgroundMark::None:
        return {};
    case TBackgroundMark::Close:
        return QStringLiteral("*");
    case TBackgroundMark::UpperLimit:
        return QStringLiteral("**");
    case TBackgroundMark::NoBackground:
        return Text(QT_TRANSLATE_NOOP("TBinAnalysis", "(no background)"));
    }
    // Reached only by a value outside the enumerators. Without a default case the compiler can
    // warn when a new mark is not handled.
    return {};
}

// With Ls = 50 dB, a background of 40 gives 49.5 dB and None, 45 gives 48.3 dB and Close, and 48
// gives 47 dB and UpperLimit. Without a valid background the measured level is returned unchanged.
TBackgroundCorrection CorrectBinLevel(double Ls, double Ln)
{
    if (!IsLevel(Ls))
        return {TDecibel::Empty, TBackgroundMark::NoBackground};
    if (!IsLevel(Ln))
        return {Ls, TBackgroundMark::NoBackground};
    // A difference that reaches a limit only by rounding counts as at the limit.
    constexpr double Tolerance = 1e-9;
    const double difference = Ls - Ln;
    // Also catches a background louder than the measurement, so the subtraction below always has a
    // positive energy left.
    if (difference <= 3.0 + Tolerance)
        return {Ls - 3.0, TBackgroundMark::UpperLimit};
    return {TDecibel::Subtract(Ls, Ln),
            difference > 6.0 + Tolerance ? TBackgroundMark::None : TBackgroundMark::Close};
}

// Combined as the root of the sum of squares in AnalyseBins, these defaults come to sqrt(0.43),
// about 0.66 dB.
std::vector<TUncertaintyComponent> DefaultTypeBComponents()
{
    std::vector<TUncertaintyComponent> components;
    for (const TComponentName &c : Components)
        components.push_back({QLatin1String(c.Key), c.Default});
    return components;
}

// Settings that are absent leave the defaults, also for single components; settings of the wrong
// kind throw TCatalogueError rather than being passed over. Members other than Axis and TypeB are
// ignored.
TBinSettings ReadBinSettings(const TItemExtension &Extension)
{
    TBinSettings settings;
    const QJsonValue stored = Extension.Settings.value(QLatin1String(BinSettingsKey));
    if (stored.isUndefined())
        return settings;
    if (!stored.isObject())
        throw TCatalogueError(QStringLiteral("Settings.%1: %2")
                                  .arg(QLatin1String(BinSettingsKey),
                                       Text(QT_TRANSLATE_NOOP("TBinAnalysis", "not an object"))));
    const QJsonObject object = stored.toObject();
    const QJsonValue axis = object.value(QLatin1String("Axis"));
    if (!axis.isUndefined()) {
        if (axis == QJsonValue(QStringLiteral("vs")))
            settings.Axis = TBinAxis::Standardised;
        else if (axis == QJsonValue(QStringLiteral("vh")))
            settings.Axis = TBinAxis::HubHeight;
        else
            SettingsError(QStringLiteral("Axis"),
                          QT_TRANSLATE_NOOP("TBinAnalysis", "neither \"vs\" nor \"vh\""));
    }
    const QJsonValue typeB = object.value(QLatin1String("TypeB"));
    if (!typeB.isUndefined()) {
        if (!typeB.isObject())
            SettingsError(QStringLiteral("TypeB"),
                          QT_TRANSLATE_NOOP("TBinAnalysis", "not an object"));
        const QJsonObject values = typeB.toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            const auto known =
                std::find_if(settings.TypeB.begin(), settings.TypeB.end(),
                             [&](const TUncertaintyComponent &c) { return c.Key == it.key(); });
            const QString path = QStringLiteral("TypeB.") + it.key();
            if (known == settings.TypeB.end())
                SettingsError(path, QT_TRANSLATE_NOOP("TBinAnalysis", "no such component"));
            const double v = it.value().toDouble(-1);
            // Written as !(v >= 0) so that NaN fails too. The isDouble test refuses text and null.
            if (!it.value().isDouble() || !(v >= 0) || !std::isfinite(v))
                SettingsError(path, QT_TRANSLATE_NOOP("TBinAnalysis",
                                                      "not an uncertainty in dB of 0 or more"));
            known->Value = v;
        }
    }
    return settings;
}

void WriteBinSettings(TItemExtension &Extension, const TBinSettings &Settings)
{
    QJsonObject typeB;
    for (const TUncertaintyComponent &c : Settings.TypeB)
        typeB.insert(c.Key, c.Value);
    QJsonObject object;
    object.insert(QLatin1String("Axis"), Settings.Axis == TBinAxis::Standardised
                                             ? QStringLiteral("vs")
                                             : QStringLiteral("vh"));
    object.insert(QLatin1String("TypeB"), typeB);
    // Replaces the whole object under this key and leaves the extension's other settings alone.
    Extension.Settings.insert(QLatin1String(BinSettingsKey), object);
}

// Scales by the logarithmic wind profile over the reference roughness: for a hub at 80 m and a
// roughness of 0.05 m the factor is ln 200 / ln 1600 = 0.718, so 10 m/s becomes 7.18. A hub height
// at or below the roughness gives no usable result, which AnalyseBins checks beforehand.
double StandardisedSpeed(double VH, double HubHeight)
{
    return VH * std::log(10.0 / ReferenceRoughness) / std::log(HubHeight / ReferenceRoughness);
}

// R1 must be above 0. At 100 m the area term is 51 dB, so 55 dB becomes 55 - 6 + 51 = 100 dB.
double ApparentSoundPower(double Lp, double R1)
{
    return Lp - 6.0 + 10.0 * std::log10(4.0 * std::numbers::pi * R1 * R1);
}

// Damaged settings throw TCatalogueError from here, whereas an item unfit for the analysis is
// reported through Problem.
TBinAnalysis AnalyseBins(const TTurbineMeasurementInformation &Item)
{
    const TBinSettings settings = ReadBinSettings(Item.Extension());
    return AnalyseBins(Item, settings.Axis, settings.TypeB);
}

TBinAnalysis AnalyseBins(const TTurbineMeasurementInformation &Item, TBinAxis Axis,
                         const std::vector<TUncertaintyComponent> &TypeB)
{
    TBinAnalysis analysis;
    analysis.Axis = Axis;
    analysis.Linear = Item.ResultType() == mtLinear;
    analysis.TypeB = TypeB;
    double typeBSquares = 0;
    for (const TUncertaintyComponent &c : TypeB)
        typeBSquares += c.Value * c.Value;
    analysis.TypeBCombined = std::sqrt(typeBSquares);
    analysis.R1 = Item.DeltaLList.empty() ? 0.0 : Item.DeltaLList.front().Distance;

    const double H = Item.HubHeight();
    // NAN stands for no profile, so a roughness of 0 is never passed to LogLawFactor and ends in
    // the finite test below.
    const double f = Item.Roughness() == 0 ? NAN : LogLawFactor(H, Item.Roughness());
    if (Item.NrOfValidMeasurement() == 0) {
        analysis.Problem = Text(
            QT_TRANSLATE_NOOP("TBinAnalysis", "The item has no measured point with a wind speed."));
        return analysis;
    }
    if (!std::isfinite(f) || !(f > 0)) {
        analysis.Problem = Text(QT_TRANSLATE_NOOP(
            "TBinAnalysis",
            "The hub height and the roughness length give no wind profile: the wind "
            "speeds cannot be brought to hub height."));
        return analysis;
    }
    // The conversion is proportional to the speed, so testing it at 1 m/s settles it for all
    // speeds.
    if (Axis == TBinAxis::Standardised &&
        !(std::isfinite(StandardisedSpeed(1, H)) && StandardisedSpeed(1, H) > 0)) {
        analysis.Problem = Text(QT_TRANSLATE_NOOP(
            "TBinAnalysis", "The hub height is not above 0.05 m: there is no standardised "
                            "wind speed."));
        return analysis;
    }
    if (!(analysis.R1 > 0) || !std::isfinite(analysis.R1)) {
        analysis.Problem = Text(QT_TRANSLATE_NOOP(
            "TBinAnalysis", "The item has no measuring distance R1 (the distance of the "
                            "first directivity point): there is no apparent sound power."));
        return analysis;
    }

    // The regression's wind speeds: on the profile to hub height, density-corrected where the
    // weather is other than standard air and usable.
    const double T = Item.Temp();
    const double p = Item.Pressure();
    // A temperature or pressure of 0 or less leaves the speeds uncorrected.
    const bool densityCorrection = (p != 101.3 || T != 288) && T > 0 && p > 0;
    // Goes to hub height first even for the standardised axis, because the density correction
    // applies to the speed there.
    const auto speedOf = [&](double v10) {
        const double vh = densityCorrection ? DensityCorrectedSpeed(v10 * f, T, p) : v10 * f;
        return Axis == TBinAxis::Standardised ? StandardisedSpeed(vh, H) : vh;
    };
    std::vector<TPoint> measured;
    for (const TMeasurement &m : Item.MeasurementList)
        if (m.V10 > 0 && std::isfinite(m.V10))
            measured.push_back({speedOf(m.V10), &m.LwSpectrum});
    std::vector<TPoint> background;
    for (const TBackgroundMeasurement &b : Item.BackgroundList)
        if (b.V10 > 0 && std::isfinite(b.V10))
            background.push_back({speedOf(b.V10), &b.LwSpectrum});

    // The max keeps a negative size from turning into a huge unsigned one.
    const std::size_t bands = std::size_t(std::max(Item.SpectrumSize(), 0));
    const auto aw = AWeighting(int(bands));
    const TBinSet bins = MakeBins(measured, bands, aw, analysis.Linear);
    const TBinSet backgroundBins = MakeBins(background, bands, aw, analysis.Linear);
    const std::vector<std::vector<double>> backgroundValues = CentreValues(backgroundBins, bands);

    for (int b = 0; b < bins.Size(); ++b) {
        if (bins.Count[std::size_t(b)] == 0)
            continue;
        TBin &bin = analysis.Bins.emplace_back();
        bin.Centre = bins.Centre(b);
        bin.N = bins.Count[std::size_t(b)];
        bin.MeanSpeed = bins.MeanSpeed(b);
        // Goes through the common bin index: position 2 in a set starting at index 10 is index 12,
        // which is position 4 in a set starting at 8.
        const int atBackground = b + bins.FirstIndex - backgroundBins.FirstIndex;
        const bool backgroundBinHere = atBackground >= 0 && atBackground < backgroundBins.Size() &&
                                       backgroundBins.Count[std::size_t(atBackground)] > 0;
        // Stays 0 when the background is interpolated from other bins, even though a correction is
        // then made.
        bin.BackgroundN = backgroundBinHere ? backgroundBins.Count[std::size_t(atBackground)] : 0;

        // Measured, background and corrected level of one band (band == bands: the total).
        const auto level = [&](std::size_t band) {
            TBinLevel L;
            const auto [measuredLevel, moved] = AtCentre(bins, b, [&](int k) {
                return band < bands ? bins.Bands[std::size_t(k)][band].Mean()
                                    : bins.Total[std::size_t(k)].Mean();
            });
            L.Measured = measuredLevel;
            L.Interpolated = moved;
            L.Background = BackgroundAt(backgroundBins, bin.Centre, [&](int k) {
                return backgroundValues[std::size_t(k)][band];
            });
            const TBackgroundCorrection corrected = CorrectBinLevel(L.Measured, L.Background);
            L.Corrected = corrected.Corrected;
            L.Mark = corrected.Mark;
            if (IsLevel(L.Corrected)) {
                // The total was weighted point by point in MakeBins, so weighting it again here
                // would count the correction twice.
                const double weighted =
                    band < bands && analysis.Linear && band < aw.size() ? aw[band] : 0.0;
                L.SoundPower = ApparentSoundPower(L.Corrected + weighted, analysis.R1);
            }
            return L;
        };
        bin.Bands.reserve(bands);
        for (std::size_t i = 0; i < bands; ++i)
            bin.Bands.push_back(level(i));
        bin.Total = level(bands);
        std::vector<double> bandPower(bands);
        for (std::size_t i = 0; i < bands; ++i)
            bandPower[i] = bin.Bands[i].SoundPower;
        // Built from the bands after each had its own background correction, so these can differ
        // from Total, which is corrected as one level.
        bin.Totals = WeightedTotals(bandPower);

        // The uncertainty of the total.
        const TLevelSums &totals = bins.Total[std::size_t(b)];
        // The standard error of the mean: a scatter of 0.6 dB over 9 totals gives 0.2 dB. One
        // total has no scatter, and TypeA then stays unset.
        if (totals.Count >= 2)
            bin.TypeA = totals.Deviation() / std::sqrt(double(totals.Count));
        // These two marks mean the background is more than 3 dB lower, so Es - En is positive. At
        // a difference of 10 dB the factors are 10/9 = 1.11 and 1/9 = 0.11: the closer the
        // background, the more both uncertainties grow.
        if (bin.Total.Mark == TBackgroundMark::None || bin.Total.Mark == TBackgroundMark::Close) {
            const double Es = TDecibel::LevelToEnergy(bin.Total.Measured);
            const double En = TDecibel::LevelToEnergy(bin.Total.Background);
            bin.SensitivityMeasured = Es / (Es - En);
            bin.SensitivityBackground = En / (Es - En);
            // Only a background bin at this same centre gives a scatter; an interpolated
            // background, or one with a single total, is flagged as left out.
            const TLevelSums *scatter =
                backgroundBinHere ? &backgroundBins.Total[std::size_t(atBackground)] : nullptr;
            if (scatter && scatter->Count >= 2)
                bin.BackgroundTypeA = scatter->Deviation() / std::sqrt(double(scatter->Count));
            else
                bin.BackgroundLeftOut = true;
        }
        // Without a TypeA there is no combined value, rather than one from type B alone. With 1.11
        // · 0.2 dB measured, 0.11 · 0.3 dB background and the default type B, it is sqrt(0.049 +
        // 0.001 + 0.43) = 0.69 dB.
        if (bin.TypeA) {
            const double a = bin.SensitivityMeasured * *bin.TypeA;
            const double n =
                bin.BackgroundTypeA ? bin.SensitivityBackground * *bin.BackgroundTypeA : 0.0;
            bin.Combined = std::sqrt(a * a + n * n + typeBSquares);
        }
    }
    return analysis;
}
