// The page "IEC 分析" in the main window: the bins of hand-made items with numbers worked out by
// hand, the axis choice and the type B components as steps of their own, kept in the item's
// extension and undone as any other step.
#include "boxanswerer.h"

#include "binanalysis.h"
#include "binanalysisform.h"
#include "catalogueform.h"
#include "cataloguehistory.h"
#include "measurewindresultform.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "turbineinfo.h"
#include "windowfixture.h"

#include <QLabel>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace WindowTests;

namespace {

using TItem = TTurbineMeasurementInformation;
using TBinCol = TBinAnalysisForm::TBinColumn;

/// An octave item at H = 10 m over z0 = 0.05 m, R1 = 100 m (-6 + 10 lg(4π · 100²) = 44.9921 dB),
/// every band of a point at the same level, so that a point's total is 10 lg 9 = 9.5424 dB above
/// it.
///
/// Bin 6.0: 49 and 51 dB (energy mean 50.1142, u_A = 1.4142 / √2 = 1.00) over a background of
/// 39 and 41 dB, 10 dB below: corrected by 10 lg(1 - 0.1) = -0.4576 to 49.6566, L_W 94.6486 per
/// band and 104.1910 in all. c_s = 1 / 0.9, c_n = 0.1 / 0.9, u_A,n = 1.00; with the default
/// Σ u_B² = 0.43, u_c = √(1.2346 + 0.0123 + 0.43) = 1.2950.
///
/// Bin 7.0: one point of 50 dB, 4.5 dB over its background: corrected by -1.9031 to 48.0969,
/// "*"; L_W 93.0890 per band, 102.6314 in all; no u_A, so no u_c.
std::unique_ptr<TItem> BinItem(double HubHeight = 10, double Roughness = 0.05)
{
    auto item = std::make_unique<TItem>(9);
    item->SetName(QStringLiteral("分仓"));
    item->SetHubHeight(HubHeight);
    item->SetRoughness(Roughness);
    item->DeltaLList[0].Distance = 100;
    const auto add = [&](double v10, double level) {
        TMeasurement m(9);
        m.V10 = v10;
        for (double &L : m.LwSpectrum)
            L = level;
        item->MeasurementList.push_back(m);
    };
    const auto addBackground = [&](double v10, double level) {
        TBackgroundMeasurement b(9);
        b.V10 = v10;
        for (double &L : b.LwSpectrum)
            L = level;
        item->BackgroundList.push_back(b);
    };
    add(5.875, 49);
    add(6.125, 51);
    add(7.0, 50);
    addBackground(6.0, 39);
    addBackground(6.0, 41);
    addBackground(7.0, 45.5);
    return item;
}

QStringList Row(const TQuorGrid *Grid, int ARow)
{
    QStringList cells;
    for (int c = 0; c < Grid->ColCount(); ++c)
        cells << Grid->Cells(c, ARow);
    return cells;
}

} // namespace

class TestBinAnalysisPage : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

private:
    /// The window on Item, its "IEC 分析" tab open.
    TBinAnalysisForm *Open(std::unique_ptr<TItem> Item)
    {
        StartWith(std::move(Item));
        QTabWidget *tabs = FForm->TabPage();
        const int last = tabs->count() - 1;
        if (tabs->tabText(last) != QStringLiteral("IEC 分析"))
            return nullptr;
        return Page<TBinAnalysisForm>(last);
    }

    static QByteArray Saved() { return TCatalogueHistory::SavedForm(CurrentItem()); }

