// The exchange formats: IEC 61400-16 documents in and out, and the spectra CSV.

#include "bandtables.h"
#include "decibel.h"
#include "exchangeerror.h"
#include "filebytes.h"
#include "iecexport.h"
#include "iecimport.h"
#include "itemextension.h"
#include "itemspectra.h"
#include "measurementlw.h"
#include "recalculate.h"
#include "spectracsv.h"
#include "spectratable.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// Both paths start from CORVANE_SOURCE_DIR, which is fixed at compile time, so the tests find
// their files from whatever directory they are started in. The macro has to expand to a string
// literal, because it is joined to the rest of the path by literal concatenation.
const QString Data = QStringLiteral(CORVANE_SOURCE_DIR "/tests/exchange/data");
const QString Sample = QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv");

QByteArray MakerDocument()
{
    return ReadFile(Data + QStringLiteral("/maker-three-modes.json"));
}

/// The message of the import's failure, or nothing when the document imports.
QString ImportError(const QByteArray &json)
{
    try {
        ImportIecDocument(json);
    } catch (const TExchangeError &e) {
        return e.message();
    }
    return {};
}

// Malformed text gives an empty object rather than an error, since QJsonDocument::fromJson returns
// a null document on failure. A broken document therefore shows up later, as missing keys.
QJsonObject Parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QByteArray Text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson();
}

/// The maker's document with one change made by edit.
template <typename TEdit> QByteArray EditedMakerDocument(TEdit edit)
{
    // Qt's JSON classes hand out values, not references into the parent, so each level is taken
    // out, changed and put back from the inside out: modes into curves, curves into root. Leaving
    // out either assignment would lose the edit without an error. As curves is written back after
    // edit has run, a change that edit makes to "power_curves" through root is overwritten; such
    // changes have to go through modes.
    QJsonObject root = Parse(MakerDocument());
    QJsonObject curves = root[QStringLiteral("power_curves")].toObject();
    QJsonArray modes = curves[QStringLiteral("operating_modes")].toArray();
    edit(root, modes);
    curves[QStringLiteral("operating_modes")] = modes;
    root[QStringLiteral("power_curves")] = curves;
    return Text(root);
}

// Returns a copy. To change a mode, edit the copy and hand it to SetEmissions. A mode without the
// key gives an empty object.
QJsonObject Emissions(const QJsonArray &modes, int m)
{
    return modes[m].toObject()[QStringLiteral("acoustic_emissions")].toObject();
}

// The counterpart of Emissions: it replaces the whole emissions object of mode m and puts the
// rebuilt mode back into the array, since modes[m].toObject() is a copy too.
void SetEmissions(QJsonArray &modes, int m, const QJsonObject &emissions)
{
    QJsonObject mode = modes[m].toObject();
    mode[QStringLiteral("acoustic_emissions")] = emissions;
    modes[m] = mode;
}

/// The maker's document without 5 kHz in its first mode, as the schema's own one-third octave
/// example lacks it.
QByteArray WithoutFiveKilohertz()
{
    return EditedMakerDocument([](QJsonObject &, QJsonArray &modes) {
        QJsonObject e = Emissions(modes, 0);
        QJsonArray f = e[QStringLiteral("frequency")].toArray();
        EXPECT_EQ(f[23].toDouble(), 5000);
        f.removeAt(23);
        e[QStringLiteral("frequency")] = f;
        QJsonArray rows = e[QStringLiteral("sound_power_level")].toArray();
        for (QJsonValueRef row : rows) {
            QJsonArray levels = row.toArray();
            levels.removeAt(23);
            row = levels;
        }
        e[QStringLiteral("sound_power_level")] = rows;
        SetEmissions(modes, 0, e);
    });
}

// The item is cloned because the database is destroyed on return. The caller owns the clone and
// can recalculate it without affecting other tests, as each call loads the sample file afresh.
std::unique_ptr<TTurbineInfo> SampleItem(int index)
{
    TTurbineDatabase db;
    EXPECT_TRUE(db.LoadFromFile(Sample));
    return db.GetItems(index)->Clone();
}

// Worked out by hand from the document:
// - "Standard": every row is c + (-10 for the nine lowest bands, -20 for the middle nine, -30 for
//   the top nine), the 10 m/s row the other way round; the total is c + 10 lg(9 (0.1 + 0.01 +
//   0.001)) = c - 0.004345 with c = 80, 90, 95, 100 at 3, 5, 7, 10 m/s. Power at 1.225 kg/m³ is
//   halfway between the 1.2 and 1.25 curves: 105, 525, 1575, 3150 kW at 3, 5, 7, 10 m/s.
//   Reference spectrum: the mean relative levels are -15, -20, -25 (+0.004345) for the three
//   groups; their sum is 10 lg(9 (10^-1.5 + 10^-2 + 10^-2.5)) = -3.946244 relative to those, so
//   the spectrum is -11.053756, -16.053756, -21.053756.
// - "Noise reduced 1": totals 92, 96, 99, 100; power 50 kW at 3 m/s to 2000 kW at 10 m/s.
// - "Noise reduced 2": unweighted, only 1 kHz (A-weighting 0) and 2 kHz (+1.2) above 0 dB, set
//   so that both are 90 dB(A) at 4 m/s and 96 dB(A) at 8 m/s: totals 93.0103 and 99.0103.
TEST(IecImport, MakerDocumentImportsToHandWorkedNumbers)
{
    const TIecImport imported = ImportIecDocument(MakerDocument());
    const TTurbineProductInformation &item = *imported.Item;
    EXPECT_EQ(item.Name(), QStringLiteral("GT-3.2"));
    EXPECT_EQ(item.CVType(), QStringLiteral("GT-3.2"));
    EXPECT_EQ(item.Manufacturer(), QStringLiteral("Generic"));
    EXPECT_EQ(item.RotorWidth(), 130);
    EXPECT_EQ(item.HubHeight(), 100);
    EXPECT_EQ(item.InputType(), 1);
    EXPECT_EQ(item.CutInSpeed(), 3);
    EXPECT_EQ(item.CutOutSpeed(), 25);
    ASSERT_EQ(item.SpectrumSize(), 27);
    ASSERT_EQ(item.NrOfModes(), 3);

    for (int i = 0; i < 27; ++i)
        EXPECT_NEAR(item.Spectrum[std::size_t(i)],
                    i < 9    ? -11.053756
                    : i < 18 ? -16.053756
                             : -21.053756,
                    1e-6)
            << i;

    const double n = -200;
    struct TExpected
    {
        std::array<double, 25> Lw;
        std::array<int, 25> Power;
    };
    const TExpected expected[] = {
        {{n,         n, 79.995655, 84.995655, 89.995655, 92.495655, 94.995655, 96.662321, 98.328988,
          99.995655, n, n,         n,         n,         n,         n,         n,         n,
          n,         n, n,         n,         n,         n,         n},
         {-200, -200, 105,  315,  525,  1050, 1575, 2100, 2625, 3150, -200, -200, -200,
          -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200}},
        {{n, n, 92, 94, 96, 97.5, 99, 99 + 1 / 3.0, 99 + 2 / 3.0, 100, n, n, n, n, n, n, n, n,
          n, n, n,  n,  n,  n,    n},
         {-200, -200, 50,   329,  607,  886,  1164, 1443, 1721, 2000, -200, -200, -200,
          -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200}},
        {{n, n, n, 93.010300, 94.510300, 96.010300, 97.510300, 99.010300, n, n, n, n, n,
          n, n, n, n,         n,         n,         n,         n,         n, n, n, n},
         {-200, -200, -200, 300,  675,  1050, 1425, 1800, -200, -200, -200, -200, -200,
          -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200, -200}},
    };
    for (int m = 0; m < 3; ++m) {
        const TModeInfo &mode = item.ModeInformationList()[std::size_t(m)];
        for (int v = 1; v <= 25; ++v) {
            EXPECT_NEAR(mode.Lw[v], expected[m].Lw[std::size_t(v - 1)], 1e-5) << m << " " << v;
            EXPECT_EQ(mode.Power[v], expected[m].Power[std::size_t(v - 1)]) << m << " " << v;
        }
        // The hub-height levels are calculated: held beyond the data up to cut-out.
        EXPECT_NEAR(mode.LwHubHeight[25], expected[m].Lw[m == 2 ? 7 : 9], 1e-5);
        EXPECT_EQ(mode.LwHubHeight[2], EmptyValue);
    }

    // The user hears of the margin, the A-weighting, the hub height and the air density.
    const QString notices = imported.Notices.join(QLatin1Char('\n'));
    EXPECT_TRUE(notices.contains(QStringLiteral("The margin of 1.5 dB"))) << notices.toStdString();
    EXPECT_TRUE(notices.contains(QStringLiteral("A-weighted band by band")));
    EXPECT_TRUE(notices.contains(QStringLiteral("100, 120")));
    EXPECT_TRUE(notices.contains(QStringLiteral("1.225")));
}

TEST(IecImport, AByteOrderMarkIsPassedOver)
{
    const QByteArray marked = "\xEF\xBB\xBF" + MakerDocument();
    EXPECT_EQ(IecHubHeights(marked), (std::vector<double>{100, 120}));
    const TIecImport imported = ImportIecDocument(marked);
    EXPECT_EQ(imported.Item->Name(), QStringLiteral("GT-3.2"));
    EXPECT_EQ(imported.Notices, ImportIecDocument(MakerDocument()).Notices);
    // A byte offset counts from after it.
    EXPECT_EQ(ImportError("\xEF\xBB\xBF{\"a\": }"), ImportError("{\"a\": }"));
}

