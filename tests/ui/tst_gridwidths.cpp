// Every number a page's grid shows is readable whole: no value is cut short by its column, on any
// tab of any item, at the width of a common screen.
#include "boxanswerer.h"

#include "catalogueform.h"
#include "idisplayform.h"
#include "quorgrid.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "windowfixture.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace WindowTests;

namespace {

/// A one-third-octave product of six modes whose levels have three decimals ("95.875"), the
/// widest a typed level keeps, and powers of four digits.
std::unique_ptr<TTurbineInfo> ThreeDecimalProduct()
{
    auto item = std::make_unique<TTurbineProductInformation>(27, 6);
    item->SetName(QStringLiteral("三位小数"));
    item->SetHubHeight(120);
    item->SetRotorWidth(130);
    item->SetRoughness(0.05);
    for (int m = 0; m < 6; ++m) {
        TModeInfo &mode = item->ModeInformationList()[static_cast<std::size_t>(m)];
        for (int v = 3; v <= 25; ++v) {
            mode.Lw[v] = 95.875 + 0.125 * v - 0.5 * m;
            mode.Power[v] = std::min(80 * v * v, 3000 - 200 * m);
        }
    }
    return item;
}

/// The cells of the grids on the open page whose number shows cut short: "page/grid (col, row)
/// text needs N px, column M px".
QStringList CutShortCells(QWidget *Page, const QString &PageName)
{
    static const QRegularExpression number(QStringLiteral(R"(^[-+(]?\d[\d.,]*\)?\**$)"));
    QStringList cut;
    for (TQuorGrid *grid : Page->findChildren<TQuorGrid *>()) {
        if (!grid->isVisibleTo(Page))
            continue;
        // The margins the grid's cells keep on either side of their text.
        const int margin =
            grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        QFont italic = grid->font();
        italic.setItalic(true);
        for (int c = grid->FixedCols(); c < grid->ColCount(); ++c)
            for (int r = grid->FixedRows(); r < grid->RowCount(); ++r) {
                const QString text = grid->Cells(c, r);
                if (!number.match(text).hasMatch())
                    continue;
                const QFontMetricsF metrics(grid->CellNote(c, r).isEmpty() ? grid->font() : italic);
                const double needed = metrics.horizontalAdvance(text) + 2 * margin;
                if (needed > grid->ColWidth(c))
                    cut << QStringLiteral("%1/%2 (%3, %4) %5 needs %6 px, column %7 px")
                               .arg(PageName, grid->objectName())
                               .arg(c)
                               .arg(r)
                               .arg(text)
                               .arg(needed)
                               .arg(grid->ColWidth(c));
            }
    }
    return cut;
}

} // namespace

class TestGridWidths : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        UseTestEnvironment();
        // Texts a few pixels larger than a common default, so that a column sized for the default
        // font, or for a fixed number of pixels, shows the fault whatever fonts the machine has.
        QFont font = QApplication::font();
        font.setPixelSize(16);
        QApplication::setFont(font);
    }
    void init() { BeginTest(); }
    void cleanup() { EndTest(); }

    void noNumberIsCutShort_data()
    {
        QTest::addColumn<bool>("sample");
        QTest::newRow("sample catalogue") << true;
        QTest::newRow("product with three decimals") << false;
    }

    /// Every item, every tab, at a window 1280 px wide: each numeric cell is as wide as its text.
    void noNumberIsCutShort()
    {
        QFETCH(bool, sample);
        const QSize size(1280, 1024);
        if (sample)
            StartOnSample(size);
        else {
            FFile = FDir->filePath(QStringLiteral("items.cv"));
            {
                TTurbineDatabase database;
                database.Add(ThreeDecimalProduct());
                database.SaveToFile(FFile);
            }
            Show(size);
        }
        QVERIFY(ListLines(*FForm) > 0);
        QStringList cut;
        int pages = 0;
        for (int line = 1; line <= ListLines(*FForm); ++line) {
            FForm->ItemList()->setCurrentIndex(FForm->ItemList()->model()->index(line - 1, 0));
            QCoreApplication::processEvents();
            QVERIFY(CurrentItem());
            QTabWidget *tabs = FForm->TabPage();
            for (int t = 0; t < tabs->count(); ++t) {
                tabs->setCurrentIndex(t);
                QCoreApplication::processEvents();
                auto *page = dynamic_cast<QWidget *>(FForm->ShownPages().at(std::size_t(t)));
                QVERIFY(page);
                cut << CutShortCells(page, QStringLiteral("%1 %2/%3")
                                               .arg(line)
                                               .arg(CurrentItem()->Name(), tabs->tabText(t)));
                ++pages;
            }
            tabs->setCurrentIndex(0);
        }
        QVERIFY(pages > 1);
        // The grids with a number cut short, then the first of those numbers.
        QStringList grids;
        for (const QString &cell : cut)
            if (!grids.contains(cell.section(QStringLiteral(" ("), 0, 0)))
                grids << cell.section(QStringLiteral(" ("), 0, 0);
        QVERIFY2(cut.isEmpty(), qPrintable(grids.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                                           cut.mid(0, 12).join(QLatin1Char('\n'))));
    }

    /// A level typed with more digits than its column had room for widens the column; the
    /// product's speed columns then scroll sideways instead of being cut.
    void typedLongValueWidensItsColumn()
    {
        StartWith(ThreeDecimalProduct());
        FForm->TabPage()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        auto *page = dynamic_cast<QWidget *>(FForm->ShownPages().at(1));
        QVERIFY(page);
        auto *lw = page->findChild<TQuorGrid *>(QStringLiteral("LwGrid"));
        auto *power = page->findChild<TQuorGrid *>(QStringLiteral("PowerGrid"));
        QVERIFY(lw && power);
        const int before = lw->ColWidth(5);
        TypeInto(lw, 5, 1, QStringLiteral("101.0625"));
        QCoreApplication::processEvents();
        QCOMPARE(lw->Cells(5, 1), QStringLiteral("101.0625"));
        QVERIFY2(lw->ColWidth(5) > before, qPrintable(QString::number(lw->ColWidth(5))));
        const QStringList cut = CutShortCells(page, QStringLiteral("data"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // Both grids keep one column width, so that their speeds stay aligned.
        QCOMPARE(power->ColWidth(5), lw->ColWidth(5));
        QVERIFY(lw->horizontalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(TestGridWidths)
#include "tst_gridwidths.moc"
