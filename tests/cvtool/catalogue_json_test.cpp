// The JSON form of catalogue items: number and string encoding, item round trips, defaults of
// missing keys, and the messages for input that cannot be imported.

#include "binarystreamer.h"
#include "catalogue_json.h"
#include "filebytes.h"
#include "jsonwriter.h"
#include "turbineinfo.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A lone value as the writer puts it down.
QByteArray Number(double v)
{
    // A single value outside any object or array is written without a line break after it, so it
    // can be compared directly with the expected text.
    TJsonWriter writer;
    writer.Value(v);
    return writer.Text();
}

QByteArray String(const QString &text)
{
    // The result includes the surrounding quotes and the escapes, as they would stand in a file.
    TJsonWriter writer;
    writer.Value(text);
    return writer.Text();
}

// Puts the value into an array because the JSON reader is given whole documents, whose outermost
// value is an object or array. If the text does not parse, the test is marked as failed and the
// returned value is undefined.
QJsonValue Parse(const QByteArray &valueText)
{
    const QJsonDocument doc = QJsonDocument::fromJson("[" + valueText + "]");
    EXPECT_TRUE(doc.isArray()) << valueText.constData();
    return doc.array().at(0);
}

// Compares the bytes, because == would call 0.0 and -0.0 equal and would not find a NaN equal to
// itself.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(CvtoolJsonNumber, ShortestFormAndNonFinite)
{
    // JSON has no form for NaN and the infinities, so they become null. 0.1 + 0.2 needs 17 digits
    // to be told apart from 0.3, and negative zero keeps its sign and is written with a decimal.
    const struct
    {
        double Value;
        const char *Text;
    } cases[] = {
        {80, "80"},
        {-200, "-200"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {101.3, "101.3"},
        {1e-7, "1e-07"},
        {1e21, "1e+21"},
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {-0.0, "-0.0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Number(c.Value), QByteArray(c.Text)) << c.Text;
}

// Import reads numbers with Qt's JSON reader: every double the writer produces must come back
// with the same bits. (Qt's reader turns -0.0 into 0, which compares equal.)
TEST(CvtoolJsonNumber, ReadsBackAsTheSameDouble)
{
    // Includes the smallest positive double 5e-324, the smallest normal one and the largest.
    // 9007199254740993 is 2 to the power 53 plus 1, which a double cannot hold; the compiler
    // already rounds it to ...992, and that value has to come back.
    const double values[] = {
        0.1,           1.0 / 3,          2.0 / 3 * 1e300,    5e-324, DBL_MIN, DBL_MAX,
        123456.789012, -47.000000000001, 9007199254740993.0, 48.35,  1e22};
    for (const double v : values) {
        const QJsonValue parsed = Parse(Number(v));
        ASSERT_TRUE(parsed.isDouble()) << Number(v).constData();
        EXPECT_TRUE(SameBits(parsed.toDouble(), v)) << Number(v).constData();
    }
}

TEST(CvtoolJsonString, EscapesAndReadsBack)
{
    const QString text = QStringLiteral("示例 \"引号\" \\ 行1\n行2\t\r\b\f\x01 end");
    const QByteArray out = String(text);
    // JSON does not allow a raw line break inside a string, so it has to appear as an escape.
    EXPECT_FALSE(out.contains('\n'));
    // The character 1 has no short escape such as \n or \t and takes the form with four hex
    // digits.
    EXPECT_TRUE(out.contains("\\u0001"));
    EXPECT_EQ(Parse(out).toString(), text);
}

// UTF-8 cannot carry a surrogate without its partner; an escape does, and reads back the same.
TEST(CvtoolJsonString, LoneSurrogatesAreEscapedAndReadBack)
{
    // High followed by low is the valid pair for U+1F600. Alone or in the opposite order they are
    // two unpaired halves, as in the row that expects both escapes.
    const QChar high(char16_t{0xD83D});
    const QChar low(char16_t{0xDE00});
    const struct
    {
        QString Text;
        // A null pointer marks the row where no escape is expected and the output must be the
        // plain UTF-8 of the text in quotes.
        const char *Escape;
    } cases[] = {
        {QString(QStringLiteral("名")) + high + QStringLiteral("x"), "\\uD83D"},
        {QString(low) + QStringLiteral("end"), "\\uDE00"},
        {QStringLiteral("a") + high, "\\uD83D"},
        {QString(low) + high, "\\uDE00\\uD83D"},
        {QString(high) + low + QStringLiteral("ok"), nullptr}, // a pair is plain UTF-8
    };
    for (const auto &c : cases) {
        const QByteArray out = String(c.Text);
        if (c.Escape)
            EXPECT_TRUE(out.contains(c.Escape)) << out.constData();
        else
            EXPECT_EQ(out, "\"" + c.Text.toUtf8() + "\"");
        EXPECT_FALSE(out.contains('?')) << out.constData();
        EXPECT_EQ(Parse(out).toString(), c.Text) << out.constData();
    }
}

TEST(CvtoolJsonWriter, IndentsObjectsAndKeepsCompactArraysOnOneLine)
{
    TJsonWriter w;
    w.BeginObject();
    w.Key("A");
    // The argument true keeps the array on one line, with a comma and a blank between the values.
    // Without it each value gets its own line.
    w.BeginArray(true);
    w.Value(1.5);
    w.Value(std::int32_t{2});
    w.EndArray();
    w.Key("B");
    // An empty array is closed on the same line although it was not opened as compact; the empty
    // object below behaves alike.
    w.BeginArray();
    w.EndArray();
    w.Key("C");
    w.BeginArray();
    w.BeginObject();
    w.EndObject();
    w.Null();
    w.EndArray();
    w.EndObject();
    // Closing the outermost object also writes the last line break, so the text is a complete
    // file.
    EXPECT_EQ(w.Text(), QByteArray("{\n  \"A\": [1.5, 2],\n  \"B\": [],\n  \"C\": [\n    {},\n"
                                   "    null\n  ]\n}\n"));
}

// Numbers written by the quicker paths for whole numbers and short decimals are exactly the
// shortest form the general conversion gives, also next to the limits of those paths.
TEST(CvtoolJsonNumber, QuickFormsAreTheShortestForm)
{
    // std::to_chars without a format gives the shortest text that reads back as the same double,
    // and prefers the plain form when both are equally long. So 10000 stays as it is, while 100000
    // becomes 1e+05. The longest such text has 24 characters, so 32 are enough.
    const auto shortest = [](double v) {
        char buffer[32];
        return QByteArray(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr - buffer);
    };
    // Neighbours such as 9999 and 10000 or 999999999.999 and 1e9 + 0.5 lie on both sides of a
    // change in length. Negative zero must not be added: the writer gives -0.0 for it, to_chars
    // gives -0.
    std::vector<double> values = {
        1,         9999,  10000,  100000,     1e9,           -1e9,      1.5,
        -200,      -17.3, 0.999,  1.001,      999999999.999, 1e9 + 0.5, 2.675,
        0.1,       0.001, 1.0005, 123456.789, 60.003,        -0.5,      4503599627370497.0,
        1e15 + 0.3};
    // A simple generator with a fixed start value, so a failure comes back with the same numbers
    // on the next run.
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly.
        return state >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        const double scale[] = {1, 10, 100, 1000, 10000};
        const auto digits = static_cast<double>(next() % 2000000000000ULL);
        // A whole number below 2,000,000,000,000 divided by 1 to 10000 gives decimals with at most
        // four places, with the sign changing from one round to the next.
        values.push_back((i % 2 ? -1 : 1) * digits / scale[i % 5]);
        // Dividing by 2 to the power 53 gives a fraction from 0 to below 1, which is then scaled
        // by 1 up to 10 to the power 11. These values mostly need many digits and cannot be
        // written as short decimals.
        values.push_back(static_cast<double>(next()) / 9007199254740992.0 * std::pow(10, i % 12));
    }
    // Stops at the first difference, as one fault could otherwise be reported thousands of times.
    for (const double v : values)
        ASSERT_EQ(Number(v), shortest(v)) << v;
}

// A writer with a sink hands on the same text as one that keeps it, however the pieces fall, and
// a sink that fails stops the writing with its exception.
TEST(CvtoolJsonWriter, SinkGetsTheSameTextInPiecesAndStopsTheWriterByThrowing)
{
    // One sequence of calls serves the writer that keeps its text, the ones with a sink and the
    // one that fails, so their results can be compared.
    const auto write = [](TJsonWriter &w) {
        w.BeginObject();
        w.Key("Name \"1\"");
        w.Value(QStringLiteral("风机\n\u0001"));
        w.Key("Items");
        w.BeginArray();
        for (int i = 0; i < 40; ++i) {
            w.BeginObject();
            w.Key("Levels");
            w.BeginArray(true);
            for (int b = 0; b < 27; ++b)
                w.Value(60 + b / 3.0 + i);
            w.Null();
            // As a double this number would lose its last digit and end in 2; written from 64-bit
            // integers it must stay exact.
            w.Value(std::int64_t{-9007199254740993});
            w.EndArray();
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    };
    TJsonWriter whole;
    write(whole);
    // Pieces of 1 and 7 bytes cut through keys, escapes and multi-byte characters. The last size,
    // 1048576, is larger than the whole document.
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{7}, std::size_t{1000}, std::size_t{1} << 20}) {
        QByteArray streamed;
        int pieces = 0;
        TJsonWriter w(
            [&](const char *data, std::size_t size) {
                // The bytes are copied at once; the sink does not keep the pointer beyond the
                // call.
                streamed.append(data, static_cast<qsizetype>(size));
                ++pieces;
            },
            chunk);
        write(w);
        // The document is handed on completely once it is closed, without a call to Flush.
        EXPECT_EQ(streamed, whole.Text()) << chunk;
        // A writer with a sink does not keep the text itself, so Text() is empty and memory does
        // not grow with the document.
        EXPECT_TRUE(w.Text().isEmpty()) << chunk;
        // The three small sizes must give several pieces, the largest one exactly one piece.
        EXPECT_EQ(pieces > 1, chunk < 1000 * 1000) << chunk;
    }

    int calls = 0;
    TJsonWriter failing(
        [&](const char *, std::size_t) {
            // The document is far longer than 300 bytes, so with pieces of 100 the third call is
            // reached in the middle of the writing.
            if (++calls == 3)
                throw std::runtime_error("disk full");
        },
        100);
    EXPECT_THROW(write(failing), std::runtime_error);
    // After the exception the sink was not called again; a fourth call would show that the writer
    // went on.
    EXPECT_EQ(calls, 3);
}

// ---------------------------------------------------------------------------------------------

QByteArray ItemJson(const TTurbineInfo &item, const TJsonDumpOptions &options = {})
{
    TJsonWriter w;
    // The 0 is the item's index. It is what a SavePicture function in the options receives, so the
    // picture test expects item-0 in its file name.
    WriteItemJson(w, item, 0, options);
    return w.Text();
}

// Uses the default options, so a picture is not saved and its JSON names no file.
QJsonObject ItemObject(const TTurbineInfo &item)
{
    return QJsonDocument::fromJson(ItemJson(item)).object();
}

// Parses with Qt directly and hands over only the object. Checks made on the text itself, such as
// the one for repeated keys, are not part of this way; those tests go through ImportError. An
// import error is not caught here and fails the calling test.
std::unique_ptr<TTurbineInfo> Import(const QByteArray &json, const QString &baseDir = {})
{
    return ItemFromJson(QJsonDocument::fromJson(json).object(), QStringLiteral("Items[0]"),
                        PicturesFromFolder(baseDir));
}

// Every field differs from its construction default, so a field that is not written or not
// read shows up as a difference.
void FillGeneral(TTurbineInfo &item, double seed)
{
    // The texts carry quotes, a backslash, Chinese characters and, in the notes, a tab and an
    // empty line, so the round trip covers escaping as well. The seed makes the two kinds of item
    // differ from each other.
    item.SetName(QStringLiteral("示例 \"风机\" %1").arg(seed));
    item.SetManufacturer(QStringLiteral("制造商\\A"));
    item.SetCVType(QStringLiteral("CV-%1").arg(seed));
    item.SetHubHeight(98.7 + seed);
    item.SetRotorWidth(101.1);
    item.SetCutInSpeed(3);
    item.SetCutOutSpeed(22);
    item.SetRoughness(0.03);
    item.SetResultType(mtLinear);
    for (std::size_t i = 0; i < item.Spectrum.size(); ++i)
        item.Spectrum[i] = -0.1 * static_cast<double>(i) - seed;
    item.SetModified(45291.0);
    item.Notes() = QStringList{QStringLiteral("第一行"), QString(), QStringLiteral("tab\there")};
    item.SetDirectionCorrection(-0.29184);
}

// Builds a product item with two modes in its list and a count of 5, a disagreement the round trip
// has to keep.
std::unique_ptr<TTurbineProductInformation> FullProduct(int bands)
{
    auto item = std::make_unique<TTurbineProductInformation>(bands, 2);
    FillGeneral(*item, 1);
    item->SetInputType(1);
    // A stored catalogue may hold a count that differs from the list.
    item->SetNrOfModes(5);
    item->ModeInformationList().resize(2);
    for (int m = 0; m < 2; ++m)
        for (int v = 1; v <= 25; ++v) {
            // The arrays by wind speed are used from index 1 to 25. The JSON arrays start at 0, so
            // Power[1] of the first mode, 1 * 97 - 0 = 97, is the first number there.
            item->ModeInformationList()[m].Lw[v] = 90 + v * 0.37 + m;
            item->ModeInformationList()[m].Power[v] = v * 97 - m;
            // Thirds have no short decimal form, so these values need nearly the full precision to
            // come back unchanged.
            item->ModeInformationList()[m].LwHubHeight[v] = 91.25 + v / 3.0;
        }
    return item;
}

// Builds a measurement item whose lists have three entries each, with values that change by entry
// and by band, so swapped entries would be noticed.
std::unique_ptr<TTurbineMeasurementInformation> FullMeasurement(int bands)
{
    auto item = std::make_unique<TTurbineMeasurementInformation>(bands);
    FillGeneral(*item, 2);
    item->SetNrOfModes(2);
    item->SetNrOfPoints(4); // with three samples below
    item->SetTemp(293.15);
    item->SetPressure(99.8);
    item->SetVMax(12);
    item->SetBackgroundCorrectionType(2);
    for (int v = 1; v <= 25; ++v)
        item->Lw[v] = 100 + v * 0.11;
    const auto b = static_cast<std::size_t>(bands);
    for (int p = 0; p < 3; ++p) {
        // Each record is made for the number of bands, so its spectra have room for the loop
        // below.
        TMeasurement m(bands);
        m.V10 = 4.5 + p;
        m.Lw = 55.5 + p;
        for (std::size_t i = 0; i < b; ++i) {
            m.LwSpectrum[i] = 40 + 0.5 * static_cast<double>(i) + p;
            m.CorrectedLw[i] = 39.9 + 0.5 * static_cast<double>(i) + p;
        }
        item->MeasurementList.push_back(m);
        TBackgroundMeasurement bg(bands);
        bg.V10 = 3.25 + p;
        bg.Lw = 41.5 + p;
        for (std::size_t i = 0; i < b; ++i)
            bg.LwSpectrum[i] = 30.125 + static_cast<double>(i);
        item->BackgroundList.push_back(bg);
    }
    // A new measurement item already has one sample. Without the clear there would be four and not
    // three.
    item->DeltaLList.clear();
    for (int s = 0; s < 3; ++s)
        item->DeltaLList.push_back({50.5 + s, 40.25 + s, 50.1 + s, 100.0 + 20 * s});
    // Runs to b inclusive: both vectors have one entry more than there are bands, 28 for 27 bands.
    // ResVector holds four numbers in each entry, BGResVector three.
    for (std::size_t i = 0; i <= b; ++i) {
        item->ResVector[i] = {1.5 + static_cast<double>(i), -0.25, 0.0125, -1e-4};
        item->BGResVector[i] = {30.0 + static_cast<double>(i), 0.5, -0.01};
    }
    return item;
}

// QJsonObject returns its keys sorted, so the expected names are sorted before they are compared.
// The lists in the tests can then stay in any order.
QStringList SortedKeys(std::initializer_list<const char *> keys)
{
    QStringList out;
    for (const char *k : keys)
        out.append(QString::fromLatin1(k));
    out.sort();
    return out;
}

} // namespace

