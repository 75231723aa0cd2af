#include "iecimport.h"

#include "bandtables.h"
#include "catalogueerror.h"
#include "decibel.h"
#include "exchangeerror.h"
#include "jsoninput.h"
#include "productlw.h"
#include "turbineinfo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int MaxModes = 6;
/// The longest list a message gives in full.
constexpr qsizetype ListedInFull = 5;
/// The air density of standard air, at which a power curve given for several densities is read.
constexpr double DefaultAirDensity = 1.225;

// Band numbers: a frequency f lies in band k = 10 lg(f / 1000 Hz) of the base-10 one-third-octave
// series, so that 1 kHz is band 0, 25 Hz band -16, 10 kHz band 10 and every octave centre a
// multiple of 3 (31.5 Hz is -15, 8 kHz is 9). Documents often round the nominal values (31 for
// 31.5 Hz), so a frequency within a quarter band of an exact centre counts as that band.
constexpr int LowestBand = -19;  // 12.5 Hz
// The two limits reach three bands past each end of the one-third-octave table (-19 to -17 and 11
// to 13). AWeightOfBand has a value for exactly these six, so widening the range means extending
// its map too.
constexpr int HighestBand = 13;  // 20 kHz
constexpr int FirstThird = -16;  // 25 Hz, the catalogue's lowest one-third-octave band
constexpr int FirstOctave = -15; // 31.5 Hz, the catalogue's lowest octave band

/// A-weighting (IEC 61672-1, 0.1 dB) of band k, also of the bands beyond the catalogue's tables
/// that documents carry, so that the total of Z-weighted bands includes them correctly.
double AWeightOfBand(int k)
{
    // k must lie between LowestBand and HighestBand, which FitBands ensures; any other band would
    // make at() below throw std::out_of_range instead of TExchangeError. Band 0 (1 kHz) reads
    // table entry 0 + 16 = 16.
    if (k >= FirstThird && k < FirstThird + ThirdOctaveBandCount)
        return AWeightThirdOctave[std::size_t(k - FirstThird)];
    static const std::map<int, double> outside = {{-19, -63.4}, {-18, -56.7}, {-17, -50.5},
                                                  {11, -4.3},   {12, -6.6},   {13, -9.3}};
    return outside.at(k);
}

[[noreturn]] void Fail(const QString &path, const QString &what)
{
    throw TExchangeError(
        QCoreApplication::translate("IecImport", "Error in the IEC 61400-16 document: %1: %2.")
            .arg(path, what));
}

/// The separator between the entries of a list in a sentence.
QString ListSeparator()
{
    return QCoreApplication::translate("IecImport", ", ", "between the entries of a list");
}

/// Entries for a sentence: all of a short list, the first few of a long one and how many more
/// there are, so that a document with a thousand modes gives a message of a few lines.
QString ListText(const QStringList &entries)
{
    constexpr qsizetype FirstFew = 3;
    if (entries.size() <= ListedInFull)
        return entries.join(ListSeparator());
    return QCoreApplication::translate("IecImport", "%1 and %2 more")
        .arg(entries.first(FirstFew).join(ListSeparator()))
        .arg(entries.size() - FirstFew);
}

/// A name from the document as a message shows it: whole up to 40 characters (the schema's
/// longest name), cut with an ellipsis beyond.
QString ShownName(const QString &name)
{
    constexpr qsizetype MaxShown = 40;
    if (name.size() <= MaxShown)
        return name;
    // Not between the halves of a character beyond the first 65536.
    const qsizetype cut = name[MaxShown - 1].isHighSurrogate() ? MaxShown - 1 : MaxShown;
    return name.left(cut) + QStringLiteral("…");
}

/// A path that holds keys of the document, as a message shows it: a key of a thousand
/// characters is cut in the middle, so that the box stays on the screen and the end, which names
/// the value, stays in view.
QString ShownPath(const QString &path)
{
    constexpr qsizetype Half = 60;
    if (path.size() <= 2 * Half)
        return path;
    const qsizetype head = path[Half - 1].isHighSurrogate() ? Half - 1 : Half;
    const qsizetype tail = path[path.size() - Half].isLowSurrogate() ? Half - 1 : Half;
    return path.left(head) + QStringLiteral("…") + path.right(tail);
}

/// The member key of object (at path) when it is there and of type type; a member of another
/// type fails, naming it, rather than reading as nothing: a number for a name or a text for the
/// hub heights is a document to correct, not one to import without a word.
QJsonValue Member(const QJsonObject &object, const QString &path, const char *key,
                  QJsonValue::Type type)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.type() == type)
        return value;
    const QString at = JsonMember(path, QLatin1String(key));
    switch (type) {
    case QJsonValue::Object:
        Fail(at, QCoreApplication::translate("IecImport", "should be an object"));
    case QJsonValue::Array:
        Fail(at, QCoreApplication::translate("IecImport", "should be an array"));
    case QJsonValue::String:
        Fail(at, QCoreApplication::translate("IecImport", "should be a string"));
    default:
        Fail(at, QCoreApplication::translate("IecImport", "should be a number"));
    }
}

QJsonObject ObjectMember(const QJsonObject &object, const QString &path, const char *key)
{
    return Member(object, path, key, QJsonValue::Object).toObject();
}

QJsonArray ArrayMember(const QJsonObject &object, const QString &path, const char *key)
{
    return Member(object, path, key, QJsonValue::Array).toArray();
}

QString StringMember(const QJsonObject &object, const QString &path, const char *key)
{
    return Member(object, path, key, QJsonValue::String).toString();
}