TEST(IecImport, HubHeightIsTheChosenOneOrTheFirstOfARange)
{
    EXPECT_EQ(ImportIecDocument(MakerDocument(), 120.0).Item->HubHeight(), 120);

    QJsonObject root = Parse(MakerDocument());
    QJsonObject turbine = root[QStringLiteral("turbine")].toObject();
    turbine[QStringLiteral("available_hub_heights")] =
        QJsonObject{{QStringLiteral("min"), 90}, {QStringLiteral("max"), 140}};
    root[QStringLiteral("turbine")] = turbine;
    EXPECT_EQ(IecHubHeights(Text(root)), (std::vector<double>{90, 140}));
    EXPECT_EQ(ImportIecDocument(Text(root)).Item->HubHeight(), 90);

    // A long list is told by its count and range.
    QJsonArray many;
    for (int h = 1000; h > 0; --h)
        many.append(h);
    turbine[QStringLiteral("available_hub_heights")] = many;
    root[QStringLiteral("turbine")] = turbine;
    EXPECT_TRUE(ImportIecDocument(Text(root))
                    .Notices.contains(QStringLiteral("The document gives 1000 hub heights from 1 "
                                                     "to 1000 m; the first, 1000 m, has been "
                                                     "used.")));

    // The window asks for the height before it imports: heights it cannot read fail there.
    turbine[QStringLiteral("available_hub_heights")] = QStringLiteral("90 to 140");
    root[QStringLiteral("turbine")] = turbine;
    EXPECT_THROW(IecHubHeights(Text(root)), TExchangeError);
}

/// The maker's document with Extra copies of its second mode after its own three ("Extra 0" ...)
/// and Silent modes without acoustic emissions in front of them ("Silent 0" ...).
QByteArray WithModes(int extra, int silent)
{
    return EditedMakerDocument([&](QJsonObject &, QJsonArray &modes) {
        const QJsonObject totals = modes[1].toObject();
        for (int k = 0; k < extra; ++k) {
            QJsonObject mode = totals;
            mode[QStringLiteral("label")] = QStringLiteral("extra_%1").arg(k);
            mode[QStringLiteral("name")] = QStringLiteral("Extra %1").arg(k);
            modes.append(mode);
        }
        for (int k = silent - 1; k >= 0; --k) {
            QJsonObject mode = totals;
            mode.remove(QStringLiteral("acoustic_emissions"));
            mode[QStringLiteral("name")] = QStringLiteral("Silent %1").arg(k);
            modes.insert(0, mode);
        }
    });
}

// Six modes are imported and the rest named; a long list names its first three and counts the
// others, so that a document with a thousand modes gives a message of a few lines.
TEST(IecImport, AtMostSixModesAndTheRestNamedInShort)
{
    const struct
    {
        int Extra, Silent;
        const char *LeftOut, *WithoutEmissions;
    } cases[] = {
        {4, 0, "mode “Extra 3” was not imported.", nullptr},
        {5, 1, "modes “Extra 3”, “Extra 4” were not imported.",
         "Mode “Silent 0” has no acoustic emission data and was not imported."},
        {7, 5, "modes “Extra 3”, “Extra 4”, “Extra 5”, “Extra 6” were not imported.",
         "Modes “Silent 0”, “Silent 1”, “Silent 2”, “Silent 3”, “Silent 4” have no acoustic "
         "emission data and were not imported."},
        {997, 1000, "modes “Extra 3”, “Extra 4”, “Extra 5” and 991 more were not imported.",
         "Modes “Silent 0”, “Silent 1”, “Silent 2” and 997 more have no acoustic emission data and "
         "were not imported."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.LeftOut);
        const TIecImport imported = ImportIecDocument(WithModes(c.Extra, c.Silent));
        EXPECT_EQ(imported.Item->NrOfModes(), 6);
        const QStringList &notices = imported.Notices;
        EXPECT_TRUE(notices.contains(QStringLiteral("An item has at most 6 modes: ") +
                                     QString::fromUtf8(c.LeftOut)))
            << notices.join(QLatin1Char('\n')).toStdString();
        if (c.WithoutEmissions)
            EXPECT_TRUE(notices.contains(QString::fromUtf8(c.WithoutEmissions)));
        else
            EXPECT_FALSE(notices.join(QLatin1Char('\n')).contains(QStringLiteral("no acoustic")));
    }

    // A name longer than the schema allows is cut at 40 characters.
    const QByteArray longName = EditedMakerDocument([](QJsonObject &, QJsonArray &modes) {
        QJsonObject mode = modes[1].toObject();
        mode.remove(QStringLiteral("acoustic_emissions"));
        mode[QStringLiteral("name")] = QString(1000, QLatin1Char('x'));
        modes.append(mode);
    });
    EXPECT_TRUE(ImportIecDocument(longName).Notices.contains(
        QStringLiteral("Mode “%1…” has no acoustic emission data and was not imported.")
            .arg(QString(40, QLatin1Char('x')))));
}

// By hand: nine octaves and 16 kHz, every band 80 dB(A) at 5 m/s and 90 dB(A) at 10 m/s. The
// totals hold all ten bands: 80 + 10 lg 10 = 90 and 100 dB(A), 94 at 7 m/s between them; with
// the nine catalogue bands only they would be 89.54 and 99.54. The reference spectrum has the
// nine equal bands, each 10 lg(1/9) = -9.542425 dB relative to their sum.
TEST(IecImport, ABandBeyondTheCatalogueCountsInTheTotalsAndIsNamed)
{
    const QByteArray json = R"({"turbine": {"model_name": "O-1", "available_hub_heights": [90]},
        "power_curves": {"operating_modes": [{"name": "Octaves", "acoustic_emissions": {
            "weighting": "A", "margin": 0, "wind_speed": [5, 10],
            "frequency": [31.5, 63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000],
            "sound_power_level": [[80, 80, 80, 80, 80, 80, 80, 80, 80, 80],
                                  [90, 90, 90, 90, 90, 90, 90, 90, 90, 90]]}}]}})";
    const TIecImport imported = ImportIecDocument(json);
    const TTurbineProductInformation &item = *imported.Item;
    ASSERT_EQ(item.SpectrumSize(), 9);
    const TModeInfo &mode = item.ModeInformationList()[0];
    EXPECT_NEAR(mode.Lw[5], 90, 1e-9);
    EXPECT_NEAR(mode.Lw[10], 100, 1e-9);
    EXPECT_NEAR(mode.Lw[7], 94, 1e-9);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_NEAR(item.Spectrum[i], -9.542425, 1e-6) << i;
    EXPECT_EQ(imported.Notices,
              (QStringList{QStringLiteral(
                               "Mode “Octaves” gives bands the catalogue does not hold (16000 Hz): "
                               "they are not kept as bands, but their sound power counts in the "
                               "mode's total sound power levels."),
                           QStringLiteral("The default mode gives no cut-in or no cut-out wind "
                                          "speed: the operating range, 5 to 10 m/s, is that of "
                                          "the given levels.")}));
}