TEST(CvtoolItemJson, WritesThePropertyNamesOfEachKind)
{
    // The names are part of the file format, including the spelling CVTYpe: the import refuses
    // keys it does not know, so a renamed key would make older dumps unreadable.
    const QStringList general = SortedKeys(
        {"Kind", "SpectrumSize", "Name", "Manufacturer", "CVTYpe", "HubHeight", "RotorWidth",
         "CutInSpeed", "CutOutSpeed", "Roughness", "NrOfModes", "ResultType", "Spectrum",
         "FreqSpectrum", "Modified", "Notes", "Picture", "DirectionCorrection"});

    const QJsonObject product = ItemObject(*FullProduct(9));
    EXPECT_EQ(product.keys(),
              SortedKeys({"Kind",        "SpectrumSize",        "Name",       "Manufacturer",
                          "CVTYpe",      "HubHeight",           "RotorWidth", "CutInSpeed",
                          "CutOutSpeed", "Roughness",           "NrOfModes",  "ResultType",
                          "Spectrum",    "FreqSpectrum",        "Modified",   "Notes",
                          "Picture",     "DirectionCorrection", "InputType",  "Modes"}));
    EXPECT_EQ(product["Kind"].toString(), "product");
    EXPECT_EQ(product["Modes"].toArray()[0].toObject().keys(),
              SortedKeys({"Lw", "Power", "LwHubHeight"}));
    // The first array element is the power for index 1 of the item, set to 97 by FullProduct.
    EXPECT_EQ(product["Modes"].toArray()[0].toObject()["Power"].toArray()[0].toInt(), 97);

    const QJsonObject measurement = ItemObject(*FullMeasurement(27));
    QStringList expected = general;
    expected << "NrOfPoints"
             << "Temp"
             << "Pressure"
             << "VMax"
             << "BackgroundCorrectionType"
             << "Lw"
             << "Measurements"
             << "Background"
             << "Samples"
             << "ResVector"
             << "BGResVector";
    // The extra names were added at the end, so the list has to be sorted again before it can
    // match.
    expected.sort();
    EXPECT_EQ(measurement.keys(), expected);
    EXPECT_EQ(measurement["Kind"].toString(), "measurement");
    EXPECT_EQ(measurement["Measurements"].toArray()[0].toObject().keys(),
              SortedKeys({"V10", "Lw", "LwSpectrum", "CorrectedLw"}));
    EXPECT_EQ(measurement["Background"].toArray()[0].toObject().keys(),
              SortedKeys({"V10", "Lw", "LwSpectrum"}));
    EXPECT_EQ(measurement["Samples"].toArray()[0].toObject().keys(),
              SortedKeys({"Distance", "LAeq", "BGLAeq", "CorrectedLAeq"}));
    // One entry for each of the 27 bands and one more.
    EXPECT_EQ(measurement["ResVector"].toArray().size(), 28);
    EXPECT_EQ(measurement["ResVector"].toArray()[0].toArray().size(), 4);
    EXPECT_EQ(measurement["BGResVector"].toArray()[27].toArray().size(), 3);
    // An item without a picture still writes the key, with null as its value.
    EXPECT_TRUE(measurement["Picture"].isNull());
}