std::optional<double> NumberMember(const QJsonObject &object, const QString &path, const char *key)
{
    const QJsonValue value = Member(object, path, key, QJsonValue::Double);
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

/// A length, a height: a number above 0 when it is given.
std::optional<double> PositiveMember(const QJsonObject &object, const QString &path,
                                     const char *key)
{
    const std::optional<double> value = NumberMember(object, path, key);
    if (value && !(*value > 0))
        Fail(JsonMember(path, QLatin1String(key)),
             QCoreApplication::translate("IecImport", "should be a number above 0"));
    return value;
}

QString ModePath(qsizetype index)
{
    return JsonElement(QStringLiteral("power_curves.operating_modes"), index);
}

QString ModeTitle(const QJsonObject &mode, int index)
{
    const QString name = StringMember(mode, ModePath(index), "name");
    if (!name.isEmpty())
        return QStringLiteral("“%1”").arg(ShownName(name));
    const QString label = StringMember(mode, ModePath(index), "label");
    if (!label.isEmpty())
        return QStringLiteral("“%1”").arg(ShownName(label));
    return QCoreApplication::translate("IecImport", "number %1").arg(index + 1);
}

std::vector<double> Numbers(const QJsonValue &value, const QString &path)
{
    if (!value.isArray())
        Fail(path, QCoreApplication::translate("IecImport", "should be an array of numbers"));
    std::vector<double> numbers;
    for (const QJsonValue &v : value.toArray()) {
        if (!v.isDouble())
            Fail(path, QCoreApplication::translate("IecImport", "should be an array of numbers"));
        numbers.push_back(v.toDouble());
    }
    return numbers;
}

/// Linear interpolation in (x, y) points sorted by x; nothing outside the first and last x.
std::optional<double> Interpolate(const std::vector<std::pair<double, double>> &points, double x)
{
    if (points.empty() || x < points.front().first || x > points.back().first)
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto &[x0, y0] = points[i];
        const auto &[x1, y1] = points[i + 1];
        // With points (6, 100) and (8, 104), x = 7 gives 100 + 4 * 1 / 2 = 102. A power curve may
        // hold the same speed twice; taking y0 then avoids dividing by zero.
        if (x >= x0 && x <= x1)
            return x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    // Reached with a single point, when x equals its speed.
    return points.back().second;
}

/// One operating mode's acoustic emissions, A-weighted.
struct TModeEmissions
{
    QJsonObject Mode;
    int Index = 0; ///< in the document's operating_modes
    QString Title;
    QString Path;
    std::optional<double> Margin;
    std::vector<std::pair<double, double>> Totals; ///< (hub-height wind speed, Lw), by speed
    int SpectrumSize = 0;                          ///< 9 or 27 with bands, 0 with totals only
    /// The catalogue's bands per given speed, in the order of Totals; a band the document does
    /// not give is EmptyValue.
    std::vector<std::vector<double>> Bands;
};

/// The fewest of the catalogue's 27 one-third octave bands a one-third octave set must give (the
/// schema asks for at least 20 bands): fewer are too little of a spectrum to be one.
constexpr int FewestThirds = 20;

/// Maps each frequency to its band number; throws when the set fits neither band table: the
/// octave bands from 31.5 Hz or 63 Hz to 8 kHz, or at least FewestThirds of the one-third octave
/// bands from 25 Hz to 10 kHz. Returns the catalogue spectrum size it fits and the band numbers.
int FitBands(const std::vector<double> &frequencies, const QString &path, std::vector<int> &bands)
{
    const QString fitsNeither =
        QCoreApplication::translate("IecImport",
                                    "the %1 frequencies are neither the octave bands from 31.5 Hz "
                                    "or 63 Hz to 8 kHz nor at least %2 of the one-third octave "
                                    "bands from 25 Hz to 10 kHz")
            .arg(frequencies.size())
            .arg(FewestThirds);
    bands.clear();
    for (double f : frequencies) {
        const double exact = f > 0 ? 10.0 * std::log10(f / 1000.0) : -1000.0;
        const int k = int(std::lround(exact));
        if (std::abs(exact - k) > 0.25 || k < LowestBand || k > HighestBand ||
            std::find(bands.begin(), bands.end(), k) != bands.end())
            Fail(path, fitsNeither);
        bands.push_back(k);
    }
    const auto has = [&](int k) { return std::find(bands.begin(), bands.end(), k) != bands.end(); };
    if (std::all_of(bands.begin(), bands.end(), [](int k) { return (k % 3) == 0; })) {
        // Octaves; 31.5 Hz may be missing, as in the set from 63 Hz that ISO 9613-2 uses.
        bool octave = true;
        for (int b = 1; b < OctaveBandCount; ++b)
            octave = octave && has(FirstOctave + 3 * b);
        if (octave)
            return OctaveBandCount;
        Fail(path, fitsNeither);
    }
    int thirds = 0;
    for (int k = FirstThird; k < FirstThird + ThirdOctaveBandCount; ++k)
        thirds += has(k) ? 1 : 0;
    if (thirds >= FewestThirds)
        return ThirdOctaveBandCount;
    Fail(path, fitsNeither);
}

TModeEmissions ReadEmissions(const QJsonObject &mode, int index, QStringList &notices)
{
    TModeEmissions e;
    e.Mode = mode;
    e.Index = index;
    e.Title = ModeTitle(mode, index);
    e.Path = JsonMember(ModePath(index), QStringLiteral("acoustic_emissions"));
    const QJsonObject ae = mode.value(QLatin1String("acoustic_emissions")).toObject();

    const QJsonValue weightingValue = ae.value(QLatin1String("weighting"));
    if (!weightingValue.isUndefined() && !weightingValue.isString())
        Fail(e.Path + QStringLiteral(".weighting"),
             QCoreApplication::translate("IecImport", "should be A, B, C, D or None"));
    const QString weighting = weightingValue.toString(QStringLiteral("None"));
    const bool zWeighted = weighting == QLatin1String("None");
    if (!zWeighted && weighting != QLatin1String("A"))
        throw TExchangeError(QCoreApplication::translate(
                                 "IecImport",
                                 "The sound power levels of mode %1 are %2-weighted and cannot be "
                                 "converted to the A-weighting the catalogue uses.")
                                 .arg(e.Title, weighting));
    e.Margin = NumberMember(ae, e.Path, "margin");
    if (e.Margin && !(*e.Margin >= 0))
        Fail(e.Path + QStringLiteral(".margin"),
             QCoreApplication::translate("IecImport", "should be a number of 0 or more"));
    if (e.Margin && *e.Margin > 0)
        notices << QCoreApplication::translate("IecImport",
                                               "The margin of %2 dB recommended for mode %1 is not "
                                               "included in the sound power levels.")
                       .arg(e.Title, QString::number(*e.Margin));

    const std::vector<double> speeds =
        Numbers(ae.value(QLatin1String("wind_speed")), e.Path + QStringLiteral(".wind_speed"));
    const QJsonValue levels = ae.value(QLatin1String("sound_power_level"));
    const QString levelsPath = e.Path + QStringLiteral(".sound_power_level");
    if (!levels.isArray() || levels.toArray().size() != qsizetype(speeds.size()) || speeds.empty())
        Fail(levelsPath, QCoreApplication::translate(
                             "IecImport", "should be as long as wind_speed (%1 wind speeds)")
                             .arg(speeds.size()));
    const QJsonArray rows = levels.toArray();

    std::vector<double> totals;
    if (rows.first().isArray()) {
        const QString freqPath = e.Path + QStringLiteral(".frequency");
        const std::vector<double> frequencies =
            Numbers(ae.value(QLatin1String("frequency")), freqPath);
        std::vector<int> bandNumbers;
        e.SpectrumSize = FitBands(frequencies, freqPath, bandNumbers);
        const int first = e.SpectrumSize == OctaveBandCount ? FirstOctave : FirstThird;
        const int step = e.SpectrumSize == OctaveBandCount ? 3 : 1;
        const auto inCatalogue = [&](int band) {
            const int offset = band - first;
            return offset >= 0 && offset % step == 0 && offset / step < e.SpectrumSize;
        };
        // A band beyond the catalogue's table (16 kHz beside the octaves) has no place in the
        // item, but its sound is part of what the turbine emits: the totals keep it.
        QStringList beyond;
        for (std::size_t i = 0; i < frequencies.size(); ++i)
            if (!inCatalogue(bandNumbers[i]))
                beyond << QString::number(frequencies[i]);
        // A catalogue band the document does not give has no level, rather than one made up.
        QStringList missing;
        const auto centres = BandCentres(e.SpectrumSize);
        for (int b = 0; b < e.SpectrumSize; ++b)
            if (std::find(bandNumbers.begin(), bandNumbers.end(), first + step * b) ==
                bandNumbers.end())
                missing << QString::number(centres[std::size_t(b)]);
        if (missing.size() == 1)
            notices << QCoreApplication::translate(
                           "IecImport", "Mode %1 gives no level at %2 Hz: that band is left "
                                        "without a level (shown as “--”).")
                           .arg(e.Title, missing.first());
        else if (!missing.isEmpty())
            notices << QCoreApplication::translate(
                           "IecImport", "Mode %1 gives no levels at %2 Hz: those bands are left "
                                        "without a level (shown as “--”).")
                           .arg(e.Title, ListText(missing));
        if (!beyond.isEmpty())
            notices << QCoreApplication::translate(
                           "IecImport",
                           "Mode %1 gives bands the catalogue does not hold (%2 Hz): they are not "
                           "kept as bands, but their sound power counts in the mode's total sound "
                           "power levels.")
                           .arg(e.Title, beyond.join(ListSeparator()));
        if (zWeighted)
            notices << QCoreApplication::translate(
                           "IecImport", "The sound power levels of mode %1 are unweighted (Z) and "
                                        "have been A-weighted band by band.")
                           .arg(e.Title);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QString rowPath = levelsPath + QStringLiteral("[%1]").arg(r);
            std::vector<double> row = Numbers(rows[r], rowPath);
            if (row.size() != frequencies.size())
                Fail(rowPath, QCoreApplication::translate(
                                  "IecImport", "should be as long as frequency (%1 bands)")
                                  .arg(frequencies.size()));
            std::vector<double> ours(std::size_t(e.SpectrumSize), TDecibel::Empty);
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (TDecibel::StatusOf(row[i]) != TDecibelStatus::dsValid)
                    Fail(rowPath,
                         QCoreApplication::translate("IecImport", "%1 is not a valid sound level")
                             .arg(row[i]));
                if (zWeighted)
                    row[i] += AWeightOfBand(bandNumbers[i]);
                if (inCatalogue(bandNumbers[i]))
                    ours[std::size_t((bandNumbers[i] - first) / step)] = row[i];
            }
            totals.push_back(TDecibel::Add(row));
            e.Bands.push_back(std::move(ours));
        }
    } else {
        if (zWeighted)
            throw TExchangeError(QCoreApplication::translate(
                                     "IecImport",
                                     "Mode %1 gives only unweighted (Z) total sound power levels "
                                     "without bands, which cannot be converted to A-weighting.")
                                     .arg(e.Title));
        totals = Numbers(levels, levelsPath);
        for (double total : totals)
            if (TDecibel::StatusOf(total) != TDecibelStatus::dsValid)
                Fail(levelsPath,
                     QCoreApplication::translate("IecImport", "%1 is not a valid sound level")
                         .arg(total));
    }

    // The rows by wind speed, each band row with its speed.
    std::vector<std::size_t> order(speeds.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return speeds[a] < speeds[b]; });
    std::vector<std::vector<double>> bands;
    for (const std::size_t i : order) {
        e.Totals.emplace_back(speeds[i], totals[i]);
        if (!e.Bands.empty())
            bands.push_back(e.Bands[i]);
    }
    e.Bands = std::move(bands);
    for (std::size_t i = 0; i + 1 < e.Totals.size(); ++i)
        if (e.Totals[i].first == e.Totals[i + 1].first)
            Fail(e.Path + QStringLiteral(".wind_speed"),
                 QCoreApplication::translate("IecImport", "the wind speed %1 m/s occurs twice")
                     .arg(e.Totals[i].first));
    return e;
}

