// The analyses over several items through the window: selecting rows with the mouse and the keys
// enables 声明值… and 比较…, the declared values dialog shows K and L_Wd of three measurements
// and saves them as one step, the comparison draws a line per item and mode, and both reports
// print to PDF.

#include "windowfixture.h"

#include "analysiscommands.h"
#include "analysisreport.h"
#include "binanalysis.h"
#include "comparedialog.h"
#include "decibel.h"
#include "declareddialog.h"
#include "quorchart.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>

#include <cmath>

using namespace WindowTests;

namespace {

/// Points at V10 6.875 and 7.125 m/s (bin 7.0 on V_H at H = 10 m), every band at Level, and
/// the background 50 dB below at the same speeds.
std::unique_ptr<TMeasureItem> Measurement(const QString &Name, double Level, double Hub = 10)
{
    auto item = std::make_unique<TMeasureItem>(9);
    item->SetName(Name);
    item->SetHubHeight(Hub);
    item->SetRoughness(0.05);
    item->SetCutInSpeed(3);
    item->SetCutOutSpeed(20);
    item->DeltaLList[0].Distance = 100;
    for (const double v : {6.875, 7.125}) {
        TMeasurement m(9);
        m.V10 = v;
        for (double &L : m.LwSpectrum)
            L = Level;
        item->MeasurementList.push_back(m);
        TBackgroundMeasurement b(9);
        b.V10 = v;
        for (double &L : b.LwSpectrum)
            L = Level - 50;
        item->BackgroundList.push_back(b);
    }
    RecalculateItem(*item);
    return item;
}

double TotalAtSeven(const TMeasureItem &Item)
{
    for (const TBin &bin : AnalyseBins(Item, TBinAxis::HubHeight, DefaultTypeBComponents()).Bins)
        if (bin.Centre == 7.0)
            return bin.Total.SoundPower;
    return TDecibel::Empty;
}

/// A measurement item whose bin 7.0 m/s holds the apparent sound power Lw dB(A): the points of
/// the bin are moved by the difference, which moves the bin's energy mean by as much.
std::unique_ptr<TMeasureItem> MeasurementAt(const QString &Name, double Lw, double Hub = 10)
{
    const double base = TotalAtSeven(*Measurement(Name, 50, Hub));
    auto item = Measurement(Name, 50 + Lw - base, Hub);
    return item;
}

std::unique_ptr<TProductItem> Product(const QString &Name)
{
    auto item = std::make_unique<TProductItem>(9, 2);
    item->Clear();
    item->SetName(Name);
    item->SetHubHeight(100);
    item->SetInputType(1);
    item->SetCutInSpeed(3);
    item->SetCutOutSpeed(20);
    for (int m = 0; m < 2; ++m)
        for (int v = 4; v <= 12; ++v)
            item->ModeInformationList()[std::size_t(m)].Lw[v] = 95 + 0.5 * v - 2 * m;
    for (int b = 0; b < 9; ++b)
        item->Spectrum[std::size_t(b)] = -10 - b;
    RecalculateItem(*item);
    return item;
}

QString PdfText(const QString &Pdf)
{
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    run.waitForFinished(30000);
    return QString::fromUtf8(run.readAllStandardOutput());
}

} // namespace