// Writing, reading and writing again gives the same text; since every field holds a value other
// than its default, a field lost in either direction would show.
TEST(CvtoolItemJson, RoundTripsEveryFieldOfBothKindsAndBandCounts)
{
    for (const int bands : {9, 27}) {
        // A failure is shown with the first 200 characters of the text, enough to tell the kind of
        // item and its band count.
        std::unique_ptr<TTurbineInfo> items[] = {FullProduct(bands), FullMeasurement(bands)};
        for (const auto &item : items) {
            const QByteArray first = ItemJson(*item);
            const std::unique_ptr<TTurbineInfo> back = Import(first);
            // Comparing the texts covers all written fields at once. The class and the band count
            // are checked separately.
            EXPECT_EQ(ItemJson(*back), first) << first.left(200).constData();
            EXPECT_EQ(back->getClassType(), item->getClassType());
            EXPECT_EQ(back->SpectrumSize(), bands);
        }
    }
    const auto product = FullProduct(9);
    const auto back = Import(ItemJson(*product));
    // The cast to a reference throws when the import made the wrong kind of item, which fails the
    // test at this point.
    const auto &p = dynamic_cast<const TTurbineProductInformation &>(*back);
    // The count of 5 survives next to a list of two modes; the import does not bring the two into
    // line when both are given.
    EXPECT_EQ(p.NrOfModes(), 5);
    EXPECT_EQ(p.ModeInformationList(), product->ModeInformationList());
    EXPECT_EQ(p.Notes(), product->Notes());
}

