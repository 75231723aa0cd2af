/*
 * Converts a turbine catalogue to JSON and back. Writing walks the database item by item: a
 * general part, then the part for a product or a measurement item, then any extension data.
 * Reading mirrors this with TReader, which carries the path of each object so that an error can
 * say where it lies; a key that is absent leaves what the new item was constructed with, while a
 * wrong type, an unknown key or a duplicate one stops the import with TJsonImportError. An item's
 * band count is settled before anything else, because the array lengths are checked against it,
 * and its extension is read last.
 */
#include "catalogue_json.h"

#include "bandtables.h"
#include "binarystreamer.h"
#include "catalogueerror.h"
#include "jsoninput.h"
#include "jsonwriter.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>

namespace {

// ---------------------------------------------------------------------------------------------
// Writing

void WriteNumbers(TJsonWriter &w, std::span<const double> values)
{
    // Values go out as stored, -200 for a missing level included, because ReadNumber refuses null
    // on the way back.
    w.BeginArray(true);
    for (const double v : values)
        w.Value(v);
    w.EndArray();
}

// A template because the sound power tables hold doubles and the power table holds integers; the
// element type picks the matching Value overload.
template <typename T> void WriteWindTable(TJsonWriter &w, const TWindTable<T> &table)
{
    w.BeginArray(true);
    for (const T v : table.Values)
        w.Value(v);
    w.EndArray();
}

// Serves both ResVector and BGResVector, whose coefficient types differ. Each vector becomes an
// inner array on a line of its own.
template <typename Coefficients>
void WriteVectors(TJsonWriter &w, const std::vector<Coefficients> &vectors)
{
    w.BeginArray();
    for (const auto &v : vectors)
        WriteNumbers(w, v);
    w.EndArray();
}

void WritePicture(TJsonWriter &w, const TEntryPicture &picture, int index,
                  const TJsonDumpOptions &options)
{
    // An empty picture is written as null, which ReadPicture takes as the order to clear the
    // picture.
    if (picture.IsEmpty()) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("Width");
    w.Value(std::int32_t{picture.Width()});
    w.Key("Height");
    w.Value(std::int32_t{picture.Height()});
    // The callback stores the picture and returns the name to write. Without it only the size is
    // dumped, and ReadPicture refuses such an object because it has no "File".
    if (options.SavePicture) {
        const QString file = options.SavePicture(index, picture);
        w.Key("File");
        w.Value(file);
    }
    w.EndObject();
}

// Writes only what a product adds to the general part. The mode count is already there as
// "NrOfModes" and may differ from the length of "Modes".
void WriteProduct(TJsonWriter &w, const TTurbineProductInformation &item)
{
    w.Key("InputType");
    w.Value(item.InputType());
    w.Key("Modes");
    w.BeginArray();
    for (const TModeInfo &mode : item.ModeInformationList()) {
        w.BeginObject();
        w.Key("Lw");
        WriteWindTable(w, mode.Lw);
        w.Key("Power");
        WriteWindTable(w, mode.Power);
        w.Key("LwHubHeight");
        WriteWindTable(w, mode.LwHubHeight);
        w.EndObject();
    }
    w.EndArray();
}

// Any JSON value, as the extension data holds it; arrays of numbers stay on one line.
void WriteJsonValue(TJsonWriter &w, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        w.BeginObject();
        const QJsonObject object = value.toObject();
        // QJsonObject iterates in key order, so the output does not depend on the order in which
        // the members were added.
        for (auto it = object.begin(); it != object.end(); ++it) {
            w.Key(it.key().toStdString());
            WriteJsonValue(w, it.value());
        }
        w.EndObject();
        break;
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        // An array with anything but numbers in it is spread over several lines. all_of is true
        // for an empty array, so that one stays on one line as well.
        w.BeginArray(std::all_of(array.begin(), array.end(),
                                 [](const QJsonValue &v) { return v.isDouble(); }));
        for (const QJsonValue &element : array)
            WriteJsonValue(w, element);
        w.EndArray();
        break;
    }
    case QJsonValue::Double: {
        // A whole number keeps all its digits, which a double may not hold.
        constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
        // toInteger returns the given default when the number is not whole, so the smallest qint64
        // serves as the sign for that. 9007199254740993 goes out as an integer with its last digit
        // intact, where a double would round it. The sentinel value itself takes the double
        // branch, which holds it exactly, being a power of two.
        if (const qint64 whole = value.toInteger(notWhole); whole != notWhole)
            w.Value(std::int64_t{whole});
        else
            w.Value(value.toDouble());
        break;
    }
    case QJsonValue::String:
        w.Value(value.toString());
        break;
    case QJsonValue::Bool:
        w.Boolean(value.toBool());
        break;
    // Null lands here, and so does an undefined value.
    default:
        w.Null();
    }
}