/// The mode's power curve in W against the hub-height wind speed, read at the standard air
/// density when it is given for several; empty when the document gives none that fits.
std::vector<std::pair<double, double>> ReadPowerCurve(const TModeEmissions &e, QStringList &notices)
{
    const QJsonValue power = e.Mode.value(QLatin1String("power"));
    if (power.isUndefined())
        return {};
    const QString cannot =
        QCoreApplication::translate("IecImport", "The power curve of mode %1 is in a form that "
                                                 "cannot be read, so its power was not imported.")
            .arg(e.Title);
    std::vector<double> windSpeeds, densities;
    int windAxis = -1, densityAxis = -1, axes = 0;
    for (const QJsonValue &p : e.Mode.value(QLatin1String("parameters")).toArray()) {
        const QJsonObject param = p.toObject();
        if (!param.contains(QLatin1String("axis")))
            continue;
        ++axes;
        const QString label = param.value(QLatin1String("label")).toString();
        const int axis = param.value(QLatin1String("axis")).toInt(-1);
        std::vector<double> values;
        for (const QJsonValue &v : param.value(QLatin1String("values")).toArray())
            if (v.isDouble())
                values.push_back(v.toDouble());
        if (values.size() != std::size_t(param.value(QLatin1String("values")).toArray().size()))
            values.clear(); // ranges (buckets) instead of values
        if (label == QLatin1String("wind-speed")) {
            windAxis = axis;
            windSpeeds = values;
        } else if (label == QLatin1String("air-density")) {
            densityAxis = axis;
            densities = values;
        }
    }
    const bool oneD = axes == 1 && windAxis == 0;
    const bool twoD = axes == 2 && windAxis >= 0 && densityAxis >= 0 && windAxis != densityAxis &&
                      windAxis < 2 && densityAxis < 2 && !densities.empty();
    if (windSpeeds.empty() || (!oneD && !twoD)) {
        notices << cannot;
        return {};
    }
    const QJsonArray top = power.toArray();
    const auto at = [&](std::size_t w, std::size_t d) -> std::optional<double> {
        const std::size_t outer = twoD && densityAxis == 0 ? d : w;
        const std::size_t inner = twoD && densityAxis == 0 ? w : d;
        if (outer >= std::size_t(top.size()))
            return std::nullopt;
        QJsonValue v = top[qsizetype(outer)];
        if (twoD) {
            const QJsonArray row = v.toArray();
            if (inner >= std::size_t(row.size()))
                return std::nullopt;
            v = row[qsizetype(inner)];
        }
        return v.isDouble() ? std::optional(v.toDouble()) : std::nullopt;
    };

    // Two densities around the standard one and the weight of the upper; the nearest end when
    // the standard density lies outside them.
    std::size_t lower = 0, upper = 0;
    double weight = 0;
    if (twoD) {
        std::vector<std::size_t> order(densities.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return densities[a] < densities[b]; });
        lower = upper =
            densities[order.front()] >= DefaultAirDensity ? order.front() : order.back();
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            const double d0 = densities[order[i]], d1 = densities[order[i + 1]];
            if (d0 <= DefaultAirDensity && DefaultAirDensity <= d1) {
                lower = order[i];
                upper = order[i + 1];
                weight = d1 == d0 ? 0 : (DefaultAirDensity - d0) / (d1 - d0);
                break;
            }
        }
        notices << QCoreApplication::translate("IecImport",
                                               "The power of mode %1 is taken from the power curve "
                                               "for an air density of %2 kg/m³.")
                       .arg(e.Title, QString::number(DefaultAirDensity));
    }
    std::vector<std::pair<double, double>> curve;
    for (std::size_t w = 0; w < windSpeeds.size(); ++w) {
        const std::optional<double> p0 = at(w, lower);
        const std::optional<double> p1 = at(w, upper);
        if (!p0 || !p1) {
            notices << cannot;
            return {};
        }
        curve.emplace_back(windSpeeds[w], *p0 + (*p1 - *p0) * weight);
    }
    std::stable_sort(curve.begin(), curve.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    return curve;
}