// Extension data is dumped under its own key only where an item holds some, and reads back.
TEST(CvtoolItemJson, ExtensionDataHasAKeyOfItsOwnWhereThereIsSome)
{
    auto item = FullProduct(9);
    EXPECT_FALSE(ItemObject(*item).contains("Extension"));
    TItemExtension &e = item->Extension();
    // Mode 0 stays untouched and is written as an empty object. It has to be there so that the
    // second one keeps its position.
    e.Modes.resize(2);
    e.Modes[1].Margin = 2;
    e.Modes[1].WindSpeeds = {5, 6.5};
    e.Modes[1].Spectra.push_back({6.5, {60, 61, 62, 63, 64, 65, 66, 67, 68.25}});
    // The count does not fit into 32 bits and must be written in full, without an exponent. The
    // keys come out sorted, so On, given first, stands last in the dump.
    e.Settings = QJsonObject{
        {"On", true}, {"Count", qint64{12345678901234}}, {"Name", QStringLiteral("网格")}};
    const QByteArray json = ItemJson(*item);
    const qsizetype at = json.indexOf("\"Extension\"");
    ASSERT_GE(at, 0);
    // Extension is the last key of the item. Cutting the final three characters, a line break, the
    // closing brace and another line break, leaves exactly this key with its value, so a key
    // written after it would break the comparison.
    EXPECT_EQ(json.mid(at, json.size() - at - 3), QByteArray(R"("Extension": {
    "Modes": [
      {},
      {
        "Margin": 2,
        "Spectra": [
          {
            "Levels": [60, 61, 62, 63, 64, 65, 66, 67, 68.25],
            "WindSpeed": 6.5
          }
        ],
        "WindSpeeds": [5, 6.5]
      }
    ],
    "Settings": {
      "Count": 12345678901234,
      "Name": "网格",
      "On": true
    }
  })"));
    const std::unique_ptr<TTurbineInfo> back = Import(json);
    EXPECT_EQ(back->Extension(), e);
}