// By hand, fractional-totals.json: totals 90, 94, 97, 98 dB(A) at 3.5, 5.5, 7.5, 9.5 m/s and no
// cuts. The operating range is that of the levels, 4 (3.5 rounded up) to 9 m/s (9.5 rounded
// down); Lw at 4 m/s is 90 + 4 * 0.5 / 2 = 91, at 5 m/s 90 + 4 * 1.5 / 2 = 93, at 6 m/s
// 94 + 3 * 0.5 / 2 = 94.75, then 96.25, 97.25 and 97.75; nothing at 1 .. 3 and 10 .. 25 m/s, given
// or held. Power: 100 kW at 3.5 to 2000 kW at 9.5 m/s, 316.67 kW per m/s.
TEST(IecImport, AFractionalFirstSpeedInventsNoLevels)
{
    const TIecImport imported = ImportIecDocument(ReadFile(Data + "/fractional-totals.json"));
    const TTurbineProductInformation &item = *imported.Item;
    EXPECT_EQ(item.CutInSpeed(), 4);
    EXPECT_EQ(item.CutOutSpeed(), 9);
    const TModeInfo &mode = item.ModeInformationList()[0];
    const std::map<int, std::pair<double, int>> given = {{4, {91, 258}},     {5, {93, 575}},
                                                         {6, {94.75, 892}},  {7, {96.25, 1208}},
                                                         {8, {97.25, 1525}}, {9, {97.75, 1842}}};
    for (int v = 1; v <= 25; ++v) {
        const auto it = given.find(v);
        EXPECT_NEAR(mode.Lw[v], it == given.end() ? EmptyValue : it->second.first, 1e-9) << v;
        EXPECT_NEAR(mode.LwHubHeight[v], it == given.end() ? EmptyValue : it->second.first, 1e-9)
            << v;
        if (it != given.end()) {
            EXPECT_EQ(mode.Power[v], it->second.second) << v;
        }
    }
    // The margin and the given speeds are kept; the default spectrum's bands sum to the totals.
    ASSERT_EQ(item.Extension().Modes.size(), 1u);
    EXPECT_EQ(item.Extension().Modes[0].Margin, 2.0);
    EXPECT_EQ(item.Extension().Modes[0].WindSpeeds, (std::vector<double>{3.5, 5.5, 7.5, 9.5}));
    EXPECT_NEAR(TDecibel::Add(item.Spectrum), 0, 1e-9);
    EXPECT_TRUE(imported.Notices.contains(
        QStringLiteral("The default mode gives no cut-in or no cut-out wind speed: the operating "
                       "range, 4 to 9 m/s, is that of the given levels.")));

    // With cuts from 3 m/s the level at 3 m/s is the derivation's held one, not an entered one.
    QJsonObject root = Parse(ReadFile(Data + "/fractional-totals.json"));
    QJsonObject curves = root[QStringLiteral("power_curves")].toObject();
    QJsonArray modes = curves[QStringLiteral("operating_modes")].toArray();
    QJsonObject standard = modes[0].toObject();
    standard[QStringLiteral("cuts")] =
        QJsonArray{QJsonObject{{QStringLiteral("cut_type"), QStringLiteral("low-cut-in")},
                               {QStringLiteral("wind_speed"), 3},
                               {QStringLiteral("period"), 600}},
                   QJsonObject{{QStringLiteral("cut_type"), QStringLiteral("high-cut-out")},
                               {QStringLiteral("wind_speed"), 8},
                               {QStringLiteral("period"), 600}}};
    modes[0] = standard;
    curves[QStringLiteral("operating_modes")] = modes;
    root[QStringLiteral("power_curves")] = curves;
    const TIecImport cut = ImportIecDocument(Text(root));
    const TModeInfo &cutMode = cut.Item->ModeInformationList()[0];
    EXPECT_EQ(cutMode.Lw[3], EmptyValue);
    EXPECT_NEAR(cutMode.LwHubHeight[3], 91, 1e-9);
    // The level at 9 m/s lies beyond the cut-out of 8 m/s: not entered, and said so.
    EXPECT_EQ(cutMode.Lw[9], EmptyValue);
    EXPECT_TRUE(cut.Notices.contains(QStringLiteral(
        "Mode “Standard” gives levels outside the operating range of 3 to 8 m/s: they are not "
        "entered.")));
}

// By hand, octaves-from-63hz.json: eight octaves from 63 Hz. "Power optimised" is flat, 80, 85,
// 90 dB(A) per band at 6, 8, 10 m/s: totals L + 10 lg 8 = L + 9.030900, and each band 10 lg(1/8) =
// -9.030900 dB of the reference spectrum, 31.5 Hz without a level. "Noise reduced" is given in the
// order 10, 6, 8 m/s with a shape that changes: 4 bands of 80 and 4 of 60 at 6 m/s (total
// 80 + 10 lg 4.04 = 86.063814), all 75 at 8 m/s (84.030900), 4 of 70 and 4 of 90 at 10 m/s
// (96.063814).
TEST(IecImport, OctavesFrom63HzAndASpectrumPerModeAndSpeed)
{
    const TIecImport imported = ImportIecDocument(ReadFile(Data + "/octaves-from-63hz.json"));
    const TTurbineProductInformation &item = *imported.Item;
    ASSERT_EQ(item.SpectrumSize(), 9);
    ASSERT_EQ(item.NrOfModes(), 2);
    EXPECT_EQ(item.Spectrum[0], EmptyValue);
    for (std::size_t i = 1; i < 9; ++i)
        EXPECT_NEAR(item.Spectrum[i], -9.030900, 1e-6) << i;
    EXPECT_TRUE(imported.Notices.contains(
        QStringLiteral("Mode “Power optimised” gives no level at 31.5 Hz: that band is left "
                       "without a level (shown as “--”).")));
    // The range of hub heights is a range.
    EXPECT_EQ(item.HubHeight(), 90);
    EXPECT_TRUE(imported.Notices.contains(
        QStringLiteral("The document gives a range of hub heights from 90 to 140 m; the lowest, "
                       "90 m, has been used.")));

    const TModeInfo &po = item.ModeInformationList()[0];
    const TModeInfo &nr = item.ModeInformationList()[1];
    EXPECT_NEAR(po.Lw[6], 89.030900, 1e-6);
    EXPECT_NEAR(po.Lw[9], 96.530900, 1e-6);
    EXPECT_NEAR(nr.Lw[6], 86.063814, 1e-6);
    EXPECT_NEAR(nr.Lw[7], (86.063814 + 84.030900) / 2, 1e-6);
    EXPECT_NEAR(nr.Lw[10], 96.063814, 1e-6);
    EXPECT_EQ(nr.Power[8], 1900);

    const std::vector<TModeExtension> &kept = item.Extension().Modes;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Margin, 1.0);
    EXPECT_EQ(kept[1].Margin, 2.0);
    EXPECT_EQ(kept[1].WindSpeeds, (std::vector<double>{6, 8, 10}));
    const double n = EmptyValue;
    const std::vector<TSpeedSpectrum> spectra = {{6, {n, 80, 80, 80, 80, 60, 60, 60, 60}},
                                                 {8, {n, 75, 75, 75, 75, 75, 75, 75, 75}},
                                                 {10, {n, 70, 70, 70, 70, 90, 90, 90, 90}}};
    EXPECT_EQ(kept[1].Spectra, spectra);

    // The export writes each mode's margin and its own spectra as given, without 31.5 Hz; between
    // the given speeds its rows sum to the level there.
    const QJsonObject doc = Parse(ExportIecDocument(item).Json);
    const QJsonArray modes =
        doc[QStringLiteral("power_curves")][QStringLiteral("operating_modes")].toArray();
    const QJsonObject e = Emissions(modes, 1);
    EXPECT_EQ(e[QStringLiteral("margin")].toDouble(), 2);
    EXPECT_EQ(e[QStringLiteral("frequency")].toArray(),
              (QJsonArray{63, 125, 250, 500, 1000, 2000, 4000, 8000}));
    EXPECT_EQ(e[QStringLiteral("wind_speed")].toArray(), (QJsonArray{6, 7, 8, 9, 10}));
    const QJsonArray rows = e[QStringLiteral("sound_power_level")].toArray();
    for (const auto &[r, levels] : std::vector<std::pair<int, std::vector<double>>>{
             {0, {80, 80, 80, 80, 60, 60, 60, 60}}, {4, {70, 70, 70, 70, 90, 90, 90, 90}}})
        for (std::size_t b = 0; b < 8; ++b)
            EXPECT_NEAR(rows[r].toArray()[qsizetype(b)].toDouble(), levels[b], 1e-9) << r << b;
    std::vector<double> between;
    for (const QJsonValue &L : rows[1].toArray())
        between.push_back(L.toDouble());
    EXPECT_NEAR(TDecibel::Add(between), nr.Lw[7], 1e-9);
    EXPECT_EQ(Emissions(modes, 0)[QStringLiteral("margin")].toDouble(), 1);
}

// The maker's first mode without 5 kHz: that band has no level and the totals lack it. By hand,
// 3 m/s: 80 + 10 lg(9 * 0.1 + 9 * 0.01 + 8 * 0.001) = 79.991305; 10 m/s, where the top group is
// the loudest: 100 + 10 lg(9 * 0.001 + 9 * 0.01 + 8 * 0.1) = 99.537597.
TEST(IecImport, AOneThirdOctaveSetWithABandMissing)
{
    const TIecImport imported = ImportIecDocument(WithoutFiveKilohertz());
    const TTurbineProductInformation &item = *imported.Item;
    ASSERT_EQ(item.SpectrumSize(), 27);
    EXPECT_EQ(item.Spectrum[23], EmptyValue);
    EXPECT_NEAR(TDecibel::Add(item.Spectrum), 0, 1e-9);
    const TModeInfo &mode = item.ModeInformationList()[0];
    EXPECT_NEAR(mode.Lw[3], 79.991305, 1e-6);
    EXPECT_NEAR(mode.Lw[10], 99.537597, 1e-6);
    EXPECT_TRUE(imported.Notices.contains(
        QStringLiteral("Mode “Standard” gives no level at 5000 Hz: that band is left without a "
                       "level (shown as “--”).")));
}

TEST(IecImport, AHubHeightTheDocumentDoesNotOfferIsRefused)
{
    const QByteArray list = MakerDocument();                             // 100 and 120 m
    const QByteArray range = ReadFile(Data + "/octaves-from-63hz.json"); // 90 to 140 m
    const struct
    {
        const QByteArray &Json;
        double Height;
        const char *Refusal; // nullptr: imported at that height
    } cases[] = {
        {list, 120, nullptr},
        {list, 99, "The document offers the hub heights 100, 120 m, not 99 m."},
        {range, 99, nullptr},
        {range, 140, nullptr},
        {range, 150, "The document offers hub heights from 90 to 140 m, not 150 m."},
        {range, 80, "The document offers hub heights from 90 to 140 m, not 80 m."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Height);
        try {
            const TIecImport imported = ImportIecDocument(c.Json, c.Height);
            EXPECT_EQ(c.Refusal, nullptr);
            EXPECT_EQ(imported.Item->HubHeight(), c.Height);
        } catch (const TExchangeError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.Refusal ? c.Refusal : "imported"));
        }
    }
}