// The members a measured point and a background point have in common.
void WritePointFields(TJsonWriter &w, const TBackgroundMeasurement &m)
{
    // The caller opens and closes the object, so that a measured point can add "CorrectedLw" after
    // these members.
    w.Key("V10");
    w.Value(m.V10);
    w.Key("Lw");
    w.Value(m.Lw);
    w.Key("LwSpectrum");
    WriteNumbers(w, m.LwSpectrum);
}

// Writes the measured input together with the results stored beside it, such as the corrected
// levels and the coefficient vectors, so an import can restore them without recalculating.
void WriteMeasurement(TJsonWriter &w, const TTurbineMeasurementInformation &item)
{
    w.Key("NrOfPoints");
    w.Value(item.NrOfPoints());
    w.Key("Temp");
    w.Value(item.Temp());
    w.Key("Pressure");
    w.Value(item.Pressure());
    w.Key("VMax");
    w.Value(item.VMax());
    w.Key("BackgroundCorrectionType");
    w.Value(item.BackgroundCorrectionType());
    w.Key("Lw");
    WriteWindTable(w, item.Lw);

    w.Key("Measurements");
    w.BeginArray();
    for (const TMeasurement &m : item.MeasurementList) {
        w.BeginObject();
        WritePointFields(w, m);
        w.Key("CorrectedLw");
        WriteNumbers(w, m.CorrectedLw);
        w.EndObject();
    }
    w.EndArray();

    w.Key("Background");
    w.BeginArray();
    for (const TBackgroundMeasurement &m : item.BackgroundList) {
        w.BeginObject();
        WritePointFields(w, m);
        w.EndObject();
    }
    w.EndArray();

    w.Key("Samples");
    w.BeginArray();
    for (const TLaEQSample &s : item.DeltaLList) {
        w.BeginObject();
        w.Key("Distance");
        w.Value(s.Distance);
        w.Key("LAeq");
        w.Value(s.LAeq);
        w.Key("BGLAeq");
        w.Value(s.BGLAeq);
        w.Key("CorrectedLAeq");
        w.Value(s.CorrectedLAeq);
        w.EndObject();
    }
    w.EndArray();

    // ReadMeasurement accepts these two only with one vector more than the item has bands, so a
    // dump can be read back only if the stored lists have that length.
    w.Key("ResVector");
    WriteVectors(w, item.ResVector);
    w.Key("BGResVector");
    WriteVectors(w, item.BGResVector);
}

// ---------------------------------------------------------------------------------------------
// Reading

[[noreturn]] void Fail(const QString &path, const QString &message)
{
    // An empty path means that the error concerns the text as a whole, such as a syntax error; the
    // message then stands alone, without a leading colon.
    throw TJsonImportError(path.isEmpty() ? message : path + QStringLiteral(": ") + message);
}

// JSON null is not taken as "no value": a catalogue marks missing levels with -200, and a null
// that silently became NaN would show up as garbage in every table of the program.
double ReadNumber(const QJsonValue &v, const QString &path)
{
    if (!v.isDouble())
        Fail(path, QStringLiteral("expected a number"));
    return v.toDouble();
}