// A missing key keeps the construction default of the item's kind.
TEST(CvtoolItemJson, MissingKeysKeepTheDefaultsOfANewItem)
{
    for (const int bands : {9, 27}) {
        const QByteArray size = QByteArray::number(bands);
        // The dump of an item read from the two required keys must equal the dump of a newly made
        // one. For a product that is an item with three modes.
        EXPECT_EQ(ItemJson(*Import("{\"Kind\": \"product\", \"SpectrumSize\": " + size + "}")),
                  ItemJson(TTurbineProductInformation(bands, 3)));
        EXPECT_EQ(ItemJson(*Import("{\"Kind\": \"measurement\", \"SpectrumSize\": " + size + "}")),
                  ItemJson(TTurbineMeasurementInformation(bands)));
    }
}

// Count and list of modes (product) and of samples (measurement) are kept as given; when one of
// them is missing it follows the other; when both are missing the item has the counts of a new
// item.
TEST(CvtoolItemJson, CountsAndListsFollowEachOther)
{
    // 24 times "1," and a last 1 make the 25 numbers that the import asks for.
    const QByteArray mode = R"({"Lw": [)" + QByteArray("1,").repeated(24) + R"(1]})";
    const QByteArray sample = R"({"Distance": 120})";
    const struct
    {
        const char *Kind;
        // Starts with a comma, because it is put straight after the SpectrumSize key; an empty
        // text leaves the item with the required keys only.
        QByteArray Keys;
        int Count;
        int ListSize;
    } cases[] = {
        {"product", "", 3, 3},
        {"product", R"(, "NrOfModes": 5)", 5, 5},
        {"product", R"(, "Modes": [)" + mode + "," + mode + "]", 2, 2},
        {"product", R"(, "NrOfModes": 1, "Modes": [)" + mode + "," + mode + "]", 1, 2},
        {"product", R"(, "NrOfModes": 4, "Modes": [])", 4, 0},
        {"measurement", "", 1, 1},
        {"measurement", R"(, "NrOfPoints": 4)", 4, 4},
        {"measurement", R"(, "Samples": [)" + sample + "," + sample + "]", 2, 2},
        {"measurement", R"(, "NrOfPoints": 6, "Samples": [)" + sample + "]", 6, 1},
    };
    for (const auto &c : cases) {
        const QByteArray json =
            R"({"Kind": ")" + QByteArray(c.Kind) + R"(", "SpectrumSize": 9)" + c.Keys + "}";
        // Two given modes with NrOfModes 1 stay two modes with a count of 1, while NrOfModes 5
        // alone makes a list of five.
        const auto item = Import(json);
        // The cast gives null for a measurement item, so the result also selects which set of
        // checks applies.
        if (const auto *p = dynamic_cast<const TTurbineProductInformation *>(item.get())) {
            EXPECT_EQ(p->NrOfModes(), c.Count) << json.constData();
            // The sizes must agree before the entries are looked at, otherwise the loop would
            // check the wrong number of them.
            ASSERT_EQ(p->ModeInformationList().Count(), c.ListSize) << json.constData();
            // Modes added to follow the count are empty records.
            const double lw = c.Keys.contains("\"Modes\"") ? 1 : EmptyValue;
            for (const TModeInfo &mode : p->ModeInformationList()) {
                EXPECT_EQ(mode.Lw[1], lw) << json.constData();
                // No row gives a Power, so it is the empty one in modes that were read as well as
                // in modes that were added.
                EXPECT_EQ(mode.Power[1], EmptyPower);
            }
        } else {
            const auto &m = dynamic_cast<const TTurbineMeasurementInformation &>(*item);
            EXPECT_EQ(m.NrOfPoints(), c.Count) << json.constData();
            ASSERT_EQ(m.DeltaLList.Count(), c.ListSize) << json.constData();
            // A sample read from the row has distance 120, one added to follow the count has 0.
            // LAeq is missing in both cases and stays empty.
            const double distance = c.Keys.contains("Samples") ? 120 : 0;
            for (const TLaEQSample &s : m.DeltaLList) {
                EXPECT_EQ(s.Distance, distance) << json.constData();
                EXPECT_EQ(s.LAeq, EmptyValue);
            }
        }
    }
}