TEST(IecImport, ADefaultLabelMatchingNoModeIsNoted)
{
    QJsonObject root = Parse(MakerDocument());
    QJsonObject curves = root[QStringLiteral("power_curves")].toObject();
    curves[QStringLiteral("default_operating_mode_label")] = QStringLiteral("quiet");
    root[QStringLiteral("power_curves")] = curves;
    const TIecImport imported = ImportIecDocument(Text(root));
    EXPECT_TRUE(imported.Notices.contains(
        QStringLiteral("The default operating mode “quiet” is not among the imported modes; the "
                       "first imported, mode “Standard”, gives the reference spectrum and the "
                       "operating range.")))
        << imported.Notices.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(imported.Item->SpectrumSize(), 27);
}

// The default octave spectrum sums to +0.30 dB: applied as it is, the bands of every level would
// exceed it by that much. The import takes it relative to its own sum.
TEST(IecImport, ADefaultModeWithTotalsOnlyGetsTheDefaultSpectrumSummingToZero)
{
    QJsonObject root = Parse(MakerDocument());
    QJsonObject curves = root[QStringLiteral("power_curves")].toObject();
    curves[QStringLiteral("default_operating_mode_label")] = QStringLiteral("nr1");
    root[QStringLiteral("power_curves")] = curves;
    const TIecImport imported = ImportIecDocument(Text(root));
    const TTurbineProductInformation &item = *imported.Item;
    ASSERT_EQ(item.SpectrumSize(), 9);
    std::vector<double> stock(DefaultOctaveSpectrum.begin(), DefaultOctaveSpectrum.end());
    EXPECT_NEAR(TDecibel::Add(stock), 0.30, 0.005);
    EXPECT_NEAR(TDecibel::Add(item.Spectrum), 0, 1e-9);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_NEAR(item.Spectrum[i] - item.Spectrum[0], stock[i] - stock[0], 1e-12) << i;
    // The other modes' one-third octaves do not fit the octave item: their totals are kept.
    EXPECT_TRUE(imported.Notices.contains(
        QStringLiteral("Mode “Standard” gives 27 bands and the default mode 9: its band levels are "
                       "not kept, only its total sound power levels.")));
    EXPECT_TRUE(item.Extension().Modes[0].Spectra.empty());
    EXPECT_EQ(item.Extension().Modes[0].WindSpeeds, (std::vector<double>{3, 5, 7, 10}));
}

TEST(IecImport, BadDocumentsSayWhyAndBuildNothing)
{
    const auto withEmissions = [](int m, auto change) {
        return EditedMakerDocument([&](QJsonObject &, QJsonArray &modes) {
            QJsonObject e = Emissions(modes, m);
            change(e);
            SetEmissions(modes, m, e);
        });
    };
    const auto withTurbineValue = [](const char *key, const QJsonValue &value) {
        return EditedMakerDocument([&](QJsonObject &root, QJsonArray &) {
            QJsonObject turbine = root[QStringLiteral("turbine")].toObject();
            turbine[QLatin1String(key)] = value;
            root[QStringLiteral("turbine")] = turbine;
        });
    };
    // The maker's text with one piece of it replaced: for what an object cannot hold, a key twice.
    const auto replaced = [](const char *from, const char *to) {
        QByteArray json = MakerDocument();
        EXPECT_TRUE(json.contains(from)) << from;
        return json.replace(from, to);
    };
    // "turbine.x", 1000 "y" and "z": its first 60 and last 60 characters.
    const QByteArray longKeyCut =
        "turbine.x" + QByteArray(51, 'y') + "…" + QByteArray(59, 'y') + "z: the key occurs twice.";
    const struct
    {
        const char *Case;
        QByteArray Json;
        const char *Message;
    } cases[] = {
        {"not JSON", "{\"turbine\": ", "not valid JSON"},
        // A value of the wrong type is named, not read as nothing.
        {"a number for the model", withTurbineValue("model_name", 32),
         "Error in the IEC 61400-16 document: turbine.model_name: should be a string."},
        {"an array for the turbine", EditedMakerDocument([](QJsonObject &root, QJsonArray &) {
             root[QStringLiteral("turbine")] = QJsonArray{QStringLiteral("GT-3.2")};
         }),
         "turbine: should be an object"},
        {"a text for the hub heights",
         withTurbineValue("available_hub_heights", QStringLiteral("100 m")),
         "turbine.available_hub_heights: should be an array of heights or an object with min and "
         "max"},
        {"a hub height of 0", withTurbineValue("available_hub_heights", QJsonArray{100, 0}),
         "turbine.available_hub_heights[1]: should be a number above 0"},
        {"a mode that is no object",
         EditedMakerDocument([](QJsonObject &, QJsonArray &modes) { modes.append(5); }),
         "power_curves.operating_modes[3]: should be an object"},
        {"a text for the emissions", EditedMakerDocument([](QJsonObject &, QJsonArray &modes) {
             QJsonObject mode = modes[1].toObject();
             mode[QStringLiteral("acoustic_emissions")] = QStringLiteral("see the data sheet");
             modes[1] = mode;
         }),
         "power_curves.operating_modes[1].acoustic_emissions: should be an object"},
        {"a text for the margin",
         withEmissions(1,
                       [](QJsonObject &e) { e[QStringLiteral("margin")] = QStringLiteral("1.5"); }),
         "power_curves.operating_modes[1].acoustic_emissions.margin: should be a number"},
        {"the model twice",
         replaced(R"("model_name": "GT-3.2",)", R"("model_name": "GT-3.2", "model_name": "GT-3",)"),
         "Error in the IEC 61400-16 document: turbine.model_name: the key occurs twice."},
        {"the modes twice",
         replaced(R"("default_operating_mode_label": "standard",)",
                  R"("default_operating_mode_label": "standard", "operating_modes": [],)"),
         "power_curves.operating_modes: the key occurs twice"},
        // A long key is cut in the middle, its end kept in view.
        {"a long key twice",
         replaced(R"("model_name": "GT-3.2",)", "\"x" + QByteArray(1000, 'y') + "z\": 1, \"x" +
                                                    QByteArray(1000, 'y') + "z\": 2,"),
         longKeyCut.constData()},
        {"a mode's levels twice",
         replaced("\"sound_power_level\": [\n      92,",
                  "\"sound_power_level\": [90, 94, 97, 98], \"sound_power_level\": [\n      92,"),
         "power_curves.operating_modes[1].acoustic_emissions.sound_power_level: the key occurs "
         "twice"},
        {"not an object", "[1, 2]", "its top level should be a JSON object"},
        {"no acoustic emissions", ReadFile(Data + QStringLiteral("/example-generic-120-3.json")),
         "No operating mode in the document has acoustic emission data"},
        {"octaves without 63 Hz",
         withEmissions(2,
                       [](QJsonObject &e) {
                           e[QStringLiteral("frequency")] =
                               QJsonArray{31.5, 125, 250, 500, 1000, 2000, 4000, 8000};
                           QJsonArray rows;
                           for (int r = 0; r < 2; ++r)
                               rows.append(QJsonArray{1, 2, 3, 4, 5, 6, 7, 8});
                           e[QStringLiteral("sound_power_level")] = rows;
                       }),
         "are neither the octave bands from 31.5 Hz or 63 Hz to 8 kHz nor at least 20 of the "
         "one-third octave bands"},
        {"a negative margin",
         withEmissions(1, [](QJsonObject &e) { e[QStringLiteral("margin")] = -1; }),
         "acoustic_emissions.margin: should be a number of 0 or more"},
        {"Corvane's notes that are no text",
         EditedMakerDocument([](QJsonObject &root, QJsonArray &) {
             root[QStringLiteral("additional")] = QJsonObject{
                 {QStringLiteral("data"),
                  QJsonObject{{QStringLiteral("corvane"),
                               QJsonObject{{QStringLiteral("notes"), QJsonArray{1}}}}}}};
         }),
         "additional.data.corvane.notes: should be an array of strings"},
        {"octaves between thirds",
         withEmissions(2,
                       [](QJsonObject &e) {
                           QJsonArray f;
                           for (double hz : {31.5, 63.0, 125.0, 250.0, 500.0, 1000.0, 2000.0,
                                             4000.0, 8000.0, 5000.0})
                               f.append(hz);
                           e[QStringLiteral("frequency")] = f;
                           QJsonArray rows;
                           for (int r = 0; r < 2; ++r)
                               rows.append(QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
                           e[QStringLiteral("sound_power_level")] = rows;
                       }),
         "are neither"},
        {"C-weighted",
         withEmissions(
             0, [](QJsonObject &e) { e[QStringLiteral("weighting")] = QStringLiteral("C"); }),
         "are C-weighted and cannot be converted"},
        {"unweighted totals",
         withEmissions(
             1, [](QJsonObject &e) { e[QStringLiteral("weighting")] = QStringLiteral("None"); }),
         "gives only unweighted (Z) total sound power levels"},
        {"fewer levels than speeds",
         withEmissions(1,
                       [](QJsonObject &e) {
                           e[QStringLiteral("sound_power_level")] = QJsonArray{92, 96};
                       }),
         "operating_modes[1].acoustic_emissions.sound_power_level: should be as long as "
         "wind_speed"},
        {"a row shorter than the frequencies",
         withEmissions(0,
                       [](QJsonObject &e) {
                           QJsonArray rows = e[QStringLiteral("sound_power_level")].toArray();
                           QJsonArray row = rows[2].toArray();
                           row.removeLast();
                           rows[2] = row;
                           e[QStringLiteral("sound_power_level")] = rows;
                       }),
         "sound_power_level[2]: should be as long as frequency"},
        {"a total that is no level",
         withEmissions(1,
                       [](QJsonObject &e) {
                           e[QStringLiteral("sound_power_level")] = QJsonArray{92, 96, 1e300, 100};
                       }),
         "is not a valid sound level"},
        {"a speed twice",
         withEmissions(1,
                       [](QJsonObject &e) {
                           e[QStringLiteral("wind_speed")] = QJsonArray{3, 5, 5, 10};
                       }),
         "the wind speed 5 m/s occurs twice"},
    };
    for (const auto &c : cases) {
        try {
            ImportIecDocument(c.Json);
            ADD_FAILURE() << c.Case << ": imported";
        } catch (const TExchangeError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.Message)))
                << c.Case << ": " << e.message().toStdString();
        }
    }
}

