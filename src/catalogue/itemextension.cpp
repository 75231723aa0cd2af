/*
 * Converts the optional extra data of a catalogue item, per-mode values and free-form settings, to
 * and from JSON. Reading is strict: unknown keys and wrong types throw a TCatalogueError whose
 * text starts with the JSON path of the culprit, and the finished object then goes through Check
 * against the item's band and mode counts. Writing leaves out empty parts and does not run Check,
 * so data built in memory needs its own call to Check.
 */
#include "itemextension.h"

#include "catalogueerror.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The text in what must contain %1 for the path and be marked for translation in the context
// "Catalogue", as the lookup happens only here.
[[noreturn]] void Fail(const QString &path, const char *what)
{
    throw TCatalogueError(QCoreApplication::translate("Catalogue", what).arg(path));
}

// An empty path stands for the top level, so its keys get no leading dot. With Element it builds
// paths such as "Modes[0].Spectra[2].Levels".
QString Member(const QString &path, const QString &key)
{
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString Element(const QString &path, qsizetype index)
{
    return path + QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
}

void CheckFinite(double value, const QString &path)
{
    if (!std::isfinite(value))
        Fail(path, QT_TRANSLATE_NOOP("Catalogue", "%1: not a finite number"));
}

// Refuses any key outside the allowed list, so a misspelt optional key raises an error and isn't
// silently taken as absent.
void CheckKeys(const QJsonObject &object, const QString &path,
               std::initializer_list<const char *> allowed)
{
    for (const QString &key : object.keys())
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&key](const char *name) { return key == QLatin1String(name); }))
            Fail(Member(path, key), QT_TRANSLATE_NOOP("Catalogue", "%1: unknown key"));
}

// Settings are free JSON, but a number JSON cannot hold would be written as null and read back as
// something else.
void CheckFiniteJson(const QJsonValue &value, const QString &path)
{
    // Strings, booleans and nulls pass untouched; arrays and objects are walked recursively, the
    // path growing with each level.
    if (value.isDouble())
        CheckFinite(value.toDouble(), path);
    else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            CheckFiniteJson(array[i], Element(path, i));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            CheckFiniteJson(it.value(), Member(path, it.key()));
    }
}

// Also catches a missing key: QJsonObject::value then gives an undefined value, which is not a
// double. The same holds for ReadArray and ReadObject, so callers test contains() first where a
// key is optional.
double ReadNumber(const QJsonValue &value, const QString &path)
{
    if (!value.isDouble())
        Fail(path, QT_TRANSLATE_NOOP("Catalogue", "%1: expected a number"));
    return value.toDouble();
}

QJsonArray ReadArray(const QJsonValue &value, const QString &path)
{
    if (!value.isArray())
        Fail(path, QT_TRANSLATE_NOOP("Catalogue", "%1: expected an array"));
    return value.toArray();
}

QJsonObject ReadObject(const QJsonValue &value, const QString &path)
{
    if (!value.isObject())
        Fail(path, QT_TRANSLATE_NOOP("Catalogue", "%1: expected an object"));
    return value.toObject();
}

std::vector<double> ReadNumbers(const QJsonValue &value, const QString &path)
{
    const QJsonArray array = ReadArray(value, path);
    std::vector<double> numbers;
    numbers.reserve(static_cast<std::size_t>(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i)
        numbers.push_back(ReadNumber(array[i], Element(path, i)));
    return numbers;
}

QJsonArray NumbersJson(const std::vector<double> &numbers)
{
    QJsonArray array;
    for (const double v : numbers)
        array.append(v);
    return array;
}

// Absent parts leave no key, and a mode without any of them becomes {}. A spectrum always gets
// both of its keys, since ModeFromJson requires both.
QJsonObject ModeJson(const TModeExtension &mode)
{
    QJsonObject json;
    if (mode.Margin)
        json.insert(QLatin1String("Margin"), *mode.Margin);
    if (!mode.WindSpeeds.empty())
        json.insert(QLatin1String("WindSpeeds"), NumbersJson(mode.WindSpeeds));
    if (!mode.Spectra.empty()) {
        QJsonArray spectra;
        for (const TSpeedSpectrum &spectrum : mode.Spectra)
            spectra.append(QJsonObject{{QLatin1String("WindSpeed"), spectrum.WindSpeed},
                                       {QLatin1String("Levels"), NumbersJson(spectrum.Levels)}});
        json.insert(QLatin1String("Spectra"), spectra);
    }
    return json;
}

// All three keys are optional and keep the member's default when absent. Sizes and finiteness are
// not examined here; Check does that once all modes are read.
TModeExtension ModeFromJson(const QJsonObject &json, const QString &path)
{
    CheckKeys(json, path, {"Margin", "WindSpeeds", "Spectra"});
    TModeExtension mode;
    if (json.contains(QLatin1String("Margin")))
        mode.Margin = ReadNumber(json.value(QLatin1String("Margin")), Member(path, "Margin"));
    if (json.contains(QLatin1String("WindSpeeds")))
        mode.WindSpeeds =
            ReadNumbers(json.value(QLatin1String("WindSpeeds")), Member(path, "WindSpeeds"));
    if (json.contains(QLatin1String("Spectra"))) {
        const QString spectraPath = Member(path, "Spectra");
        const QJsonArray spectra = ReadArray(json.value(QLatin1String("Spectra")), spectraPath);
        for (qsizetype i = 0; i < spectra.size(); ++i) {
            const QString at = Element(spectraPath, i);
            const QJsonObject object = ReadObject(spectra[i], at);
            CheckKeys(object, at, {"WindSpeed", "Levels"});
            // The reference is used only within this pass, as the next emplace_back may move the
            // elements.
            TSpeedSpectrum &spectrum = mode.Spectra.emplace_back();
            spectrum.WindSpeed =
                ReadNumber(object.value(QLatin1String("WindSpeed")), Member(at, "WindSpeed"));
            spectrum.Levels =
                ReadNumbers(object.value(QLatin1String("Levels")), Member(at, "Levels"));
        }
    }
    return mode;
}

} // namespace