// The import takes over values that could also be worked out from others. The sample has a
// corrected level but neither of the levels it belongs to, and 47.5 must still be kept.
TEST(CvtoolItemJson, DerivedFieldsAreStoredAsGiven)
{
    const QByteArray json = R"({"Kind": "measurement", "SpectrumSize": 9, "Modified": 40000.75,
        "DirectionCorrection": 1.25, "Spectrum": [-1, -2, -3, -4, -5, -6, -7, -8, -9],
        "Samples": [{"CorrectedLAeq": 47.5}]})";
    const auto item = Import(json);
    const auto &m = dynamic_cast<const TTurbineMeasurementInformation &>(*item);
    EXPECT_EQ(m.Modified(), 40000.75);
    EXPECT_EQ(m.DirectionCorrection(), 1.25);
    // The spectrum is counted from 0, so index 8 is the ninth and last band.
    EXPECT_EQ(m.Spectrum[8], -9);
    EXPECT_EQ(m.DeltaLList[0].CorrectedLAeq, 47.5);
}

// ---------------------------------------------------------------------------------------------

QString ImportError(const QByteArray &json, const QString &baseDir = QStringLiteral("."))
{
    try {
        CatalogueFromJson(json, baseDir);
    } catch (const TJsonImportError &e) {
        return e.message();
    }
    return QStringLiteral("(imported)");
}

