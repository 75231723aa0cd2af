// What the user typed is what the catalogue keeps: no value changes or goes through the wheel,
// a shortcut, the order of the pages shown, a paste or a tab change. Every case is driven through
// the main window's widgets and checked on the saved file.
#include "boxanswerer.h"

#include "adjustform.h"
#include "catalogueform.h"
#include "datarange.h"
#include "generalform.h"
#include "measureform.h"
#include "measurewindresultform.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "visualizer.h"
#include "windowfixture.h"
#include "windowsession.h"
#include "windresultform.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace WindowTests;

namespace {

// Positions in the window's tab widget, to be kept in step with the order of its pages. The pages
// depend on the kind of item shown, which is why 2 appears twice: background points for a
// measurement, results for product data.
enum TTab
{
    GeneralTab = 0,
    MeasureTab = 1,
    BackgroundTab = 2,
    AdjustTab = 3,
    MeasureResultTab = 4,
    ProductResultTab = 2
};

// Clicks the tab as a user does, so that the focus and the page's own checks are involved and the
// change can be refused. The caller has to look at currentIndex() afterwards. Pending events are
// handled first, so that the checks see the settled window.
void ClickTab(QTabWidget *Tabs, int Index)
{
    QTabBar *bar = Tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Index).center());
    QCoreApplication::processEvents();
}

// True also when a child has the focus, as the open cell editor of a grid does. Without any focus
// widget it is false.
bool FocusIn(const QWidget *Widget)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == Widget || Widget->isAncestorOf(focus));
}

/// The derived values as the recalculation (and so `cvtool dump --recalc`) gives them for the
/// item's inputs equal those the item holds.
void CompareWithRecalculation(const TTurbineInfo &Item)
{
    // Works on a clone, so the item under test keeps the values it holds. A failed check returns
    // from this function only: the test is marked as failed, but its caller carries on.
    std::unique_ptr<TTurbineInfo> copy = Item.Clone();
    RecalculateItem(*copy);
    const QString name = Item.Name();
    if (const auto *measured = dynamic_cast<const TMeasureItem *>(&Item)) {
        const auto *fresh = dynamic_cast<const TMeasureItem *>(copy.get());
        QVERIFY2(std::abs(measured->DirectionCorrection() - fresh->DirectionCorrection()) < 1e-12,
                 qPrintable(name));
        // The index is the wind speed in m/s, so the levels from 1 to 25 m/s are compared and
        // entry 0 is left out.
        for (int v = 1; v <= 25; ++v)
            QVERIFY2(std::abs(measured->Lw[v] - fresh->Lw[v]) < 1e-9,
                     qPrintable(QStringLiteral("%1: Lw[%2] %3 != %4")
                                    .arg(name)
                                    .arg(v)
                                    .arg(measured->Lw[v])
                                    .arg(fresh->Lw[v])));
    } else {
        const auto &modes = dynamic_cast<const TProductItem &>(Item).ModeInformationList();
        const auto &freshModes =
            dynamic_cast<const TProductItem *>(copy.get())->ModeInformationList();
        // The counts come first, because the loop indexes both lists with the same m.
        QCOMPARE(modes.Count(), freshModes.Count());
        for (int m = 0; m < modes.Count(); ++m)
            for (int v = 1; v <= 25; ++v)
                QVERIFY2(std::abs(modes[m].LwHubHeight[v] - freshModes[m].LwHubHeight[v]) < 1e-9,
                         qPrintable(QStringLiteral("%1: mode %2 at %3").arg(name).arg(m).arg(v)));
    }
}

} // namespace

// Each test opens a catalogue in the main window with StartOnSample() or StartWith(), works its
// widgets by key, wheel and mouse, and looks at the item in the open catalogue. Most then save and
// compare what ReadBack() finds in FFile, so a value that is right only on the screen does not
// pass. QObject has to stay the first base class, as moc demands.
class TestEditSafety : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