int ClampSpeed(double v)
{
    return int(std::clamp(v, double(TWindSpeeds::First), double(TWindSpeeds::Last)));
}

/// The cut-in and cut-out speeds a mode's cuts give, each only when given.
struct TCuts
{
    std::optional<int> In;
    std::optional<int> Out;
};

/// The default mode's cuts: the low cut-in speed rounded up, the high cut-out with the longest
/// period (the 10-minute limit rather than a gust) rounded down.
TCuts ReadCuts(const QJsonObject &mode, const QString &path)
{
    TCuts result;
    double cutOutPeriod = -1;
    const QJsonArray cuts = ArrayMember(mode, path, "cuts");
    for (qsizetype i = 0; i < cuts.size(); ++i) {
        const QString at = JsonElement(JsonMember(path, QStringLiteral("cuts")), i);
        if (!cuts[i].isObject())
            Fail(at, QCoreApplication::translate("IecImport", "should be an object"));
        const QJsonObject cut = cuts[i].toObject();
        const QString type = StringMember(cut, at, "cut_type");
        const std::optional<double> speed = NumberMember(cut, at, "wind_speed");
        if (!speed)
            continue;
        if (type == QLatin1String("low-cut-in")) {
            result.In = ClampSpeed(std::ceil(*speed));
        } else if (type == QLatin1String("high-cut-out")) {
            const double period = NumberMember(cut, at, "period").value_or(0);
            if (period > cutOutPeriod) {
                cutOutPeriod = period;
                result.Out = ClampSpeed(std::floor(*speed));
            }
        }
    }
    return result;
}