std::int32_t ReadInt(const QJsonValue &v, const QString &path)
{
    // JSON has a single number type, so 3.0 is accepted as 3 and 3.5 is refused.
    if (!v.isDouble() || v.toDouble() != std::trunc(v.toDouble()))
        Fail(path, QStringLiteral("expected an integer"));
    const double d = v.toDouble();
    // The range is tested on the double before the cast, because casting a value outside the range
    // of the target type is undefined in C++. Both limits are exact as doubles, so 2147483647
    // passes and 2147483648 does not.
    if (d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
        Fail(path, QStringLiteral("expected an integer from -2147483648 to 2147483647"));
    return static_cast<std::int32_t>(d);
}

// A catalogue's reader refuses longer texts, and with them the whole file.
QString ReadString(const QJsonValue &v, const QString &path)
{
    if (!v.isString())
        Fail(path, QStringLiteral("expected a string"));
    QString text = v.toString();
    if (text.size() > TBinaryStreamer::MaxStringLength)
        Fail(path, QStringLiteral("%1 characters, more than the %2 a catalogue can hold")
                       .arg(text.size())
                       .arg(TBinaryStreamer::MaxStringLength));
    return text;
}

// The pages show at most that many modes or samples; a catalogue with more cannot be opened.
void CheckCount(qsizetype count, int max, const QString &path, const char *what)
{
    // Takes a qsizetype so that it serves array sizes as well as counts read from the file; only
    // the latter can be negative.
    if (count < 0 || count > max)
        Fail(path, QStringLiteral("%1 %2; an item has 0 to %3")
                       .arg(count)
                       .arg(QLatin1String(what))
                       .arg(max));
}

QJsonArray ReadArray(const QJsonValue &v, const QString &path)
{
    if (!v.isArray())
        Fail(path, QStringLiteral("expected an array"));
    return v.toArray();
}

QJsonObject ReadObject(const QJsonValue &v, const QString &path)
{
    if (!v.isObject())
        Fail(path, QStringLiteral("expected an object"));
    return v.toObject();
}

std::vector<double> ReadNumbers(const QJsonValue &v, const QString &path, std::size_t count)
{
    // The length must match exactly: a shorter list is not padded and a longer one is not cut. The
    // type is tested first, so something other than an array gets the same message.
    if (!v.isArray() || static_cast<std::size_t>(v.toArray().size()) != count)
        Fail(path, QStringLiteral("expected %1 numbers").arg(count));
    const QJsonArray a = v.toArray();
    std::vector<double> out;
    out.reserve(count);
    for (qsizetype i = 0; i < a.size(); ++i)
        out.push_back(ReadNumber(a[i], JsonElement(path, i)));
    return out;
}

TWindSpeeds ReadWindSpeeds(const QJsonValue &v, const QString &path)
{
    // ReadNumbers has already enforced WindSpeedCount values, so the copy cannot run past the end
    // of the table.
    const std::vector<double> values = ReadNumbers(v, path, WindSpeedCount);
    TWindSpeeds table;
    std::copy(values.begin(), values.end(), table.Values.begin());
    return table;
}

TWindPower ReadWindPower(const QJsonValue &v, const QString &path)
{
    // Checked before the loop, which uses the position in the input as the index into the fixed
    // table.
    if (!v.isArray() || v.toArray().size() != WindSpeedCount)
        Fail(path, QStringLiteral("expected 25 integers"));
    const QJsonArray a = v.toArray();
    TWindPower table;
    for (qsizetype i = 0; i < a.size(); ++i)
        table.Values[static_cast<std::size_t>(i)] = ReadInt(a[i], JsonElement(path, i));
    return table;
}

template <typename Coefficients>
std::vector<Coefficients> ReadVectors(const QJsonValue &v, const QString &path, std::size_t count)
{
    // The capacity of the coefficient type serves as the required length of each inner array, so
    // cubic and quadratic vectors share this code.
    const std::size_t length = Coefficients::capacity();
    if (!v.isArray() || static_cast<std::size_t>(v.toArray().size()) != count)
        Fail(path, QStringLiteral("expected %1 arrays of %2 numbers").arg(count).arg(length));
    const QJsonArray a = v.toArray();
    std::vector<Coefficients> out;
    for (qsizetype i = 0; i < a.size(); ++i)
        out.emplace_back(ReadNumbers(a[i], JsonElement(path, i), length));
    return out;
}

/// An object being read: knows its path and turns a present key into a checked value.
class TReader
{
public:
    // Keeps its own copies of object and path, so a reader can be built from a temporary, as the
    // callers do. QJsonObject shares its data, which makes the copy cheap.
    TReader(QJsonObject object, QString path) : FObject(std::move(object)), FPath(std::move(path))
    {
    }

    /// Fails on the first key (in key order) that is not in allowed.
    void CheckKeys(std::initializer_list<const char *> allowed, const QString &message) const
    {
        // An unknown key is an error and not skipped, so a misspelt name cannot silently leave a
        // value at its default.
        for (const QString &key : FObject.keys()) {
            bool known = false;
            for (const char *name : allowed)
                known = known || key == QLatin1String(name);
            if (!known)
                Fail(At(key), message);
        }
    }

    // True also for a key whose value is null. Such a key therefore reaches the checked reading
    // and fails there, while only a key that is really absent counts as not given.
    bool Has(const char *key) const { return FObject.contains(QLatin1String(key)); }
    QJsonValue Value(const char *key) const { return FObject.value(QLatin1String(key)); }
    QString At(const QString &key) const { return JsonMember(FPath, key); }
    QString At(const char *key) const { return At(QString::fromLatin1(key)); }
    const QString &Path() const { return FPath; }

    // The typed getters share one pattern: nullopt when the key is absent, the checked value when
    // it is present, and an exception that carries the member's path when the value is wrong.
    std::optional<double> Number(const char *key) const
    {
        return Has(key) ? std::optional(ReadNumber(Value(key), At(key))) : std::nullopt;
    }
    std::optional<std::int32_t> Int(const char *key) const
    {
        return Has(key) ? std::optional(ReadInt(Value(key), At(key))) : std::nullopt;
    }
    std::optional<QString> String(const char *key) const
    {
        return Has(key) ? std::optional(ReadString(Value(key), At(key))) : std::nullopt;
    }
    std::optional<std::vector<double>> Numbers(const char *key, std::size_t count) const
    {
        return Has(key) ? std::optional(ReadNumbers(Value(key), At(key), count)) : std::nullopt;
    }
    std::optional<TWindSpeeds> WindSpeeds(const char *key) const
    {
        return Has(key) ? std::optional(ReadWindSpeeds(Value(key), At(key))) : std::nullopt;
    }
    // Checks only that the value is an array; its elements are left to the caller, which knows
    // their type and builds their paths.
    std::optional<QJsonArray> Array(const char *key) const
    {
        return Has(key) ? std::optional(ReadArray(Value(key), At(key))) : std::nullopt;
    }

private:
    QJsonObject FObject;
    QString FPath;
};

// Calls the setter only for a value that was given, so an absent key leaves the field as the
// item's constructor made it.
template <typename T, typename F> void Set(const std::optional<T> &value, F &&setter)
{
    if (value)
        setter(*value);
}

void ReadPicture(const TReader &item, TTurbineInfo &target, const TPictureLoader &loadPicture)
{
    // The caller has made sure that the key is present, so null here was written on purpose and
    // means "no picture".
    const QJsonValue value = item.Value("Picture");
    const QString path = item.At("Picture");
    if (value.isNull()) {
        target.EntryImage().Clear();
        return;
    }
    const TReader picture(ReadObject(value, path), path);
    picture.CheckKeys({"Width", "Height", "File"}, QStringLiteral("unknown key"));
    // The size is that of the image file; the numbers a dump wrote beside it are only checked.
    picture.Int("Width");
    picture.Int("Height");
    const std::optional<QString> file = picture.String("File");
    if (!file)
        Fail(picture.At("File"),
             QStringLiteral("missing; a picture is imported from its image file"));
    if (file->isEmpty())
        Fail(picture.At("File"), QStringLiteral("expected a file name"));
    // The loader may fail with any standard exception. It is turned into an import error at the
    // "File" member, so the user sees which item named the picture.
    try {
        loadPicture(*file, target.EntryImage());
    } catch (const std::exception &e) {
        Fail(picture.At("File"), QString::fromStdString(e.what()));
    }
}

void ReadGeneral(const TReader &r, TTurbineInfo &item, const TPictureLoader &loadPicture)
{
    // The item was constructed with its band count, and "Spectrum" must have exactly that many
    // values. "NrOfModes" is a general key too, but is left to ReadProduct and ReadMeasurement,
    // which treat it differently.
    const auto bands = static_cast<std::size_t>(item.SpectrumSize());
    Set(r.String("Name"), [&](const QString &v) { item.SetName(v); });
    Set(r.String("Manufacturer"), [&](const QString &v) { item.SetManufacturer(v); });
    Set(r.String("CVTYpe"), [&](const QString &v) { item.SetCVType(v); });
    Set(r.Number("HubHeight"), [&](double v) { item.SetHubHeight(v); });
    Set(r.Number("RotorWidth"), [&](double v) { item.SetRotorWidth(v); });
    Set(r.Int("CutInSpeed"), [&](std::int32_t v) { item.SetCutInSpeed(v); });
    Set(r.Int("CutOutSpeed"), [&](std::int32_t v) { item.SetCutOutSpeed(v); });
    Set(r.Number("Roughness"), [&](double v) { item.SetRoughness(v); });
    Set(r.Int("ResultType"), [&](std::int32_t v) {
        // Checked before the cast, so that no number without a matching enumerator gets into the
        // item.
        if (v != mtAWeighted && v != mtLinear)
            Fail(r.At("ResultType"), QStringLiteral("expected 0 or 1"));
        item.SetResultType(static_cast<TResultType>(v));
    });
    Set(r.Numbers("Spectrum", bands), [&](const std::vector<double> &v) { item.Spectrum = v; });
    // The mid-band frequencies follow the band count: checked, and otherwise left to the item.
    r.Numbers("FreqSpectrum", bands);
    Set(r.Number("Modified"), [&](double v) { item.SetModified(v); });
    Set(r.Array("Notes"), [&](const QJsonArray &notes) {
        // The list is built completely and then replaces the item's notes; nothing is appended to
        // earlier ones.
        QStringList list;
        for (qsizetype i = 0; i < notes.size(); ++i)
            list.append(ReadString(notes[i], JsonElement(r.At("Notes"), i)));
        item.Notes() = list;
    });
    if (r.Has("Picture"))
        ReadPicture(r, item, loadPicture);
    Set(r.Number("DirectionCorrection"), [&](double v) { item.SetDirectionCorrection(v); });
}

// Count and list are first read into optionals and applied only at the end, because what happens
// to each depends on whether the other was given.
void ReadProduct(const TReader &r, TTurbineProductInformation &item)
{
    Set(r.Int("InputType"), [&](std::int32_t v) { item.SetInputType(v); });

    const std::optional<std::int32_t> nrOfModes = r.Int("NrOfModes");
    if (nrOfModes)
        CheckCount(*nrOfModes, MaxModeCount, r.At("NrOfModes"), "modes");
    std::optional<TModeInformationList> modes;
    Set(r.Array("Modes"), [&](const QJsonArray &array) {
        CheckCount(array.size(), MaxModeCount, r.At("Modes"), "modes");
        // Makes the optional hold a list even when the array is empty. "Modes": [] thus gives an
        // item without modes, whereas a missing key keeps those from the constructor.
        modes.emplace();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString path = JsonElement(r.At("Modes"), i);
            const TReader m(ReadObject(array[i], path), path);
            m.CheckKeys({"Lw", "Power", "LwHubHeight"}, QStringLiteral("unknown key"));
            // A fresh mode for each element, so a table left out of the JSON keeps the defaults of
            // TModeInfo and not the values of the mode before.
            TModeInfo mode;
            Set(m.WindSpeeds("Lw"), [&](const TWindSpeeds &v) { mode.Lw = v; });
            if (m.Has("Power"))
                mode.Power = ReadWindPower(m.Value("Power"), m.At("Power"));
            Set(m.WindSpeeds("LwHubHeight"), [&](const TWindSpeeds &v) { mode.LwHubHeight = v; });
            modes->push_back(mode);
        }
    });
    // The count and the list may differ in a stored catalogue, so both are kept as given; when
    // only one is given, the other follows it.
    if (nrOfModes)
        item.SetNrOfModes(*nrOfModes);
    else if (modes)
        item.SetNrOfModes(static_cast<std::int32_t>(modes->size()));
    // Comes after the count is set, so the list from the file is the one that stays. ReadExtension
    // relies on its length afterwards.
    if (modes)
        item.ModeInformationList() = std::move(*modes);
}

