// The four measurement pages: measured and background points, directivity and the result chart,
// mostly through the main window as a user works with them.
#include "boxanswerer.h"

#include "adjustform.h"
#include "backgroundlevelform.h"
#include "catalogueform.h"
#include "datarange.h"
#include "decibel.h"
#include "generalform.h"
#include "measureform.h"
#include "measurementlw.h"
#include "measurewindresultform.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "recalculate.h"
#include "spectracsv.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace WindowTests;

namespace {

using TItem = TTurbineMeasurementInformation;

// Positions of the pages in the main window's tab order. They serve as indexes into the shown
// pages and the tab widget, so a page that is inserted or moved there needs the same change here.
enum TTab
{
    GeneralTab = 0,
    MeasureTab = 1,
    BackgroundTab = 2,
    AdjustTab = 3,
    ResultTab = 4
};

/// An octave measurement item at 80 m over roughness 0.05, measured from R1 = 100 m. The
/// measured band levels rise with the wind speed; the background lies 4.5 dB below them in the
/// even bands and 10 dB below in the odd ones, so the two correction rules treat the even bands
/// differently.
std::unique_ptr<TItem> MeasuredItem()
{
    auto item = std::make_unique<TItem>(9);
    item->SetName(QStringLiteral("测量 A"));
    item->SetHubHeight(80);
    item->SetRoughness(0.05);
    item->SetCutInSpeed(4);
    item->SetCutOutSpeed(20);
    item->DeltaLList[0].Distance = 100;
    item->DeltaLList[0].LAeq = 50;
    // At 4 m/s the lowest band gets 54 + 6 + 0 = 60 dB and the highest 54 + 6 + 4 = 64 dB. Every
    // band is linear in V10, so the distance to the background below is the same at each speed.
    auto measured = [](int b, double v10) { return 54 + 1.5 * v10 + 0.5 * b; };
    for (int k = 0; k < 8; ++k) {
        TMeasurement point(9);
        point.V10 = 4 + k;
        for (int b = 0; b < 9; ++b)
            point.LwSpectrum[static_cast<std::size_t>(b)] = measured(b, point.V10);
        point.Lw = TDecibel::Add(point.LwSpectrum);
        item->MeasurementList.push_back(point);
    }
    // The background speeds are 3, 4.5, 6, 7.5 and 9 m/s. They fall partly between the measured
    // speeds of 4 to 11 m/s, and the two highest measured speeds lie above the last background
    // point.
    for (int k = 0; k < 5; ++k) {
        TBackgroundMeasurement point(9);
        point.V10 = 3 + 1.5 * k;
        for (int b = 0; b < 9; ++b)
            point.LwSpectrum[static_cast<std::size_t>(b)] =
                measured(b, point.V10) - (b % 2 == 0 ? 4.5 : 10);
        point.Lw = TDecibel::Add(point.LwSpectrum);
        item->BackgroundList.push_back(point);
    }
    return item;
}

/// What the recalculation gives for a copy of Item changed by Change.
std::unique_ptr<TItem> Expected(const TItem &Item, const std::function<void(TItem &)> &Change)
{
    // The change is made to a clone, so the item under test stays as the page left it. Calling the
    // calculation directly, without page or session, gives a reference that shows whether the page
    // recalculated after an edit.
    std::unique_ptr<TTurbineInfo> copy = Item.Clone();
    auto *item = dynamic_cast<TItem *>(copy.get());
    Change(*item);
    CalcMeasurementLw(*item);
    // The clone arrives as a base pointer. Ownership moves to a pointer of the derived type, and
    // the old owner must let go first, or the item would be deleted twice.
    copy.release();
    return std::unique_ptr<TItem>(item);
}

// Compares the sound power level at each whole wind speed from 1 to 25 m/s, with a small tolerance
// for rounding. A failed check returns from this helper and not from its caller, so the calling
// test is marked as failed but runs on.
void CompareLw(const TItem &Actual, const TItem &Wanted)
{
    for (int v = 1; v <= 25; ++v)
        QVERIFY2(std::abs(Actual.Lw[v] - Wanted.Lw[v]) < 1e-9,
                 qPrintable(
                     QStringLiteral("Lw[%1] %2 != %3").arg(v).arg(Actual.Lw[v]).arg(Wanted.Lw[v])));
}

} // namespace

// Qt Test calls the private slots. Some tests drive the complete main window through Start();
// others build a page on its own, with or without a session, where the window would only get in
// the way of counting or measuring. A slot ending in _data supplies the rows for the test of the
// same name.
class TestMeasurePages : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

private:
    /// The main window on a catalogue holding Item (shown, as the last item).
    TItem *Start(std::unique_ptr<TItem> Item)
    {
        // The item is handed over here, so callers work with the returned plain pointer and must
        // not delete it. It is null if the current item is not a measurement.
        StartWith(std::move(Item));
        return dynamic_cast<TItem *>(CurrentItem());
    }

