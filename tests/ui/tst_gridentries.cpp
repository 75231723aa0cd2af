// What a grid cell shows is what the item holds and what the saved file keeps: typed and pasted
// values keep their digits on every page's grids. Every case is driven through the main window's
// widgets and checked on the saved file.
#include "boxanswerer.h"

#include "adjustform.h"
#include "backgroundlevelform.h"
#include "catalogueform.h"
#include "generalform.h"
#include "measureform.h"
#include "productinfoform.h"
#include "quorgrid.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace WindowTests;

namespace {

// Drives typing and clipboard pastes into the grids of measurement and product items, then follows
// the values from the cell to the item and on to the file read back after a save. A test builds an
// item, hands it to StartWith, finds the grid through its page, enters text and compares the
// results. The data-driven cell test takes its coordinates and its way of reading the stored value
// from one lookup, so the same steps serve grids that are laid out differently. Where a paste
// brings up a message box, the answer has to be queued before the paste, and the box's text is
// checked afterwards. The two item names link the items built here to the lookup in the saved
// database.
const QString MeasurementName = QStringLiteral("测量");
const QString ProductName = QStringLiteral("产品");

/// An octave measurement item with two measured and two background points and three LAeq
/// samples.
std::unique_ptr<TMeasureItem> MeasurementItem()
{
    auto item = std::make_unique<TMeasureItem>(9);
    item->SetName(MeasurementName);
    item->SetHubHeight(80);
    // The number of points and the length of DeltaLList are set separately and have to agree, here
    // three each.
    item->SetNrOfPoints(3);
    item->DeltaLList.Resize(3);
    for (int k = 0; k < 3; ++k) {
        TLaEQSample &sample = item->DeltaLList[static_cast<std::size_t>(k)];
        // The samples differ in distance (100, 120, 140) and LAeq (50, 49, 48), so a value written
        // to the wrong point shows up. The background level is 40 for all three.
        sample.Distance = 100 + 20 * k;
        sample.LAeq = 50 - k;
        sample.BGLAeq = 40;
    }
    for (int k = 0; k < 2; ++k) {
        TMeasurement point(9);
        TBackgroundMeasurement background(9);
        // Measured points sit at 4 and 5 m/s and background points at 3 and 4 m/s. With bands of
        // 60 to 68 and 50 to 58, a mix-up between the two lists would change the numbers read.
        point.V10 = 4 + k;
        background.V10 = 3 + k;
        for (int b = 0; b < 9; ++b) {
            point.LwSpectrum[static_cast<std::size_t>(b)] = 60 + b;
            background.LwSpectrum[static_cast<std::size_t>(b)] = 50 + b;
        }
        item->MeasurementList.push_back(point);
        item->BackgroundList.push_back(background);
    }
    return item;
}

/// An octave product item with three modes, mode 1 holding Lw 90 and 800 kW at 7 m/s, and a
/// reference spectrum of -9.5 dB in the 125 Hz band.
std::unique_ptr<TProductItem> ProductItem()
{
    auto item = std::make_unique<TProductItem>(9, 3);
    item->SetName(ProductName);
    item->SetHubHeight(100);
    item->SetCutInSpeed(3);
    item->SetCutOutSpeed(20);
    // These two values and the -9.5 below are what the refused rows of the cell test expect to
    // find unchanged, so changing them here means changing that table too.
    item->ModeInformationList()[1].Lw[7] = 90;
    item->ModeInformationList()[1].Power[7] = 800;
    item->Spectrum[2] = -9.5;
    return item;
}

/// The cells of the table below: which page, grid and cell, and the item's value behind it.
enum TEntry
{
    MeasuredSpeed,
    MeasuredBand,
    BackgroundSpeed,
    BackgroundBand,
    ProductLw,
    ProductPower,
    ReferenceBand,
    PointDistance,
    PointLAeq,
    PointBackground
};

// One row of the lookup: the kind of item to start with, the page's tab, the cell's position, and
// a reader for the value behind that cell. Stored works on the open item and on the one read back
// from the file alike, so both are checked by the same code.
struct TEntryCell
{
    bool Product;
    int Tab;
    int Col;
    int Row;
    std::function<double(const TTurbineInfo &)> Stored;
};

// Maps an entry to its cell and its value. Row 0 and column 0 of the grids are headings, so
// indexes are shifted by one or more; the cases below show how for each grid. Entries that share a
// grid must also be listed together in GridOf.
TEntryCell CellOf(TEntry Entry)
{
    // The casts are to references, so an item of the wrong kind throws std::bad_cast instead of
    // giving a null pointer.
    auto measured = [](const TTurbineInfo &Item) -> const TMeasureItem & {
        return dynamic_cast<const TMeasureItem &>(Item);
    };
    auto mode = [](const TTurbineInfo &Item) -> const TModeInfo & {
        return dynamic_cast<const TProductItem &>(Item).ModeInformationList()[1];
    };
    switch (Entry) {
    case MeasuredSpeed:
        // The readers capture by value because they are returned inside the TEntryCell and called
        // after this function has ended; a reference to the local helper would dangle.
        return {false, 1, 1, 2, [=](auto &i) { return measured(i).MeasurementList[1].V10; }};
    case MeasuredBand:
        // In the point grids column 1 is the wind speed and the bands start at column 2, so column
        // 4 is band index 2. Row 2 is the point with index 1.
        return {false, 1, 4, 2,
                [=](auto &i) { return measured(i).MeasurementList[1].LwSpectrum[2]; }};
    case BackgroundSpeed:
        return {false, 2, 1, 1, [=](auto &i) { return measured(i).BackgroundList[0].V10; }};
    case BackgroundBand:
        return {false, 2, 2, 1,
                [=](auto &i) { return measured(i).BackgroundList[0].LwSpectrum[0]; }};
    case ProductLw:
        // In the mode grids the column number is the wind speed itself and the row is the mode
        // plus one: column 7, row 2 is mode 1 at 7 m/s.
        return {true, 1, 7, 2, [=](auto &i) { return mode(i).Lw[7]; }};
    case ProductPower:
        return {true, 1, 7, 2, [=](auto &i) { return double(mode(i).Power[7]); }};
    case ReferenceBand:
        // The reference grid has no speed column, so column 3 is band index 2, and its values are
        // in row 1.
        return {true, 0, 3, 1, [](auto &i) { return i.Spectrum[2]; }};
    case PointDistance:
        // This grid lies the other way round: each point is a column, with distance, LAeq and
        // background level in rows 1 to 3. Column 2 is therefore the sample with index 1.
        return {false, 3, 2, 1, [=](auto &i) { return measured(i).DeltaLList[1].Distance; }};
    case PointLAeq:
        return {false, 3, 3, 2, [=](auto &i) { return measured(i).DeltaLList[2].LAeq; }};
    case PointBackground:
        return {false, 3, 2, 3, [=](auto &i) { return measured(i).DeltaLList[1].BGLAeq; }};
    }
    // Reached only for a value outside the enum. Stored is then empty, and calling it would throw.
    return {};
}

/// Lines of two levels for the 4 and 5 m/s columns, one line per mode: 90.5 and 91.25 for the
/// first, each line 1 dB above the one before.
QString ModeLines(int Count)
{
    // With a Count of 2 the text is "90.5 91.25" and "91.5 92.25", tabs between the columns and no
    // line break after the last line. It fits the 4 and 5 m/s columns only when pasted at column
    // 4.
    QStringList lines;
    for (int k = 0; k < Count; ++k)
        lines << QStringLiteral("%1\t%2").arg(90.5 + k).arg(91.25 + k);
    return lines.join(QLatin1Char('\n'));
}

/// A maker's reference spectrum in one-third octaves, 25 Hz to 10 kHz, as its data sheet lists it.
const QStringList MakerSpectrum{"-41.2", "-36.4", "-31.9", "-28.0", "-24.6", "-21.3", "-18.7",
                                "-16.2", "-14.1", "-12.5", "-11.3", "-10.4", "-9.8",  "-9.6",
                                "-9.9",  "-10.5", "-11.4", "-12.6", "-14.1", "-15.9", "-18.2",
                                "-20.8", "-23.9", "-27.5", "-31.6", "-36.2", "-41.35"};

/// Pastes Text from the clipboard at a cell, as Ctrl+V does.
void PasteAt(TQuorGrid *Grid, int ACol, int ARow, const QString &Text)
{
    // The click makes the target cell current, so it has to come before the key press. Events are
    // processed at the end so that work queued by the paste is done before the caller looks at the
    // grid.
    Grid->setFocus();
    ClickCell(Grid, ACol, ARow);
    QApplication::clipboard()->setText(Text);
    QTest::keyClick(Grid, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

// QObject has to be the first base class for moc. Qt Test runs the private slots as tests and
// takes the rows of a test from the slot of the same name ending in _data; the helpers above the
// slots are plain methods so that they are not run.
class TestGridEntries : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

private:
    // Finds the live grid for an entry on the page at the given tab. It depends on StartWith
    // having opened an item of the matching kind, and gives null for an unlisted entry, which the
    // caller checks.
    TQuorGrid *GridOf(TEntry Entry, int Tab)
    {
        switch (Entry) {
        case MeasuredSpeed:
        case MeasuredBand:
            return Page<TMeasureForm>(Tab)->ListGrid();
        case BackgroundSpeed:
        case BackgroundBand:
            return Page<TBackgroundLevelForm>(Tab)->BackgroundGrid();
        case ProductLw:
            return Page<TProductInfoForm>(Tab)->LwGrid();
        case ProductPower:
            return Page<TProductInfoForm>(Tab)->PowerGrid();
        case ReferenceBand:
            return Page<TGeneralForm>(Tab)->ReferenceGrid();
        case PointDistance:
        case PointLAeq:
        case PointBackground:
            return Page<TAdjustForm>(Tab)->DeltaLGrid();
        }
        return nullptr;
    }

    /// The saved file's item of the test.
    const TTurbineInfo *Saved(const TTurbineDatabase &Database, bool Product) const
    {
        // The lookup is by name, so an item built in a test must carry the matching constant.
        // Callers keep the database in a local variable for as long as they use the pointer.
        return ItemNamed(Database, Product ? ProductName : MeasurementName);
    }

private slots:
    // Runs once before the tests, while init and cleanup run around each test and each data row.
    // Rows therefore start from a fresh window, and cleanup still runs after a failed check.
    void initTestCase() { UseTestEnvironment(); }
    void init() { BeginTest(); }
    void cleanup() { EndTest(); }

    // --- Cells keep their digits ------------------------------------------------------------

    void pastedMeasuredPointsKeepTheirDigits()
    {
        auto source = std::make_unique<TMeasureItem>(9);
        source->SetName(MeasurementName);
        source->SetHubHeight(80);
        source->DeltaLList[0].Distance = 100;
        StartWith(std::move(source));
        // A data sheet's column of 30 wind speeds in steps of 0.25 m/s, as 3.00 3.25 ... 10.25.
        QStringList lines;
        // Two decimals are written for all values, so whole numbers arrive as "3.00". The last
        // line is 3 + 0.25 * 29 = 10.25.
        for (int k = 0; k < 30; ++k)
            lines << QString::number(3 + 0.25 * k, 'f', 2);
        auto *page = Page<TMeasureForm>(1);
        TQuorGrid *grid = page->ListGrid();
        // The first point is added with its button; the paste adds the others.
        QTest::mouseClick(page->AddButton(), Qt::LeftButton, {});
        PasteAt(grid, 1, 1, lines.join(QLatin1Char('\n')));
        // One heading row plus 30 points: the paste starts on the row made by the button and has
        // to add 29 more.
        QCOMPARE(grid->RowCount(), 31);
        QStringList shown;
        for (int r = 1; r <= 6; ++r)
            shown << grid->Cells(1, r);
        // The grid shows at least one decimal and more where the value needs them: "3.00" becomes
        // "3.0", but "3.25" is not cut to "3.3". The extra parentheses keep the commas of the list
        // from splitting the macro's arguments.
        QCOMPARE(shown, (QStringList{"3.0", "3.25", "3.5", "3.75", "4.0", "4.25"}));
        QCOMPARE(grid->Cells(1, 30), QStringLiteral("10.25"));

        QVERIFY(FForm->SaveClick());
        const auto saved = ReadBack(FFile);
        const auto *item = dynamic_cast<const TMeasureItem *>(Saved(*saved, false));
        QVERIFY(item);
        QCOMPARE(item->MeasurementList.size(), std::size_t(30));
        for (int k = 0; k < 30; ++k)
            QCOMPARE(item->MeasurementList[static_cast<std::size_t>(k)].V10, 3 + 0.25 * k);
    }

    void everyEntryCellKeepsItsDigits_data()
    {
        // Values are streamed into a row in the order the columns are declared here. The text
        // shown may differ from the text entered, as padding zeros are added, while the stored
        // value is what the item must hold.
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("measured V10 typed") << int(MeasuredSpeed) << false << "7.35"
                                            << "7.35" << 7.35 << true;
        QTest::newRow("measured V10 pasted") << int(MeasuredSpeed) << true << "7.35"
                                             << "7.35" << 7.35 << true;
        QTest::newRow("measured band typed") << int(MeasuredBand) << false << "61.37"
                                             << "61.37" << 61.37 << true;
        // A whole number gains a decimal on display, "61" to "61.0". The reference and background
        // level rows below show padding to two decimals instead, as in "-12.5" to "-12.50".
        QTest::newRow("measured band pasted whole") << int(MeasuredBand) << true << "61"
                                                    << "61.0" << 61.0 << true;
        QTest::newRow("background V10 typed") << int(BackgroundSpeed) << false << "3.75"
                                              << "3.75" << 3.75 << true;
        QTest::newRow("background band pasted") << int(BackgroundBand) << true << "55.125"
                                                << "55.125" << 55.125 << true;
        QTest::newRow("product Lw typed") << int(ProductLw) << false << "97.05"
                                          << "97.05" << 97.05 << true;
        QTest::newRow("product Lw pasted") << int(ProductLw) << true << "97.05"
                                           << "97.05" << 97.05 << true;
        // Whole kilowatts: a decimal is refused in red, not rounded away.
        QTest::newRow("product power pasted with decimals") << int(ProductPower) << true << "1500.5"
                                                            << "1500.5" << 800.0 << false;
        QTest::newRow("reference typed") << int(ReferenceBand) << false << "-7.125"
                                         << "-7.125" << -7.125 << true;
        QTest::newRow("reference pasted") << int(ReferenceBand) << true << "-12.5"
                                          << "-12.50" << -12.5 << true;
        // A refused entry stays in the cell exactly as pasted, "250", while the item keeps the
        // -9.5 it had from ProductItem.
        QTest::newRow("reference pasted out of range") << int(ReferenceBand) << true << "250"
                                                       << "250" << -9.5 << false;
        QTest::newRow("point distance pasted") << int(PointDistance) << true << "123.456"
                                               << "123.456" << 123.456 << true;
        QTest::newRow("point LAeq typed") << int(PointLAeq) << false << "48.125"
                                          << "48.125" << 48.125 << true;
        QTest::newRow("point background pasted") << int(PointBackground) << true << "39.9"
                                                 << "39.90" << 39.9 << true;
    }

    void everyEntryCellKeepsItsDigits()
    {
        QFETCH(int, entry);
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        QFETCH(bool, accepted);
        // The entry travels as an int because that is the column's type; it is turned back into
        // the enum here.
        const TEntryCell cell = CellOf(TEntry(entry));
        if (cell.Product)
            StartWith(ProductItem());
        else
            StartWith(MeasurementItem());
        TQuorGrid *grid = GridOf(TEntry(entry), cell.Tab);
        QVERIFY(grid);
        if (paste) {
            PasteAt(grid, cell.Col, cell.Row, text);
        } else {
            ClickCell(grid, cell.Col, cell.Row);
            TypeInto(grid, cell.Col, cell.Row, text);
        }
        // The checks go from the screen inwards: the text, whether the cell is marked valid, then
        // the open item. A failure therefore tells at which stage a digit was lost.
        QCOMPARE(grid->Cells(cell.Col, cell.Row), shown);
        QCOMPARE(grid->IsCellValid(cell.Col, cell.Row), accepted);
        QCOMPARE(cell.Stored(*CurrentItem()), stored);

        // A refused entry holds the save back; the file keeps what the item holds.
        QCOMPARE(FForm->SaveClick(), accepted);
        const auto saved = ReadBack(FFile);
        const TTurbineInfo *item = Saved(*saved, cell.Product);
        QVERIFY(item);
        QCOMPARE(cell.Stored(*item), stored);
    }

    // --- Pastes larger than a grid ----------------------------------------------------------

    void pasteBeyondTheLastModeAsksToAddModes_data()
    {
        // Here row is the grid row the paste starts at, modes the number expected afterwards, and
        // pastedModes how many lines reached a mode. Rows left out are counted from the first
        // pasted line, not from the grid's top.
        QTest::addColumn<bool>("power");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("modes");
        QTest::addColumn<int>("pastedModes");
        QTest::addColumn<QString>("leftOutRows");
        const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
        QTest::newRow("five rows at mode 0, added") << false << 1 << 5 << yes << 5 << 5 << "";
        // Starting at mode 1, five lines need modes 1 to 5, so the item grows from three modes to
        // six.
        QTest::newRow("five rows at mode 1, added up to six")
            << false << 2 << 5 << yes << 6 << 5 << "";
        QTest::newRow("five rows at mode 0, not added") << false << 1 << 5 << no << 3 << 3 << "4–5";
        // Eight lines would need eight modes, but six is the limit, so even after Yes the last two
        // lines are reported.
        QTest::newRow("eight rows at mode 0, six at most")
            << false << 1 << 8 << yes << 6 << 6 << "7–8";
        QTest::newRow("called off") << false << 1 << 5 << cancel << 3 << 0 << "";
        QTest::newRow("power rows at mode 0, added") << true << 1 << 4 << yes << 4 << 4 << "";
    }

    void pasteBeyondTheLastModeAsksToAddModes()
    {
        QFETCH(bool, power);
        QFETCH(int, row);
        QFETCH(int, lines);
        QFETCH(int, answer);
        QFETCH(int, modes);
        QFETCH(int, pastedModes);
        QFETCH(QString, leftOutRows);
        StartWith(ProductItem());
        auto *page = Page<TProductInfoForm>(1);
        TQuorGrid *grid = power ? page->PowerGrid() : page->LwGrid();
        // Answers are used in order: first the question about adding modes, then the notice about
        // rows left out, which is expected only when some are.
        FBoxes->Answer(QMessageBox::StandardButton(answer));
        if (!leftOutRows.isEmpty())
            FBoxes->Answer(QMessageBox::Ok);
        // The power text has four fixed lines that rise by 100 from 1000 and 1200, matching the
        // formula in the checks at the end.
        const QString text = power ? QStringLiteral("1000\t1200\n1100\t1300\n1200\t1400\n"
                                                    "1300\t1500")
                                   : ModeLines(lines);
        PasteAt(grid, 4, row, text);
        QVERIFY(FBoxes->Questions.size() >= 1);
        QVERIFY(FBoxes->Questions.front().contains(QStringLiteral("是否增加模式")));
        if (leftOutRows.isEmpty()) {
            QCOMPARE(FBoxes->Questions.size(), 1);
        } else {
            QCOMPARE(FBoxes->Questions.size(), 2);
            // The full-width colon is part of the expected ending, so that "4–5" cannot match the
            // tail of a longer number such as "14–5".
            QVERIFY2(FBoxes->Questions.back().endsWith(QStringLiteral("：") + leftOutRows),
                     qPrintable(FBoxes->Questions.back()));
        }
        QCOMPARE(grid->RowCount(), modes + 1);
        // Both mode grids are checked whichever one took the paste, because they show the same
        // modes and must grow together.
        QCOMPARE(page->PowerGrid()->RowCount(), modes + 1);

        QVERIFY(FForm->SaveClick());
        const auto saved = ReadBack(FFile);
        const auto *item = dynamic_cast<const TProductItem *>(Saved(*saved, true));
        QVERIFY(item);
        QCOMPARE(item->NrOfModes(), modes);
        QCOMPARE(item->ModeInformationList().Count(), modes);
        for (int m = 0; m < modes; ++m) {
            const TModeInfo &mode = item->ModeInformationList()[static_cast<std::size_t>(m)];
            // Turns a mode into the index of the pasted line that belongs to it. For a paste at
            // row 2, mode 0 gives -1 and must stay empty, mode 1 gives 0 and holds 90.5, and mode
            // 5 gives 4 and holds 94.5.
            const int k = m - (row - 1);
            const bool pasted = k >= 0 && k < pastedModes;
            if (power) {
                QCOMPARE(mode.Power[4], pasted ? 1000 + 100 * k : EmptyPower);
                QCOMPARE(mode.Power[5], pasted ? 1200 + 100 * k : EmptyPower);
            } else {
                QCOMPARE(mode.Lw[4], pasted ? 90.5 + k : EmptyValue);
                QCOMPARE(mode.Lw[5], pasted ? 91.25 + k : EmptyValue);
            }
        }
    }

    void pasteWithAddedModesIsOneUndoStep()
    {
        StartWith(ProductItem());
        FBoxes->Answer(QMessageBox::Yes);
        PasteAt(Page<TProductInfoForm>(1)->LwGrid(), 4, 1, ModeLines(5));
        QCOMPARE(CurrentItem()->NrOfModes(), 5);
        auto *general = Page<TGeneralForm>(0);
        QCOMPARE(general->cmbNrOfModes()->currentText(), QStringLiteral("5"));
        // A single undo has to take back both the pasted values and the two added modes; the item,
        // the combo box on the general page and the grid must all return to three.
        FForm->Action(QStringLiteral("actUndo"))->trigger();
        QCOMPARE(CurrentItem()->NrOfModes(), 3);
        QCOMPARE(general->cmbNrOfModes()->currentText(), QStringLiteral("3"));
        QCOMPARE(Page<TProductInfoForm>(1)->LwGrid()->RowCount(), 4);

        QVERIFY(FForm->SaveClick());
        const auto saved = ReadBack(FFile);
        const auto *item = dynamic_cast<const TProductItem *>(Saved(*saved, true));
        QVERIFY(item);
        QCOMPARE(item->NrOfModes(), 3);
        // The pasted cell is empty again, while the 90 that mode 1 held before the paste is still
        // there, so the undo restored the earlier state and did not just clear the modes.
        QCOMPARE(item->ModeInformationList()[0].Lw[4], EmptyValue);
        QCOMPARE(item->ModeInformationList()[1].Lw[7], 90.0);
    }

    void pastedColumnsPastTheEditableOnesAreNamed_data()
    {
        QTest::addColumn<bool>("product");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("leftOutCols");
        // The product grids end at 25 m/s; the measured points' last column is their total.
        QTest::newRow("product Lw past 25 m/s") << true << 24 << "3–5";
        // From column 8 the first three values fill columns 8 to 10. The fourth would fall on the
        // total in column 11 and the fifth beyond it, so both are reported.
        QTest::newRow("measured bands on the total and past it") << false << 8 << "4–5";
    }

    void pastedColumnsPastTheEditableOnesAreNamed()
    {
        QFETCH(bool, product);
        QFETCH(int, col);
        QFETCH(QString, leftOutCols);
        if (product)
            StartWith(ProductItem());
        else
            StartWith(MeasurementItem());
        TQuorGrid *grid =
            product ? Page<TProductInfoForm>(1)->LwGrid() : Page<TMeasureForm>(1)->ListGrid();
        FBoxes->Answer(QMessageBox::Ok);
        PasteAt(grid, col, 1, QStringLiteral("71.5\t72.5\t73.5\t74.5\t75.5"));
        QCOMPARE(FBoxes->Questions.size(), 1);
        QVERIFY2(FBoxes->Questions.front().endsWith(QStringLiteral("：") + leftOutCols),
                 qPrintable(FBoxes->Questions.front()));

        QVERIFY(FForm->SaveClick());
        const auto saved = ReadBack(FFile);
        if (product) {
            const auto *item = dynamic_cast<const TProductItem *>(Saved(*saved, true));
            QVERIFY(item);
            QCOMPARE(item->ModeInformationList()[0].Lw[24], 71.5);
            QCOMPARE(item->ModeInformationList()[0].Lw[25], 72.5);
        } else {
            const auto *item = dynamic_cast<const TMeasureItem *>(Saved(*saved, false));
            QVERIFY(item);
            // Columns 8 to 10 are the 2, 4 and 8 kHz bands.
            const std::vector<double> &bands = item->MeasurementList[0].LwSpectrum;
            // Bands start at column 2, so column 8 is band index 6. Vectors are compared with
            // plain equality, without the tolerance QCOMPARE gives to single doubles.
            QCOMPARE(std::vector<double>(bands.begin() + 6, bands.end()),
                     (std::vector<double>{71.5, 72.5, 73.5}));
        }
    }

    // --- ΔL ---------------------------------------------------------------------------------

    void deltaLOfOnePointShowsTheZeroItHolds()
    {
        auto source = MeasurementItem();
        // The item comes with three points, so both the count and the list are cut to one to keep
        // them in step.
        source->SetNrOfPoints(1);
        source->DeltaLList.Resize(1);
        StartWith(std::move(source));
        auto *page = Page<TAdjustForm>(3);
        QCOMPARE(page->DeltaLEdit()->text(), QStringLiteral("0.00000"));
        // Column 1, row 2 is the LAeq of the only point. Changing it must leave the correction at
        // zero, and the zero must be shown as a number and not as an empty field.
        TypeInto(page->DeltaLGrid(), 1, 2, QStringLiteral("51.5"));
        QCOMPARE(page->DeltaLEdit()->text(), QStringLiteral("0.00000"));
        QCOMPARE(page->DeltaLGrid()->Cells(1, 4), QStringLiteral("0.00"));

        QVERIFY(FForm->SaveClick());
        const auto saved = ReadBack(FFile);
        const auto *item = dynamic_cast<const TMeasureItem *>(Saved(*saved, false));
        QVERIFY(item);
        QCOMPARE(item->DeltaLList[0].LAeq, 51.5);
        // QCOMPARE's tolerance for doubles is relative, so a comparison with 0.0 passes only for
        // zero itself.
        QCOMPARE(item->DirectionCorrection(), 0.0);
    }

    // --- The reference spectrum in one-third octaves ---------------------------------------

    void referenceSpectrumPastesAsARowOrAColumn_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("leftOutCols");
        const QString row = MakerSpectrum.join(QLatin1Char('\t'));
        const QString frequencies =
            QStringLiteral("频率 Hz\t25\t31.5\t40\t50\t63\t80\t100\t125\t160\t200\t250\t315\t400\t"
                           "500\t630\t800\t1000\t1250\t1600\t2000\t2500\t3150\t4000\t5000\t"
                           "6300\t8000\t10000");
        QTest::newRow("a row") << 27 << row << "";
        // The closing line break must not count as another, empty value: 27 lines have to fill 27
        // bands. The grid has a single row of values, so the column has to be laid out along it.
        QTest::newRow("a column") << 27 << MakerSpectrum.join(QLatin1Char('\n')) + "\n"
                                  << "";
        // As a copy of the grid's whole row carries its headings and title.
        QTest::newRow("a row with its headings")
            << 27 << frequencies + "\n值 [dB(A)]\t" + row << "";
        // The values are not converted to octaves: the first nine go into the nine bands as they
        // are, and the other 18 are reported.
        QTest::newRow("one-third octaves on an octave item") << 9 << row << "10–27";
    }

    void referenceSpectrumPastesAsARowOrAColumn()
    {
        QFETCH(int, bands);
        QFETCH(QString, text);
        QFETCH(QString, leftOutCols);
        auto source = std::make_unique<TProductItem>(bands, 3);
        source->SetName(ProductName);
        source->SetHubHeight(100);
        StartWith(std::move(source));
        TQuorGrid *grid = Page<TGeneralForm>(0)->ReferenceGrid();
        // One heading column plus one column for each band.
        QCOMPARE(grid->ColCount(), bands + 1);
        if (!leftOutCols.isEmpty())
            FBoxes->Answer(QMessageBox::Ok);
        // The text with headings is pasted at the same cell as the others, so its frequency line
        // and title have to be skipped; otherwise the first band would not show -41.20.
        PasteAt(grid, 1, 1, text);
        if (!leftOutCols.isEmpty()) {
            QCOMPARE(FBoxes->Questions.size(), 1);
            QVERIFY(FBoxes->Questions.front().endsWith(QStringLiteral("：") + leftOutCols));
        }
        QCOMPARE(grid->Cells(1, 1), QStringLiteral("-41.20"));
        // The last cell depends on the number of bands: the 27th value is -41.35, and the ninth,
        // -14.1, is shown with two decimals.
        QCOMPARE(grid->Cells(bands, 1), bands == 27 ? QStringLiteral("-41.35") : "-14.10");

        QVERIFY(FForm->SaveClick());
        const auto saved = ReadBack(FFile);
        const TTurbineInfo *item = Saved(*saved, true);
        QVERIFY(item);
        std::vector<double> wanted;
        for (int b = 0; b < bands; ++b)
            wanted.push_back(MakerSpectrum[b].toDouble());
        QCOMPARE(item->Spectrum, wanted);
    }
};

// Supplies a main function with a QApplication, which the widgets and the clipboard need. The moc
// file is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestGridEntries)
#include "tst_gridentries.moc"
