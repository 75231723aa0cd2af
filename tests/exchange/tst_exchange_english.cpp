// The exchange formats in English: the titles of the spectra file and the mode names of an IEC
// document follow the language, and the import's sentences are put together from their pieces
// in English word order, with an English list separator and number.

#include "exchangeerror.h"
#include "iecexport.h"
#include "iecimport.h"
#include "programlanguage.h"
#include "spectracsv.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The macro is joined to the path as adjacent literals, so it must expand to a string literal. The
// data is found from the source tree, whatever directory the test is started in.
const QString Data = QStringLiteral(CORVANE_SOURCE_DIR "/tests/exchange/data");

// Reads the file anew at each call, so a test can alter its copy without touching another's.
// QVERIFY can't be used here, since it leaves a function without a value; qFatal ends the whole
// run instead. Text that doesn't parse would give an empty object, not an error.
QJsonObject MakerDocument()
{
    QFile f(Data + QStringLiteral("/maker-three-modes.json"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("the maker's document cannot be read");
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Serves both the maker's document and an exported one. A missing key gives an empty array, and
// the array is a copy: changes reach a document only through WithModes.
QJsonArray Modes(const QJsonObject &root)
{
    return root[QStringLiteral("power_curves")][QStringLiteral("operating_modes")].toArray();
}

// The JSON classes hand out nested objects by value, so each level is taken out, changed and put
// back. Without the last assignment the root would keep its old modes. Root is itself a copy, so
// the caller's document stays as it was.
QByteArray WithModes(QJsonObject root, const QJsonArray &modes)
{
    QJsonObject curves = root[QStringLiteral("power_curves")].toObject();
    curves[QStringLiteral("operating_modes")] = modes;
    root[QStringLiteral("power_curves")] = curves;
    return QJsonDocument(root).toJson();
}

/// The maker's document with Extra copies of its second mode added, named "Extra 0" ...
QByteArray WithExtraModes(int Extra)
{
    const QJsonObject root = MakerDocument();
    QJsonArray modes = Modes(root);
    for (int k = 0; k < Extra; ++k) {
        QJsonObject extra = modes[1].toObject();
        extra[QStringLiteral("label")] = QStringLiteral("extra_%1").arg(k);
        extra[QStringLiteral("name")] = QStringLiteral("Extra %1").arg(k);
        modes.append(extra);
    }
    return WithModes(root, modes);
}

// Gives the message of the refused import, or an empty string if the import succeeds, so that
// comparing with an expected sentence then fails. Exceptions of other types pass through to the
// test.
QString ImportError(const QByteArray &Json)
{
    try {
        ImportIecDocument(Json);
    } catch (const TExchangeError &error) {
        return error.message();
    }
    return {};
}

QStringList CsvLines(const TTurbineInfo &Item, const TSpectraCsvOptions &Options = {})
{
    return QString::fromUtf8(SpectraCsv(Item, Options).mid(3)).split(QStringLiteral("\r\n"));
}

} // namespace

// As the class is declared in a .cpp file, its moc output has to be included at the end of that
// file.
class TestExchangeEnglish : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot before the others, so the language is set before any sentence is
    // built. If it fails, the remaining tests are not run.
    void initTestCase() { QVERIFY(InstallLanguage(TLanguage::English)); }

    void importNotices()
    {
        const QStringList notices =
            ImportIecDocument(QJsonDocument(MakerDocument()).toJson()).Notices;
        QVERIFY2(notices.contains(QStringLiteral("The document gives several hub heights (100, 120 "
                                                 "m); the first, 100 m, has been used.")),
                 qPrintable(notices.join(QLatin1Char('\n'))));
        QVERIFY(notices.contains(QStringLiteral("The power of mode “Standard” is taken from the "
                                                "power curve for an air density of 1.225 kg/m³.")));
    }

    // The maker's document has three modes, so Extra 0 to Extra 2 fill places four to six. With
    // four extras only Extra 3 is over the limit; with five, Extra 3 and Extra 4 are.
    void modesLeftOut()
    {
        // One sentence for one mode left out, another for several, listed the English way.
        QVERIFY(ImportIecDocument(WithExtraModes(4))
                    .Notices.contains(QStringLiteral(
                        "An item has at most 6 modes: mode “Extra 3” was not imported.")));
        QVERIFY(ImportIecDocument(WithExtraModes(5))
                    .Notices.contains(QStringLiteral("An item has at most 6 modes: modes “Extra "
                                                     "3”, “Extra 4” were not imported.")));

        // A mode with neither name nor label is named by its place.
        const QJsonObject root = MakerDocument();
        QJsonArray modes = Modes(root);
        QJsonObject silent = modes[1].toObject();
        // Removing the emissions gets the mode left out; removing name and label leaves only its
        // place to name it by.
        for (const char *key : {"acoustic_emissions", "name", "label"})
            silent.remove(QLatin1String(key));
        // Inserted in front, the mode has index 0 and is reported as number 1. The document then
        // has four modes, so the limit of six plays no part.
        modes.insert(0, silent);
        QVERIFY(ImportIecDocument(WithModes(root, modes))
                    .Notices.contains(QStringLiteral(
                        "Mode number 1 has no acoustic emission data and was not imported.")));
    }

    void importErrors()
    {
        // The text is valid JSON, so it is the check of the top level that refuses it, not the
        // parser.
        QCOMPARE(ImportError("[1, 2]"), QStringLiteral("The file is not an IEC 61400-16 document: "
                                                       "its top level should be a JSON object."));
        const QJsonObject root = MakerDocument();
        QJsonArray modes = Modes(root);
        QJsonObject mode = modes[0].toObject();
        QJsonObject emissions = mode[QStringLiteral("acoustic_emissions")].toObject();
        // A string where an array belongs. The path in the message counts modes from zero, as in
        // operating_modes[0], unlike the notice that speaks of mode number 1.
        emissions[QStringLiteral("wind_speed")] = QStringLiteral("fast");
        mode[QStringLiteral("acoustic_emissions")] = emissions;
        modes[0] = mode;
        QCOMPARE(ImportError(WithModes(root, modes)),
                 QStringLiteral("Error in the IEC 61400-16 document: "
                                "power_curves.operating_modes[0].acoustic_emissions.wind_speed: "
                                "should be an array of numbers."));
    }

    void exportedModeNames()
    {
        const auto item = ImportIecDocument(QJsonDocument(MakerDocument()).toJson()).Item;
        const TIecExport exported = ExportIecDocument(*item);
        const QJsonArray modes = Modes(QJsonDocument::fromJson(exported.Json).object());
        // Checked before the loop, which indexes the array up to 2. The names expected are made
        // from the place of each mode, although the import knows one of them as “Standard”.
        QCOMPARE(modes.size(), 3);
        for (int m = 0; m < 3; ++m)
            QCOMPARE(modes[m][QStringLiteral("name")].toString(),
                     QStringLiteral("Mode %1").arg(m + 1));
        QVERIFY(exported.Notices.first().startsWith(
            QStringLiteral("The catalogue does not hold some of the data IEC 61400-16 requires")));
    }

    void spectraTitles()
    {
        TTurbineProductInformation product(9, 2);
        product.SetName(QStringLiteral("A"));
        product.SetCVType(QStringLiteral("X-1"));
        product.SetInputType(1);
        product.SetCutInSpeed(5);
        product.SetCutOutSpeed(5);
        product.ModeInformationList()[0].Lw[5] = 100;
        QStringList lines = CsvLines(product);
        QCOMPARE(lines[0], QStringLiteral("Name: A,Type: X-1,Hub height: 80 m,Wind speed: V hub "
                                          "[m/s],Sound power level: A-weighted [dB(A)]"));
        QCOMPARE(lines[1], QStringLiteral("Inside the data = no: the wind speed lies outside the "
                                          "data and the values are held or extrapolated (not "
                                          "measured or given)."));
        QCOMPARE(lines[3], QStringLiteral("Mode 1"));
        QCOMPARE(lines[4], QStringLiteral("V hub [m/s],31.5 Hz,63 Hz,125 Hz,250 Hz,500 Hz,1000 Hz,"
                                          "2000 Hz,4000 Hz,8000 Hz,Total [dB(A)],Inside the data,"
                                          "Margin [dB],Power (V hub) [kW],Power inside the data,"
                                          "L_WA [dB(A)],L_WC [dB(C)],L_WZ [dB]"));
        // After “yes” come three empty fields, the margin and the two power columns, for which the
        // product was given no data; then L_WA with the 100 set above.
        QVERIFY(lines[5].contains(QStringLiteral(",yes,,,,100.0,")));
        QCOMPARE(lines[7], QStringLiteral("Mode 2"));

        TTurbineDatabase db;
        QVERIFY(db.LoadFromFile(QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv")));
        const TTurbineInfo *measurement = nullptr;
        // Stops at the first measurement. The pointer refers to an item of db, so db has to
        // outlive its use.
        for (int i = 0; i < db.Count() && !measurement; ++i)
            if (dynamic_cast<const TTurbineMeasurementInformation *>(db.GetItems(i)))
                measurement = db.GetItems(i);
        QVERIFY(measurement);
        // The item is reached through a pointer to const, so the result type is changed on a clone
        // and the database keeps its own.
        auto linear = measurement->Clone();
        linear->SetResultType(mtLinear);
        lines = CsvLines(*linear);
        QVERIFY(lines[0].endsWith(QStringLiteral(",Sound power level: Linear [dB]")));
        QCOMPARE(lines[3], QStringLiteral("Measurement results"));
        QVERIFY(lines[4].startsWith(QStringLiteral("V hub [m/s],")));
        QVERIFY(lines[4].contains(QStringLiteral(",Total [dB],Inside the data,Margin [dB],L_WA")));
        // Octaves summed from one-third octaves say so in the header line (quoted: the English
        // text holds the separator).
        const TTurbineInfo *thirds = nullptr;
        // 27 one-third-octave bands make nine octaves of three bands each.
        for (int i = 0; i < db.Count() && !thirds; ++i)
            if (db.GetItems(i)->SpectrumSize() == 27)
                thirds = db.GetItems(i);
        QVERIFY(thirds);
        TSpectraCsvOptions octaves;
        octaves.Octaves = true;
        QVERIFY(CsvLines(*thirds, octaves)[0].contains(
            QStringLiteral(",\"Bands: octaves, each the energy sum of three one-third-octave "
                           "bands; an octave missing one of them is empty\",")));

        try {
            // Modes are counted from 1 here, so 3 is the first number past the two modes of the
            // product. QFAIL is reached only if nothing was thrown.
            SpectraCsv(product, {false, 3});
            QFAIL("a mode the item does not have was written");
        } catch (const TExchangeError &error) {
            QCOMPARE(error.message(), QStringLiteral("This item has no mode 3 (it has 2 modes)."));
        }
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestExchangeEnglish)
#include "tst_exchange_english.moc"
