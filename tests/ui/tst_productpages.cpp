#include "boxanswerer.h"

#include "catalogueform.h"
#include "productinfoform.h"
#include "productlw.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "recalculate.h"
#include "resultchart.h"
#include "styling.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "windowfixture.h"
#include "windresultform.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QPainter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace WindowTests;

namespace {

// The text of an empty cell. It works in both directions: the grids show it for a missing value,
// and typing or pasting it empties the cell.
const QString Dash = QStringLiteral("--");

/// Types into the current cell of the focused grid: the first key opens the cell editor.
void Type(const QString &text)
{
    // The focus is looked up again for each key, because the first one opens the cell editor and
    // the focus moves there. Keys sent to the grid throughout would not reach the editor.
    for (QChar ch : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter closes the cell editor through a queued call.
    QCoreApplication::processEvents();
}

/// Chooses an entry of the result page's view choice as the user does, by clicking it.
void ChooseView(TWindResultForm *page, int index)
{
    // The buttons are used in the order in which they were created: 0 is Lw, 1 is power and 2 + m
    // is mode m. A failing QVERIFY returns from this helper only, so the test goes on in the old
    // view.
    const auto buttons = page->ViewBox()->findChildren<QRadioButton *>();
    QVERIFY(index < buttons.size());
    buttons[index]->click();
}

QStringList RowTexts(const TQuorGrid *grid, int r, int first = 1, int last = 25)
{
    QStringList texts;
    for (int c = first; c <= last; ++c)
        texts << grid->Cells(c, r);
    return texts;
}

/// The main window after Add product (full octave): a new product item with three modes, shown.
struct TProductWindow
{
    // The pages are looked up after the product was added, since they belong to the kind of item
    // that is current.
    TProductWindow() : form(dir.path())
    {
        form.btnAddFullOctaveClick();
        Refresh();
    }

    ~TProductWindow()
    {
        // No save question when the test's window goes.
        MarkCatalogueSaved();
    }

    /// The pages of the product items, built once.
    void Refresh()
    {
        data = dynamic_cast<TProductInfoForm *>(form.ShownPages().at(1));
        result = dynamic_cast<TWindResultForm *>(form.ShownPages().at(2));
        item = dynamic_cast<TTurbineProductInformation *>(CurrentItem());
        // Count the derivations of the item's results from here on.
        derivedBefore = form.Session().Derivations();
    }

    // Typing goes to the application's focus widget, which exists only in an active window, so the
    // test waits for the activation before it goes on. Tests that type or paste call this first.
    void ShowDataPage()
    {
        form.resize(1100, 800);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.TabPage()->setCurrentIndex(1);
        QCoreApplication::processEvents();
    }

    void TypeIntoCell(TQuorGrid *grid, int c, int r, const QString &text)
    {
        grid->setFocus();
        ClickCell(grid, c, r);
        Type(text);
    }

    // Modes count from 0 while grid rows count from 1, so mode m stands in row m + 1. The values
    // inside a mode are indexed by wind speed, from 1 to 25.
    TModeInfo &Mode(int m) { return item->ModeInformationList()[static_cast<std::size_t>(m)]; }

    QTemporaryDir dir;
    TCatalogueForm form;
    TProductInfoForm *data = nullptr;
    TWindResultForm *result = nullptr;
    TTurbineProductInformation *item = nullptr;
    quint64 derivedBefore = 0;
    int recalcs() const { return static_cast<int>(form.Session().Derivations() - derivedBefore); }
};

/// A product item whose derived results are up to date.
std::unique_ptr<TTurbineProductInformation>
Calculated(int modes, const std::function<void(TModeInfo &, int)> &fill)
{
    // The callback runs once per mode, and the calculation follows when all are filled. A test
    // that changes the item afterwards, for example its cut-in speed, has to call CalcProductLw()
    // again.
    auto item = std::make_unique<TTurbineProductInformation>(9, modes);
    for (int m = 0; m < modes; ++m)
        fill(item->ModeInformationList()[static_cast<std::size_t>(m)], m);
    CalcProductLw(*item);
    return item;
}

} // namespace

class TestProductPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<TBoxAnswerer> FBoxes;

private slots:
    void initTestCase()
    {
        // In test mode the standard paths lead to separate locations, so the tests leave the
        // user's own settings and files alone.
        QStandardPaths::setTestModeEnabled(true);
        // A fixed locale keeps the decimal point a point on any machine; the tests type and
        // compare texts such as "98.4".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init() { FBoxes = std::make_unique<TBoxAnswerer>(); }

    void cleanup()
    {
        // The test function has returned by now, so its window is already closed. A message box
        // that came up during closing is therefore counted here as well.
        QCOMPARE(FBoxes->Errors, QStringList());
        QCOMPARE(FBoxes->Unexpected, 0);
        FBoxes.reset();
    }

    void newProductItemShowsEmptyTablesOnItsThreeTabs()
    {
        TProductWindow w;
        QTabWidget *tabs = w.form.TabPage();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("一般"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Lw以及功率"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("结果"));
        QVERIFY(w.data && w.result && w.item);

        // Each page shows the item once it is shown.
        tabs->setCurrentIndex(1);
        TQuorGrid *lw = w.data->LwGrid();
        TQuorGrid *power = w.data->PowerGrid();
        QCOMPARE(lw->RowCount(), 4);
        QCOMPARE(power->RowCount(), 4);
        QCOMPARE(lw->ColCount(), 26);
        QCOMPARE(lw->Cells(0, 0), QStringLiteral("V10米 [m/s]"));
        QCOMPARE(power->Cells(0, 0), QStringLiteral("V10米 [m/s]"));
        QCOMPARE(lw->Cells(25, 0), QStringLiteral("25"));
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(lw->Cells(0, m + 1), QStringLiteral("Lw  模式 %1 [dB(A)]").arg(m + 1));
            QCOMPARE(power->Cells(0, m + 1), QStringLiteral("功率 模式 %1 kW").arg(m + 1));
            QCOMPARE(RowTexts(lw, m + 1), QStringList(25, Dash));
            QCOMPARE(RowTexts(power, m + 1), QStringList(25, Dash));
        }
        QVERIFY(lw->IsCellEditable(1, 1));
        QVERIFY(!lw->IsCellEditable(0, 1));
        QVERIFY(!lw->ShowHints());
        QVERIFY(power->ShowHints());
        QCOMPARE(w.data->ResultTypeBox()->count(), 2);
        QCOMPARE(w.data->ResultTypeBox()->itemText(1), QStringLiteral("V轮毂高度"));
        QCOMPARE(w.data->ResultTypeBox()->Value(), 0);

        // The result page: the Lw view, one empty line per mode; a mode without data has 0 as
        // its Lw, which the table shows as "--".
        tabs->setCurrentIndex(2);
        QCOMPARE(w.result->ViewBox()->Items(),
                 QStringList({"Lw", "功率", "模式  1", "模式  2", "模式  3"}));
        QCOMPARE(w.form.getCurrentTxt(), QStringLiteral("Lw"));
        TQuorGrid *list = w.result->ListGrid();
        QCOMPARE(list->RowCount(), 4);
        QCOMPARE(list->Cells(0, 0), QStringLiteral("V 轮毂高度 [m/s]"));
        QCOMPARE(list->Cells(0, 3), QStringLiteral("模式  3 [dB(A)]"));
        QCOMPARE(RowTexts(list, 2), QStringList(25, Dash));
        QVERIFY(!list->IsCellEditable(3, 1));
        TQuorChart *chart = w.result->Graph();
        QCOMPARE(chart->SeriesCount(), 3);
        QCOMPARE(chart->Series(2)->Title(), QStringLiteral("模式 3"));
        QVERIFY(chart->Series(0)->IsEmpty());
        QCOMPARE(chart->AxisTitle(caLeft), QStringLiteral("Lw  [dB(A)]"));
        QCOMPARE(chart->AxisTitle(caBottom), QStringLiteral("轮毂高度风速 [m/s]"));
    }

    void typingLwStoresItRecalculatesAndReopensTheLwView()
    {
        TProductWindow w;
        w.ShowDataPage();
        w.form.TabPage()->setCurrentIndex(2);
        ChooseView(w.result, 1);
        QCOMPARE(w.form.getCurrentTxt(), QStringLiteral("功率"));
        w.form.TabPage()->setCurrentIndex(1);

        w.TypeIntoCell(w.data->LwGrid(), 7, 2, "98.4");
        QCOMPARE(w.Mode(1).Lw[7], 98.4);
        QCOMPARE(w.Mode(0).Lw[7], EmptyValue);
        QCOMPARE(w.data->LwGrid()->Cells(7, 2), QStringLiteral("98.4"));
        QCOMPARE(w.recalcs(), 1);
        QVERIFY(CatalogueModified());
        // One value, held over the whole operating range.
        for (int v = 1; v <= 25; ++v)
            QCOMPARE(w.Mode(1).LwHubHeight[v], 98.4);
        QCOMPARE(ListCell(w.form, CurrentListLine(), 8), QStringLiteral("98.4"));

        // The result page is back in the Lw view and shows the new values once it is shown.
        w.form.TabPage()->setCurrentIndex(2);
        QCOMPARE(w.result->ViewBox()->ItemIndex(), 0);
        QCOMPARE(w.form.getCurrentTxt(), QStringLiteral("Lw"));
        QCOMPARE(RowTexts(w.result->ListGrid(), 2), QStringList(25, "98.4"));
        QCOMPARE(RowTexts(w.result->ListGrid(), 1), QStringList(25, Dash));
        TQuorChart *chart = w.result->Graph();
        const TQuorSeries *mode1 = chart->Series(1);
        QCOMPARE(mode1->Count(), 25);
        QCOMPARE(mode1->Point(24), QPointF(25, 98.4));
        QCOMPARE(mode1->Color(), TWindResultForm::ModeColor(1));
        QVERIFY(chart->Series(0)->IsEmpty());
        QCOMPARE(chart->AxisMaximum(caLeft), 1.05 * 98.4);
        QCOMPARE(chart->AxisMinimum(caLeft), 0.95 * 98.4);
    }

    void typedCellsReachTheItem_data()
    {
        QTest::addColumn<bool>("power");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("recalcs");
        // The last column also tells whether the text is accepted: an accepted one costs exactly
        // one recalculation, a rejected one none. In the rejected rows, stored is the value the
        // cell had before and shown is the rejected text.
        QTest::newRow("Lw value") << false << "85" << 85.0 << "85.0" << 1;
        QTest::newRow("Lw emptied") << false << "--" << EmptyValue << Dash << 1;
        QTest::newRow("Lw out of range") << false << "250" << 90.0 << "250" << 0;
        QTest::newRow("power value") << true << "1500" << 1500.0 << "1500" << 1;
        QTest::newRow("power emptied") << true << "--" << EmptyValue << Dash << 1;
        QTest::newRow("power out of range") << true << "100000" << 900.0 << "100000" << 0;
    }

    void typedCellsReachTheItem()
    {
        QFETCH(bool, power);
        QFETCH(QString, text);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(int, recalcs);
        TProductWindow w;
        // A value to start from, so that emptying a cell is seen.
        w.Mode(2).Lw[10] = 90;
        w.Mode(2).Power[10] = 900;
        w.data->DisplayItem(w.item);
        w.ShowDataPage();
        TQuorGrid *grid = power ? w.data->PowerGrid() : w.data->LwGrid();

        w.TypeIntoCell(grid, 10, 3, text);
        const double value = power ? w.Mode(2).Power[10] : w.Mode(2).Lw[10];
        QCOMPARE(value, stored);
        QCOMPARE(grid->Cells(10, 3), shown);
        QCOMPARE(w.recalcs(), recalcs);
        // Text out of range is held in its cell, red, until it is corrected.
        QCOMPARE(grid->IsValid(), recalcs == 1);
    }

    void pastedCellsAreEditsEach()
    {
        TProductWindow w;
        w.ShowDataPage();
        MarkCatalogueSaved();
        TQuorGrid *lw = w.data->LwGrid();
        lw->setFocus();
        ClickCell(lw, 5, 1);
        QGuiApplication::clipboard()->setText("91\t92.26\t93\n");
        QTest::keyClick(lw, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Mode(0).Lw[5], 91.0);
        QCOMPARE(w.Mode(0).Lw[6], 92.26);
        QCOMPARE(w.Mode(0).Lw[7], 93.0);
        // The paste is one step, derived once.
        QCOMPARE(w.recalcs(), 1);
        QVERIFY(CatalogueModified());
        // The recalculation saw the whole paste.
        QCOMPARE(w.Mode(0).LwHubHeight[25], 93.0);

        TQuorGrid *power = w.data->PowerGrid();
        w.Mode(1).Power[4] = 700;
        power->setFocus();
        ClickCell(power, 3, 2);
        QGuiApplication::clipboard()->setText("1000\t--");
        QTest::keyClick(power, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.Mode(1).Power[3], 1000);
        QCOMPARE(w.Mode(1).Power[4], EmptyPower);
        QCOMPARE(w.recalcs(), 2);
    }

    void inputTypeRelabelsBothGridsAndRecalculates()
    {
        TProductWindow w;
        w.Mode(0).Lw[4] = 92;
        w.Mode(0).Lw[8] = 104;
        EditCurrent([](TTurbineInfo &) {});
        w.derivedBefore = w.form.Session().Derivations();
        const TWindSpeeds atTen = w.Mode(0).LwHubHeight;
        w.ShowDataPage();
        TQuorComboBox *box = w.data->ResultTypeBox();

        // While an item is being shown the choice changes nothing.
        {
            TItemShownScope displaying(w.form.Session(), false);
            Pick(box, 1);
        }
        QCOMPARE(w.item->InputType(), 0);
        QCOMPARE(w.recalcs(), 0);
        QCOMPARE(w.data->LwGrid()->Cells(0, 0), QStringLiteral("V10米 [m/s]"));

        box->SetValue(0);
        Pick(box, 1);
        QCOMPARE(w.item->InputType(), 1);
        QCOMPARE(w.data->LwGrid()->Cells(0, 0), QStringLiteral("V 轮毂高度 [m/s]"));
        QCOMPARE(w.data->PowerGrid()->Cells(0, 0), QStringLiteral("V 轮毂高度 [m/s]"));
        QCOMPARE(w.recalcs(), 1);
        // The table is now read at hub height: the levels sit at other wind speeds.
        auto expected = Calculated(1, [&](TModeInfo &mode, int) { mode.Lw = w.Mode(0).Lw; });
        expected->SetInputType(1);
        expected->SetHubHeight(w.item->HubHeight());
        expected->SetRoughness(w.item->Roughness());
        CalcProductLw(*expected);
        QCOMPARE(w.Mode(0).LwHubHeight, expected->ModeInformationList()[0].LwHubHeight);
        QVERIFY(w.Mode(0).LwHubHeight != atTen);

        Pick(box, 0);
        QCOMPARE(w.item->InputType(), 0);
        QCOMPARE(w.data->PowerGrid()->Cells(0, 0), QStringLiteral("V10米 [m/s]"));
        QCOMPARE(w.recalcs(), 2);
        QCOMPARE(w.Mode(0).LwHubHeight, atTen);
    }

    void lwViewColoursModesAndScalesItsAxis()
    {
        // Six modes, six colours: vermilion, blue, bluish green, black, reddish purple and
        // orange. Mode 4 has no Lw inside the operating range: an empty line and a row of "--".
        auto item = Calculated(6, [](TModeInfo &mode, int m) {
            if (m != 4)
                for (int v = 5; v <= 12; ++v)
                    mode.Lw[v] = 90 + m + v;
        });
        item->SetCutInSpeed(3);
        item->SetCutOutSpeed(20);
        CalcProductLw(*item);
        item->ModeInformationList()[4].LwHubHeight.Fill(EmptyValue);
        TWindResultForm page;
        page.DisplayItem(item.get());
        TQuorChart *chart = page.Graph();
        QCOMPARE(chart->SeriesCount(), 6);
        const QColor colours[] = {QColor(213, 94, 0), QColor(0, 114, 178),   QColor(0, 158, 115),
                                  Qt::black,          QColor(204, 121, 167), QColor(230, 159, 0)};
        double lowest = 1e9, highest = -1e9;
        for (int m = 0; m < 6; ++m) {
            const TQuorSeries *series = chart->Series(m);
            QCOMPARE(series->Color(), colours[m]);
            QCOMPARE(series->Kind(), TQuorSeries::skLine);
            const TWindSpeeds &lw = item->ModeInformationList()[std::size_t(m)].LwHubHeight;
            int expected = 0;
            for (int v = 1; v <= 25; ++v)
                if (lw[v] > 0) {
                    ++expected;
                    lowest = std::min(lowest, lw[v]);
                    highest = std::max(highest, lw[v]);
                }
            QCOMPARE(series->Count(), m == 4 ? 0 : 18);
            QCOMPARE(series->Count(), expected);
        }
        // Points only inside cut-in ... cut-out, each at its wind speed.
        QCOMPARE(chart->Series(0)->Point(0).x(), 3.0);
        QCOMPARE(chart->AxisMaximum(caLeft), 1.05 * highest);
        QCOMPARE(chart->AxisMinimum(caLeft), 0.95 * lowest);
        QCOMPARE(RowTexts(page.ListGrid(), 5), QStringList(25, Dash));
        QCOMPARE(page.ListGrid()->Cells(2, 1), Dash);
        QCOMPARE(page.ListGrid()->Cells(3, 1),
                 QString::number(item->ModeInformationList()[0].LwHubHeight[3], 'f', 1));
        QCOMPARE(page.ListGrid()->Cells(0, 6), QStringLiteral("模式  6 [dB(A)]"));
    }

    void powerViewDrawsThePowerAtHubHeight()
    {
        auto item = Calculated(2, [](TModeInfo &mode, int m) {
            for (int v = 4; v <= 9; ++v)
                mode.Power[v] = 250 * (v - 3) + m;
            mode.Power[6] = EmptyPower; // a gap in the table
            mode.Power[3] = 0;
        });
        item->SetInputType(1);
        TWindResultForm page;
        page.DisplayItem(item.get());
        ChooseView(&page, 1);
        QCOMPARE(page.ViewText(), QStringLiteral("功率"));
        TQuorChart *chart = page.Graph();
        QCOMPARE(chart->SeriesCount(), 2);
        const TQuorSeries *mode0 = chart->Series(0);
        // 0 kW at 3 m/s is a value; the gap at 6 m/s is bridged as the levels are, and below
        // and above the table the power is held, which the chart marks.
        QCOMPARE(mode0->Count(), 25);
        QCOMPARE(mode0->Point(2), QPointF(3, 0));
        QCOMPARE(mode0->PointOrigin(2), poData);
        QCOMPARE(mode0->Point(5), QPointF(6, 750));
        QCOMPARE(mode0->Point(6), QPointF(7, 1000));
        QCOMPARE(mode0->PointOrigin(1), poOutside);
        QCOMPARE(mode0->PointOrigin(9), poOutside);
        QCOMPARE(chart->AxisMinimum(caLeft), 0.0);
        QCOMPARE(chart->AxisMaximum(caLeft), 1.05 * 1501);
        QCOMPARE(chart->AxisTitle(caLeft), QStringLiteral("功率 kW"));
        TQuorGrid *list = page.ListGrid();
        QCOMPARE(list->Cells(0, 2), QStringLiteral("模式  2 kW"));
        // The table shows the power at hub height as the chart draws it: 0 kW at 3 m/s, the gap
        // at 6 m/s bridged ((500 + 1000) / 2 = 750), held at 1500 kW beyond 9 m/s.
        QCOMPARE(RowTexts(list, 1, 3, 10),
                 QStringList({"0", "250", "500", "750", "1000", "1250", "1500", "1500"}));
    }

    void singleModeViewDrawsOnlyLinesThatVary_data()
    {
        QTest::addColumn<QList<double>>("lw");
        QTest::addColumn<QList<int>>("power");
        QTest::addColumn<bool>("lwLine");
        QTest::addColumn<bool>("powerLine");
        const QList<double> rising{95, 97, 99, 101};
        const QList<int> risingPower{100, 400, 900, 1500};
        QTest::newRow("both vary") << rising << risingPower << true << true;
        // A single level is held over the whole operating range, so the calculated line is
        // constant and isn't drawn, though the mode does have data.
        QTest::newRow("constant Lw") << QList<double>{98} << risingPower << false << true;
        QTest::newRow("no data") << QList<double>{} << QList<int>{} << false << false;
        // Constant apart from the empty values, which are no values.
        QTest::newRow("power with gaps")
            << rising << QList<int>{800, int(EmptyPower), 800, 800} << true << false;
    }

    void singleModeViewDrawsOnlyLinesThatVary()
    {
        QFETCH(QList<double>, lw);
        QFETCH(QList<int>, power);
        QFETCH(bool, lwLine);
        QFETCH(bool, powerLine);
        auto item = Calculated(2, [&](TModeInfo &mode, int m) {
            if (m != 1)
                return;
            for (int i = 0; i < lw.size(); ++i)
                mode.Lw[5 + 2 * i] = lw[i];
            for (int i = 0; i < power.size(); ++i)
                mode.Power[5 + 2 * i] = power[i];
        });
        TWindResultForm page;
        page.DisplayItem(item.get());
        ChooseView(&page, 3);
        QCOMPARE(page.ViewText(), QStringLiteral("模式  2"));
        TQuorChart *chart = page.Graph();
        QCOMPARE(chart->SeriesCount(), int(lwLine) + int(powerLine));
        QCOMPARE(chart->AxisTitle(caLeft), lwLine ? QStringLiteral("Lw  [dB(A)]") : QString());
        QCOMPARE(chart->AxisTitle(caRight), powerLine ? QStringLiteral("功率 kW") : QString());
        QCOMPARE(chart->AxisVisible(caRight), powerLine);
        int next = 0;
        if (lwLine) {
            const TQuorSeries *noise = chart->Series(next++);
            QCOMPARE(noise->Title(), QStringLiteral("噪声"));
            QCOMPARE(noise->VerticalAxis(), caLeft);
            QCOMPARE(noise->PointColor(0), ModeLwColor);
            QCOMPARE(chart->AxisMaximum(caLeft), 1.05 * noise->MaxYValue());
            QCOMPARE(chart->AxisMinimum(caLeft), 0.95 * noise->MinYValue());
        }
        if (powerLine) {
            const TQuorSeries *line = chart->Series(next++);
            QCOMPARE(line->Title(), QStringLiteral("功率"));
            QCOMPARE(line->VerticalAxis(), caRight);
            QCOMPARE(line->PointColor(0), ModePowerColor);
            QVERIFY(line->MinYValue() >= 0);
            QCOMPARE(chart->AxisMaximum(caRight), 1.05 * line->MaxYValue());
        }
        TQuorGrid *list = page.ListGrid();
        // Lw, the power and the octave item's three weighted totals.
        QCOMPARE(list->RowCount(), 6);
        QCOMPARE(list->Cells(0, 1), QStringLiteral("Lw  [dB(A)]"));
        QCOMPARE(list->Cells(0, 2), QStringLiteral("功率 kW"));
        // The power entered against V10 5 m/s stands at hub 5 · 1.43 = 7.2 m/s: below it the
        // table holds the first power, as the chart does.
        if (!power.isEmpty())
            QCOMPARE(list->Cells(5, 2), QString::number(power[0]));
        QCOMPARE(list->Cells(6, 2), power.isEmpty() ? Dash : QString::number(power[0]));

        // Back to the Lw view: a line per mode again, the power axis gone.
        ChooseView(&page, 0);
        QCOMPARE(chart->SeriesCount(), 2);
        QVERIFY(!chart->AxisVisible(caRight));
        QCOMPARE(list->RowCount(), 3);
        QCOMPARE(list->Cells(0, 2), QStringLiteral("模式  2 [dB(A)]"));
    }

    void currentGraphAndTextComeFromTheResultPage()
    {
        TProductWindow w;
        // Never shown: the picture has the chart's size as the page lays it out.
        QImage image = w.form.getCurrentGraph();
        QCOMPARE(image.size(), w.result->Graph()->size());
        QCOMPARE(image.format(), QImage::Format_RGB888);

        w.ShowDataPage();
        w.form.TabPage()->setCurrentIndex(2);
        QCoreApplication::processEvents();
        ChooseView(w.result, 4);
        QCOMPARE(w.form.getCurrentTxt(), QStringLiteral("模式  3"));
        // An empty mode draws no series; the picture still has the chart's size.
        QCOMPARE(w.result->Graph()->SeriesCount(), 0);
        image = w.form.getCurrentGraph();
        QCOMPARE(image.size(), w.result->Graph()->size());
        QVERIFY(w.result->Graph()->width() > 300);
        ChooseView(w.result, 1);
        QCOMPARE(w.form.getCurrentTxt(), QStringLiteral("功率"));

        // On a hidden tab the chart keeps the size it was last shown at.
        QCoreApplication::processEvents();
        const QSize shown = w.result->Graph()->size();
        w.form.TabPage()->setCurrentIndex(0);
        w.form.resize(1000, 760);
        QCoreApplication::processEvents();
        QCOMPARE(w.form.getCurrentGraph().size(), shown);
    }

    void reportChartIsTheSameWhateverTheWindow()
    {
        // The report's chart of a view, drawn at 17 × 9.5 cm (in points) in an 8 pt font.
        const auto draw = [](const TReportChart &chart) {
            QImage image(482, 269, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(8);
            chart(painter, QRectF(0, 0, 482, 269), font);
            painter.end();
            return image;
        };
        TProductWindow w;
        for (int m = 0; m < 3; ++m)
            for (int v = 1; v <= 25; ++v) {
                w.Mode(m).LwHubHeight[v] = 95 + m + v / 5.0;
                w.Mode(m).Power[v] = 100 * v;
            }
        // The chart the Print command hands over, the result page never shown.
        TReportChart printed;
        TCatalogueForm::SetPrintHandler(
            [&](const TPrintRequest &Request) { printed = Request.Chart; });
        w.form.PrintButtonClick();
        TCatalogueForm::SetPrintHandler(nullptr);
        QVERIFY(printed);
        const QImage neverShown = draw(printed);
        QVERIFY(neverShown != QImage(482, 269, QImage::Format_RGB32));

        // Shown on the result tab of a small window, then left: the same chart.
        w.ShowDataPage();
        w.form.resize(640, 480);
        w.form.TabPage()->setCurrentIndex(2);
        QCoreApplication::processEvents();
        QCOMPARE(draw(w.result->ReportChart()), neverShown);
        w.form.TabPage()->setCurrentIndex(0);
        w.form.resize(1200, 900);
        QCoreApplication::processEvents();
        QCOMPARE(draw(w.result->ReportChart()), neverShown);
        // The screen's chart keeps its own size, and numbers the modes from 1 as the report does.
        QCOMPARE(w.result->Graph()->Series(0)->Title(), QStringLiteral("模式 1"));

        // A single-mode view: its chart, and its name numbered as in the report's tables.
        ChooseView(w.result, 4);
        QCOMPARE(w.result->ViewText(), QStringLiteral("模式  3"));
        QCOMPARE(w.result->ReportViewText(), QStringLiteral("模式  3"));
        const QImage mode = draw(w.result->ReportChart());
        QVERIFY(mode != neverShown);
        QCOMPARE(mode, draw([&](QPainter &Painter, const QRectF &Target, const QFont &Font) {
                     TWindResultForm::PaintReportChart(w.item, 4, Painter, Target, Font);
                 }));
    }

    // A mode's view shows below Lw and the power the weighted totals of the bands Lw is spread
    // to (those the spectra export writes), each titled with weighting and unit. By hand from the
    // sample's stored spectra (see the exchange tests): item 0 at 10 m/s L_WA = Lw = 103.0,
    // L_WC = Lw + 13.58, L_WZ = Lw + 15.48; item 1 (one-third octaves) Lw 105.6, L_WC + 14.49,
    // L_WZ + 17.14, L_WA,LF - 9.87. Below cut-in there is none; a held level's totals say so.
    void singleModeViewShowsTheWeightedTotals_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("at10");
        const QStringList octave{QStringLiteral("L_WA [dB(A)]"), QStringLiteral("L_WC [dB(C)]"),
                                 QStringLiteral("L_WZ [dB]")};
        QTest::newRow("octaves") << 0 << octave
                                 << QStringList{QStringLiteral("103.0"), QStringLiteral("116.6"),
                                                QStringLiteral("118.5")};
        QTest::newRow("one-third octaves")
            << 1 << octave + QStringList{QStringLiteral("L_WA,LF 25-160 Hz [dB(A)]")}
            << QStringList{QStringLiteral("105.6"), QStringLiteral("120.1"),
                           QStringLiteral("122.7"), QStringLiteral("95.7")};
    }

    void singleModeViewShowsTheWeightedTotals()
    {
        QFETCH(int, index);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, at10);
        TTurbineDatabase db;
        QVERIFY(db.LoadFromFile(QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv")));
        const std::unique_ptr<TTurbineInfo> item = db.GetItems(index)->Clone();
        RecalculateItem(*item);
        TWindResultForm page;
        page.DisplayItem(item.get());
        TQuorGrid *list = page.ListGrid();
        // The Lw view has one row per mode and no totals.
        QCOMPARE(list->RowCount(), 4);
        ChooseView(&page, 2);
        QCOMPARE(list->RowCount(), 3 + int(titles.size()));
        for (int t = 0; t < titles.size(); ++t) {
            QCOMPARE(list->Cells(0, 3 + t), titles[t]);
            QCOMPARE(list->Cells(10, 3 + t), at10[t]);
            QCOMPARE(list->Cells(1, 3 + t), Dash);
        }
        QCOMPARE(list->Cells(10, 1), at10[0]);
        if (index == 0) {
            // Item 0's mode 1 levels are given from 5 m/s on (hub height).
            QVERIFY(!list->CellNote(4, 4).isEmpty());
            QVERIFY(list->CellNote(10, 4).isEmpty());
        }
    }

    void defaultViewPictureWithoutAWindow()
    {
        auto item = Calculated(3, [](TModeInfo &mode, int m) {
            for (int v = 4; v <= 12; ++v)
                mode.Lw[v] = 90 + 2 * m + v * 0.5;
        });
        const QImage image = TWindResultForm::DefaultViewImage(item.get());
        QCOMPARE(image.size(), TQuorChart::DefaultSize);
        // The Lw view's lines: some pixels in the colour of each mode.
        int pixels[3] = {};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                for (int m = 0; m < 3; ++m) {
                    const QColor mode = TWindResultForm::ModeColor(m);
                    pixels[m] += std::abs(c.red() - mode.red()) < 30 &&
                                 std::abs(c.green() - mode.green()) < 30 &&
                                 std::abs(c.blue() - mode.blue()) < 30;
                }
            }
        for (int m = 0; m < 3; ++m)
            QVERIFY2(pixels[m] > 50, qPrintable(QString::number(m)));
        QCOMPARE(TWindResultForm::DefaultViewImage(item.get(), {800, 500}).width(), 800 - 118);
    }
};

// The macro defines main(), so this file makes a program of its own and can't be linked together
// with another test file that does the same.
QTEST_MAIN(TestProductPages)
#include "tst_productpages.moc"