QJsonObject ParseObject(const QByteArray &input)
{
    // Byte offsets count from after a byte order mark, as editors show the text.
    const QByteArray json = WithoutByteOrderMark(input);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw TExchangeError(
            QCoreApplication::translate("IecImport", "The file is not valid JSON (at byte %1: %2).")
                .arg(error.offset)
                .arg(error.errorString()));
    if (!doc.isObject())
        throw TExchangeError(QCoreApplication::translate(
            "IecImport",
            "The file is not an IEC 61400-16 document: its top level should be a JSON object."));
    // The parser keeps the last of two equal keys; which of two hub heights or level tables the
    // maker meant is not for the import to guess.
    if (const std::optional<QString> key = FirstDuplicateKey(json))
        Fail(ShownPath(*key), QCoreApplication::translate("IecImport", "the key occurs twice"));
    return doc.object();
}

/// The hub heights a document offers in turbine.available_hub_heights: a list, or a range from
/// Min (up to Max when it is given).
struct TOfferedHeights
{
    std::vector<double> List;
    std::optional<double> Min;
    std::optional<double> Max;

    bool IsRange() const { return Min || Max; }
};

TOfferedHeights HubHeights(const QJsonObject &turbine)
{
    const QString path = QStringLiteral("turbine.available_hub_heights");
    const QJsonValue heights = turbine.value(QLatin1String("available_hub_heights"));
    TOfferedHeights result;
    if (heights.isArray()) {
        const QJsonArray list = heights.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (!list[i].isDouble() || !(list[i].toDouble() > 0))
                Fail(JsonElement(path, i),
                     QCoreApplication::translate("IecImport", "should be a number above 0"));
            result.List.push_back(list[i].toDouble());
        }
    } else if (heights.isObject()) {
        result.Min = PositiveMember(heights.toObject(), path, "min");
        result.Max = PositiveMember(heights.toObject(), path, "max");
        if (result.Min && result.Max && *result.Max < *result.Min)
            Fail(path, QCoreApplication::translate("IecImport", "max should not be below min"));
    } else if (!heights.isUndefined()) {
        Fail(path, QCoreApplication::translate(
                       "IecImport", "should be an array of heights or an object with min and max"));
    }
    return result;
}

/// Heights as a sentence gives them: "100, 120".
QString HeightsText(const std::vector<double> &heights)
{
    QStringList texts;
    for (double h : heights)
        texts << QString::number(h);
    return ListText(texts);
}