// Shared by measured and background points. The point arrives already sized for the item's bands,
// and only the members present in the JSON are overwritten.
template <typename Point> void ReadPointFields(const TReader &p, Point &point, std::size_t bands)
{
    Set(p.Number("V10"), [&](double v) { point.V10 = v; });
    Set(p.Number("Lw"), [&](double v) { point.Lw = v; });
    Set(p.Numbers("LwSpectrum", bands),
        [&](const std::vector<double> &v) { point.LwSpectrum = v; });
}

void ReadMeasurement(const TReader &r, TTurbineMeasurementInformation &item)
{
    const auto bands = static_cast<std::size_t>(item.SpectrumSize());
    // Here the mode count is a plain stored number: no list of modes goes with it, and no limit is
    // checked.
    Set(r.Int("NrOfModes"), [&](std::int32_t v) { item.SetNrOfModes(v); });
    Set(r.Number("Temp"), [&](double v) { item.SetTemp(v); });
    Set(r.Number("Pressure"), [&](double v) { item.SetPressure(v); });
    Set(r.Int("VMax"), [&](std::int32_t v) { item.SetVMax(v); });
    Set(r.Int("BackgroundCorrectionType"),
        [&](std::int32_t v) { item.SetBackgroundCorrectionType(v); });
    Set(r.WindSpeeds("Lw"), [&](const TWindSpeeds &v) { item.Lw = v; });

    Set(r.Array("Measurements"), [&](const QJsonArray &array) {
        // The array replaces the list instead of adding to it. An empty array leaves the item
        // without points.
        item.MeasurementList.clear();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString path = JsonElement(r.At("Measurements"), i);
            const TReader p(ReadObject(array[i], path), path);
            p.CheckKeys({"V10", "Lw", "LwSpectrum", "CorrectedLw"}, QStringLiteral("unknown key"));
            TMeasurement point(item.SpectrumSize());
            ReadPointFields(p, point, bands);
            Set(p.Numbers("CorrectedLw", bands),
                [&](const std::vector<double> &v) { point.CorrectedLw = v; });
            item.MeasurementList.push_back(std::move(point));
        }
    });
    Set(r.Array("Background"), [&](const QJsonArray &array) {
        item.BackgroundList.clear();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString path = JsonElement(r.At("Background"), i);
            const TReader p(ReadObject(array[i], path), path);
            // "CorrectedLw" is refused here, although a measured point may have it, since
            // WriteMeasurement writes none for background points.
            p.CheckKeys({"V10", "Lw", "LwSpectrum"}, QStringLiteral("unknown key"));
            TBackgroundMeasurement point(item.SpectrumSize());
            ReadPointFields(p, point, bands);
            item.BackgroundList.push_back(std::move(point));
        }
    });

    // Read ahead of the samples but applied after them, as the outcome depends on which of the two
    // were given.
    const std::optional<std::int32_t> nrOfPoints = r.Int("NrOfPoints");
    if (nrOfPoints)
        CheckCount(*nrOfPoints, MaxSampleCount, r.At("NrOfPoints"), "samples");
    std::optional<TDeltaLList> samples;
    Set(r.Array("Samples"), [&](const QJsonArray &array) {
        CheckCount(array.size(), MaxSampleCount, r.At("Samples"), "samples");
        samples.emplace();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString path = JsonElement(r.At("Samples"), i);
            const TReader s(ReadObject(array[i], path), path);
            s.CheckKeys({"Distance", "LAeq", "BGLAeq", "CorrectedLAeq"},
                        QStringLiteral("unknown key"));
            TLaEQSample sample;
            Set(s.Number("Distance"), [&](double v) { sample.Distance = v; });
            Set(s.Number("LAeq"), [&](double v) { sample.LAeq = v; });
            Set(s.Number("BGLAeq"), [&](double v) { sample.BGLAeq = v; });
            Set(s.Number("CorrectedLAeq"), [&](double v) { sample.CorrectedLAeq = v; });
            samples->push_back(sample);
        }
    });
    // As with the modes of a product: count and list are kept as given, one follows the other.
    if (nrOfPoints)
        item.SetNrOfPoints(*nrOfPoints);
    else if (samples)
        item.SetNrOfPoints(static_cast<std::int32_t>(samples->size()));
    // A given list is taken as it is, even if its length differs from the count. With "NrOfPoints"
    // 5 and no "Samples" the list is resized to 5; with neither key both stay as constructed.
    if (samples)
        item.DeltaLList = std::move(*samples);
    else if (nrOfPoints)
        item.DeltaLList.Resize(*nrOfPoints);

    // One vector more than there are bands is required: 10 for an item with 9 bands, 28 for one
    // with 27.
    if (r.Has("ResVector"))
        item.ResVector =
            ReadVectors<TCubicCoefficients>(r.Value("ResVector"), r.At("ResVector"), bands + 1);
    if (r.Has("BGResVector"))
        item.BGResVector = ReadVectors<TQuadraticCoefficients>(r.Value("BGResVector"),
                                                               r.At("BGResVector"), bands + 1);
}