private slots:
    void initTestCase() { UseTestEnvironment(); }
    // Runs before each test and again before each data row, with cleanup() after it even when the
    // test failed, so no row sees the window or the answers of the one before.
    void init() { BeginTest(); }
    void cleanup() { EndTest(); }

    // --- Data pages -------------------------------------------------------------------------

    void dataPagesHeaders_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QString>("firstBand");
        QTest::addColumn<QString>("lastBand");
        QTest::newRow("octave") << 9 << "31.5Hz"
                                << "8000Hz";
        QTest::newRow("one-third octave") << 27 << "25Hz"
                                          << "10000Hz";
    }

    void dataPagesHeaders()
    {
        QFETCH(int, bands);
        QFETCH(QString, firstBand);
        QFETCH(QString, lastBand);
        auto item = std::make_unique<TItem>(bands);
        item->SetResultType(mtLinear);
        TCatalogueSession session;
        // The pages take their band count and headings from the session's current item while they
        // are constructed, so it has to be set before them, with its result type already chosen.
        // It is cleared afterwards, and DisplayItem() hands the item to each page directly.
        session.SetCurrent(item.get());
        TMeasureForm measure(session);
        TBackgroundLevelForm background(session);
        session.SetCurrent(nullptr);
        for (TPointListForm *page : {static_cast<TPointListForm *>(&measure),
                                     static_cast<TPointListForm *>(&background)}) {
            TQuorGrid *grid = page->Grid();
            // Three columns come on top of the bands: the row number, the wind speed and the
            // total. That makes 12 columns for octaves and 30 for one-third octaves, with band b
            // in column b + 2.
            QCOMPARE(grid->ColCount(), bands + 3);
            QCOMPARE(grid->Cells(1, 0), QStringLiteral("V10米 [m/s]"));
            QCOMPARE(grid->Cells(2, 0), firstBand);
            QCOMPARE(grid->Cells(bands + 1, 0), lastBand);
            // The constructor already heads the total column by the item's type.
            QCOMPARE(grid->Cells(bands + 2, 0), QStringLiteral("[dB]"));
            page->DisplayItem(item.get());
            page->resize(600 + 13 * bands, 300);
            page->show();
            // Delivers the pending show and resize events, so that the column widths read below
            // belong to the new size.
            QCoreApplication::processEvents();
            // The wind speed's column fits its title; the others share the rest of the width.
            const int width = grid->viewport()->width() + grid->ColWidth(0);
            // At most 12 columns have to fit. An octave table shows all 12 of its columns, while a
            // one-third-octave table has 30 and leaves the rest to scrolling.
            const int visible = std::min(bands + 3, 12);
            const QHeaderView *header = grid->horizontalHeader();
            QVERIFY(grid->ColWidth(1) >=
                    header->fontMetrics().horizontalAdvance(grid->Cells(1, 0)) +
                        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header));
            const int share = grid->ColWidth(0);
            QVERIFY(share > 20);
            // Widths are whole pixels, so the division may leave a remainder. With 600 pixels for
            // 11 equal columns, each gets 54 and 6 are left over, which is within the tolerance of
            // less than one pixel per visible column.
            QVERIFY(qAbs(grid->ColWidth(1) + (visible - 1) * share - width) < visible);
            for (int c = 0; c < grid->ColCount(); ++c)
                if (c != 1)
                    QCOMPARE(grid->ColWidth(c), share);
        }
        // The sixth octave band is in column 7, after the row number, the wind speed and five
        // lower bands.
        if (bands == 9)
            QCOMPARE(measure.Grid()->Cells(7, 0), QStringLiteral("1000Hz"));
        QCOMPARE(measure.ResultTypeBox()->currentText(), QStringLiteral("线性 (Linear)"));
    }

    void typedBandsGiveTheTotal()
    {
        TItem *item = Start(std::make_unique<TItem>(9));
        auto *page = Page<TMeasureForm>(MeasureTab);
        QVERIFY(page);
        QTest::mouseClick(page->AddButton(), Qt::LeftButton);
        QCOMPARE(item->MeasurementList.size(), std::size_t(1));
        TQuorGrid *grid = page->ListGrid();
        QCOMPARE(grid->RowCount(), 2);
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("1"));
        for (int c = 1; c < grid->ColCount(); ++c)
            QCOMPARE(grid->Cells(c, 1), QStringLiteral("--"));
        // Adding the point has already modified the catalogue. Marking it as saved here makes the
        // later check depend on the typing alone.
        MarkCatalogueSaved();
        TypeInto(grid, 2, 1, "60");
        TypeInto(grid, 3, 1, "60");
        TypeInto(grid, 4, 1, "50");
        const TMeasurement &point = item->MeasurementList[0];
        QCOMPARE(point.LwSpectrum[0], 60.0);
        QCOMPARE(point.LwSpectrum[2], 50.0);
        // A band nobody typed stays empty and takes no part in the sum, so the total is there
        // before the row is complete.
        QCOMPARE(point.LwSpectrum[3], EmptyValue);
        // Levels add as energies: 10 lg(10^6 + 10^6 + 10^5) = 10 lg(2.1 * 10^6) = 63.222 dB. The
        // item keeps the full value and the grid shows it with one decimal.
        QVERIFY(std::abs(point.Lw - 63.222) < 0.001);
        QCOMPARE(grid->Cells(grid->ColCount() - 1, 1), QStringLiteral("63.2"));
        QVERIFY(CatalogueModified());
        // The total is the page's to compute, not the user's.
        QVERIFY(!grid->IsCellEditable(grid->ColCount() - 1, 1));
    }

    void windSpeedRanges_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The tab column is declared as int, and Qt Test insists on the exact type, hence the
        // casts. The value 45 appears for both pages because it is accepted for a measured point
        // and refused for a background point.
        QTest::newRow("55 on the measurement page") << int(MeasureTab) << "55" << false;
        QTest::newRow("45 on the measurement page") << int(MeasureTab) << "45" << true;
        QTest::newRow("45 on the background page") << int(BackgroundTab) << "45" << false;
        QTest::newRow("40 on the background page") << int(BackgroundTab) << "40" << true;
    }

    void windSpeedRanges()
    {
        QFETCH(int, tab);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        TItem *item = Start(MeasuredItem());
        auto *page = Page<TPointListForm>(tab);
        const double before =
            tab == MeasureTab ? item->MeasurementList[1].V10 : item->BackgroundList[1].V10;
        const auto lwBefore = item->Lw;
        // Row 0 holds the titles, so grid row 2 is the point with index 1: 5 m/s among the
        // measured points and 4.5 m/s in the background.
        TypeInto(page->Grid(), 1, 2, typed);
        const double after =
            tab == MeasureTab ? item->MeasurementList[1].V10 : item->BackgroundList[1].V10;
        // A refused text leaves its cell marked as invalid while the item keeps the old speed. The
        // results must then be exactly the old ones, whereas an accepted speed must give those of
        // a fresh calculation.
        QCOMPARE(page->Grid()->IsCellValid(1, 2), accepted);
        QCOMPARE(after, accepted ? typed.toDouble() : before);
        if (!accepted)
            QCOMPARE(item->Lw, lwBefore);
        else
            CompareLw(*item, *Expected(*item, [](TItem &) {}));
    }

    void linearTypeRelabelsAndRecalculatesOnce()
    {
        TItem *item = Start(MeasuredItem());
        auto *general = dynamic_cast<TGeneralForm *>(FForm->ShownPages().at(GeneralTab));
        QVERIFY(general);
        // The session counts its recalculations. The start value is taken after the window has
        // opened, so the loading of the item is not counted.
        const quint64 derived = FForm->Session().Derivations();
        auto recalculations = [&] {
            return static_cast<int>(FForm->Session().Derivations() - derived);
        };
        auto *background = Page<TBackgroundLevelForm>(BackgroundTab);
        auto *measure = Page<TMeasureForm>(MeasureTab);
        // The reference is made before the choice, from the item in its A-weighted state. Made
        // afterwards, it would start from an item that the page had already changed.
        const auto wanted = Expected(*item, [](TItem &i) { i.SetResultType(mtLinear); });

        Pick(measure->ResultTypeBox(), 1);
        QCOMPARE(item->ResultType(), mtLinear);
        // Both data pages have the same column layout for one item, so this index also finds the
        // total in the background grid.
        const int total = measure->TotalColumn();
        QCOMPARE(measure->ListGrid()->Cells(total, 0), QStringLiteral("[dB]"));
        QCOMPARE(background->BackgroundGrid()->Cells(total, 0), QStringLiteral("[dB]"));
        // The choice relabels two pages but may trigger a single recalculation. A second one would
        // mean that a page being refreshed had passed the change on again.
        QCOMPARE(recalculations(), 1);
        CompareLw(*item, *wanted);

        Pick(measure->ResultTypeBox(), 0);
        QCOMPARE(item->ResultType(), mtAWeighted);
        QCOMPARE(background->BackgroundGrid()->Cells(total, 0), QStringLiteral("[dB(A)]"));
        QCOMPARE(recalculations(), 2);
    }

    void correctionTypeRecalculatesAtOnce()
    {
        TItem *item = Start(MeasuredItem());
        QCOMPARE(item->BackgroundCorrectionType(), 1);
        // The Dutch rule corrects the even bands (4.5 dB above the background).
        QVERIFY(item->MeasurementList[2].CorrectedLw[0] > 0);
        auto *page = Page<TBackgroundLevelForm>(BackgroundTab);
        QCOMPARE(page->ResultTypeBox()->currentText(), QStringLiteral("L测量-L背景>3 dB(荷兰)"));
        const auto wanted = Expected(*item, [](TItem &i) { i.SetBackgroundCorrectionType(2); });

        // Here the position in the box and the stored correction type are the same number, which
        // the check on the item below relies on.
        Pick(page->ResultTypeBox(), 2);
        QCOMPARE(page->ResultTypeBox()->currentText(), QStringLiteral("L测量-L背景>6 dB(IEC)"));
        QCOMPARE(item->BackgroundCorrectionType(), 2);
        // Under the 6 dB rule the even bands, 4.5 dB above the background, lose their corrected
        // level, while the odd ones at 10 dB keep theirs. Bands 0 and 1 stand for the two kinds.
        for (const TMeasurement &m : item->MeasurementList) {
            QCOMPARE(m.CorrectedLw[0], EmptyValue);
            QVERIFY(m.CorrectedLw[1] > 0);
        }
        CompareLw(*item, *wanted);
        // The list gives the largest level inside the data.
        double least = 0, greatest = 0;
        LevelExtremesInsideData(*wanted, least, greatest);
        QCOMPARE(ListCell(*FForm, CurrentListLine(), 8), QString::number(greatest, 'f', 1));
    }

    void addAndRemoveRows_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("measured points") << int(MeasureTab);
        QTest::newRow("background points") << int(BackgroundTab);
    }

    void addAndRemoveRows()
    {
        QFETCH(int, tab);
        TItem *item = Start(MeasuredItem());
        auto *page = Page<TPointListForm>(tab);
        // Reads the speeds of whichever list the tab shows, so the same steps and expectations
        // serve both pages. It reads the item afresh at each call and therefore sees every change.
        auto points = [&]() -> std::vector<double> {
            std::vector<double> v10;
            if (tab == MeasureTab)
                for (const auto &m : item->MeasurementList)
                    v10.push_back(m.V10);
            else
                for (const auto &m : item->BackgroundList)
                    v10.push_back(m.V10);
            return v10;
        };
        const std::vector<double> before = points();
        TQuorGrid *grid = page->Grid();
        QCOMPARE(grid->RowCount(), int(before.size()) + 1);

        // Remove does nothing while no row is selected.
        grid->clearSelection();
        QTest::mouseClick(page->RemoveButton(), Qt::LeftButton);
        QCOMPARE(points(), before);

        // A click in any cell of the row is enough to choose it for removal; column 3 is a band.
        // Row 2 is the point with index 1, the one erased from the expected list below.
        ClickCell(grid, 3, 2);
        QTest::mouseClick(page->RemoveButton(), Qt::LeftButton);
        std::vector<double> wanted = before;
        wanted.erase(wanted.begin() + 1);
        QCOMPARE(points(), wanted);
        QCOMPARE(grid->RowCount(), int(wanted.size()) + 1);
        // The following point moves up into row 2. On either page that is the one at 6 m/s, so the
        // cell reads "6.0".
        QCOMPARE(grid->Cells(1, 2), QString::number(wanted[1], 'f', 1));
        CompareLw(*item, *Expected(*item, [](TItem &) {}));

        QTest::mouseClick(page->AddButton(), Qt::LeftButton);
        // A new point is appended at the end with an empty speed, which the grid shows as "--".
        wanted.push_back(EmptyValue);
        QCOMPARE(points(), wanted);
        const int last = grid->RowCount() - 1;
        QCOMPARE(last, int(wanted.size()));
        QCOMPARE(grid->Cells(1, last), QStringLiteral("--"));
        TypeInto(grid, 1, last, "6");
        // The typed point stays last although higher speeds come before it, so the list is not
        // sorted while editing. A speed of 6 m/s is already present on both pages, and the
        // duplicate is accepted.
        QCOMPARE(points().back(), 6.0);
    }

    void aPasteIsOneStepWithOneRecalculation()
    {
        auto source = std::make_unique<TItem>(9);
        source->MeasurementList.emplace_back(9);
        TCatalogueSession session;
        // The session takes the item over, so it is read back from the catalogue afterwards. The
        // addition is itself the first step on the undo stack.
        session.AddItem(std::move(source), QStringLiteral("add"));
        auto *item = dynamic_cast<TItem *>(session.Catalogue().GetItems(0));
        session.SetCurrent(item);
        TMeasureForm page(session);
        session.SetCurrent(nullptr);
        // Counting starts once the page exists, so neither the addition nor the construction is
        // included.
        const quint64 derived = session.Derivations();
        auto recalculations = [&] { return static_cast<int>(session.Derivations() - derived); };
        page.DisplayItem(item);
        page.show();
        TQuorGrid *grid = page.ListGrid();
        grid->setFocus();
        grid->SetCurrentCell(2, 1);
        QApplication::clipboard()->setText(QStringLiteral("60\t60\t50\n"));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(recalculations(), 1);
        // One step for the addition and one for the whole paste, although three cells changed. A
        // single undo thus takes back all of them.
        QCOMPARE(session.UndoStack()->count(), 2);
        QCOMPARE(item->MeasurementList[0].LwSpectrum[1], 60.0);
        QCOMPARE(grid->Cells(grid->ColCount() - 1, 1), QStringLiteral("63.2"));

        // A pasted value out of range is not taken over; the total column is never pasted into,
        // and the page says so.
        grid->SetCurrentCell(9, 1);
        QApplication::clipboard()->setText(QStringLiteral("250\t40\t99"));
        // The answer has to be prepared before the key press, because the message box opens while
        // the paste is still being handled.
        FBoxes->Answer(QMessageBox::Ok);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(recalculations(), 2);
        QCOMPARE(session.UndoStack()->count(), 3);
        QCOMPARE(FBoxes->Questions.size(), 1);
        QVERIFY(FBoxes->Questions.front().endsWith(QStringLiteral("：3")));
        QCOMPARE(item->MeasurementList[0].LwSpectrum[7], EmptyValue);
        QCOMPARE(item->MeasurementList[0].LwSpectrum[8], 40.0);
        // The refused 250 leaves band 7 empty and the 99 never reaches the total, which is the sum
        // of the four valid bands, about 63.24 dB.
        QVERIFY(std::abs(item->MeasurementList[0].Lw - TDecibel::Add({60, 60, 50, 40})) < 1e-9);
    }

    // --- Directivity ------------------------------------------------------------------------

    void directivityEditability()
    {
        auto source = MeasuredItem();
        // The number of points and the length of the sample list are separate values, so both are
        // set to 3 to keep the item consistent.
        source->SetNrOfPoints(3);
        source->DeltaLList.Resize(3);
        TItem *item = Start(std::move(source));
        auto *page = Page<TAdjustForm>(AdjustTab);
        QVERIFY(page);
        TQuorGrid *grid = page->DeltaLGrid();
        QCOMPARE(grid->ColCount(), 7);
        QCOMPARE(grid->RowCount(), 5);
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("点"));
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("R [米]"));
        QCOMPARE(grid->Cells(0, 3), QStringLiteral("背景 LAeq"));
        QCOMPARE(grid->Cells(0, 4), QStringLiteral("ΔLi"));
        QCOMPARE(page->NrOfPointsBox()->currentText(), QStringLiteral("3"));
        // Columns are points and rows are R, LAeq, background LAeq and ΔLi. With three points, 8
        // cells are open: rows 1 to 3 of columns 1 to 3 except R1. Row 4 is calculated, and
        // columns 4 to 6 have no point behind them.
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 4; ++r)
                QVERIFY2(grid->IsCellEditable(c, r) == (c <= 3 && r <= 3 && !(c == 1 && r == 1)),
                         qPrintable(QStringLiteral("cell %1, %2").arg(c).arg(r)));
        // R1 is shown, though it is edited on the General page.
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("100.00"));
        QCOMPARE(item->DeltaLList.Count(), 3);
    }

    void directivityDeltaL()
    {
        TItem *item = Start(MeasuredItem());
        auto *page = Page<TAdjustForm>(AdjustTab);
        QCOMPARE(page->DeltaLEdit()->text(), QStringLiteral("0.00000"));
        // The box starts at one point, so index 1 means two points. Choosing it must also lengthen
        // the sample list.
        Pick(page->NrOfPointsBox(), 1);
        QCOMPARE(item->NrOfPoints(), 2);
        QCOMPARE(item->DeltaLList.Count(), 2);
        TQuorGrid *grid = page->DeltaLGrid();
        TypeInto(grid, 2, 1, "120");
        TypeInto(grid, 2, 2, "49");
        // ΔL = (49 - 50 + 20 lg 1.2) / 2 = 0.2918125.
        QVERIFY(std::abs(item->DirectionCorrection() - 0.2918125) < 1e-6);
        QCOMPARE(page->DeltaLEdit()->text(), QStringLiteral("0.29181"));
        // Point 2 alone gives 49 - 50 + 1.58362 = 0.58, and the reference point gives 0. ΔL is the
        // mean over both points, hence half of this value.
        QCOMPARE(grid->Cells(2, 4), QStringLiteral("0.58"));
        QCOMPARE(grid->Cells(1, 4), QStringLiteral("0.00"));
        CompareLw(*item, *Expected(*item, [](TItem &) {}));
        // The calculation uses the direction correction the copy holds and does not derive it
        // again from the samples, so setting it to 0 gives results without it. The difference at a
        // speed between cut-in and cut-out must then be exactly ΔL.
        const auto without = Expected(*item, [](TItem &i) { i.SetDirectionCorrection(0); });
        QVERIFY(std::abs(item->Lw[10] - without->Lw[10] - item->DirectionCorrection()) < 1e-9);

        // A background closer than 3 dB is ignored; an LAeq out of range is refused.
        TypeInto(grid, 2, 3, "47");
        QCOMPARE(page->DeltaLEdit()->text(), QStringLiteral("0.29181"));
        // A pasted LAeq is taken over as a typed one: 52 lies 5 dB above the background.
        grid->SetCurrentCell(2, 2);
        QApplication::clipboard()->setText(QStringLiteral("52"));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(item->DeltaLList[1].LAeq, 52.0);
        // The background is now far enough below to be subtracted: 52 over 47 dB leaves about
        // 50.35 dB, so ΔL = (50.35 - 50 + 1.58) / 2, about 0.966.
        const double pasted = (TDecibel::Subtract(52, 47) - 50 + 20 * std::log10(1.2)) / 2;
        QVERIFY(std::abs(item->DirectionCorrection() - pasted) < 1e-9);
        CompareLw(*item, *Expected(*item, [](TItem &) {}));

        TypeInto(grid, 2, 2, "250");
        QVERIFY(!grid->IsCellValid(2, 2));
        // The refused text stays in its cell as invalid, and the item keeps the last accepted
        // level.
        QCOMPARE(item->DeltaLList[1].LAeq, 52.0);
    }

    void fewerPointsAskAndRecalculateAtOnce()
    {
        auto source = MeasuredItem();
        source->SetNrOfPoints(3);
        source->DeltaLList.Resize(3);
        // The first value is the LAeq and the last the distance. Point 2 contributes 49 - 50 + 20
        // lg 1.2 = 0.58362 and point 3 contributes 47 - 50 + 20 lg 1.5 = 0.52183; with 0 for the
        // reference point the mean of the three is 0.3685.
        source->DeltaLList[1] = {49, EmptyValue, EmptyValue, 120};
        source->DeltaLList[2] = {47, EmptyValue, EmptyValue, 150};
        TItem *item = Start(std::move(source));
        auto *page = Page<TAdjustForm>(AdjustTab);
        const double three = item->DirectionCorrection();
        QVERIFY(std::abs(three - (0.58362 + 0.52183) / 3) < 1e-4);
        const QString shown = page->DeltaLEdit()->text();
        const auto lw = item->Lw;
        // From here the modified mark tells whether the refused reduction touched the item.
        MarkCatalogueSaved();

        // Refused: point 3 and every result stay.
        FBoxes->Answer(QMessageBox::No);
        Pick(page->NrOfPointsBox(), 1);
        QCOMPARE(FBoxes->Questions, QStringList{QStringLiteral("点 3 的数据将被删除。要继续吗?")});
        // The box had already moved to the new choice when the question came, so it must be set
        // back to the number the item still has.
        QCOMPARE(page->NrOfPointsBox()->currentText(), QStringLiteral("3"));
        QCOMPARE(item->NrOfPoints(), 3);
        QCOMPARE(item->DeltaLList.Count(), 3);
        QCOMPARE(item->DeltaLList[2].LAeq, 47.0);
        QVERIFY(!CatalogueModified());
        QCOMPARE(page->DeltaLEdit()->text(), shown);
        QCOMPARE(item->Lw, lw);

        // Agreed: the point goes, its column shows "--" and ΔL follows at once.
        FBoxes->Answer(QMessageBox::Yes);
        Pick(page->NrOfPointsBox(), 1);
        QCOMPARE(item->DeltaLList.Count(), 2);
        QVERIFY(CatalogueModified());
        QCOMPARE(page->DeltaLGrid()->Cells(3, 2), QStringLiteral("--"));
        QCOMPARE(page->DeltaLGrid()->Cells(3, 4), QStringLiteral("--"));
        // Without point 3 the mean is 0.58362 / 2 = 0.29181. The divisor has to follow the number
        // of points as well as the sum.
        QCOMPARE(page->DeltaLEdit()->text(), QStringLiteral("0.29181"));
        CompareLw(*item, *Expected(*item, [](TItem &) {}));

        // An empty point goes without a question.
        Pick(page->NrOfPointsBox(), 2);
        QCOMPARE(item->DeltaLList.Count(), 3);
        Pick(page->NrOfPointsBox(), 1);
        QCOMPARE(item->DeltaLList.Count(), 2);
        // One question for the refusal and one for the agreement. Removing the empty point added
        // none.
        QCOMPARE(FBoxes->Questions.size(), 2);
    }

    void itemWithoutSamples()
    {
        // A stored item may hold no LAeq sample at all.
        auto source = MeasuredItem();
        source->DeltaLList.clear();
        source->SetNrOfPoints(0);
        TItem *item = Start(std::move(source));
        QVERIFY(item);
        auto *page = Page<TAdjustForm>(AdjustTab);
        QVERIFY(page);
        TQuorGrid *grid = page->DeltaLGrid();
        // With no samples, no column has a point behind it, so even the rows that are normally
        // open must refuse editing and show "--" instead of reading past the list.
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 4; ++r) {
                QCOMPARE(grid->Cells(c, r), QStringLiteral("--"));
                QVERIFY(!grid->IsCellEditable(c, r));
            }
        // ΔL shows the 0 the item holds.
        QCOMPARE(page->DeltaLEdit()->text(), QStringLiteral("0.00000"));
        QCOMPARE(item->DirectionCorrection(), 0.0);

        // Going from no points to two has to create both samples, including the reference point.
        // R1 stays closed here as in any other item.
        Pick(page->NrOfPointsBox(), 1);
        QCOMPARE(item->DeltaLList.Count(), 2);
        QVERIFY(grid->IsCellEditable(2, 1));
        QVERIFY(!grid->IsCellEditable(1, 1));
    }

    // --- Result page ------------------------------------------------------------------------

    void resultChartAndGrid()
    {
        auto item = MeasuredItem();
        // The page only displays results and is used here without a window, so the item is
        // calculated first. The two levels below are then overwritten to give both forms of a
        // missing result, 0 and the empty value.
        RecalculateItem(*item);
        item->Lw[5] = 0;
        item->Lw[6] = EmptyValue;
        TMeasureWindResultForm page;
        page.DisplayItem(item.get());
        TQuorGrid *grid = page.ListGrid();
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("V 轮毂高度 [m/s]"));
        // The grid's column number is the wind speed at hub height in m/s.
        QCOMPARE(grid->Cells(5, 1), QStringLiteral("--"));
        QCOMPARE(grid->Cells(6, 1), QStringLiteral("--"));
        QCOMPARE(grid->Cells(3, 1), QStringLiteral("--")); // below cut-in
        QCOMPARE(grid->Cells(10, 1), QString::number(item->Lw[10], 'f', 1));
        QVERIFY(!grid->IsCellEditable(10, 1));

        TQuorComboBox *box = page.ResFreqBox();
        // Nine octave bands followed by the total, which is the choice a new page starts with.
        QCOMPARE(box->count(), 10);
        QCOMPARE(box->itemText(0), QStringLiteral("31.5 Hz"));
        QCOMPARE(box->itemText(5), QStringLiteral("1000 Hz"));
        QCOMPARE(box->currentText(), QStringLiteral("总 [dB(A)]"));

        TQuorChart *chart = page.Graph();
        const QStringList titles = {"修正 Lp (V10米) [dB(A)]",
                                    "背景 Lp (V10米) [dB(A)]",
                                    "轮毂高度 Lp [dB(A)]",
                                    "轮毂高度 Lw [dB(A)]",
                                    "多项式的背景 Lp (V10米) [dB(A)]",
                                    "多项式的轮毂高度 Lp [dB(A)]"};
        QCOMPARE(chart->SeriesCount(), 6);
        for (int s = 0; s < 6; ++s)
            QCOMPARE(chart->Series(s)->Title(), titles[s]);
        QCOMPARE(chart->Series(0)->Color(), QColor(255, 255, 0));
        QCOMPARE(chart->Series(3)->Color(), QColor(0, 128, 0));
        QCOMPARE(chart->Series(5)->Kind(), TQuorSeries::skLine);
        QCOMPARE(chart->AxisTitle(caLeft), QStringLiteral("Lp & Lw  [dB(A)]"));
        QCOMPARE(chart->AxisMaximum(caLeft), 150.0);

        // The total: corrected totals at V10, and no point that is not a measured one.
        TQuorSeries *corrected = chart->Series(0);
        QCOMPARE(corrected->Count(), 8);
        QCOMPARE(corrected->Point(0).x(), 4.0);
        QVERIFY(std::abs(corrected->Point(0).y() -
                         TDecibel::Add(item->MeasurementList[0].CorrectedLw)) < 1e-9);
        QCOMPARE(chart->Series(1)->Count(), 5);
        QCOMPARE(chart->Series(2)->Count(), 8);
        const double f = LogLawFactor(80, 0.05);
        // The hub-height series uses the measured speeds converted from 10 m to hub height. Its
        // second point was measured at 5 m/s.
        QVERIFY(std::abs(chart->Series(2)->Point(1).x() - 5 * f) < 1e-9);
        // No green point where Lw is 0 or empty.
        TQuorSeries *lw = chart->Series(3);
        // The whole speeds from 4 to 20 m/s are 17, less the two whose results were blanked above.
        QCOMPARE(lw->Count(), 20 - 4 + 1 - 2);
        for (int i = 0; i < lw->Count(); ++i) {
            QVERIFY(lw->Point(i).x() != 5 && lw->Point(i).x() != 6);
            QCOMPARE(lw->Point(i).y(), item->Lw[int(lw->Point(i).x())]);
        }
        // The fitted lines run from cut-in to cut-out, the turbine's also through the ends of the
        // measured hub-height speeds; it is held above VMax.
        TQuorSeries *fit = chart->Series(5);
        // The 17 whole speeds plus the two ends of the measured range, 4 and 11 m/s converted to
        // hub height.
        QCOMPARE(fit->Count(), 17 + 2);
        QCOMPARE(fit->Point(0).x(), 4.0);
        // The first whole speed at or above the highest measured hub-height speed. The last point
        // of the line must equal the value here, while the one before must still differ, which
        // shows that the line is held from this speed on and not earlier.
        const int vmax = int(std::ceil(11 * f));
        // The exact comparison works because the speeds asked for are whole numbers, which a
        // double holds without rounding. A speed without a point gives NaN.
        const auto fitAt = [fit](double x) {
            for (const QPointF &p : fit->Points())
                if (p.x() == x)
                    return p.y();
            return qQNaN();
        };
        QCOMPARE(fit->Points().back().y(), fitAt(vmax));
        QVERIFY(fitAt(vmax - 1) != fitAt(vmax));

        // A band: its levels, and Lw plus its share of the reference spectrum.
        Pick(box, 5);
        QCOMPARE(page.ViewText(), QStringLiteral("1000 Hz"));
        QCOMPARE(chart->Series(0)->Point(0).y(), item->MeasurementList[0].CorrectedLw[5]);
        // The first point of this series is at cut-in, 4 m/s, hence index 4 for the total level
        // and index 5 for the 1000 Hz band.
        QVERIFY(std::abs(chart->Series(3)->Point(0).y() - (item->Lw[4] + item->Spectrum[5])) <
                1e-9);
        // A recalculation shows the item again and keeps the band.
        page.DisplayItem(item.get());
        QCOMPARE(box->currentIndex(), 5);

        // Without a valid background point the two background series are left out.
        for (auto &b : item->BackgroundList)
            b.V10 = EmptyValue;
        page.DisplayItem(item.get());
        QCOMPARE(chart->SeriesCount(), 4);
        QCOMPARE(chart->Series(1)->Title(), titles[2]);

        page.CleanForm();
        QCOMPARE(chart->SeriesCount(), 0);
        QCOMPARE(chart->AxisTitle(caLeft), QString());
    }

    // The sample's linear one-third-octave measurement: below the two totals its page shows
    // L_WA, L_WC, L_WZ and L_WA,LF, and at every speed they are those of the CSV's row, which
    // writes the bands unweighted and A-weights them by the table (its L_WZ is the row's total).
    void resultGridShowsTheWeightedTotalsOfTheCsv()
    {
        TTurbineDatabase db;
        QVERIFY(db.LoadFromFile(QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv")));
        // A clone is calculated, so the loaded database stays as it was read.
        const std::unique_ptr<TTurbineInfo> item = db.GetItems(3)->Clone();
        QCOMPARE(item->ResultType(), mtLinear);
        QCOMPARE(item->SpectrumSize(), 27);
        RecalculateItem(*item);
        TMeasureWindResultForm page;
        page.DisplayItem(item.get());
        TQuorGrid *grid = page.ListGrid();
        const QStringList titles{QStringLiteral("L_WA [dB(A)]"), QStringLiteral("L_WC [dB(C)]"),
                                 QStringLiteral("L_WZ [dB]"),
                                 QStringLiteral("L_WA,LF 25-160 Hz [dB(A)]")};
        QCOMPARE(grid->RowCount(), 7);
        for (int t = 0; t < 4; ++t)
            QCOMPARE(grid->Cells(0, 3 + t), titles[t]);
        const QStringList lines = QString::fromUtf8(SpectraCsv(*item).mid(3)).split("\r\n");
        // A search of a string list with a regular expression must match the entire entry, so this
        // finds the line that begins with "V " and not one that merely contains it.
        const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral("V .*")));
        QVERIFY(header > 0);
        // The last title holds a comma and is quoted: the four totals are the last four fields.
        int rows = 0;
        for (const QString &line : lines.mid(header + 1)) {
            // A plain split at the commas is enough for the data rows, which hold numbers. Lines
            // with too few fields, such as an empty last one, are passed over.
            const QStringList fields = line.split(QLatin1Char(','));
            if (fields.size() < 5)
                continue;
            const int v = fields[0].toInt();
            // Speed, 27 bands, the total: L_WZ of the unweighted bands is that total.
            QCOMPARE(fields[fields.size() - 2], fields[28]);
            for (int t = 0; t < 4; ++t)
                QCOMPARE(grid->Cells(v, 3 + t), fields[fields.size() - 4 + t]);
            ++rows;
        }
        // Guards against a loop that compared nothing: there must be one row for each whole speed
        // from cut-in to cut-out.
        QCOMPARE(rows, item->CutOutSpeed() - item->CutInSpeed() + 1);
        QCOMPARE(grid->Cells(1, 3), QStringLiteral("--"));
    }

    void resultTextThroughTheMainWindow()
    {
        TItem *item = Start(MeasuredItem());
        QCOMPARE(FForm->getCurrentTxt(), QStringLiteral("总 [dB(A)]"));
        auto *page = Page<TMeasureWindResultForm>(ResultTab);
        Pick(page->ResFreqBox(), 0);
        QCOMPARE(FForm->getCurrentTxt(), QStringLiteral("31.5 Hz"));
        // Editing a measured level recalculates; the result page keeps its band.
        auto *measure = Page<TMeasureForm>(MeasureTab);
        // Column 2 in row 1 is the 31.5 Hz band of the first point, the band the result page is
        // showing, so its chart needs new data.
        TypeInto(measure->ListGrid(), 2, 1, "70");
        QCOMPARE(FForm->getCurrentTxt(), QStringLiteral("31.5 Hz"));
        // On its hidden tab the page leaves the chart to be drawn when it is seen, and then
        // draws it for the new levels before it paints.
        QVERIFY(page->Graph()->DrawingDeferred());
        FForm->TabPage()->setCurrentIndex(ResultTab);
        QVERIFY(!page->Graph()->DrawingDeferred());
        // The chart's first value must be the corrected level after the edit, so a drawing kept
        // from before would be noticed.
        QCOMPARE(page->Graph()->Series(0)->Point(0).y(), item->MeasurementList[0].CorrectedLw[0]);
        QVERIFY(!FForm->getCurrentGraph().isNull());
    }
};

// Supplies a main() that creates the application object and runs the slots. The class is declared
// in a source file, so the output of moc has to be included after it for the meta-object to be
// built.
QTEST_MAIN(TestMeasurePages)
#include "tst_measurepages.moc"