TEST(CvtoolImportErrors, NameTheJsonPath)
{
    // Both beginnings leave the object open, so a row can add keys and then close it. The
    // different band counts lead to different expected lengths, 9 and 27.
    const QByteArray p = R"({"Kind": "product", "SpectrumSize": 9)";
    const QByteArray m = R"({"Kind": "measurement", "SpectrumSize": 27)";
    // 24 and 25 numbers, one too few and just enough. Put after a leading 2.5 the 24 make a full
    // array, so that row reports the wrong type of the number and not the length.
    const QByteArray n24 = QByteArray("1,").repeated(23) + "1";
    const QByteArray n25 = n24 + ",1";
    // Each row has one fault and expects the complete message with the path to it. Positions count
    // from 0: a fault in the third item is reported under Items[2].
    const struct
    {
        QByteArray Json;
        const char *Message;
    } cases[] = {
        {"[]", "expected a JSON object"},
        {R"({"Foo": 1})", "Foo: unknown key"},
        {R"({"DBName": 1})", "DBName: expected a string"},
        {R"({"Version": "1.4"})", "Version: expected a number"},
        {R"({"Items": {}})", "Items: expected an array"},
        {R"({"Items": [5]})", "Items[0]: expected an object"},
        {R"({"Items": [{"SpectrumSize": 9}]})",
         R"(Items[0].Kind: missing; expected "product" or "measurement")"},
        {R"({"Items": [{"Kind": "turbine", "SpectrumSize": 9}]})",
         R"(Items[0].Kind: expected "product" or "measurement")"},
        {R"({"Items": [{"Kind": "product"}]})", "Items[0].SpectrumSize: missing; expected 9 or 27"},
        {R"({"Items": [{"Kind": "product", "SpectrumSize": 10}]})",
         "Items[0].SpectrumSize: expected 9 or 27"},
        {R"({"Items": [)" + p + R"(, "HubHeight": "80"}]})",
         "Items[0].HubHeight: expected a number"},
        {R"({"Items": [)" + p + R"(, "HubHeight": null}]})",
         "Items[0].HubHeight: expected a number"},
        {R"({"Items": [)" + p + R"(, "CutInSpeed": 2.5}]})",
         "Items[0].CutInSpeed: expected an integer"},
        {R"({"Items": [)" + p + R"(, "CutInSpeed": 3e9}]})",
         "Items[0].CutInSpeed: expected an integer from -2147483648 to 2147483647"},
        {R"({"Items": [)" + p + R"(, "ResultType": 2}]})", "Items[0].ResultType: expected 0 or 1"},
        {R"({"Items": [)" + p + R"(, "Spectrum": [1, 2]}]})",
         "Items[0].Spectrum: expected 9 numbers"},
        {R"({"Items": [)" + p + R"(, "Spectrum": [1, 2, 3, "4", 5, 6, 7, 8, 9]}]})",
         "Items[0].Spectrum[3]: expected a number"},
        {R"({"Items": [)" + p + R"(, "Notes": ["a", 1]}]})",
         "Items[0].Notes[1]: expected a string"},
        {R"({"Items": [)" + p + "}, " + p + "}, " + p + R"(, "Modes": [{"Lw": [)" + n24 + "]}]}]}",
         "Items[2].Modes[0].Lw: expected 25 numbers"},
        {R"({"Items": [)" + p + R"(, "Modes": [{"Power": [2.5,)" + n24 + "]}]}]}",
         "Items[0].Modes[0].Power[0]: expected an integer"},
        {R"({"Items": [)" + p + R"(, "Modes": [{"Power": [)" + n24 + "]}]}]}",
         "Items[0].Modes[0].Power: expected 25 integers"},
        {R"({"Items": [)" + p + R"(, "Modes": [{"lw": []}]}]})",
         "Items[0].Modes[0].lw: unknown key"},
        {R"({"Items": [)" + p + R"(, "Measurements": []}]})",
         "Items[0].Measurements: unknown key for a product item"},
        {R"({"Items": [)" + m + R"(, "InputType": 0}]})",
         "Items[0].InputType: unknown key for a measurement item"},
        {R"({"Items": [)" + m + R"(, "Lw": [)" + n25 + ",1]}]}",
         "Items[0].Lw: expected 25 numbers"},
        {R"({"Items": [)" + m + R"(, "Measurements": [{"LwSpectrum": [1]}]}]})",
         "Items[0].Measurements[0].LwSpectrum: expected 27 numbers"},
        {R"({"Items": [)" + m + R"(, "Background": [{"CorrectedLw": []}]}]})",
         "Items[0].Background[0].CorrectedLw: unknown key"},
        {R"({"Items": [)" + m + R"(, "Samples": [{}, {"LAeq": true}]}]})",
         "Items[0].Samples[1].LAeq: expected a number"},
        {R"({"Items": [)" + m + R"(, "ResVector": []}]})",
         "Items[0].ResVector: expected 28 arrays of 4 numbers"},
        {R"({"Items": [)" + m + R"(, "BGResVector": [)" + QByteArray("[1,2,3],").repeated(27) +
             "[1,2]]}]}",
         "Items[0].BGResVector[27]: expected 3 numbers"},
        {R"({"Items": [)" + p + R"(, "Picture": "x.bmp"}]})",
         "Items[0].Picture: expected an object"},
        {R"({"Items": [)" + p + R"(, "Picture": {"Width": 4, "Height": 3}}]})",
         "Items[0].Picture.File: missing; a picture is imported from its image file"},
        {R"({"Items": [)" + p + R"(, "Picture": {"File": "x.bmp", "Depth": 8}}]})",
         "Items[0].Picture.Depth: unknown key"},
        {"{\n  \"Items\": [\n    {]\n}", "line 3, column "},
        // Counts beyond what the pages show: the reader would refuse the file.
        {R"({"Items": [)" + p + R"(, "NrOfModes": 7}]})",
         "Items[0].NrOfModes: 7 modes; an item has 0 to 6"},
        {R"({"Items": [)" + p + R"(, "NrOfModes": -1}]})",
         "Items[0].NrOfModes: -1 modes; an item has 0 to 6"},
        {R"({"Items": [)" + p + R"(, "Modes": [{}, {}, {}, {}, {}, {}, {}]}]})",
         "Items[0].Modes: 7 modes; an item has 0 to 6"},
        {R"({"Items": [)" + m + R"(, "NrOfPoints": 2147483647}]})",
         "Items[0].NrOfPoints: 2147483647 samples; an item has 0 to 6"},
        {R"({"Items": [)" + m + R"(, "Samples": [{}, {}, {}, {}, {}, {}, {}]}]})",
         "Items[0].Samples: 7 samples; an item has 0 to 6"},
        // Extension data is read as the catalogue reads it from the file, for the item it is in.
        {R"({"Items": [)" + p + R"(, "Extension": []}]})",
         "Items[0].Extension: expected an object"},
        {R"({"Items": [)" + p + R"(, "Extension": {"Modes": [{"Margin": "1"}]}}]})",
         "Items[0].Extension.Modes[0].Margin: expected a number"},
        {R"({"Items": [)" + p + R"(, "NrOfModes": 1, "Extension": {"Modes": [{}, {}]}}]})",
         "Items[0].Extension.Modes: 2 modes, but the item has 1."},
        {R"({"Items": [)" + m + R"(, "Extension": {"Modes": [{"Margin": 1}]}}]})",
         "Items[0].Extension.Modes: 1 modes, but the item has 0."},
        // The parser would keep the last of two equal keys; the import names the first repeat.
        {R"({"DBName": "a", "Items": [], "DBName": "b"})", "DBName: duplicate key"},
        {R"({"Items": [)" + p + "}, " + p + R"(, "Name": "x", "N\u0061me": "y"}]})",
         "Items[1].Name: duplicate key"},
        {R"({"Items": [)" + p + R"(, "Modes": [{"Lw": [)" + n25 + "]}, {\"Lw\": [" + n25 +
             "], \"Lw\": [" + n25 + "]}]}]}",
         "Items[0].Modes[1].Lw: duplicate key"},
        {R"({"Items": [)" + m +
             R"(, "Notes": ["a,b", "{", "x\"y"], "Samples": [{"LAeq": 1, "LAeq": 2}]}]})",
         "Items[0].Samples[0].LAeq: duplicate key"},
    };
    for (const auto &c : cases) {
        const QString message = ImportError(c.Json);
        // The parser's own wording follows the position; only the line is ours.
        if (QByteArray(c.Message).startsWith("line "))
            EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.Message))) << message.toStdString();
        else
            EXPECT_EQ(message, QString::fromUtf8(c.Message)) << c.Json.constData();
    }
}