// The keys that both kinds of item accept, spliced into the list given to CheckKeys. A general key
// added to WriteItemJson must be added here as well, or the import would refuse the program's own
// dump.
#define CVTOOL_GENERAL_KEYS                                                                        \
    "Kind", "SpectrumSize", "Name", "Manufacturer", "CVTYpe", "HubHeight", "RotorWidth",           \
        "CutInSpeed", "CutOutSpeed", "Roughness", "NrOfModes", "ResultType", "Spectrum",           \
        "FreqSpectrum", "Modified", "Notes", "Picture", "DirectionCorrection", "Extension"

// Read last, once the item's modes are known: the data must fit them.
void ReadExtension(const TReader &r, TTurbineInfo &item)
{
    if (!r.Has("Extension"))
        return;
    const QJsonObject json = ReadObject(r.Value("Extension"), r.At("Extension"));
    // Only a product has modes for the extension data to match; for a measurement item the count
    // passed is 0.
    const auto *product = dynamic_cast<const TTurbineProductInformation *>(&item);
    try {
        item.Extension() = TItemExtension::FromJson(
            json, item.SpectrumSize(), product ? product->ModeInformationList().Count() : 0);
    } catch (const TCatalogueError &e) {
        // The message from FromJson starts inside the extension, so the path of the extension is
        // put in front to make it complete.
        throw TJsonImportError(r.At("Extension") + QLatin1Char('.') + e.message());
    }
}