bool SameHeight(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

/// Refuses a hub height that the document does not offer, naming the ones it does.
void CheckOffered(const TOfferedHeights &offered, double height)
{
    const QString chosen = QString::number(height);
    if (!offered.List.empty() && std::none_of(offered.List.begin(), offered.List.end(),
                                              [&](double h) { return SameHeight(h, height); }))
        throw TExchangeError(
            (offered.List.size() == 1
                 ? QCoreApplication::translate("IecImport",
                                               "The document offers only the hub height %1 m, "
                                               "not %2 m.")
                 : QCoreApplication::translate("IecImport",
                                               "The document offers the hub heights %1 m, not "
                                               "%2 m."))
                .arg(HeightsText(offered.List), chosen));
    const bool below = offered.Min && height < *offered.Min && !SameHeight(height, *offered.Min);
    const bool above = offered.Max && height > *offered.Max && !SameHeight(height, *offered.Max);
    if (!below && !above)
        return;
    if (offered.Min && offered.Max)
        throw TExchangeError(
            QCoreApplication::translate(
                "IecImport", "The document offers hub heights from %1 to %2 m, not %3 m.")
                .arg(QString::number(*offered.Min), QString::number(*offered.Max), chosen));
    if (offered.Min)
        throw TExchangeError(
            QCoreApplication::translate(
                "IecImport", "The document offers hub heights from %1 m upwards, not %2 m.")
                .arg(QString::number(*offered.Min), chosen));
    throw TExchangeError(QCoreApplication::translate(
                             "IecImport", "The document offers hub heights up to %1 m, not %2 m.")
                             .arg(QString::number(*offered.Max), chosen));
}

/// The relative spectrum of band rows: the mean over the rows of each band relative to its row's
/// total, taken relative to its own sum as a measured reference spectrum is. A band without a
/// level in every row has none.
std::vector<double> MeanRelativeSpectrum(const std::vector<TSpeedSpectrum> &rows, int bands)
{
    std::vector<double> sum(std::size_t(bands), 0.0);
    std::vector<int> count(std::size_t(bands), 0);
    for (const TSpeedSpectrum &row : rows) {
        const double total = TDecibel::Add(row.Levels);
        for (std::size_t i = 0; i < row.Levels.size() && i < sum.size(); ++i)
            if (TDecibel::StatusOf(row.Levels[i]) == TDecibelStatus::dsValid) {
                sum[i] += row.Levels[i] - total;
                ++count[i];
            }
    }
    std::vector<double> mean(sum.size(), TDecibel::Empty);
    for (std::size_t i = 0; i < mean.size(); ++i)
        if (count[i] > 0)
            mean[i] = sum[i] / count[i];
    const double total = TDecibel::Add(mean);
    for (double &value : mean)
        if (TDecibel::StatusOf(value) == TDecibelStatus::dsValid)
            value -= total;
    return mean;
}

/// What a document that Corvane wrote keeps in additional.data.corvane beyond the schema: the
/// item's identity, operating range, reference spectrum and extension data.
struct TOwnData
{
    std::optional<int> CutIn;
    std::optional<int> CutOut;
    QString Name;
    std::optional<QStringList> Notes;
    std::optional<std::vector<double>> Spectrum;
    std::optional<QJsonObject> Extension;
    /// By mode label: the totals per wind speed as the item held them, which the sums of the band
    /// rows give only to the last digit or two.
    std::map<QString, std::vector<std::pair<double, double>>> Totals;
};

TOwnData ReadOwnData(const QJsonObject &root)
{
    const QString path = QStringLiteral("additional.data.corvane");
    const QJsonObject own = ObjectMember(
        ObjectMember(ObjectMember(root, {}, "additional"), QStringLiteral("additional"), "data"),
        QStringLiteral("additional.data"), "corvane");
    TOwnData result;
    if (const std::optional<double> speed = NumberMember(own, path, "cut_in_speed"))
        result.CutIn = ClampSpeed(*speed);
    if (const std::optional<double> speed = NumberMember(own, path, "cut_out_speed"))
        result.CutOut = ClampSpeed(*speed);
    result.Name = StringMember(own, path, "name");
    if (own.contains(QLatin1String("notes"))) {
        const QString at = JsonMember(path, QStringLiteral("notes"));
        QStringList notes;
        for (const QJsonValue &line : ArrayMember(own, path, "notes")) {
            if (!line.isString())
                Fail(at, QCoreApplication::translate("IecImport", "should be an array of strings"));
            notes << line.toString();
        }
        result.Notes = notes;
    }
    if (own.contains(QLatin1String("reference_spectrum"))) {
        const QString at = JsonMember(path, QStringLiteral("reference_spectrum"));
        const std::vector<double> spectrum =
            Numbers(own.value(QLatin1String("reference_spectrum")), at);
        if (spectrum.size() != std::size_t(OctaveBandCount) &&
            spectrum.size() != std::size_t(ThirdOctaveBandCount))
            Fail(at, QCoreApplication::translate("IecImport", "should hold 9 or 27 levels"));
        for (double level : spectrum)
            if (TDecibel::StatusOf(level) != TDecibelStatus::dsValid &&
                TDecibel::StatusOf(level) != TDecibelStatus::dsEmpty)
                Fail(at, QCoreApplication::translate("IecImport", "%1 is not a valid sound level")
                             .arg(level));
        result.Spectrum = spectrum;
    }
    if (own.contains(QLatin1String("extension")))
        result.Extension = ObjectMember(own, path, "extension");
    const QJsonArray totals = ArrayMember(own, path, "total_sound_power_level");
    for (qsizetype i = 0; i < totals.size(); ++i) {
        const QString at =
            JsonElement(JsonMember(path, QStringLiteral("total_sound_power_level")), i);
        if (!totals[i].isObject())
            Fail(at, QCoreApplication::translate("IecImport", "should be an object"));
        const QJsonObject mode = totals[i].toObject();
        const std::vector<double> speeds = Numbers(mode.value(QLatin1String("wind_speed")),
                                                   JsonMember(at, QStringLiteral("wind_speed")));
        const QString levelsAt = JsonMember(at, QStringLiteral("sound_power_level"));
        const std::vector<double> levels =
            Numbers(mode.value(QLatin1String("sound_power_level")), levelsAt);
        if (levels.size() != speeds.size())
            Fail(levelsAt, QCoreApplication::translate(
                               "IecImport", "should be as long as wind_speed (%1 wind speeds)")
                               .arg(speeds.size()));
        std::vector<std::pair<double, double>> &kept =
            result.Totals[StringMember(mode, at, "label")];
        for (std::size_t k = 0; k < speeds.size(); ++k) {
            if (TDecibel::StatusOf(levels[k]) != TDecibelStatus::dsValid)
                Fail(levelsAt,
                     QCoreApplication::translate("IecImport", "%1 is not a valid sound level")
                         .arg(levels[k]));
            kept.emplace_back(speeds[k], levels[k]);
        }
    }
    return result;
}

} // namespace

std::vector<double> IecHubHeights(const QByteArray &Json)
{
    const TOfferedHeights offered = HubHeights(ObjectMember(ParseObject(Json), {}, "turbine"));
    std::vector<double> result = offered.List;
    for (const std::optional<double> &end : {offered.Min, offered.Max})
        if (end && std::find(result.begin(), result.end(), *end) == result.end())
            result.push_back(*end);
    return result;
}