// Editors write a byte order mark in front of UTF-8 text: the import passes over it, and a
// position in a message counts from after it, as the editor shows the text.
TEST(CvtoolImportErrors, AByteOrderMarkIsPassedOver)
{
    // These three bytes are the UTF-8 form of the mark.
    const QByteArray bom = "\xEF\xBB\xBF";
    const TJsonCatalogue catalogue =
        CatalogueFromJson(bom + R"({"DBName": "b", "Items": []})", ".");
    EXPECT_EQ(catalogue.DBName, QStringLiteral("b"));
    EXPECT_TRUE(catalogue.Items.empty());
    // An empty object can be imported: neither DBName nor Items is required.
    EXPECT_EQ(ImportError(bom + "{}"), QStringLiteral("(imported)"));
    // The three texts fail in different steps: in the parser, in the check of the items and in the
    // search for repeated keys. Each must give the same message with and without the mark.
    for (const QByteArray &json :
         {QByteArray("{\n  \"Items\": [\n    {]\n}"), QByteArray(R"({"Items": [5]})"),
          QByteArray(R"({"DBName": "a", "DBName": "b"})")})
        EXPECT_EQ(ImportError(bom + json), ImportError(json)) << json.constData();
}

// A catalogue whose reader refuses a text would be lost as a whole; import refuses it first.
TEST(CvtoolImportErrors, TextLongerThanACatalogueHoldsIsRefused)
{
    // One character more than allowed, so it also checks that the limit itself is the last length
    // accepted by the message. Each a is one byte, which makes characters and bytes the same
    // number here.
    const QByteArray text(TBinaryStreamer::MaxStringLength + 1, 'a');
    const QByteArray item = R"({"Kind": "product", "SpectrumSize": 9)";
    EXPECT_EQ(ImportError(R"({"Items": [)" + item + R"(, "Name": ")" + text + R"("}]})"),
              "Items[0].Name: 50000001 characters, more than the 50000000 a catalogue can hold");
    // The limit holds for each note on its own, and the path names the second one.
    EXPECT_EQ(
        ImportError(R"({"Items": [)" + item + R"(, "Notes": ["", ")" + text + R"("]}]})"),
        "Items[0].Notes[1]: 50000001 characters, more than the 50000000 a catalogue can hold");
}

// ---------------------------------------------------------------------------------------------

QByteArray SmallBmp()
{
    // Width and height differ, so exchanging them would be noticed, and the one red pixel keeps
    // the picture from being a single plain colour.
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 200));
    image.setPixel(2, 1, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A 1 x 1 GIF.
const char TinyGif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00"
                       "\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;";

TEST(CvtoolPictureJson, FileIsResolvedAgainstTheJsonFolderAndDumpedWithItsSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("pics"));
    const QByteArray bmp = SmallBmp();
    WriteFile(dir.filePath("pics/t.bmp"), bmp);
    // The GIF contains zero bytes, so its length must be given and cannot be found by looking for
    // the end of a string. The 1 taken off is the zero that the compiler adds to the literal.
    WriteFile(dir.filePath("t.gif"), QByteArray(TinyGif, sizeof TinyGif - 1));

    // Width and Height are checked for their type only: the size is the image file's.
    const auto item = Import(R"({"Kind": "product", "SpectrumSize": 9,
        "Picture": {"Width": 1, "Height": 1, "File": "pics/t.bmp"}})",
                             dir.path());
    // The JSON says 1, the file is 5 wide: the file decides.
    EXPECT_EQ(item->EntryImage().Width(), 5);
    // A BMP is kept byte for byte and not encoded again.
    EXPECT_EQ(item->EntryImage().ToBmp(), bmp);

    const auto gif = Import(R"({"Kind": "measurement", "SpectrumSize": 9,
        "Picture": {"File": "t.gif"}})",
                            dir.path());
    EXPECT_EQ(gif->EntryImage().Width(), 1);
    // Pictures of another format are converted: every BMP file begins with the letters BM.
    EXPECT_TRUE(gif->EntryImage().ToBmp().startsWith("BM"));

    TJsonDumpOptions options;
    QByteArray saved;
    // Called by the dump with the item's index and its picture. What it returns is written as File
    // without being checked, so the file need not exist.
    options.SavePicture = [&](int index, const TEntryPicture &picture) {
        saved = picture.ToBmp();
        return QStringLiteral("out/item-%1.bmp").arg(index);
    };
    const QJsonObject picture =
        QJsonDocument::fromJson(ItemJson(*item, options)).object()["Picture"].toObject();
    EXPECT_EQ(picture, QJsonObject({{"Width", 5}, {"Height", 3}, {"File", "out/item-0.bmp"}}));
    EXPECT_EQ(saved, bmp);
    // Without SavePicture the dump has the size only. Such a picture cannot be imported again,
    // because the import asks for File.
    EXPECT_EQ(ItemObject(*item)["Picture"].toObject().keys(), QStringList({"Height", "Width"}));

    // The end of this message depends on why the file could not be opened, so only the path at the
    // start and the file name are compared.
    const QString missing = ImportError(R"({"Items": [{"Kind": "product", "SpectrumSize": 9,
        "Picture": {"File": "none.bmp"}}]})",
                                        dir.path());
    EXPECT_TRUE(missing.startsWith("Items[0].Picture.File: ")) << missing.toStdString();
    EXPECT_TRUE(missing.contains("none.bmp")) << missing.toStdString();

    // null is accepted and means no picture, which is how the dump writes an item without one.
    EXPECT_EQ(Import(R"({"Kind": "product", "SpectrumSize": 9, "Picture": null})")
                  ->EntryImage()
                  .IsEmpty(),
              true);
}