QString LineAndColumn(const QByteArray &text, qsizetype offset)
{
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return QStringLiteral("line %1, column %2").arg(line).arg(offset - lineStart + 1);
}

} // namespace

// -------------------------------------------------------------------------------------------------

void WriteItemJson(TJsonWriter &w, const TTurbineInfo &item, int index,
                   const TJsonDumpOptions &options)
{
    // The casts decide the kind: product is null for a measurement item and measurement is null
    // for a product. The results choose the "Kind" text and the specific part below.
    const auto *product = dynamic_cast<const TTurbineProductInformation *>(&item);
    const auto *measurement = dynamic_cast<const TTurbineMeasurementInformation *>(&item);
    w.BeginObject();
    w.Key("Kind");
    w.Value(QString::fromLatin1(product ? "product" : "measurement"));
    w.Key("SpectrumSize");
    w.Value(item.SpectrumSize());
    w.Key("Name");
    w.Value(item.Name());
    w.Key("Manufacturer");
    w.Value(item.Manufacturer());
    w.Key("CVTYpe");
    w.Value(item.CVType());
    w.Key("HubHeight");
    w.Value(item.HubHeight());
    w.Key("RotorWidth");
    w.Value(item.RotorWidth());
    w.Key("CutInSpeed");
    w.Value(item.CutInSpeed());
    w.Key("CutOutSpeed");
    w.Value(item.CutOutSpeed());
    w.Key("Roughness");
    w.Value(item.Roughness());
    w.Key("NrOfModes");
    w.Value(item.NrOfModes());
    w.Key("ResultType");
    w.Value(static_cast<std::int32_t>(item.ResultType()));
    w.Key("Spectrum");
    WriteNumbers(w, item.Spectrum);
    w.Key("FreqSpectrum");
    // Calculated from the band count and not taken from the item, which is why the import checks
    // this list but does not store it.
    WriteNumbers(w, BandCentres(item.SpectrumSize()));
    w.Key("Modified");
    w.Value(item.Modified());
    w.Key("Notes");
    w.BeginArray();
    for (const QString &note : item.Notes())
        w.Value(note);
    w.EndArray();
    w.Key("Picture");
    WritePicture(w, item.EntryImage(), index, options);
    w.Key("DirectionCorrection");
    w.Value(item.DirectionCorrection());
    if (product)
        WriteProduct(w, *product);
    else if (measurement)
        WriteMeasurement(w, *measurement);
    // Only an item that holds extension data has the key, so that a dump of any other item
    // stays as it was.
    if (!item.Extension().IsEmpty()) {
        // ItemFromJson finds keys by name, so this position is free on the way back; there the
        // extension is read after the modes in any case.
        w.Key("Extension");
        WriteJsonValue(w, item.Extension().ToJson());
    }
    w.EndObject();
}