TIecImport ImportIecDocument(const QByteArray &Json, std::optional<double> HubHeight)
{
    const QJsonObject root = ParseObject(Json);
    TIecImport result;
    QStringList &notices = result.Notices;
    const QString turbinePath = QStringLiteral("turbine");
    const QJsonObject turbine = ObjectMember(root, {}, "turbine");
    const QString curvesPath = QStringLiteral("power_curves");
    const QJsonObject curves = ObjectMember(root, {}, "power_curves");
    const QJsonArray modes = ArrayMember(curves, curvesPath, "operating_modes");

    std::vector<TModeEmissions> emissions;
    QStringList withoutEmissions;
    QStringList leftOut;
    for (qsizetype i = 0; i < modes.size(); ++i) {
        if (!modes[i].isObject())
            Fail(ModePath(i), QCoreApplication::translate("IecImport", "should be an object"));
        const QJsonObject mode = modes[i].toObject();
        if (Member(mode, ModePath(i), "acoustic_emissions", QJsonValue::Object).isUndefined()) {
            withoutEmissions << ModeTitle(mode, int(i));
            continue;
        }
        if (emissions.size() == MaxModes) {
            leftOut << ModeTitle(mode, int(i));
            continue;
        }
        emissions.push_back(ReadEmissions(mode, int(i), notices));
    }
    if (emissions.empty())
        throw TExchangeError(QCoreApplication::translate(
            "IecImport", "No operating mode in the document has acoustic emission data "
                         "(acoustic_emissions), so there is nothing to import."));
    // One text for a single mode and one for several, which English words apart.
    if (withoutEmissions.size() == 1)
        notices << QCoreApplication::translate(
                       "IecImport", "Mode %1 has no acoustic emission data and was not imported.")
                       .arg(withoutEmissions.first());
    else if (!withoutEmissions.isEmpty())
        notices << QCoreApplication::translate(
                       "IecImport",
                       "Modes %1 have no acoustic emission data and were not imported.")
                       .arg(ListText(withoutEmissions));
    if (!leftOut.isEmpty())
        notices << (leftOut.size() == 1
                        ? QCoreApplication::translate(
                              "IecImport",
                              "An item has at most %1 modes: mode %2 was not imported.")
                        : QCoreApplication::translate(
                              "IecImport",
                              "An item has at most %1 modes: modes %2 were not imported."))
                       .arg(MaxModes)
                       .arg(ListText(leftOut));

    // The default mode gives the reference spectrum and the operating range.
    const QString defaultLabel = StringMember(curves, curvesPath, "default_operating_mode_label");
    std::optional<std::size_t> labelled;
    for (std::size_t m = 0; m < emissions.size() && !labelled; ++m)
        if (!defaultLabel.isEmpty() &&
            emissions[m].Mode.value(QLatin1String("label")).toString() == defaultLabel)
            labelled = m;
    if (!defaultLabel.isEmpty() && !labelled)
        notices << QCoreApplication::translate(
                       "IecImport",
                       "The default operating mode “%1” is not among the imported modes; the "
                       "first imported, mode %2, gives the reference spectrum and the operating "
                       "range.")
                       .arg(ShownName(defaultLabel), emissions.front().Title);
    const std::size_t defaultMode = labelled.value_or(0);
    const TModeEmissions &reference = emissions[defaultMode];

    // A document that Corvane wrote carries what the schema has no place for.
    const TOwnData own = ReadOwnData(root);
    const int spectrumSize = own.Spectrum             ? int(own.Spectrum->size())
                             : reference.SpectrumSize ? reference.SpectrumSize
                                                      : OctaveBandCount;
    const int modeCount = int(emissions.size());
    // The totals Corvane kept beside the band rows, where they are those of the same speeds.
    for (TModeEmissions &e : emissions) {
        const auto kept = own.Totals.find(e.Mode.value(QLatin1String("label")).toString());
        if (kept == own.Totals.end() || kept->second.size() != e.Totals.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < e.Totals.size(); ++k)
            same = same && kept->second[k].first == e.Totals[k].first;
        if (same)
            e.Totals = kept->second;
    }

    auto item = std::make_unique<TTurbineProductInformation>(spectrumSize, modeCount);
    const QString model = StringMember(turbine, turbinePath, "model_name");
    if (!model.isEmpty()) {
        item->SetName(model);
        item->SetCVType(model);
    }
    if (!own.Name.isEmpty())
        item->SetName(own.Name);
    if (own.Notes)
        item->Notes() = *own.Notes;
    const QString fullName = StringMember(turbine, turbinePath, "manufacturer_name");
    const QString shortName = StringMember(turbine, turbinePath, "manufacturer_display_name");
    item->SetManufacturer(shortName.isEmpty() ? fullName : shortName);
    if (const std::optional<double> rotor = PositiveMember(turbine, turbinePath, "rotor_diameter"))
        item->SetRotorWidth(*rotor);

    const TOfferedHeights offered = HubHeights(turbine);
    if (HubHeight) {
        if (!(*HubHeight > 0) || !std::isfinite(*HubHeight))
            throw TExchangeError(QCoreApplication::translate(
                "IecImport", "The hub height must be greater than 0 m."));
        CheckOffered(offered, *HubHeight);
        item->SetHubHeight(*HubHeight);
    } else if (offered.IsRange()) {
        const double lowest = offered.Min ? *offered.Min : *offered.Max;
        item->SetHubHeight(lowest);
        if (offered.Min && offered.Max && !SameHeight(*offered.Min, *offered.Max))
            notices << QCoreApplication::translate("IecImport",
                                                   "The document gives a range of hub heights from "
                                                   "%1 to %2 m; the lowest, %1 m, has been used.")
                           .arg(QString::number(*offered.Min), QString::number(*offered.Max));
        else if (offered.Min && !offered.Max)
            notices << QCoreApplication::translate("IecImport",
                                                   "The document gives hub heights from %1 m "
                                                   "upwards; the lowest, %1 m, has been used.")
                           .arg(QString::number(*offered.Min));
    } else if (!offered.List.empty()) {
        const std::vector<double> &heights = offered.List;
        item->SetHubHeight(heights.front());
        const QString first = QString::number(heights.front());
        if (heights.size() > std::size_t(ListedInFull)) {
            // A long list by its count and its range: a message box holds a few lines.
            const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
            notices << QCoreApplication::translate("IecImport",
                                                   "The document gives %1 hub heights from %2 to "
                                                   "%3 m; the first, %4 m, has been used.")
                           .arg(heights.size())
                           .arg(QString::number(*low), QString::number(*high), first);
        } else if (heights.size() > 1) {
            notices << QCoreApplication::translate("IecImport",
                                                   "The document gives several hub heights (%1 m); "
                                                   "the first, %2 m, has been used.")
                           .arg(HeightsText(heights), first);
        }
    } else {
        notices << QCoreApplication::translate(
                       "IecImport",
                       "The document gives no hub height; the default of %1 m is used.")
                       .arg(QString::number(item->HubHeight()));
    }
    item->SetInputType(1);

    // The operating range: the default mode's cuts, else the wind speeds the levels are given
    // at, so that no level is held beyond what the document gives.
    const TCuts cuts = ReadCuts(reference.Mode, ModePath(reference.Index));
    double firstGiven = emissions.front().Totals.front().first;
    double lastGiven = emissions.front().Totals.back().first;
    for (const TModeEmissions &e : emissions) {
        firstGiven = std::min(firstGiven, e.Totals.front().first);
        lastGiven = std::max(lastGiven, e.Totals.back().first);
    }
    int cutIn = own.CutIn ? *own.CutIn : cuts.In ? *cuts.In : ClampSpeed(std::ceil(firstGiven));
    int cutOut = own.CutOut ? *own.CutOut
                 : cuts.Out ? *cuts.Out
                            : ClampSpeed(std::floor(lastGiven));
    if ((!own.CutIn && !cuts.In) || (!own.CutOut && !cuts.Out))
        notices << QCoreApplication::translate("IecImport",
                                               "The default mode gives no cut-in or no cut-out "
                                               "wind speed: the operating range, %1 to %2 m/s, "
                                               "is that of the given levels.")
                       .arg(cutIn)
                       .arg(cutOut);
    item->SetCutInSpeed(cutIn);
    item->SetCutOutSpeed(cutOut);

    for (std::size_t m = 0; m < emissions.size(); ++m) {
        TModeInfo &mode = item->ModeInformationList()[m];
        const std::vector<std::pair<double, double>> power = ReadPowerCurve(emissions[m], notices);
        bool outside = false;
        for (int v = TWindSpeeds::First; v <= TWindSpeeds::Last; ++v) {
            // Only the given speeds: a level beyond them would be made up, not imported.
            const std::optional<double> level = Interpolate(emissions[m].Totals, v);
            const bool inRange = v >= cutIn && v <= cutOut;
            outside = outside || (level && !inRange);
            mode.Lw[v] = level && inRange ? *level : EmptyValue;
            const std::optional<double> watts = Interpolate(power, v);
            // The power table holds whole kW in 32 bits; anything beyond is not a turbine's power.
            const double kW = watts ? std::nearbyint(*watts / 1000.0) : 0.0;
            mode.Power[v] = watts && std::abs(kW) < 1e9 ? std::int32_t(kW) : EmptyPower;
        }
        if (outside)
            notices << QCoreApplication::translate("IecImport",
                                                   "Mode %1 gives levels outside the operating "
                                                   "range of %2 to %3 m/s: they are not entered.")
                           .arg(emissions[m].Title)
                           .arg(cutIn)
                           .arg(cutOut);
    }

    // What the 1.4 record cannot hold: the margin, the given wind speeds and the band levels of
    // each mode, and the settings of a Corvane document.
    TItemExtension &extension = item->Extension();
    bool modesRestored = false;
    if (own.Extension) {
        // Corvane's own data no longer fits when the document's modes changed after Corvane wrote
        // it (another program edited it, or a mode without levels was written without them and
        // is not imported): it is set aside and the modes are read from the document's levels,
        // which are what the document says now.
        try {
            extension = TItemExtension::FromJson(*own.Extension, spectrumSize, modeCount);
            modesRestored = own.Extension->contains(QLatin1String("Modes"));
        } catch (const TCatalogueError &e) {
            extension = TItemExtension();
            notices << QCoreApplication::translate(
                           "IecImport",
                           "The data Corvane keeps in additional.data.corvane.extension do not fit "
                           "the document's modes (%1); they are set aside and each mode is read "
                           "from the document's levels.")
                           .arg(e.message().chopped(e.message().endsWith(QLatin1Char('.'))));
        }
    }
    if (!modesRestored) {
        extension.Modes.assign(emissions.size(), TModeExtension());
        for (std::size_t m = 0; m < emissions.size(); ++m) {
            const TModeEmissions &e = emissions[m];
            TModeExtension &kept = extension.Modes[m];
            kept.Margin = e.Margin;
            for (std::size_t r = 0; r < e.Totals.size(); ++r) {
                kept.WindSpeeds.push_back(e.Totals[r].first);
                if (e.SpectrumSize == spectrumSize)
                    kept.Spectra.push_back({e.Totals[r].first, e.Bands[r]});
            }
            if (e.SpectrumSize && e.SpectrumSize != spectrumSize)
                notices << QCoreApplication::translate(
                               "IecImport",
                               "Mode %1 gives %2 bands and the default mode %3: its band levels "
                               "are not kept, only its total sound power levels.")
                               .arg(e.Title)
                               .arg(e.SpectrumSize)
                               .arg(spectrumSize);
        }
    }

    const std::vector<TSpeedSpectrum> &referenceRows = defaultMode < extension.Modes.size()
                                                           ? extension.Modes[defaultMode].Spectra
                                                           : std::vector<TSpeedSpectrum>();
    if (own.Spectrum) {
        item->Spectrum = *own.Spectrum;
    } else if (!referenceRows.empty()) {
        item->Spectrum = MeanRelativeSpectrum(referenceRows, spectrumSize);
    } else {
        // The default spectrum relative to its own sum, so that the bands of every level add up
        // to that level.
        const double sum = TDecibel::Add(item->Spectrum);
        for (double &value : item->Spectrum)
            value -= sum;
        if (!reference.SpectrumSize)
            notices << QCoreApplication::translate(
                           "IecImport",
                           "The default mode %1 gives only total sound power levels, so "
                           "the reference spectrum is the default octave-band spectrum.")
                           .arg(reference.Title);
    }

    CalcProductLw(*item);
    result.Item = std::move(item);
    return result;
}