private slots:
    void initTestCase() { UseTestEnvironment(); }
    void init() { BeginTest(); }
    void cleanup() { EndTest(); }

    void showsTheBinsWorkedOutByHand()
    {
        TBinAnalysisForm *page = Open(BinItem());
        QVERIFY(page);
        QVERIFY(!page->lblProblem()->isVisible());
        TQuorGrid *bins = page->BinGrid();
        QCOMPARE(bins->RowCount(), 3);
        QCOMPARE(Row(bins, 0), QStringList({"仓中心 V_H [m/s]", "N", "平均风速 V_H [m/s]",
                                            "L_W [dB(A)]", "u_A [dB]", "u_c [dB]", "标记"}));
        // Both bins are short of the recommended ten points, and shown.
        QCOMPARE(Row(bins, 1), QStringList({"6.0", "2", "6.00", "104.2", "1.00", "1.29", "N<10"}));
        QCOMPARE(Row(bins, 2),
                 QStringList({"7.0", "1", "7.00", "102.6", "--", "--", "* N<10 N<2"}));
        // Every band's L_W, with the band's own mark.
        TQuorGrid *bands = page->BandGrid();
        QCOMPARE(bands->ColCount(), 10);
        QCOMPARE(bands->Cells(1, 0), QStringLiteral("31.5 Hz"));
        QCOMPARE(bands->Cells(1, 1), QStringLiteral("94.6"));
        QCOMPARE(bands->Cells(9, 2), QStringLiteral("93.1 *"));
        // The components start at their defaults, and say so.
        TQuorGrid *typeB = page->TypeBGrid();
        QCOMPARE(typeB->RowCount(), 10);
        QCOMPARE(typeB->Cells(TBinAnalysisForm::tcName, 6), QStringLiteral("湍流"));
        QCOMPARE(typeB->GetFloats(TBinAnalysisForm::tcValue, 6), 0.4);
        QCOMPARE(typeB->Cells(TBinAnalysisForm::tcSource, 6), QStringLiteral("默认值"));
        QVERIFY(page->lblTypeBTotal()->text().contains(QStringLiteral("= 0.66 dB")));
        // The marks are explained on the page.
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("lblMarks"))
                    ->text()
                    .contains(QStringLiteral("** 相差 3 dB 或更少")));

        // The chart: each bin's L_W with its ±u_c (none without u_c) over the regression.
        const TChartData chart = page->Chart()->Data();
        QCOMPARE(chart.Series.size(), std::size_t(2));
        const TQuorSeries &points = chart.Series[0];
        QCOMPARE(points.Count(), 2);
        QCOMPARE(points.Point(0).x(), 6.0);
        QVERIFY(std::abs(points.Point(0).y() - 104.1910) < 1e-4);
        QVERIFY(std::abs(points.PointError(0) - 1.2950) < 1e-4);
        QVERIFY(std::isnan(points.PointError(1)));
        QCOMPARE(chart.Axis(caBottom).Title, QStringLiteral("V_H [m/s]"));

        // The result page is still the one the report and the chart commands ask.
        QCOMPARE(FForm->getCurrentTxt(), QStringLiteral("总 [dB(A)]"));
        QVERIFY(!FForm->getCurrentGraph().isNull());
        // Every control is reached with the keyboard and named.
        for (QWidget *control :
             {static_cast<QWidget *>(page->AxisBox()), static_cast<QWidget *>(bins),
              static_cast<QWidget *>(bands), static_cast<QWidget *>(typeB),
              static_cast<QWidget *>(page->Chart())}) {
            QVERIFY(control->focusPolicy() & Qt::TabFocus);
            QVERIFY(!control->accessibleName().isEmpty());
        }
    }

    void axisSwitchIsOneStepKeptInTheFile()
    {
        // H = 100 m over z0 = 0.1 m: V10 = 6 m/s is V_H = 6 ln(1000) / ln(100) = 9.00 m/s and
        // V_S = 9 ln(200) / ln(2000) = 6.27 m/s, in bin 6.5.
        auto item = BinItem(100, 0.1);
        item->MeasurementList.erase(item->MeasurementList.begin() + 1, item->MeasurementList.end());
        item->MeasurementList[0].V10 = 6;
        item->BackgroundList.clear();
        TBinAnalysisForm *page = Open(std::move(item));
        QVERIFY(page);
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcCentre, 1), QStringLiteral("9.0"));
        const QByteArray before = Saved();
        QUndoStack *stack = OpenSession().UndoStack();
        const int steps = stack->count();

        Pick(page->AxisBox(), 0);
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(ReadBinSettings(CurrentItem()->Extension()).Axis, TBinAxis::Standardised);
        QVERIFY(Saved() != before);
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcCentre, 0),
                 QStringLiteral("仓中心 V_S [m/s]"));
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcCentre, 1), QStringLiteral("6.5"));
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcMeanSpeed, 1), QStringLiteral("6.27"));
        // A bin alone cannot be moved to its centre: its value stays at 6.27 m/s and says so.
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcMarks, 1),
                 QStringLiteral("（无背景） 未移至中心 N<10 N<2"));

        // Written to the file and read back.
        FForm->findChild<QAction *>(QStringLiteral("actSave"))->trigger();
        QCOMPARE(ReadBinSettings(ReadBack(FFile)->GetItems(0)->Extension()).Axis,
                 TBinAxis::Standardised);

        stack->undo();
        QCoreApplication::processEvents();
        QCOMPARE(Saved(), before);
        QCOMPARE(page->AxisBox()->currentIndex(), 1);
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcCentre, 1), QStringLiteral("9.0"));
    }

    void theTabStaysOpenForTheNextMeasurementItem()
    {
        TBinAnalysisForm *page = Open(BinItem());
        QVERIFY(page);
        auto other = BinItem();
        other->SetName(QStringLiteral("另一项"));
        other->MeasurementList.pop_back();
        OpenSession().AddItem(std::move(other), QStringLiteral("test"));
        QTabWidget *tabs = FForm->TabPage();
        QVERIFY(Select(QStringLiteral("分仓")));
        tabs->setCurrentIndex(tabs->count() - 1);
        QVERIFY(Select(QStringLiteral("另一项")));
        QCOMPARE(tabs->currentIndex(), tabs->count() - 1);
        // It shows the item now current: one bin.
        QCOMPARE(page->BinGrid()->RowCount(), 2);
    }

    void editedComponentChangesUcAndIsUndone()
    {
        TBinAnalysisForm *page = Open(BinItem());
        QVERIFY(page);
        QUndoStack *stack = OpenSession().UndoStack();
        const int steps = stack->count();
        // Calibration 0.2 → 0.5 dB: Σ u_B² = 0.43 - 0.04 + 0.25 = 0.64, u_c of bin 6.0 =
        // √(1.2346 + 0.0123 + 0.64) = 1.3737.
        TypeInto(page->TypeBGrid(), TBinAnalysisForm::tcValue, 1, QStringLiteral("0.5"));
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcCombined, 1), QStringLiteral("1.37"));
        QCOMPARE(page->TypeBGrid()->Cells(TBinAnalysisForm::tcSource, 1),
                 QStringLiteral("用户输入"));
        QVERIFY(page->lblTypeBTotal()->text().contains(QStringLiteral("= 0.80 dB")));
        QCOMPARE(ReadBinSettings(CurrentItem()->Extension()).TypeB[0].Value, 0.5);
        // A value no uncertainty can have stays in the cell, refused, and makes no step.
        TypeInto(page->TypeBGrid(), TBinAnalysisForm::tcValue, 2, QStringLiteral("-1"));
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(ReadBinSettings(CurrentItem()->Extension()).TypeB[1].Value, 0.2);
        page->TypeBGrid()->SetFloats(TBinAnalysisForm::tcValue, 2, 0.2);

        stack->undo();
        QCoreApplication::processEvents();
        QCOMPARE(page->BinGrid()->Cells(TBinAnalysisForm::bcCombined, 1), QStringLiteral("1.29"));
        QCOMPARE(page->TypeBGrid()->Cells(TBinAnalysisForm::tcSource, 1), QStringLiteral("默认值"));
    }
};

QTEST_MAIN(TestBinAnalysisPage)
#include "tst_binanalysispage.moc"