void WriteCatalogueJson(TJsonWriter &w, const TTurbineDatabase &db, double version,
                        const TJsonDumpOptions &options)
{
    w.BeginObject();
    w.Key("Version");
    w.Value(version);
    w.Key("DBName");
    w.Value(db.DBName());
    w.Key("Items");
    w.BeginArray();
    // The position in the catalogue is passed along so that the SavePicture callback can tell the
    // pictures of different items apart.
    for (int i = 0; i < db.Count(); ++i)
        WriteItemJson(w, *db.GetItems(i), i, options);
    w.EndArray();
    w.EndObject();
}

// Builds the whole text in memory and returns it, for callers that have no writer of their own.
QByteArray CatalogueToJson(const TTurbineDatabase &db, double version,
                           const TJsonDumpOptions &options)
{
    TJsonWriter w;
    WriteCatalogueJson(w, db, version, options);
    return w.Text();
}

std::unique_ptr<TTurbineInfo> ItemFromJson(const QJsonValue &value, const QString &path,
                                           const TPictureLoader &loadPicture)
{
    // "Kind" and "SpectrumSize" are read before the rest: the first decides the class and the
    // allowed keys, the second is needed by the constructor. Neither has a default, so a missing
    // one is an error.
    const TReader r(ReadObject(value, path), path);

    if (!r.Has("Kind"))
        Fail(r.At("Kind"), QStringLiteral("missing; expected \"product\" or \"measurement\""));
    const QString kind = ReadString(r.Value("Kind"), r.At("Kind"));
    const bool isProduct = kind == QLatin1String("product");
    if (!isProduct && kind != QLatin1String("measurement"))
        Fail(r.At("Kind"), QStringLiteral("expected \"product\" or \"measurement\""));

    if (!r.Has("SpectrumSize"))
        Fail(r.At("SpectrumSize"), QStringLiteral("missing; expected 9 or 27"));
    const std::int32_t bands = ReadInt(r.Value("SpectrumSize"), r.At("SpectrumSize"));
    // Tested before the item is built, so that no item with another band count is ever constructed
    // from JSON.
    if (bands != 9 && bands != 27)
        Fail(r.At("SpectrumSize"), QStringLiteral("expected 9 or 27"));

    if (isProduct) {
        // The keys are checked for the kind at hand, so a product with "Samples" or a measurement
        // with "Modes" is refused instead of losing that data.
        r.CheckKeys({CVTOOL_GENERAL_KEYS, "InputType", "Modes"},
                    QStringLiteral("unknown key for a product item"));
        // A new product item from the program has three modes.
        auto item = std::make_unique<TTurbineProductInformation>(bands, 3);
        // ReadProduct must come before ReadExtension, which passes the length of the mode list on.
        // If a step throws, the unique_ptr frees the half-filled item.
        ReadGeneral(r, *item, loadPicture);
        ReadProduct(r, *item);
        ReadExtension(r, *item);
        return item;
    }
    r.CheckKeys({CVTOOL_GENERAL_KEYS, "NrOfPoints", "Temp", "Pressure", "VMax",
                 "BackgroundCorrectionType", "Lw", "Measurements", "Background", "Samples",
                 "ResVector", "BGResVector"},
                QStringLiteral("unknown key for a measurement item"));
    // Needs no mode count, unlike a product; the lists of points and samples come from
    // ReadMeasurement.
    auto item = std::make_unique<TTurbineMeasurementInformation>(bands);
    ReadGeneral(r, *item, loadPicture);
    ReadMeasurement(r, *item);
    ReadExtension(r, *item);
    return item;
}

