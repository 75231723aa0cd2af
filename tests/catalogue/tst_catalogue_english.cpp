// The catalogue's own texts in English: the names it gives new and copied items (stored with
// them when the user saves), the kind and band names and the headline of a failed load, which is
// looked up when shown rather than when the program starts.

#include "programlanguage.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QTest>

class TestCatalogueEnglish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(InstallLanguage(TLanguage::English)); }

    void newAndCopiedItemNames()
    {
        TTurbineProductInformation product(9, 1);
        QCOMPARE(product.Name(), QStringLiteral("New turbine"));
        product.SetName(QStringLiteral("V90 %1"));
        QCOMPARE(product.Clone()->Name(), QStringLiteral("Copy of V90 %1"));
        TTurbineMeasurementInformation measurement(27);
        QCOMPARE(measurement.Clone()->Name(), QStringLiteral("Copy of New turbine"));
    }

    void kindAndBandNames()
    {
        const TTurbineProductInformation product(9, 1);
        const TTurbineMeasurementInformation measurement(27);
        QCOMPARE(product.getClassType(), QStringLiteral("Product"));
        QCOMPARE(measurement.getClassType(), QStringLiteral("Measurement"));
        QCOMPARE(product.getSpectrumDescription(), QStringLiteral("Octave band"));
        QCOMPARE(measurement.getSpectrumDescription(), QStringLiteral("One-third octave band"));
    }

    void openErrorHeadline()
    {
        QCOMPARE(CatalogueOpenErrorText(),
                 QStringLiteral("An error occurred while opening the catalogue"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueEnglish)
#include "tst_catalogue_english.moc"