void ExpectSameItem(const TTurbineProductInformation &a, const TTurbineProductInformation &b)
{
    EXPECT_EQ(a.Name(), b.Name());
    EXPECT_EQ(a.Manufacturer(), b.Manufacturer());
    EXPECT_EQ(a.CVType(), b.CVType());
    EXPECT_EQ(a.HubHeight(), b.HubHeight());
    EXPECT_EQ(a.RotorWidth(), b.RotorWidth());
    EXPECT_EQ(a.CutInSpeed(), b.CutInSpeed());
    EXPECT_EQ(a.CutOutSpeed(), b.CutOutSpeed());
    EXPECT_EQ(a.Roughness(), b.Roughness());
    EXPECT_EQ(a.InputType(), b.InputType());
    EXPECT_EQ(a.ResultType(), b.ResultType());
    EXPECT_EQ(a.Notes(), b.Notes());
    EXPECT_EQ(a.Extension(), b.Extension());
    ASSERT_EQ(a.SpectrumSize(), b.SpectrumSize());
    ASSERT_EQ(a.NrOfModes(), b.NrOfModes());
    for (std::size_t i = 0; i < a.Spectrum.size(); ++i)
        EXPECT_NEAR(a.Spectrum[i], b.Spectrum[i], 1e-9) << "band " << i;
    for (int m = 0; m < a.NrOfModes(); ++m) {
        const TModeInfo &ma = a.ModeInformationList()[std::size_t(m)];
        const TModeInfo &mb = b.ModeInformationList()[std::size_t(m)];
        EXPECT_EQ(ma.Power, mb.Power) << "mode " << m;
        for (int v = 1; v <= 25; ++v) {
            EXPECT_NEAR(ma.Lw[v], mb.Lw[v], 1e-9) << "mode " << m << " at " << v;
            EXPECT_NEAR(ma.LwHubHeight[v], mb.LwHubHeight[v], 1e-9) << "mode " << m << " at " << v;
        }
    }
}

TEST(IecRoundTrip, ImportExportImportGivesTheSameItemAndDocument)
{
    // The hand-made documents, and documents written from each sample item: octave and one-third
    // octave product data against V10 and hub height, A-weighted and linear measurements.
    std::vector<std::pair<std::string, QByteArray>> documents = {
        {"maker", MakerDocument()},
        {"maker without 5 kHz", WithoutFiveKilohertz()},
        {"fractional", ReadFile(Data + QStringLiteral("/fractional-totals.json"))},
        {"octaves from 63 Hz", ReadFile(Data + QStringLiteral("/octaves-from-63hz.json"))}};
    for (int i = 0; i < 4; ++i)
        documents.emplace_back("sample item " + std::to_string(i),
                               ExportIecDocument(*SampleItem(i)).Json);
    for (const auto &[name, document] : documents) {
        SCOPED_TRACE(name);
        const TIecImport first = ImportIecDocument(document);
        const TIecExport exported = ExportIecDocument(*first.Item);
        const TIecImport second = ImportIecDocument(exported.Json);
        ExpectSameItem(*first.Item, *second.Item);
        EXPECT_EQ(ExportIecDocument(*second.Item).Json, exported.Json);
    }
}

// A mode whose levels all lie below cut-in has no level in the item and goes out without
// emission data, so the document written holds one mode fewer than Corvane's own section
// describes: it imports from its levels, the section set aside with a notice, never refused.
TEST(IecRoundTrip, CorvanesSectionThatNoLongerFitsIsSetAside)
{
    const TIecImport first =
        ImportIecDocument(ReadFile(Data + QStringLiteral("/mode-outside-cuts.json")));
    ASSERT_EQ(first.Item->NrOfModes(), 2);
    const TIecImport second = ImportIecDocument(ExportIecDocument(*first.Item).Json);
    ASSERT_EQ(second.Item->NrOfModes(), 1);
    const auto &item = dynamic_cast<const TTurbineProductInformation &>(*second.Item);
    // Cut-in 6.5 and cut-out 24.5 m/s give 7 to 24 m/s; the totals mode gave 105.5 and 106.0 at
    // 7 and 8 m/s and nothing beyond.
    const TModeInfo &mode = item.ModeInformationList()[0];
    EXPECT_EQ(mode.Lw[7], 105.5);
    EXPECT_EQ(mode.Lw[8], 106.0);
    EXPECT_EQ(mode.Lw[9], EmptyValue);
    EXPECT_TRUE(std::any_of(second.Notices.begin(), second.Notices.end(), [](const QString &n) {
        return n.contains(QStringLiteral("additional.data.corvane.extension")) &&
               n.contains(QStringLiteral("set aside"));
    })) << second.Notices.join(QLatin1Char('\n')).toStdString();

    // Corvane's section of the wrong band count in a maker's document: set aside the same way.
    const TIecImport edited =
        ImportIecDocument(EditedMakerDocument([](QJsonObject &root, QJsonArray &) {
            const QJsonObject spectrum{{QStringLiteral("WindSpeed"), 3},
                                       {QStringLiteral("Levels"), QJsonArray{80, 80}}};
            const QJsonObject extension{
                {QStringLiteral("Modes"),
                 QJsonArray{QJsonObject{{QStringLiteral("Spectra"), QJsonArray{spectrum}}}}}};
            root[QStringLiteral("additional")] =
                QJsonObject{{QStringLiteral("data"),
                             QJsonObject{{QStringLiteral("corvane"),
                                          QJsonObject{{QStringLiteral("extension"), extension}}}}}};
        }));
    EXPECT_TRUE(std::any_of(edited.Notices.begin(), edited.Notices.end(), [](const QString &n) {
        return n.contains(QStringLiteral("Modes[0].Spectra[0].Levels: 2 numbers"));
    })) << edited.Notices.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(edited.Item->Extension().Modes[0].Margin,
              ImportIecDocument(MakerDocument()).Item->Extension().Modes[0].Margin);
}

// A measurement item comes back by its own name and notes, not as its type.
TEST(IecRoundTrip, AMeasurementItemKeepsItsNameAndNotes)
{
    const auto measurement = SampleItem(3);
    ASSERT_NE(measurement->Name(), measurement->CVType());
    ASSERT_FALSE(measurement->Notes().isEmpty());
    const TIecImport back = ImportIecDocument(ExportIecDocument(*measurement).Json);
    EXPECT_EQ(back.Item->Name(), measurement->Name());
    EXPECT_EQ(back.Item->CVType(), measurement->CVType());
    EXPECT_EQ(back.Item->Notes(), measurement->Notes());
}

// Sample item 0 is entered against V10 at 3 .. 25 m/s; at 100 m over 0.05 m the log-law factor
// is lg 2000 / lg 200 = 1.434569, so its data cover the hub-height speeds 4.30 .. 35.86 m/s:
// the export gives 5 .. 25 m/s (cut-out), not the 3 and 4 m/s it only holds nor speeds beyond
// cut-out, and importing it gives the sample's levels at those speeds unchanged.
TEST(IecExport, TheWholeSpeedsInsideTheDataAndRangeKeepTheirLevels)
{
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        auto sample = SampleItem(i);
        RecalculateItem(*sample);
        const auto &item = dynamic_cast<const TTurbineProductInformation &>(*sample);
        const QJsonObject doc = Parse(ExportIecDocument(item).Json);
        const QJsonArray modes =
            doc[QStringLiteral("power_curves")][QStringLiteral("operating_modes")].toArray();
        const TIecImport back = ImportIecDocument(Text(doc));
        for (int m = 0; m < item.NrOfModes(); ++m) {
            const QJsonArray speeds = Emissions(modes, m)[QStringLiteral("wind_speed")].toArray();
            ASSERT_FALSE(speeds.isEmpty());
            if (i == 0) {
                EXPECT_EQ(speeds.first().toDouble(), 5);
                EXPECT_EQ(speeds.last().toDouble(), 25);
            }
            for (const QJsonValue &speed : speeds) {
                const int v = speed.toInt();
                EXPECT_EQ(speed.toDouble(), v);
                EXPECT_GE(v, item.CutInSpeed());
                EXPECT_LE(v, item.CutOutSpeed());
                EXPECT_NEAR(back.Item->ModeInformationList()[std::size_t(m)].LwHubHeight[v],
                            item.ModeInformationList()[std::size_t(m)].LwHubHeight[v], 1e-9)
                    << "mode " << m << " at " << v;
            }
        }
    }
    // The sample's level at 5 m/s is no longer held down to 3 m/s as data: 3 and 4 m/s hold no
    // entered level, the derivation holds the 5 m/s one there.
    const TIecImport back = ImportIecDocument(ExportIecDocument(*SampleItem(0)).Json);
    const TModeInfo &mode = back.Item->ModeInformationList()[0];
    EXPECT_EQ(mode.Lw[3], EmptyValue);
    EXPECT_EQ(mode.Lw[4], EmptyValue);
}