private:
    /// The Lw min and max columns of the current item's list row.
    QStringList LwColumns() const
    {
        const int row = FForm->ItemList()->currentIndex().row() + 1;
        return {ListCell(*FForm, row, 7), ListCell(*FForm, row, 8)};
    }

    /// Leaves Edit as the user does: with Tab, by a click on another tab, or by a click on the
    /// first item of the list.
    void Leave(QWidget *Edit, const QString &How)
    {
        // Any text other than "Tab" and "tab click" means the click on the list. The tab click
        // goes to the adjust page, so a measurement item has to be current.
        if (How == "Tab") {
            QTest::keyClick(Edit, Qt::Key_Tab);
        } else if (How == "tab click") {
            ClickTab(FForm->TabPage(), AdjustTab);
        } else {
            QTableView *list = FForm->ItemList();
            const QRect row = list->visualRect(list->model()->index(0, 0));
            // The click goes to the viewport, because visualRect() gives its coordinates and an
            // item view takes its mouse events there.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        }
        QCoreApplication::processEvents();
    }

    // Saves through the window and requires the catalogue to count as unmodified afterwards. A
    // failed check leaves only this helper, so the test goes on to read the file with the failure
    // already recorded.
    void Save()
    {
        QVERIFY(FForm->SaveClick());
        QVERIFY(!CatalogueModified());
    }

private slots:
    void initTestCase() { UseTestEnvironment(); }
    // QtTest calls init() and cleanup() around every test function and every data row, also after
    // a failure, so no window or catalogue is carried over to the next one.
    void init() { BeginTest(); }

    void cleanup() { EndTest(); }

    // --- The wheel and the keys of drop-down lists ------------------------------------------

    void wheelOverUnfocusedListsChangesNothing()
    {
        StartOnSample();
        // Read before anything is touched, as the state that the saved file is compared with at
        // the end.
        const auto original = ReadBack(FFile);
        const QString productName = QStringLiteral("示例 CV-2000 产品数据");
        const QString measureName = QStringLiteral("示例 CV-2000 测量");

        QVERIFY(Select(productName));
        auto *general = Page<TGeneralForm>(GeneralTab);
        // The focus is put elsewhere on purpose: a list that has it does follow the wheel, as the
        // next test shows.
        general->edtName()->setFocus();
        QCOMPARE(general->cmbNrOfModes()->currentText(), QStringLiteral("3"));
        Wheel(general->cmbNrOfModes(), 1);
        Wheel(general->cmbNrOfModes(), -1);
        QCOMPARE(general->cmbNrOfModes()->currentText(), QStringLiteral("3"));
        const QDate date = general->edtPubDate()->date();
        Wheel(general->edtPubDate(), 1);
        QCOMPARE(general->edtPubDate()->date(), date);
        // Turning the wheel over a field must not pull the focus to it either, or the next turn
        // would change the value.
        QVERIFY(FocusIn(general->edtName()));

        QVERIFY(Select(measureName));
        auto *measure = Page<TMeasureForm>(MeasureTab);
        measure->ListGrid()->setFocus();
        // The type stands on the first entry, where a turn by 1 has nowhere to go. Only the turn
        // by -1, towards the later entries, could change it.
        Wheel(measure->ResultTypeBox(), -1);
        QCOMPARE(measure->ResultTypeBox()->currentIndex(), 0);
        auto *adjust = Page<TAdjustForm>(AdjustTab);
        adjust->DeltaLGrid()->setFocus();
        QCOMPARE(adjust->NrOfPointsBox()->currentText(), QStringLiteral("3"));
        Wheel(adjust->NrOfPointsBox(), 1);
        Wheel(adjust->NrOfPointsBox(), -1);
        QCOMPARE(adjust->NrOfPointsBox()->currentText(), QStringLiteral("3"));

        Save();
        const auto saved = ReadBack(FFile);
        const auto *product = dynamic_cast<TProductItem *>(ItemNamed(*saved, productName));
        const auto *wanted = dynamic_cast<TProductItem *>(ItemNamed(*original, productName));
        QVERIFY(product && wanted);
        QCOMPARE(product->NrOfModes(), 3);
        QCOMPARE(product->Modified(), wanted->Modified());
        // The text of the box alone proves little: a turn to 2 and back to 3 would show 3 again,
        // with the third mode's data lost on the way. So the levels and powers of all three modes
        // are compared.
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(product->ModeInformationList()[m].Lw, wanted->ModeInformationList()[m].Lw);
            QCOMPARE(product->ModeInformationList()[m].Power,
                     wanted->ModeInformationList()[m].Power);
        }
        const auto *measured = dynamic_cast<TMeasureItem *>(ItemNamed(*saved, measureName));
        const auto *measuredBefore =
            dynamic_cast<TMeasureItem *>(ItemNamed(*original, measureName));
        QVERIFY(measured && measuredBefore);
        QCOMPARE(measured->ResultType(), mtAWeighted);
        QCOMPARE(measured->NrOfPoints(), 3);
        QCOMPARE(measured->DeltaLList.Count(), 3);
        // The same holds for the directivity points: the count could come back to 3 while a point
        // had lost its values.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(measured->DeltaLList[k].LAeq, measuredBefore->DeltaLList[k].LAeq);
            QCOMPARE(measured->DeltaLList[k].Distance, measuredBefore->DeltaLList[k].Distance);
        }
    }

    void focusedListAsksBeforeDroppingAMode()
    {
        StartOnSample();
        const QString name = QStringLiteral("示例 CV-2000 产品数据");
        auto *item = dynamic_cast<TProductItem *>(Select(name));
        QVERIFY(item);
        // A copy, not a reference: the item's own list shrinks below, and the levels from before
        // are still needed at the end.
        const TModeInformationList modes = item->ModeInformationList();
        auto *general = Page<TGeneralForm>(GeneralTab);
        TQuorComboBox *box = general->cmbNrOfModes();
        box->setFocus();

        // The answer is set before the turn, because the question comes up and is closed while
        // Wheel() is still running.
        FBoxes->Answer(QMessageBox::No);
        Wheel(box, 1);
        QCOMPARE(FBoxes->Questions,
                 QStringList{QStringLiteral("模式 3 的数据将被删除。要继续吗?")});
        // After No both the box and the data have to be back at three modes; a box left at 2 would
        // contradict the item.
        QCOMPARE(box->currentText(), QStringLiteral("3"));
        QCOMPARE(item->ModeInformationList(), modes);

        // The window gets the focus back from the closed question (the offscreen platform
        // leaves that to the program).
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        // A list without the focus ignores the wheel, so the second turn would do nothing if it
        // came before the focus is back.
        QTRY_VERIFY(box->hasFocus());
        FBoxes->Answer(QMessageBox::Yes);
        Wheel(box, 1);
        QCOMPARE(box->currentText(), QStringLiteral("2"));
        QCOMPARE(item->NrOfModes(), 2);

        Save();
        const auto saved = ReadBack(FFile);
        const auto *product = dynamic_cast<TProductItem *>(ItemNamed(*saved, name));
        QVERIFY(product);
        QCOMPARE(product->NrOfModes(), 2);
        QCOMPARE(product->ModeInformationList().Count(), 2);
        // The dropped mode is the last one; the second mode keeps its levels.
        QCOMPARE(product->ModeInformationList()[1].Lw, modes[1].Lw);
    }

    void keysOnTheTypeListDoNotSwitchTheType()
    {
        StartOnSample();
        auto *item = dynamic_cast<TMeasureItem *>(Select(QStringLiteral("示例 CV-2000 测量")));
        QVERIFY(item);
        const QStringList lw = LwColumns();
        auto *measure = Page<TMeasureForm>(MeasureTab);
        TQuorComboBox *box = measure->ResultTypeBox();

        // An arrow key opens the list; Escape leaves the type as it was.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(item->ResultType(), mtAWeighted);
        QTRY_VERIFY(box->view()->isVisible());
        // The key goes to the open list, which takes the keyboard while it is shown, and not to
        // the box.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(item->ResultType(), mtAWeighted);
        QCOMPARE(LwColumns(), lw);
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));

        // Ctrl+PgDn goes to the next page.
        box->setFocus();
        // A plain QComboBox moves its selection on Page Down, so the type is checked along with
        // the page: the key must turn the page and leave the list alone.
        QTest::keyClick(box, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(BackgroundTab));
        QCOMPARE(item->ResultType(), mtAWeighted);
        QCOMPARE(measure->ResultTypeBox()->currentIndex(), 0);
        QCOMPARE(LwColumns(), lw);
        // Sent to whatever has the focus now, since the box lies on a page that is no longer in
        // front.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(MeasureTab));

        Save();
        const auto saved = ReadBack(FFile);
        QCOMPARE(ItemNamed(*saved, item->Name())->ResultType(), mtAWeighted);
    }

    // --- Results never depend on the pages shown -------------------------------------------

    void deltaLFollowsR1WhicheverPageIsOpen()
    {
        StartOnSample();
        const QString name = QStringLiteral("示例 CV-2000 测量");
        auto *item = dynamic_cast<TMeasureItem *>(Select(name));
        QVERIFY(item);
        const double before = item->DirectionCorrection();
        auto *general = Page<TGeneralForm>(GeneralTab);
        // R1 is typed on the General page before this test has opened the adjust page. The first
        // directivity point has to take the distance and the correction has to be derived anew all
        // the same.
        Retype(general->edtMainDistance(), QStringLiteral("100"));
        QCOMPARE(item->DeltaLList[0].Distance, 100.0);
        QVERIFY(item->DirectionCorrection() != before);
        CompareWithRecalculation(*item);
        const QStringList lw = LwColumns();
        // The report prints the item as the window holds it.
        int printed = 0;
        // The checks inside run only if the handler is called, so the calls are counted and the
        // count is checked afterwards.
        TCatalogueForm::SetPrintHandler([&](const TPrintRequest &Request) {
            ++printed;
            QCOMPARE(Request.Item, static_cast<TTurbineInfo *>(item));
            CompareWithRecalculation(*Request.Item);
        });
        FForm->Action(QStringLiteral("actPrint"))->trigger();
        // The handler is static and refers to variables of this test, so it has to be removed
        // before they go out of scope.
        TCatalogueForm::SetPrintHandler(nullptr);
        QCOMPARE(printed, 1);

        // Another item and back: the same data give the same results.
        QVERIFY(Select(QStringLiteral("示例 CV-3000 测量")));
        // Selecting another item and returning must give the same object, not a copy read or built
        // anew.
        QVERIFY(Select(name) == item);
        QCOMPARE(LwColumns(), lw);
        auto *adjust = Page<TAdjustForm>(AdjustTab);
        QCOMPARE(adjust->DeltaLEdit()->text(),
                 QString::number(item->DirectionCorrection(), 'f', 5));
        QCOMPARE(LwColumns(), lw);

        Save();
        const auto saved = ReadBack(FFile);
        const TTurbineInfo *stored = ItemNamed(*saved, name);
        QVERIFY(stored);
        CompareWithRecalculation(*stored);
        double least = 0, greatest = 0;
        // The two list columns show the least and greatest level inside the measured data, with
        // one decimal. They are computed here from the saved item and compared with what the list
        // showed before saving.
        LevelExtremesInsideData(*stored, least, greatest);
        QCOMPARE(lw,
                 (QStringList{QString::number(least, 'f', 1), QString::number(greatest, 'f', 1)}));
    }

    void everySampleItemAgreesWithTheRecalculation()
    {
        StartOnSample();
        QStringList names;
        // Items are selected and found in the file by name, so the names in the sample have to
        // differ from each other.
        for (int i = 0; i < OpenCatalogue()->Count(); ++i)
            names << OpenCatalogue()->GetItems(i)->Name();
        QVERIFY(!names.isEmpty());
        // Holds the two level columns in the order of names, so that entry i can be compared with
        // the saved item i after all edits are done.
        QStringList shown;
        for (const QString &name : names) {
            TTurbineInfo *item = Select(name);
            QVERIFY(item);
            // The same edits on every item, each on its page, the result page shown last.
            auto *general = Page<TGeneralForm>(GeneralTab);
            Retype(general->edtHubHeight(), QStringLiteral("110"));
            if (dynamic_cast<TMeasureItem *>(item)) {
                TQuorGrid *grid = Page<TAdjustForm>(AdjustTab)->DeltaLGrid();
                // In this grid a column is a point and a row is a quantity, so this sets the level
                // of the second point.
                TypeInto(grid, 2, TAdjustForm::LAeqRow, QStringLiteral("45"));
                // Page() also brings its page to the front, so it is called again to return from
                // the adjust page before typing.
                general = Page<TGeneralForm>(GeneralTab);
                Retype(general->edtMainDistance(), QStringLiteral("120"));
                Retype(general->edtP(), QStringLiteral("99"));
            }
            // The last tab is the result page for both kinds of item, at 4 for a measurement and
            // at 2 for product data. Showing it must not alter what was derived from the edits.
            FForm->TabPage()->setCurrentIndex(FForm->TabPage()->count() - 1);
            CompareWithRecalculation(*item);
            shown << LwColumns().join(QLatin1Char('/'));
        }

        Save();
        const auto saved = ReadBack(FFile);
        for (int i = 0; i < names.size(); ++i) {
            const TTurbineInfo *stored = ItemNamed(*saved, names[i]);
            QVERIFY(stored);
            QCOMPARE(stored->HubHeight(), 110.0);
            CompareWithRecalculation(*stored);
            double least = 0, greatest = 0;
            LevelExtremesInsideData(*stored, least, greatest);
            QCOMPARE(shown[i], QString::number(least, 'f', 1) + QLatin1Char('/') +
                                   QString::number(greatest, 'f', 1));
        }
    }

    // --- Pastes and invalid cells -----------------------------------------------------------

    void pasteGrowsTheListAndKeepsInvalidCells_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("measured points") << int(MeasureTab);
        QTest::newRow("background points") << int(BackgroundTab);
    }

    void pasteGrowsTheListAndKeepsInvalidCells()
    {
        QFETCH(int, tab);
        StartWith(EmptyPointsItem());
        auto *item = dynamic_cast<TMeasureItem *>(CurrentItem());
        QVERIFY(item);
        // Both pages share this base class, so one test body serves the measured and the
        // background points.
        auto *page = Page<TPointListForm>(tab);
        TQuorGrid *grid = page->Grid();
        // Returns a fresh copy at each call, in the type that both lists can be read as. A copy
        // kept from before the paste would not show the added points.
        auto points = [&]() -> std::vector<TBackgroundMeasurement> {
            if (tab == MeasureTab)
                return {item->MeasurementList.begin(), item->MeasurementList.end()};
            return item->BackgroundList;
        };
        // Row 0 is the heading and row r holds point r - 1, so four rows are three points. The
        // five pasted lines start in row 1 and need six rows.
        QCOMPARE(grid->RowCount(), 4);

        // Five rows from a spreadsheet; the fourth holds a wind speed out of range.
        QString block;
        // The wind speeds are 4, 5, 6, 55 and 8, the first levels 50 to 54 and the second 60
        // throughout. The last line ends with a line break as well, which must not become a sixth
        // point.
        for (int k = 0; k < 5; ++k)
            block += QStringLiteral("%1\t%2\t%3\n").arg(k == 3 ? 55 : 4 + k).arg(50 + k).arg(60);
        grid->setFocus();
        grid->SetCurrentCell(1, 1);
        QApplication::clipboard()->setText(block);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(grid->RowCount(), 6);
        QCOMPARE(static_cast<int>(points().size()), 5);
        // The line after the refused cell arrives whole: one bad value does not end the paste.
        QCOMPARE(points()[4].V10, 8.0);
        QCOMPARE(points()[4].LwSpectrum[0], 54.0);
        QCOMPARE(grid->Cells(1, 4), QStringLiteral("55"));
        QVERIFY(!grid->IsCellValid(1, 4));
        // The 55 lives in the grid's text only. The item holds the empty value for it, so no
        // derivation can use a speed out of range.
        QCOMPARE(points()[3].V10, EmptyValue);

        // The red cell keeps the page; it stays as pasted until it is corrected.
        ClickTab(FForm->TabPage(), GeneralTab);
        QCOMPARE(FForm->TabPage()->currentIndex(), tab);
        QCOMPARE(grid->Cells(1, 4), QStringLiteral("55"));
        QVERIFY(!grid->IsCellValid(1, 4));
        QVERIFY(FocusIn(grid));
        TypeInto(grid, 1, 4, QStringLiteral("7"));
        QCOMPARE(points()[3].V10, 7.0);
        ClickTab(FForm->TabPage(), GeneralTab);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(GeneralTab));

        Save();
        const auto saved = ReadBack(FFile);
        const auto *stored = dynamic_cast<TMeasureItem *>(saved->GetItems(0));
        QVERIFY(stored);
        const std::vector<TBackgroundMeasurement> list =
            tab == MeasureTab ? std::vector<TBackgroundMeasurement>(stored->MeasurementList.begin(),
                                                                    stored->MeasurementList.end())
                              : stored->BackgroundList;
        QCOMPARE(static_cast<int>(list.size()), 5);
        for (int k = 0; k < 5; ++k) {
            // With 7 typed over the 55 the speeds run from 4 to 8 without a gap, and the levels
            // are those of the pasted block.
            QCOMPARE(list[k].V10, k == 3 ? 7.0 : 4.0 + k);
            QCOMPARE(list[k].LwSpectrum[0], 50.0 + k);
            QCOMPARE(list[k].LwSpectrum[1], 60.0);
        }
    }

    // --- Refused entries and undo steps on the General page --------------------------------

    /// The sample's measurement item CV-3000, with an entry on its General page typed but not
    /// left, and then the way the user leaves it.
    void refusedEntryChangesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave");
        // Each row names a field, an entry that the field refuses and a way of leaving it. The
        // three ways reach the refusal by different routes, but all must end in the same state.
        QTest::newRow("hub height, tab click") << "hub height"
                                               << "400"
                                               << "tab click";
        QTest::newRow("hub height, Tab") << "hub height"
                                         << "400"
                                         << "Tab";
        QTest::newRow("hub height, list click") << "hub height"
                                                << "400"
                                                << "list click";
        QTest::newRow("R1, tab click") << "R1"
                                       << "-5"
                                       << "tab click";
        QTest::newRow("R1, Tab") << "R1"
                                 << "-5"
                                 << "Tab";
        QTest::newRow("rotor, tab click") << "rotor"
                                          << "400"
                                          << "tab click";
    }

    void refusedEntryChangesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        StartOnSample();
        // The bytes of the file are kept, not its items, so that the check at the end covers
        // everything in it.
        const QByteArray original = [this] {
            QFile f(FFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        auto *item = dynamic_cast<TMeasureItem *>(Select(QStringLiteral("示例 CV-3000 测量")));
        QVERIFY(item);
        // The comparison needs a clone, since item points to the live object and would only be
        // compared with itself.
        const std::unique_ptr<TTurbineInfo> before = item->Clone();
        std::vector<double> lw;
        for (int v = 1; v <= 25; ++v)
            lw.push_back(item->Lw[v]);
        auto *page = Page<TGeneralForm>(GeneralTab);
        // Any field name other than the first two stands for the rotor diameter.
        TQuorDoubleEdit *edit = field == "hub height" ? page->edtHubHeight()
                                : field == "R1"       ? page->edtMainDistance()
                                                      : page->edtRotorDiameter();
        const QString r0 = page->edtR0Distance()->text();
        const QString listHub = ListCell(*FForm, CurrentListLine(), 3);

        // The focus arrives as it does with the Tab key, and selecting the text makes the typed
        // digits replace it instead of adding to it.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        Leave(edit, leave);

        // The entry stays red in its page with the focus, for the user to correct; the item,
        // what is derived from it and the list are as they were.
        QCOMPARE(CurrentItem(), item);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(GeneralTab));
        // Waits for the focus, which may come back only after further events have been handled.
        QTRY_VERIFY(FocusIn(edit));
        QCOMPARE(edit->text(), typed);
        // The colour is asked for the active state explicitly, so the result does not depend on
        // whether the window is active at this moment.
        QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), Visualizer.ErrorColor());
        QCOMPARE(item->HubHeight(), before->HubHeight());
        QCOMPARE(item->RotorWidth(), before->RotorWidth());
        QCOMPARE(item->DeltaLList[0].Distance,
                 dynamic_cast<const TMeasureItem &>(*before).DeltaLList[0].Distance);
        for (int v = 1; v <= 25; ++v)
            QCOMPARE(item->Lw[v], lw[static_cast<std::size_t>(v - 1)]);
        QCOMPARE(item->Spectrum, before->Spectrum);
        QCOMPARE(page->edtR0Distance()->text(), r0);
        QCOMPARE(ListCell(*FForm, CurrentListLine(), 3), listHub);
        // A refused entry leaves no trace in the undo history: the catalogue still counts as
        // saved.
        QVERIFY(!CatalogueModified());

        // Saving is refused while the entry is red; the file keeps its bytes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QFile f(FFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), original);
    }

    void oneEditIsOneUndoStepHoweverItIsLeft_data()
    {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Tab") << "Tab";
        QTest::newRow("tab click") << "tab click";
        QTest::newRow("list click") << "list click";
    }

    void oneEditIsOneUndoStepHoweverItIsLeft()
    {
        QFETCH(QString, leave);
        StartOnSample();
        TTurbineInfo *item = Select(QStringLiteral("示例 CV-3000 测量"));
        QVERIFY(item);
        // Kept as plain numbers, because item cannot be relied on after the undo.
        const double hub = item->HubHeight();
        const double lw10 = dynamic_cast<TMeasureItem *>(item)->Lw[10];
        auto *page = Page<TGeneralForm>(GeneralTab);
        QUndoStack *stack = OpenSession().UndoStack();
        // Only the growth of the stack is checked, from whatever it holds after opening the
        // sample.
        const int steps = stack->count();

        TQuorDoubleEdit *edit = page->edtHubHeight();
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("150"));
        Leave(edit, leave);
        // The item is reached by its place in the sample, 3. After the click on the list another
        // item may be the current one.
        QCOMPARE(OpenCatalogue()->GetItems(3)->HubHeight(), 150.0);
        // The keys pass through "1", "15" and "150", and leaving the field comes on top; together
        // they must make one step, or a single Ctrl+Z would stop half way.
        QCOMPARE(stack->count(), steps + 1);

        // One Ctrl+Z brings the height and what was derived from it back.
        QTest::keyClick(FForm.get(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // Fetched again, because the undo puts another object into the slot.
        const auto *back = dynamic_cast<const TMeasureItem *>(OpenCatalogue()->GetItems(3));
        QCOMPARE(back->HubHeight(), hub);
        QCOMPARE(back->Lw[10], lw10);
        QVERIFY(!CatalogueModified());
    }

    // --- Results that say what they are --------------------------------------------------------

    // The sample's CV-2000 measurement covers hub 6.02 .. 14.18 m/s: its totals at 3 .. 6 and
    // 15 .. 25 m/s are held and say so; each total shows with and without ΔL.
    void measurementResultsMarkHeldSpeedsAndShowLwWithoutDeltaL()
    {
        StartOnSample();
        auto *item = dynamic_cast<TMeasureItem *>(Select(QStringLiteral("示例 CV-2000 测量")));
        QVERIFY(item);
        auto *page = Page<TMeasureWindResultForm>(MeasureResultTab);
        QVERIFY(page);
        TQuorGrid *grid = page->ListGrid();
        // The two totals and the octave item's weighted totals, held where the levels are.
        QCOMPARE(grid->RowCount(), 6);
        QCOMPARE(grid->Cells(0, 3), QStringLiteral("L_WA [dB(A)]"));
        QCOMPARE(grid->Cells(0, 5), QStringLiteral("L_WZ [dB]"));
        for (int v = 3; v <= 25; ++v) {
            // Column v stands for v m/s. The whole speeds between 6.02 and 14.18 are 7 to 14, so
            // these carry no note; 6 lies just below the range and 15 just above it.
            QCOMPARE(grid->CellNote(v, 1).isEmpty(), v >= 7 && v <= 14);
            QCOMPARE(grid->CellNote(v, 4).isEmpty(), v >= 7 && v <= 14);
            // C-weighting takes less from the spectrum than A does, and Z nothing.
            QVERIFY(grid->Cells(v, 3).toDouble() < grid->Cells(v, 4).toDouble());
            QVERIFY(grid->Cells(v, 4).toDouble() < grid->Cells(v, 5).toDouble());
        }
        QVERIFY(grid->CellNote(3, 1).contains(QStringLiteral("6.02–14.18")));
        // ΔL is −0.09 dB: the total without it is 0.09 dB higher.
        QCOMPARE(grid->Cells(10, 1), QString::number(std::round(item->Lw[10] * 10) / 10, 'f', 1));
        QCOMPARE(grid->Cells(10, 2),
                 QString::number(std::round((item->Lw[10] - item->DirectionCorrection()) * 10) / 10,
                                 'f', 1));
        // A label on a hidden page is never visible, so this check counts only because Page() has
        // brought the page to the front.
        QVERIFY(!page->lblMissingBands()->isVisible());
    }

    // A directivity point less than 3 dB above its background is marked on the adjust page: the
    // sample's second point has LAeq 55.6 dB; a background of 54 dB is 1.6 dB under it.
    void directivityPointsNearTheirBackgroundAreMarked()
    {
        StartOnSample();
        QVERIFY(Select(QStringLiteral("示例 CV-2000 测量")));
        auto *page = Page<TAdjustForm>(AdjustTab);
        TQuorGrid *grid = page->DeltaLGrid();
        QVERIFY(grid->CellNote(2, 4).isEmpty());
        // Column 2 is the second point and row 3 its background level; the note belongs to the
        // cell below, in row 4.
        TypeInto(grid, 2, 3, QStringLiteral("54"));
        // The points on either side stay without a note: each is judged by its own background.
        QVERIFY(grid->CellNote(1, 4).isEmpty());
        QVERIFY(grid->CellNote(2, 4).contains(QStringLiteral("不到 3 dB")));
        QVERIFY(grid->CellNote(3, 4).isEmpty());
    }

    // The CV-2000 product data were given at V10 3 .. 25 m/s, hub 4.30 .. 35.86 m/s: its levels at
    // hub 3 and 4 m/s are held, and say so; its power was given from V10 1 m/s.
    void productResultsMarkHeldSpeeds()
    {
        StartOnSample();
        QVERIFY(Select(QStringLiteral("示例 CV-2000 产品数据")));
        auto *page = Page<TWindResultForm>(ProductResultTab);
        QVERIFY(page);
        TQuorGrid *grid = page->ListGrid();
        // The loop crosses the lower limit: 3 and 4 lie below 4.30 and carry a note, 5 and 6 lie
        // inside and carry none.
        for (int v = 3; v <= 6; ++v)
            QCOMPARE(grid->CellNote(v, 1).isEmpty(), v >= 5);
        QVERIFY(grid->CellNote(4, 1).contains(QStringLiteral("4.30–35.86")));
    }

    void tabClickKeepsAnInvalidCell_data()
    {
        // With false the text is still in the open cell editor when the tab is clicked, so the
        // click itself has to bring it into the grid and have it checked.
        QTest::addColumn<bool>("entered");
        QTest::newRow("cell left with Enter") << true;
        QTest::newRow("cell editor still open") << false;
    }

    void tabClickKeepsAnInvalidCell()
    {
        QFETCH(bool, entered);
        StartWith(EmptyPointsItem());
        auto *item = dynamic_cast<TMeasureItem *>(CurrentItem());
        QVERIFY(item);
        TQuorGrid *grid = Page<TMeasureForm>(MeasureTab)->ListGrid();
        TypeInto(grid, 1, 1, QStringLiteral("55"), entered);

        ClickTab(FForm->TabPage(), BackgroundTab);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(MeasureTab));
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("55"));
        QVERIFY(!grid->IsCellValid(1, 1));
        QVERIFY(FocusIn(grid));
        // The current cell is again the refused one, so the user can correct it without looking
        // for it.
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->Row(), 1);
        // The item never receives the 55, whichever way the cell was left.
        QCOMPARE(item->MeasurementList[0].V10, EmptyValue);
        // The keyboard's way to the next page is refused as well.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(MeasureTab));
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("55"));

        // Corrected, the value is taken over and the page can be left.
        TypeInto(grid, 1, 1, QStringLiteral("5"));
        QCOMPARE(item->MeasurementList[0].V10, 5.0);
        ClickTab(FForm->TabPage(), BackgroundTab);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(BackgroundTab));
        ClickTab(FForm->TabPage(), MeasureTab);
        // Back on the page the cell shows the stored number in the grid's own format, so the typed
        // "5" reads "5.0".
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("5.0"));

        Save();
        const auto saved = ReadBack(FFile);
        const auto *stored = dynamic_cast<TMeasureItem *>(saved->GetItems(0));
        QVERIFY(stored);
        QCOMPARE(stored->MeasurementList[0].V10, 5.0);
    }
};

// The tests need widgets, focus and a clipboard. With the widgets module in use, this macro
// creates a QApplication before the test object.
QTEST_MAIN(TestEditSafety)
#include "tst_editsafety.moc"