TJsonCatalogue CatalogueFromJson(const QByteArray &input, const TPictureLoader &loadPicture)
{
    // Line and column count from after a byte order mark, as editors show them.
    const QByteArray json = WithoutByteOrderMark(input);
    // Syntax is checked first, then duplicate keys, then the content, so the later steps work on
    // text that is known to parse.
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(QString(),
             QStringLiteral("%1: %2").arg(LineAndColumn(json, error.offset), error.errorString()));
    if (!doc.isObject())
        Fail(QString(), QStringLiteral("expected a JSON object"));
    // Has to look at the text, because a QJsonObject holds one value per key and the parsed
    // document no longer shows that there were two.
    if (const std::optional<QString> key = FirstDuplicateKey(json))
        Fail(*key, QStringLiteral("duplicate key"));

    const TReader r(doc.object(), QString());
    r.CheckKeys({"Version", "DBName", "Items"}, QStringLiteral("unknown key"));
    r.Number("Version"); // checked, but the output is always the current version
    TJsonCatalogue catalogue;
    Set(r.String("DBName"), [&](const QString &v) { catalogue.DBName = v; });
    // Items are read in file order and the first bad one ends the import by exception, so a caller
    // never receives a partly filled catalogue. Without "Items" the list stays empty.
    Set(r.Array("Items"), [&](const QJsonArray &items) {
        for (qsizetype i = 0; i < items.size(); ++i)
            catalogue.Items.push_back(
                ItemFromJson(items[i], JsonElement(QStringLiteral("Items"), i), loadPicture));
    });
    return catalogue;
}

TPictureLoader PicturesFromFolder(const QString &folder)
{
    // The folder is captured by value because the loader is used after this function has returned.
    // A relative name in the JSON is resolved against that folder, not the working directory.
    return [folder](const QString &file, TEntryPicture &picture) {
        picture.LoadFromFile(QDir(folder).filePath(file));
    };
}

TJsonCatalogue CatalogueFromJson(const QByteArray &json, const QString &baseDir)
{
    // The form for pictures that lie in a folder on disk; a caller with another source passes its
    // own loader to the overload above.
    return CatalogueFromJson(json, PicturesFromFolder(baseDir));
}