TEST(IecExport, RowsSumToTheLevelsAtHubHeight)
{
    // A measurement item: one mode whose rows sum to the calculated Lw, ΔL included.
    auto measurement = SampleItem(3);
    const QJsonObject mdoc = Parse(ExportIecDocument(*measurement).Json);
    RecalculateItem(*measurement);
    const auto &m = dynamic_cast<const TTurbineMeasurementInformation &>(*measurement);
    const QJsonArray mmodes =
        mdoc[QStringLiteral("power_curves")][QStringLiteral("operating_modes")].toArray();
    ASSERT_EQ(mmodes.size(), 1);
    const QJsonObject me = Emissions(mmodes, 0);
    EXPECT_EQ(me[QStringLiteral("weighting")].toString(), QStringLiteral("None")); // linear item
    const QJsonArray mspeeds = me[QStringLiteral("wind_speed")].toArray();
    const QJsonArray mrows = me[QStringLiteral("sound_power_level")].toArray();
    // Only the speeds the measured points cover go out: V10 4 .. 10 m/s at 120 m over 0.1 m
    // (f = lg 1200 / lg 100 = 1.53959), density-corrected at 291.2 K and 101.6 kPa (factor
    // 1.00270), is hub 6.17 .. 15.44 m/s, so 7 .. 15 m/s and not the held 3 .. 6 and 16 .. 22.
    ASSERT_EQ(mspeeds.size(), 9);
    EXPECT_EQ(mspeeds.first().toInt(), 7);
    EXPECT_EQ(mspeeds.last().toInt(), 15);
    for (qsizetype r = 0; r < mspeeds.size(); ++r) {
        std::vector<double> row;
        for (const QJsonValue &L : mrows[r].toArray())
            row.push_back(L.toDouble());
        ApplyAWeighting(row);
        EXPECT_NEAR(TDecibel::Add(row), m.Lw[mspeeds[r].toInt()], 1e-9) << r;
    }
}

TEST(IecExport, AnItemWithoutLevelsIsRefused)
{
    // Freshly constructed items have bands and modes but no levels. Both kinds must throw rather
    // than yield a document without emissions, which the importer would refuse.
    TTurbineProductInformation empty(9, 3);
    EXPECT_THROW(ExportIecDocument(empty), TExchangeError);
    TTurbineMeasurementInformation measurement(27);
    EXPECT_THROW(ExportIecDocument(measurement), TExchangeError);
}

TEST(SpectraCsv, LayoutSeparatorsAndQuoting)
{
    TTurbineProductInformation item(9, 2);
    item.SetName(QStringLiteral("风机 A, \"新\""));
    item.SetCVType(QStringLiteral("X-1"));
    item.SetInputType(1);
    item.SetCutInSpeed(4);
    item.SetCutOutSpeed(6);
    item.ModeInformationList()[0].Lw[5] = 100.25;
    const QByteArray csv = SpectraCsv(item);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("\"名称: 风机 A, \"\"新\"\"\",类型: X-1,轮毂高度: 80 米,"
                                       "风速: V 轮毂高度 [m/s],声功率级: A计权 [dB(A)]"));
    EXPECT_EQ(lines[1], QStringLiteral("在数据范围内 = 否：该风速在数据之外，数值是保持或外推的，"
                                       "不是测量或给出的数值。"));
    EXPECT_EQ(lines[3], QStringLiteral("模式 1"));
    EXPECT_EQ(lines[4],
              QStringLiteral("V 轮毂高度 [m/s],31.5 Hz,63 Hz,125 Hz,250 Hz,500 Hz,1000 Hz,"
                             "2000 Hz,4000 Hz,8000 Hz,总计 [dB(A)],在数据范围内,裕量 [dB],"
                             "功率 (V 轮毂高度) [kW],功率在数据范围内,"
                             "L_WA [dB(A)],L_WC [dB(C)],L_WZ [dB]"));
    // 4 to 6 m/s, the one level (given at 5 m/s) held at both sides, and marked; bands spread
    // by the default spectrum; no margin and no power were entered.
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("4,"))) << lines[5].toStdString();
    // L_WA, the sum of the bands beside it, is the total.
    EXPECT_TRUE(lines[5].contains(QStringLiteral(",100.3,否,,,,100.3,"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].contains(QStringLiteral(",100.3,是,,,,100.3,"))) << lines[6].toStdString();
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("6,")));
    EXPECT_TRUE(lines[7].contains(QStringLiteral(",否,,,")));
    // The second mode has no data: its block has the column line and no rows.
    EXPECT_EQ(lines[9], QStringLiteral("模式 2"));
    EXPECT_EQ(lines[11], QString());

    const QString comma = QString::fromUtf8(SpectraCsv(item, {true, 1}).mid(3));
    EXPECT_TRUE(comma.contains(QStringLiteral("\r\n5;"))) << comma.toStdString();
    EXPECT_TRUE(comma.contains(QStringLiteral(";100,3;是;;;;100,3;")));
    // Inside the data only: the one given speed.
    TSpectraCsvOptions inside;
    inside.Mode = 1;
    inside.InsideDataOnly = true;
    const QStringList only = QString::fromUtf8(SpectraCsv(item, inside).mid(3)).split("\r\n");
    EXPECT_EQ(only.filter(QRegularExpression(QStringLiteral("^\\d+,"))).size(), 1)
        << only.join('\n').toStdString();
    EXPECT_TRUE(only.filter(QStringLiteral(",是,")).size() == 1);
    EXPECT_TRUE(comma.startsWith(QStringLiteral("名称: 风机 A, \"\"新\"\";")) ||
                comma.startsWith(QStringLiteral("\"名称: 风机 A, \"\"新\"\"\";")));
    EXPECT_FALSE(comma.contains(QStringLiteral("模式 2")));

    EXPECT_THROW(SpectraCsv(item, {false, 3}), TExchangeError);
    // A measurement item's one result is its mode 1.
    TTurbineMeasurementInformation measurement(9);
    EXPECT_NO_THROW(SpectraCsv(measurement, {false, 1}));
    EXPECT_THROW(SpectraCsv(measurement, {false, 2}), TExchangeError);
}

/// The CSV's lines after the byte-order mark.
QStringList CsvLines(const TTurbineInfo &item, const TSpectraCsvOptions &options = {})
{
    return QString::fromUtf8(SpectraCsv(item, options).mid(3)).split(QStringLiteral("\r\n"));
}

/// The field of Line under the column titled Title in the column line Columns.
QString Field(const QString &columns, const QString &line, const QString &title,
              QChar separator = QLatin1Char(','))
{
    const qsizetype at = columns.split(separator).indexOf(title);
    EXPECT_GE(at, 0) << title.toStdString() << " in " << columns.toStdString();
    return line.split(separator).value(at);
}

// Each octave is 10 lg of the energy sum of its three one-third-octave bands, worked by hand; an
// octave missing one of its bands is empty rather than a sum of the others.
TEST(OctaveBands, EnergySumOfEachThreeBands)
{
    const double nan = std::nan("");
    struct TCase
    {
        const char *Name;
        double Levels[3];
        double Octave; // -200: empty
    };
    const TCase cases[] = {
        {"three equal", {80, 80, 80}, 84.7712},              // 80 + 10 lg 3
        {"one dominates", {70, 80, 90}, 90.4532},            // 10 lg (10^7 + 10^8 + 10^9)
        {"two equal, one far below", {60, 60, 20}, 63.0105}, // 10 lg (2 10^6 + 10^2)
        {"one band empty", {60, 60, -200}, -200},
        {"one band invalid", {-250, 60, 60}, -200},
        {"one band no number", {60, nan, 60}, -200},
        {"one band infinite", {60, HUGE_VAL, 60}, -200},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // The three bands in the 1 kHz octave (800, 1000, 1250 Hz), 50 dB everywhere else.
        std::vector<double> thirds(27, 50.0);
        std::copy(std::begin(c.Levels), std::end(c.Levels), thirds.begin() + 15);
        const std::vector<double> octaves = OctaveBands(thirds);
        ASSERT_EQ(octaves.size(), 9u);
        for (std::size_t o = 0; o < octaves.size(); ++o)
            EXPECT_NEAR(octaves[o], o == 5 ? c.Octave : 54.7712, 5e-5) << o;
    }
    // Fewer than 27 bands: the octaves they do not fill are empty.
    const std::vector<double> short_(7, 80.0);
    const std::vector<double> octaves = OctaveBands(short_);
    EXPECT_NEAR(octaves[0], 84.7712, 5e-5);
    EXPECT_NEAR(octaves[1], 84.7712, 5e-5);
    for (std::size_t o = 2; o < octaves.size(); ++o)
        EXPECT_EQ(octaves[o], -200.0) << o;
}