// A list of modes that are all empty counts as empty, just like no modes at all.
bool TItemExtension::IsEmpty() const
{
    return Settings.isEmpty() && std::all_of(Modes.begin(), Modes.end(),
                                             [](const TModeExtension &m) { return m.IsEmpty(); });
}

// Keeps the modes with index below Count: with five modes and Count 2, modes 0 and 1 stay. A
// negative Count, or one not below the present number, changes nothing, so the list never grows
// here.
void TItemExtension::DropModesFrom(int Count)
{
    if (Count >= 0 && static_cast<std::size_t>(Count) < Modes.size())
        Modes.resize(static_cast<std::size_t>(Count));
}

QJsonObject TItemExtension::ToJson() const
{
    QJsonObject json;
    // One mode with content is enough to write the whole list. Empty modes are then written as {}
    // too, because a mode is identified only by its position: if only mode 2 of three has data,
    // the array is [{}, {}, {...}].
    if (std::any_of(Modes.begin(), Modes.end(),
                    [](const TModeExtension &m) { return !m.IsEmpty(); })) {
        QJsonArray modes;
        for (const TModeExtension &mode : Modes)
            modes.append(ModeJson(mode));
        json.insert(QLatin1String("Modes"), modes);
    }
    if (!Settings.isEmpty())
        json.insert(QLatin1String("Settings"), Settings);
    return json;
}

// An empty extension gives the text {}, not an empty byte array.
QByteArray TItemExtension::ToJsonText() const
{
    return QJsonDocument(ToJson()).toJson(QJsonDocument::Compact);
}

// Bands and ModeCount describe the item that the extension belongs to. Either a fully checked
// extension is returned or a TCatalogueError is thrown; no partial result gets out.
TItemExtension TItemExtension::FromJson(const QJsonObject &Json, int Bands, int ModeCount)
{
    CheckKeys(Json, QString(), {"Modes", "Settings"});
    TItemExtension extension;
    if (Json.contains(QLatin1String("Modes"))) {
        const QJsonArray modes =
            ReadArray(Json.value(QLatin1String("Modes")), QStringLiteral("Modes"));
        for (qsizetype i = 0; i < modes.size(); ++i) {
            const QString at = Element(QStringLiteral("Modes"), i);
            extension.Modes.push_back(ModeFromJson(ReadObject(modes[i], at), at));
        }
    }
    if (Json.contains(QLatin1String("Settings")))
        extension.Settings =
            ReadObject(Json.value(QLatin1String("Settings")), QStringLiteral("Settings"));
    // Must run after both parts are read, since it covers the modes and the settings together.
    extension.Check(Bands, ModeCount);
    return extension;
}

// Stops at the first violation. Fewer modes than the item has are accepted, the remaining ones
// simply having no extension; more are refused.
void TItemExtension::Check(int Bands, int ModeCount) const
{
    // A negative ModeCount is raised to 0 before the cast, which would otherwise turn it into a
    // huge unsigned limit that lets every list through.
    if (Modes.size() > static_cast<std::size_t>(std::max(ModeCount, 0)))
        throw TCatalogueError(
            QCoreApplication::translate("Catalogue", "Modes: %1 modes, but the item has %2.")
                .arg(Modes.size())
                .arg(ModeCount));
    for (std::size_t m = 0; m < Modes.size(); ++m) {
        const TModeExtension &mode = Modes[m];
        const QString at = Element(QStringLiteral("Modes"), static_cast<qsizetype>(m));
        if (mode.Margin)
            CheckFinite(*mode.Margin, Member(at, "Margin"));
        // Only the values are checked: the number of wind speeds is tied neither to the bands nor
        // to the number of spectra.
        for (std::size_t i = 0; i < mode.WindSpeeds.size(); ++i)
            CheckFinite(mode.WindSpeeds[i],
                        Element(Member(at, "WindSpeeds"), static_cast<qsizetype>(i)));
        for (std::size_t s = 0; s < mode.Spectra.size(); ++s) {
            const TSpeedSpectrum &spectrum = mode.Spectra[s];
            const QString spectrumAt = Element(Member(at, "Spectra"), static_cast<qsizetype>(s));
            CheckFinite(spectrum.WindSpeed, Member(spectrumAt, "WindSpeed"));
            const QString levelsAt = Member(spectrumAt, "Levels");
            // Each spectrum needs exactly one level per band. With 8 bands, a list of 7 or 9
            // levels is refused, and so is an empty one.
            if (spectrum.Levels.size() != static_cast<std::size_t>(Bands))
                throw TCatalogueError(QCoreApplication::translate(
                                          "Catalogue", "%1: %2 numbers, but the item has %3 bands.")
                                          .arg(levelsAt)
                                          .arg(spectrum.Levels.size())
                                          .arg(Bands));
            for (std::size_t b = 0; b < spectrum.Levels.size(); ++b)
                CheckFinite(spectrum.Levels[b], Element(levelsAt, static_cast<qsizetype>(b)));
        }
    }
    CheckFiniteJson(Settings, QStringLiteral("Settings"));
}