class TestAnalysisDialogs : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

    TTurbineInfo *ItemAt(int Row) { return FForm->Session().Catalogue().GetItems(Row); }

    /// The window on A 102.6, B 103.1, C 102.2 dB(A) at 7 m/s, a product item of two modes and
    /// D (102.0 at a hub height of 10.5 m, its points still in the bin of 7 m/s).
    void StartOnItems()
    {
        FFile = FDir->filePath(QStringLiteral("analyses.cv"));
        {
            TTurbineDatabase database;
            database.Add(MeasurementAt(QStringLiteral("A"), 102.6));
            database.Add(MeasurementAt(QStringLiteral("B"), 103.1));
            database.Add(MeasurementAt(QStringLiteral("C"), 102.2));
            database.Add(Product(QStringLiteral("P")));
            database.Add(MeasurementAt(QStringLiteral("D"), 102.0, 10.5));
            database.SaveToFile(FFile);
        }
        Show();
    }

    void ClickRow(int Row, Qt::KeyboardModifiers Modifiers = {})
    {
        QTableView *list = FForm->ItemList();
        const QRect rect = list->visualRect(list->model()->index(Row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Modifiers, rect.center());
        QCoreApplication::processEvents();
    }

    template <typename TDialog> TDialog *OpenDialog(const char *Action)
    {
        QAction *action = FForm->findChild<QAction *>(QLatin1String(Action));
        if (!action || !action->isEnabled())
            return nullptr;
        action->trigger();
        return FForm->findChild<TDialog *>();
    }

    static int RowOfSpeed(const QTableWidget *Table, const QString &Speed)
    {
        for (int r = 0; r < Table->rowCount(); ++r)
            if (Table->item(r, 0)->text() == Speed)
                return r;
        return -1;
    }

private slots:
    void initTestCase() { UseTestEnvironment(); }
    void init() { BeginTest(); }
    void cleanup() { EndTest(); }

    void selectingRowsEnablesTheCommands()
    {
        StartOnItems();
        QAction *declare = FForm->findChild<QAction *>(QStringLiteral("actDeclare"));
        QAction *compare = FForm->findChild<QAction *>(QStringLiteral("actCompare"));
        QVERIFY(declare && compare);
        ClickRow(0);
        QCOMPARE(FForm->SelectedItems().size(), std::size_t(1));
        QVERIFY(!declare->isEnabled());
        QVERIFY(!compare->isEnabled());
        // Shift+Down takes the next row in; the item shown follows the current row.
        QTest::keyClick(FForm->ItemList(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(FForm->SelectedItems(), (std::vector<TTurbineInfo *>{ItemAt(0), ItemAt(1)}));
        QCOMPARE(CurrentItem(), ItemAt(1));
        QVERIFY(declare->isEnabled());
        QVERIFY(compare->isEnabled());
        // A measurement and a product item compare, but declare nothing.
        ClickRow(3);
        ClickRow(2, Qt::ControlModifier);
        QCOMPARE(FForm->SelectedItems(), (std::vector<TTurbineInfo *>{ItemAt(2), ItemAt(3)}));
        QVERIFY(!declare->isEnabled());
        QVERIFY(compare->isEnabled());
        // A plain click leaves one row selected again.
        ClickRow(1);
        QVERIFY(!compare->isEnabled());
    }

    void declaredValuesSaveAsOneStep()
    {
        StartOnItems();
        ClickRow(0);
        ClickRow(2, Qt::ShiftModifier);
        auto *dialog = OpenDialog<TDeclaredDialog>("actDeclare");
        QVERIFY(dialog);
        // 102.6, 103.1, 102.2 dB with σ_R 0.8: K = 1.51, L_Wd = 104.14 (by hand: mean 102.633,
        // σ_P 0.451, σ_T 0.918).
        QCOMPARE(dialog->SigmaREdit()->value(), 0.8);
        const QTableWidget *table = dialog->Table();
        const int row = RowOfSpeed(table, QStringLiteral("7.0"));
        QVERIFY(row >= 0);
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("3"));
        QCOMPARE(table->item(row, 2)->text(), QStringLiteral("102.63"));
        QCOMPARE(table->item(row, 5)->text(), QStringLiteral("1.51"));
        QCOMPARE(table->item(row, 6)->text(), QStringLiteral("104.14"));
        QCOMPARE(table->item(row, 8)->text(), QString());
        // σ_R 0: K = 1.645 · 0.451 = 0.74.
        dialog->SigmaREdit()->setValue(0);
        QCOMPARE(dialog->Table()->item(row, 5)->text(), QStringLiteral("0.74"));
        dialog->SigmaREdit()->setValue(0.8);

        const int before = FForm->Session().Catalogue().Count();
        const int steps = FForm->Session().UndoStack()->count();
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        QCOMPARE(FForm->Session().Catalogue().Count(), before + 1);
        QCOMPARE(FForm->Session().UndoStack()->count(), steps + 1);
        auto *product = dynamic_cast<TProductItem *>(ItemAt(before));
        QVERIFY(product);
        QCOMPARE(product->NrOfModes(), 1);
        QVERIFY(std::abs(product->ModeInformationList()[0].Lw[7] - 104.144) < 0.001);
        const QString notes = product->Notes().join(QLatin1Char('\n'));
        QVERIFY(notes.contains(QStringLiteral("A; B; C")));
        QVERIFY(notes.contains(QStringLiteral("K 1.51 dB")));
        FForm->UndoClick();
        QCOMPARE(FForm->Session().Catalogue().Count(), before);
    }

    void declaredValuesRefuseItemsOfOtherHubHeights()
    {
        StartOnItems();
        ClickRow(0);
        ClickRow(4, Qt::ControlModifier);
        auto *dialog = OpenDialog<TDeclaredDialog>("actDeclare");
        QVERIFY(dialog);
        // The bins compare on the axis, but one product item holds one hub height.
        QVERIFY(dialog->Table()->rowCount() > 0);
        QVERIFY(dialog->Table()->item(0, 8)->text().contains(QStringLiteral("n = 2")));
        const int before = FForm->Session().Catalogue().Count();
        QTest::mouseClick(dialog->SaveButton(), Qt::LeftButton);
        QTRY_COMPARE(FBoxes->Errors.size(), qsizetype(1));
        QVERIFY(FBoxes->Errors.front().contains(QStringLiteral("轮毂高度")));
        FBoxes->Errors.clear();
        QCOMPARE(FForm->Session().Catalogue().Count(), before);
    }

    void comparisonDrawsALinePerItemMode()
    {
        StartOnItems();
        ClickRow(0);
        ClickRow(3, Qt::ControlModifier);
        auto *dialog = OpenDialog<TCompareDialog>("actCompare");
        QVERIFY(dialog);
        // A (one result) and P (two modes): three lines, each of its own colour and style.
        QCOMPARE(dialog->LwChart()->SeriesCount(), 3);
        QCOMPARE(dialog->LwChart()->Series(1)->Title(), QStringLiteral("P, 模式 1"));
        QVERIFY(dialog->LwChart()->Series(0)->Color() != dialog->LwChart()->Series(1)->Color());
        QVERIFY(dialog->LwChart()->Series(1)->LineStyle() !=
                dialog->LwChart()->Series(2)->LineStyle());
        QCOMPARE(dialog->SpectrumChart()->SeriesCount(), 3);
        // P's mode 1 at 10 m/s is 100 dB(A); the chart's spectrum sums back to it.
        double energy = 0;
        for (const QPointF &p : dialog->SpectrumChart()->Series(1)->Points())
            energy += std::pow(10.0, p.y() / 10);
        QVERIFY(std::abs(10 * std::log10(energy) - 100.0) < 1e-6);
        // The table: a column per line, A's levels beyond its points in brackets.
        QCOMPARE(dialog->Table()->columnCount(), 4);
        const int row = RowOfSpeed(dialog->Table(), QStringLiteral("10"));
        QVERIFY(row >= 0);
        QCOMPARE(dialog->Table()->item(row, 2)->text(), QStringLiteral("100.0"));
        QVERIFY(dialog->Table()->item(row, 1)->text().startsWith(QLatin1Char('(')));
        // Each column's title shows in full: it says whose numbers they are.
        const QFontMetrics titles(dialog->Table()->horizontalHeader()->font());
        for (int c = 0; c < dialog->Table()->columnCount(); ++c) {
            const QString title = dialog->Table()->horizontalHeaderItem(c)->text();
            QVERIFY2(titles.horizontalAdvance(title) < dialog->Table()->columnWidth(c),
                     qPrintable(title));
        }
        // Unticking a mode takes its line out.
        dialog->ModeList()->item(2)->setCheckState(Qt::Unchecked);
        QCOMPARE(dialog->LwChart()->SeriesCount(), 2);
        QCOMPARE(dialog->Table()->columnCount(), 3);
    }

    void reportsPrintToPdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        StartOnItems();
        ClickRow(0);
        ClickRow(3, Qt::ShiftModifier);
        auto *declared = OpenDialog<TDeclaredDialog>("actDeclare");
        QVERIFY(declared);
        const QString declaredPdf = FDir->filePath(QStringLiteral("declared.pdf"));
        QVERIFY(declared->WritePdf(declaredPdf));
        const QString declaredText = PdfText(declaredPdf);
        QVERIFY2(declaredText.contains(QStringLiteral("104.14")), qPrintable(declaredText));
        QVERIFY(declaredText.contains(QStringLiteral("σ_R = 0.80 dB")));
        // Print hands the same report to the printing layer's handler.
        QStringList printed;
        SetAnalysisPrintHandler([&](QWidget *, const TAnalysisReport &Report) {
            printed << Report.Title;
            for (const QStringList &row : Report.Tables.at(0).Rows)
                printed << row;
        });
        auto *print = declared->findChild<QPushButton *>(QStringLiteral("btnPrint"));
        QVERIFY(print);
        // A dialog opened before the handler was installed learns of it with the next values.
        declared->SigmaREdit()->setValue(0.9);
        declared->SigmaREdit()->setValue(0.8);
        QVERIFY(print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton);
        SetAnalysisPrintHandler(nullptr);
        QVERIFY(printed.contains(QStringLiteral("104.14")));
        declared->close();

        auto *compare = OpenDialog<TCompareDialog>("actCompare");
        QVERIFY(compare);
        const QString comparePdf = FDir->filePath(QStringLiteral("compare.pdf"));
        QVERIFY(compare->WritePdf(comparePdf));
        const QString compareText = PdfText(comparePdf);
        QVERIFY2(compareText.contains(QStringLiteral("项目比较")), qPrintable(compareText));
        QVERIFY(compareText.contains(QStringLiteral("P, 模式 2")));
        QVERIFY(compareText.contains(QStringLiteral("100.0")));
    }
};

QTEST_MAIN(TestAnalysisDialogs)
#include "tst_analysisdialogs.moc"