// A one-third-octave item written as octaves: the octave centres as column titles, each octave
// the sum of its three unrounded bands, the total that of all bands; an octave item stays as it
// is.
TEST(SpectraCsv, OctavesSummedFromOneThirdOctaves)
{
    TTurbineProductInformation item(27, 1);
    item.SetInputType(1);
    item.SetCutInSpeed(5);
    item.SetCutOutSpeed(5);
    item.ModeInformationList()[0].Lw[5] = 100;
    // The three bands of the 1 kHz octave 10 dB above the 24 others: the spectrum's energy is
    // 24 * 0.1 + 3 = 5.4, so a band is 100 - 10 - 10 lg 5.4 = 82.676 dB(A) (1 kHz: 92.676) and
    // an octave 82.676 + 10 lg 3 = 87.447 (1 kHz: 97.447). Summed from the rounded 82.7 dB(A)
    // they would give 87.5 and 97.5.
    item.Spectrum.assign(27, -10.0);
    for (int k = 15; k < 18; ++k)
        item.Spectrum[std::size_t(k)] = 0;
    TSpectraCsvOptions options;
    options.Octaves = true;
    const QStringList lines = CsvLines(item, options);
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral(",频带: 倍频程，各为三个三分之一倍频程频带的能量和；"
                                         "三个频带不全的倍频程留空,\"计权总值: L_WA、L_WC、L_WZ 和 "
                                         "L_WA,LF 由各行的三分之一倍频程频带算出（各倍频程是它们"
                                         "的和），计权取三分之一倍频程表\"")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("V 轮毂高度 [m/s],31.5 Hz,63 Hz,125 Hz,250 Hz,"
                                                   "500 Hz,1000 Hz,2000 Hz,4000 Hz,8000 Hz,"
                                                   "总计 [dB(A)],")))
        << lines[4].toStdString();
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral("5,87.4,87.4,87.4,87.4,87.4,97.4,87.4,87.4,87.4,"
                                                   "100.0,是,")))
        << lines[5].toStdString();
    // The weighted totals come from the 27 bands, by hand with the one-third-octave weightings
    // (25 Hz: A -44.7, C -4.4; 800, 1000, 1250 Hz: A -0.8, 0, +0.6): L_WZ = 10 lg sum
    // 10^((L - A) / 10) = 129.007 dB, L_WC = 125.321 dB(C), L_WA,LF = 82.676 + 10 lg 9 = 92.218.
    // From the octaves with the octave table L_WZ would be 127.080.
    const QString totals = QStringLiteral(",100.0,125.3,129.0,92.2");
    EXPECT_TRUE(lines[5].endsWith(totals)) << lines[5].toStdString();

    // Without the option the 27 bands are written, with the same totals.
    const QStringList thirds = CsvLines(item);
    EXPECT_EQ(thirds[4].count(QStringLiteral(" Hz")), 28);
    EXPECT_TRUE(thirds[4].endsWith(QStringLiteral(",\"L_WA,LF 25-160 Hz [dB(A)]\"")));
    EXPECT_TRUE(thirds[5].endsWith(totals)) << thirds[5].toStdString();
    EXPECT_TRUE(thirds[5].startsWith(QStringLiteral("5,82.7,82.7,"))) << thirds[5].toStdString();
    EXPECT_TRUE(thirds[5].contains(QStringLiteral(",82.7,92.7,92.7,92.7,82.7,")));
    EXPECT_FALSE(thirds[0].contains(QStringLiteral("频带")));

    // An octave item has its octaves already: the option changes nothing.
    TTurbineProductInformation octave(9, 1);
    octave.SetInputType(1);
    octave.SetCutInSpeed(5);
    octave.SetCutOutSpeed(5);
    octave.ModeInformationList()[0].Lw[5] = 100;
    EXPECT_EQ(SpectraCsv(octave, options), SpectraCsv(octave));
}

// A measurement item's band without a usable measured point is empty in every row, and so is the
// octave that holds it: the other two bands of that octave are not summed on their own.
TEST(SpectraCsv, AMissingBandEmptiesItsOctave)
{
    auto item = SampleItem(3);
    auto &measurement = dynamic_cast<TTurbineMeasurementInformation &>(*item);
    ASSERT_EQ(measurement.SpectrumSize(), 27);
    // No measured level in the 1000 Hz band (octave 1 kHz).
    for (TMeasurement &m : measurement.MeasurementList)
        m.LwSpectrum[16] = -200;
    RecalculateItem(measurement);
    ASSERT_EQ(BandsWithoutLevels(measurement), std::vector<int>{16});
    TSpectraCsvOptions options;
    options.Octaves = true;
    const QStringList lines = CsvLines(measurement, options);
    EXPECT_EQ(lines[4], QStringLiteral("缺少三分之一倍频程频带 1000 Hz：没有可用的测量点，"
                                       "含有这些频带的倍频程留空，总计不完整。"));
    const QStringList rows = lines.filter(QRegularExpression(QStringLiteral("^\\d+,")));
    ASSERT_FALSE(rows.isEmpty());
    for (const QString &row : rows) {
        const QStringList fields = row.split(QLatin1Char(','));
        for (int o = 1; o <= 9; ++o)
            EXPECT_EQ(fields[o].isEmpty(), o == 6) << row.toStdString();
    }
    const QStringList thirds = CsvLines(measurement);
    EXPECT_TRUE(thirds[4].startsWith(QStringLiteral("缺少频带 1000 Hz：")))
        << thirds[4].toStdString();
    for (const QString &row : thirds.filter(QRegularExpression(QStringLiteral("^\\d+,")))) {
        const QStringList fields = row.split(QLatin1Char(','));
        EXPECT_TRUE(fields[17].isEmpty()) << row.toStdString();
        // No weighted total without the band: L_WA, L_WC, L_WZ and L_WA,LF are empty.
        for (qsizetype f = fields.size() - 4; f < fields.size(); ++f)
            EXPECT_TRUE(fields[f].isEmpty()) << row.toStdString();
    }
}

// The weighted totals of one row of bands, by hand with the standard octave weightings (A: -39.4,
// -26.2, -16.1, -8.6, -3.2, 0, +1.2, +1.0, -1.1; C: -3.0, -0.8, -0.2, 0, 0, 0, -0.2, -0.8, -3.0):
// - nine A-weighted bands of 90 dB(A): L_WA = 90 + 10 lg 9 = 99.542; L_WZ = 10 lg sum
//   10^((90 - A) / 10) = 129.629; L_WC = 10 lg sum 10^((90 - A + C) / 10) = 126.779;
// - nine unweighted (linear) bands of 80 dB: L_WZ = 89.542, L_WA = 80 + 10 lg sum 10^(A / 10) =
//   86.987, L_WC = 80 + 10 lg sum 10^(C / 10) = 88.794.
// A band without a level gives no totals; octaves have no low-frequency total.
TEST(BandTotals, HandWorkedOctaveSpectra)
{
    struct TCase
    {
        const char *Name;
        std::vector<double> Bands;
        bool Linear;
        std::optional<double> A, C, Z;
    };
    std::vector<double> missing(9, 90.0);
    missing[4] = -200;
    const TCase cases[] = {
        {"flat A-weighted", std::vector<double>(9, 90.0), false, 99.5424, 126.7790, 129.6286},
        {"flat linear", std::vector<double>(9, 80.0), true, 86.9872, 88.7943, 89.5424},
        {"a band missing", missing, false, {}, {}, {}},
        {"a band missing, linear", missing, true, {}, {}, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const TWeightedTotals totals = BandTotals(c.Bands, c.Linear);
        const std::pair<std::optional<double>, std::optional<double>> pairs[] = {
            {totals.A, c.A}, {totals.C, c.C}, {totals.Z, c.Z}};
        for (const auto &[got, want] : pairs) {
            ASSERT_EQ(got.has_value(), want.has_value());
            if (want) {
                EXPECT_NEAR(*got, *want, 5e-4);
            }
        }
        EXPECT_FALSE(totals.LowFrequencyA);
    }
}

// Every export row's totals come from exactly the bands beside it, so a product item's L_WA is the
// row's total (Lw), not Lw plus the stored spectrum's own sum. By hand from the sample's stored
// spectra S with the standard one-third-octave (and octave) weightings, relative to the row's
// total: L_WZ - Lw = 10 lg sum 10^((S - A) / 10) - 10 lg sum 10^(S / 10) and L_WC likewise with
// S - A + C:
// - item 0 (octaves, S sums to -0.0348 dB): L_WZ = Lw + 15.4768, L_WC = Lw + 13.5826; at 10 m/s
//   (Lw 103.0) 118.5 and 116.6 where the stored spectrum as stored gives 118.4 and 116.5;
// - item 1 (one-third octaves, S sums to -0.0116 dB): L_WZ = Lw + 17.1437, L_WC = Lw + 14.4892,
//   L_WA,LF = Lw - 9.8725 (at 10 m/s, Lw 105.6: 95.7 dB(A)).
// A linear measurement item (item 3) writes unweighted bands: L_WZ is their sum, and L_WA is the
// A-weighted bands' sum as its result page shows it.
TEST(SpectraCsv, WeightedTotalsFromTheRowsOwnBands)
{
    struct TCase
    {
        int Item;
        double Z, C;
        std::optional<double> LowFrequency;
        const char *Row10; ///< the 10 m/s row's last fields in mode 1
    };
    const TCase cases[] = {{0, 15.4768, 13.5826, {}, ",103.0,116.6,118.5"},
                           {1, 17.1437, 14.4892, -9.8725, ",105.6,120.1,122.7,95.7"}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Item);
        const auto item = SampleItem(c.Item);
        const TSpectraTables tables = SpectraTables(*item);
        ASSERT_FALSE(tables.Tables.empty());
        EXPECT_EQ(tables.LowFrequency, c.LowFrequency.has_value());
        for (const TSpectraTable &table : tables.Tables)
            for (const TSpectraRow &row : table.Rows) {
                ASSERT_TRUE(row.Weighted.A && row.Weighted.C && row.Weighted.Z);
                EXPECT_NEAR(*row.Weighted.A, row.Total, 1e-9);
                EXPECT_NEAR(*row.Weighted.Z - row.Total, c.Z, 5e-4);
                EXPECT_NEAR(*row.Weighted.C - row.Total, c.C, 5e-4);
                ASSERT_EQ(row.Weighted.LowFrequencyA.has_value(), c.LowFrequency.has_value());
                if (c.LowFrequency) {
                    EXPECT_NEAR(*row.Weighted.LowFrequencyA - row.Total, *c.LowFrequency, 5e-4);
                }
            }
        const QStringList lines = CsvLines(*item, {false, 1});
        const QStringList row10 = lines.filter(QRegularExpression(QStringLiteral("^10,")));
        ASSERT_EQ(row10.size(), 1);
        EXPECT_TRUE(row10[0].endsWith(QString::fromUtf8(c.Row10))) << row10[0].toStdString();
    }

    const auto linear = SampleItem(3);
    ASSERT_EQ(linear->ResultType(), mtLinear);
    const TSpectraTables tables = SpectraTables(*linear);
    ASSERT_TRUE(tables.Linear);
    const std::vector<TSpectraBlock> weighted = HubHeightSpectra(*linear, false);
    ASSERT_EQ(weighted.size(), 1u);
    const std::vector<TSpectraRow> &rows = tables.Tables.at(0).Rows;
    ASSERT_EQ(rows.size(), weighted[0].Totals.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        ASSERT_TRUE(rows[r].Weighted.Z && rows[r].Weighted.A);
        EXPECT_NEAR(*rows[r].Weighted.Z, rows[r].Total, 1e-9);
        EXPECT_NEAR(*rows[r].Weighted.A, weighted[0].Totals[r], 1e-9);
        EXPECT_LT(*rows[r].Weighted.A, *rows[r].Weighted.Z);
    }
}

// The margin stands in every row of its mode as the source gave it, to every digit; a mode whose
// source gave none has an empty field, never 0. The power at hub height says whether it lies
// inside the speeds it was entered at, apart from the level's mark.
TEST(SpectraCsv, MarginAndPowerAtHubHeight)
{
    TTurbineProductInformation item(9, 4);
    item.SetInputType(1);
    item.SetCutInSpeed(4);
    item.SetCutOutSpeed(7);
    const std::optional<double> margins[] = {1.5, 0.25, 0, std::nullopt};
    const char *texts[][2] = {{"1.5", "1,5"}, {"0.25", "0,25"}, {"0", "0"}, {"", ""}};
    item.Extension().Modes.resize(3);
    for (int m = 0; m < 4; ++m) {
        TModeInfo &mode = item.ModeInformationList()[std::size_t(m)];
        for (int v = 4; v <= 7; ++v)
            mode.Lw[v] = 100;
        // Power entered at 5 and 6 m/s only: held at 4 and 7 m/s.
        mode.Power[5] = 1000;
        mode.Power[6] = 1500;
        if (m < 3)
            item.Extension().Modes[std::size_t(m)].Margin = margins[m];
    }
    for (bool decimalComma : {false, true}) {
        SCOPED_TRACE(decimalComma ? "decimal comma" : "decimal point");
        const QChar separator = decimalComma ? QLatin1Char(';') : QLatin1Char(',');
        TSpectraCsvOptions options;
        options.DecimalComma = decimalComma;
        const QStringList lines = CsvLines(item, options);
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(m + 1);
            const qsizetype title = lines.indexOf(QStringLiteral("模式 %1").arg(m + 1));
            ASSERT_GE(title, 0);
            const QString columns = lines[title + 1];
            EXPECT_TRUE(columns.endsWith(QStringLiteral("总计 [dB(A)]%1在数据范围内%1裕量 [dB]%1"
                                                        "功率 (V 轮毂高度) [kW]%1功率在数据范围内%1"
                                                        "L_WA [dB(A)]%1L_WC [dB(C)]%1L_WZ [dB]")
                                             .arg(separator)))
                << columns.toStdString();
            const char *power[] = {"1000", "1000", "1500", "1500"};
            const char *powerInside[] = {"否", "是", "是", "否"};
            for (int r = 0; r < 4; ++r) {
                const QString row = lines[title + 2 + r];
                EXPECT_EQ(Field(columns, row, QStringLiteral("裕量 [dB]"), separator),
                          QString::fromUtf8(texts[m][decimalComma]))
                    << row.toStdString();
                EXPECT_EQ(Field(columns, row, QStringLiteral("在数据范围内"), separator),
                          QStringLiteral("是"));
                EXPECT_EQ(Field(columns, row, QStringLiteral("功率 (V 轮毂高度) [kW]"), separator),
                          QString::fromUtf8(power[r]) + (decimalComma ? ",0" : ".0"));
                EXPECT_EQ(Field(columns, row, QStringLiteral("功率在数据范围内"), separator),
                          QString::fromUtf8(powerInside[r]));
            }
        }
    }
    // A mode without power leaves both power fields empty.
    for (TModeInfo &mode : item.ModeInformationList())
        mode.Power.Fill(EmptyPower);
    const QStringList lines = CsvLines(item, {false, 1});
    EXPECT_TRUE(lines[5].contains(QStringLiteral(",是,1.5,,,"))) << lines[5].toStdString();
}

// A damaged or hand-made catalogue may hold numbers that are none: the CSV leaves the speeds
// whose levels they make out, as it does speeds without a level, and shows a height that is none
// as no value.
TEST(SpectraCsv, NumbersThatAreNoneLeaveTheirSpeedsOut)
{
    const double nan = std::nan("");
    struct TCase
    {
        const char *Name;
        std::function<std::unique_ptr<TTurbineInfo>()> Make;
        const char *Height;
        std::vector<int> Speeds;
    };
    // Hub-height input from 4 to 6 m/s, one level entered at 5 m/s.
    const auto product = [](double hubHeight) {
        auto item = std::make_unique<TTurbineProductInformation>(9, 1);
        item->SetInputType(1);
        item->SetHubHeight(hubHeight);
        item->SetCutInSpeed(4);
        item->SetCutOutSpeed(6);
        item->ModeInformationList()[0].Lw[5] = 100.25;
        return item;
    };
    const TCase cases[] = {
        // Without a height the item cannot be recalculated: the stored levels are written.
        {"no height",
         [&] {
             auto item = product(nan);
             TModeInfo &mode = item->ModeInformationList()[0];
             mode.LwHubHeight[4] = HUGE_VAL;
             mode.LwHubHeight[5] = 100.25;
             mode.LwHubHeight[6] = nan;
             return std::unique_ptr<TTurbineInfo>(std::move(item));
         },
         "--",
         {5}},
        // An entered level that is none takes no part: the one at 5 m/s is held at both sides.
        {"entered level",
         [&] {
             auto item = product(80);
             item->ModeInformationList()[0].Lw[6] = HUGE_VAL;
             item->ModeInformationList()[0].Lw[7] = nan;
             return std::unique_ptr<TTurbineInfo>(std::move(item));
         },
         "80",
         {4, 5, 6}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString csv = QString::fromUtf8(SpectraCsv(*c.Make()).mid(3));
        const QStringList lines = csv.split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines[0].contains(QStringLiteral(",轮毂高度: %1 米,").arg(c.Height)))
            << lines[0].toStdString();
        std::vector<int> speeds;
        for (qsizetype i = 5; i < lines.size() && !lines[i].isEmpty(); ++i) {
            speeds.push_back(lines[i].section(QLatin1Char(','), 0, 0).toInt());
            EXPECT_EQ(lines[i].section(QLatin1Char(','), 10, 10), QStringLiteral("100.3"))
                << lines[i].toStdString();
        }
        EXPECT_EQ(speeds, c.Speeds);
        EXPECT_FALSE(csv.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << csv.toStdString();
        EXPECT_FALSE(csv.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << csv.toStdString();
    }

    // A measuring distance that is none is no distance: its point says nothing about ΔL.
    const auto withDistance = [](double distance) {
        auto item = SampleItem(2);
        auto &measurement = dynamic_cast<TTurbineMeasurementInformation &>(*item);
        measurement.DeltaLList[1].Distance = distance;
        return SpectraCsv(*item);
    };
    const QByteArray csv = withDistance(HUGE_VAL);
    EXPECT_EQ(csv, withDistance(0));
    EXPECT_FALSE(csv.contains("inf")) << csv.constData();
    EXPECT_NE(csv, SpectraCsv(*SampleItem(2)));
}

} // namespace
