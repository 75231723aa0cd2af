/*
 * Tests the General page of the main window by typing, clicking and pasting into it, then checking
 * the item, its list row and how often the results were derived. Each test builds its own TWindow,
 * which shows a TCatalogueForm on a temporary folder and waits for its catalogue. The test adds an
 * item or passes some in, reaches the page through Page() and edits it, mostly with TypeInto or
 * TypeIntoCell. CurrentItem() and the catalogue's modified mark are reached through free
 * functions, not through the window object, so init() clears the mark before each test.
 */
#include "boxanswerer.h"
#include "chinesetext.h"

#include "catalogueform.h"
#include "generalform.h"
#include "grideditors.h"
#include "programlanguage.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "tdatetime.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "visualizer.h"
#include "windowsession.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <clocale>

#include <memory>

namespace {

/// The main window on a temporary program folder, shown and active so that edits get the focus.
struct TWindow
{
    // Declared first, so it is destroyed last and the folder outlives the window that works in it.
    QTemporaryDir Dir;
    std::unique_ptr<TCatalogueForm> Form;
    // Built before the constructor's body creates the window, so it is already there for a message
    // box during the start.
    TBoxAnswerer Boxes;
    quint64 FDerivedBefore = 0;

    /// Starts the window; with Items the folder holds them as the default catalogue.
    explicit TWindow(std::vector<std::unique_ptr<TTurbineInfo>> Items = {})
    {
        // The file has to be saved before the form is made, which reads it as it starts. The items
        // are moved into the database, so Items holds only null pointers afterwards.
        if (!Items.empty()) {
            TTurbineDatabase database;
            for (auto &item : Items)
                database.Add(std::move(item));
            database.SaveToFile(Dir.filePath(TCatalogueForm::DefaultCatalogueName));
        }
        Form = std::make_unique<TCatalogueForm>(Dir.path());
        Form->show();
        Form->activateWindow();
        // Typed keys need a focus widget, and that exists only in the active window. A failure
        // here only warns, and the test goes on.
        if (!QTest::qWaitForWindowActive(Form.get()))
            qWarning("the main window did not become active");
        if (!StartLoaded(*Form))
            qWarning("the catalogue of the start was not read");
        MarkCatalogueSaved();
    }

    // Null when no page is shown or the first one is not a TGeneralForm. Ask again after another
    // kind of item is displayed, as each kind has its own pages.
    TGeneralForm *Page() const
    {
        return Form->ShownPages().empty()
                   ? nullptr
                   : dynamic_cast<TGeneralForm *>(Form->ShownPages().front());
    }

    /// Counts the derivations of the item's results from here on.
    void CountRecalcs() { FDerivedBefore = Form->Session().Derivations(); }
    // The difference from the count noted by CountRecalcs(), cast to int because QCOMPARE wants
    // both sides of one type.
    int Recalcs() const { return static_cast<int>(Form->Session().Derivations() - FDerivedBefore); }

    // The leading :: reaches the free function; without it the name would mean this member.
    QString ListCell(int Column) const { return ::ListCell(*Form, CurrentListLine(), Column); }
};

/// Types into an edit as a user does: focus, select all, the keys, then Tab to leave it.
void TypeInto(QWidget *Edit, const QString &Text, bool Leave = true)
{
    Edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (auto *line = qobject_cast<QLineEdit *>(Edit))
        line->selectAll();
    // The old text of a line edit is selected by now, so the first key replaces it. With Leave
    // false the focus stays here and a test can see what each key does.
    QTest::keyClicks(Edit, Text);
    if (Leave) {
        QTest::keyClick(Edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
}

/// Types into a data cell of a grid and accepts it with Enter.
void TypeIntoCell(TQuorGrid *Grid, int ACol, int ARow, const QString &Text)
{
    Grid->setFocus();
    Grid->SetCurrentCell(ACol, ARow);
    // The focus widget is asked for anew with each key, because the grid may hand the focus to a
    // cell editor as soon as the first key arrives.
    for (QChar ch : Text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

// Gives an item with six measured points but an empty DeltaLList, the state in which the page has
// no distance to show. The caller owns it.
std::unique_ptr<TTurbineMeasurementInformation> MeasurementWithoutSamples()
{
    auto item = std::make_unique<TTurbineMeasurementInformation>(9);
    item->SetName(QStringLiteral("无样本"));
    // As a stored file can have it: no sample, and a number of points that selects none.
    item->SetNrOfPoints(0);
    item->DeltaLList.Resize(0);
    for (int k = 0; k < 6; ++k) {
        TMeasurement point(9);
        // The six points rise together: V10 runs from 4 to 9 and Lw from 60 to 65, and the last
        // band of the last point is 45 + 8 + 5 = 58.
        point.V10 = 4.0 + k;
        for (int b = 0; b < 9; ++b)
            point.LwSpectrum[static_cast<std::size_t>(b)] = 45.0 + b + k;
        point.Lw = 60.0 + k;
        item->MeasurementList.push_back(point);
    }
    return item;
}

} // namespace

class TestGeneralForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Numbers are typed and compared with a decimal point, so the locale is fixed rather than
        // taken from the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Test mode points QStandardPaths at separate folders, so paths asked from it are not the
        // user's own.
        QStandardPaths::setTestModeEnabled(true);
        // The system's reasons as the C library words them without a translation of its own, so
        // that the Chinese seen is the program's whatever the machine's language.
        std::setlocale(LC_MESSAGES, "C");
        QVERIFY(InstallMessageTranslation());
    }
    void init() { MarkCatalogueSaved(); }
    // The chooser is static and pictureAddedAndRemoved() gives it a lambda that refers to its
    // locals. It is removed here because cleanup() also runs when a check has ended the test
    // early.
    void cleanup() { TGeneralForm::SetPictureChooser(nullptr); }

    void kindDecidesRoughnessModesAndConditions()
    {
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        TGeneralForm *page = w.Page();
        QVERIFY(page);
        QCOMPARE(page->lblRoughness()->text(), QStringLiteral("参考粗糙度 [m]"));
        QVERIFY(!page->edtRoughness()->isEnabled());
        // isVisibleTo(page) asks whether the control would show if the page did, so the result
        // does not depend on the page itself being visible.
        QVERIFY(page->cmbNrOfModes()->isVisibleTo(page));
        QVERIFY(!page->pnlMeasurement()->isVisibleTo(page));

        w.Form->btnAddFullOctaveMeasurementClick();
        // The page is fetched again: the measurement item is shown on another set of pages than
        // the product item.
        page = w.Page();
        QCOMPARE(page->lblRoughness()->text(), QStringLiteral("粗糙度 [m]"));
        QVERIFY(page->edtRoughness()->isEnabled());
        QVERIFY(!page->cmbNrOfModes()->isVisibleTo(page));
        QVERIFY(page->pnlMeasurement()->isVisibleTo(page));
    }

    void roughnessAboveZeroOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        // 0.05 is the value a new measurement item starts with, so an ignored entry shows as no
        // change.
        QTest::newRow("zero ignored") << "0" << 0.05;
        QTest::newRow("negative ignored") << "-0.5" << 0.05;
        QTest::newRow("positive stored") << "0.3" << 0.3;
    }
    void roughnessAboveZeroOnly()
    {
        QFETCH(QString, typed);
        QFETCH(double, stored);
        TWindow w;
        w.Form->btnAddFullOctaveMeasurementClick();
        QCOMPARE(CurrentItem()->Roughness(), 0.05);
        TypeInto(w.Page()->edtRoughness(), typed);
        QCOMPARE(CurrentItem()->Roughness(), stored);
    }

    void referenceGridLayout_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<QStringList>("headers"); // the first three bands and the last
        QTest::newRow("octave") << 9 << QStringList{"31.5", "63", "125", "8000"};
        QTest::newRow("one-third octave") << 27 << QStringList{"25", "31.5", "40", "10000"};
    }
    void referenceGridLayout()
    {
        QFETCH(int, bands);
        QFETCH(QStringList, headers);
        TWindow w;
        bands == 9 ? w.Form->btnAddFullOctaveClick() : w.Form->btnAddOneThirdOctaveClick();
        for (int i = 0; i < bands; ++i)
            CurrentItem()->Spectrum[static_cast<std::size_t>(i)] = -20.0 + i;
        CurrentItem()->Spectrum[1] = EmptyValue;
        // The item was changed directly and not through the page, so it must be displayed again
        // before the cells show the values.
        w.Form->DisplayTurbine(CurrentItem());

        // One row of bands, headed by their frequencies, as a data sheet gives them.
        TQuorGrid *grid = w.Page()->ReferenceGrid();
        QCOMPARE(grid->RowCount(), 2);
        QCOMPARE(grid->ColCount(), bands + 1);
        QCOMPARE(grid->Cells(0, 0), QStringLiteral("频率 Hz"));
        QCOMPARE(grid->Cells(0, 1), QStringLiteral("值 [dB(A)]"));
        QCOMPARE((QStringList{grid->Cells(1, 0), grid->Cells(2, 0), grid->Cells(3, 0),
                              grid->Cells(bands, 0)}),
                 headers);
        for (int c = 1; c <= bands; ++c) {
            // Column 0 holds the row titles, so band 0 is in column 1. Column 4 shows band 3, -20
            // + 3, as "-17.00"; band 1 was emptied and shows "--".
            const int index = c - 1;
            const QString expected =
                index == 1 ? QStringLiteral("--") : QString::number(-20.0 + index, 'f', 2);
            QCOMPARE(grid->Cells(c, 1), expected);
            QVERIFY(grid->IsCellEditable(c, 1));
        }
        // The one-third octaves scroll within the width of the nine octaves.
        QCOMPARE(grid->horizontalScrollBar()->isVisible(), bands == 27);
        // Two rows of the default height with 2 pixels added to each, less 2 at the end: at a row
        // height of 20 that is 2 * 22 - 2 = 42, plus the scroll bar for the 27 bands.
        QCOMPARE(grid->height(), 2 * (grid->DefaultRowHeight() + 2) - 2 +
                                     (bands == 27 ? grid->horizontalScrollBar()->height() : 0));
    }

    void measurementSpectrumIsReadOnly()
    {
        TWindow w;
        w.Form->btnAddOneThirdOctaveMeasurementClick();
        TQuorGrid *grid = w.Page()->ReferenceGrid();
        QCOMPARE(grid->ColCount(), 28);
        // A measurement item's spectrum is worked out from its measurements, so the cell takes no
        // typing and has the read-only colour.
        QVERIFY(!grid->IsCellEditable(1, 1));
        QColor background, text;
        grid->CellColors(1, 1, background, text);
        QCOMPARE(background, grid->ReadOnlyColor());
    }

    void typedReferenceCellsAreStored()
    {
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        TQuorGrid *grid = w.Page()->ReferenceGrid();
        // Column 3 is band 2, since column 0 is the title. The two dashes are how an empty value
        // is typed as well as shown.
        TypeIntoCell(grid, 3, 1, QStringLiteral("--"));
        QCOMPARE(CurrentItem()->Spectrum[2], EmptyValue);
        QCOMPARE(grid->Cells(3, 1), QStringLiteral("--"));
        QVERIFY(CatalogueModified());

        TypeIntoCell(grid, 4, 1, QStringLiteral("-3.5"));
        QCOMPARE(CurrentItem()->Spectrum[3], -3.5);
        QCOMPARE(grid->Cells(4, 1), QStringLiteral("-3.50"));
    }

    void pastedReferenceCellsAreStored()
    {
        TWindow w;
        w.Form->btnAddOneThirdOctaveClick();
        TQuorGrid *grid = w.Page()->ReferenceGrid();
        grid->SetCurrentCell(2, 1);
        // Tabs separate cells, and the paste runs to the right from the current cell: column 2
        // takes -1 into band 1, and the next two columns fill bands 2 and 3.
        grid->PasteText(QStringLiteral("-1\t-2\t--"));
        QCOMPARE(CurrentItem()->Spectrum[1], -1.0);
        QCOMPARE(CurrentItem()->Spectrum[2], -2.0);
        QCOMPARE(CurrentItem()->Spectrum[3], EmptyValue);
    }

    // The reference row shows what it holds without hiding digits: an entered spectrum every
    // digit, one worked out from measurements rounded to 0.01 dB as the other results.
    void referenceCellsShowTheirWholeText()
    {
        auto product = std::make_unique<TTurbineProductInformation>(9, 1);
        product->SetName(QStringLiteral("产品"));
        product->Spectrum[0] = -12.3456789012;
        auto measurement = std::make_unique<TTurbineMeasurementInformation>(9);
        measurement->SetName(QStringLiteral("测量"));
        measurement->Spectrum[0] = -30.48129803419157;
        std::vector<std::unique_ptr<TTurbineInfo>> items;
        items.push_back(std::move(product));
        items.push_back(std::move(measurement));
        TWindow w(std::move(items));
        for (const auto &[name, shown] :
             {std::pair{QStringLiteral("产品"), QStringLiteral("-12.3456789012")},
              std::pair{QStringLiteral("测量"), QStringLiteral("-30.48")}}) {
            QTableView *list = w.Form->ItemList();
            // ListCell counts lines from 1 while the table's model counts rows from 0, hence r - 1
            // in the click.
            for (int r = 1; r <= ListLines(*w.Form); ++r)
                if (ListCell(*w.Form, r, 0) == name)
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                      list->visualRect(list->model()->index(r - 1, 0)).center());
            QApplication::processEvents();
            QCOMPARE(CurrentItem()->Name(), name);
            // Each kind of item has its own set of pages.
            TQuorGrid *grid = w.Page()->ReferenceGrid();
            const QFontMetrics metrics(grid->font());
            QCOMPARE(grid->Cells(1, 1), shown);
            QVERIFY(grid->ColWidth(1) > metrics.horizontalAdvance(shown));
        }
    }

    void hubHeightOutOfRangeIsRefusedAndShownRed_data()
    {
        QTest::addColumn<bool>("product");
        QTest::newRow("product") << true;
        // A measurement item's recalculation shows the General page again.
        QTest::newRow("measurement") << false;
    }
    void hubHeightOutOfRangeIsRefusedAndShownRed()
    {
        QFETCH(bool, product);
        TWindow w;
        product ? w.Form->btnAddFullOctaveClick() : w.Form->btnAddFullOctaveMeasurementClick();
        const double before = CurrentItem()->HubHeight();
        const QString listed = w.ListCell(3);
        w.CountRecalcs();
        TQuorDoubleEdit *edit = w.Page()->edtHubHeight();
        // 350 is above the largest height, 300. TypeInto ends with Tab, so the edit is left at
        // first and has to get the focus back.
        TypeInto(edit, QStringLiteral("350"));
        // The entry stays in the edit, red, with the focus; the item and the list keep the
        // height they had and nothing is recalculated.
        QCOMPARE(CurrentItem()->HubHeight(), before);
        QCOMPARE(w.Recalcs(), 0);
        QCOMPARE(w.ListCell(3), listed);
        QCOMPARE(edit->text(), QStringLiteral("350"));
        QCOMPARE(edit->palette().color(QPalette::Base), Visualizer.ErrorColor());
        QCOMPARE(edit->toolTip(), QStringLiteral("最大值是300.00"));
        // The macro keeps trying for a while, so the focus may also come back through queued
        // events.
        QTRY_COMPARE(QApplication::focusWidget(), edit);

        // Corrected, it is stored and recalculated once.
        TypeInto(edit, QStringLiteral("250"));
        QCOMPARE(CurrentItem()->HubHeight(), 250.0);
        QCOMPARE(w.Recalcs(), 1);
        QCOMPARE(w.ListCell(3), QStringLiteral("250"));
    }

    void standardAirStoresWithoutRecalculating_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("other");
        QTest::newRow("temperature") << true << "288"
                                     << "293.5";
        QTest::newRow("pressure") << false << "101.3"
                                  << "99.8";
    }
    void standardAirStoresWithoutRecalculating()
    {
        QFETCH(bool, temperature);
        QFETCH(QString, standard);
        QFETCH(QString, other);
        TWindow w;
        w.Form->btnAddFullOctaveMeasurementClick();
        w.CountRecalcs();
        auto *item = static_cast<TTurbineMeasurementInformation *>(CurrentItem());
        auto value = [&] { return temperature ? item->Temp() : item->Pressure(); };
        // A function and not a stored pointer: recalculating a measurement item shows the General
        // page again, so the edit is looked up for each use.
        auto edit = [&] { return temperature ? w.Page()->edtTemp() : w.Page()->edtP(); };

        TypeInto(edit(), standard);
        QCOMPARE(value(), standard.toDouble());
        QCOMPARE(w.Recalcs(), 0);

        TypeInto(edit(), other);
        QCOMPARE(value(), other.toDouble());
        QCOMPARE(w.Recalcs(), 1);

        // Back to standard air: the results were corrected for the other value and are redone.
        TypeInto(edit(), standard);
        QCOMPARE(value(), standard.toDouble());
        // The count runs on from CountRecalcs(): 0 after the first standard value, 1 after the
        // other one, 2 now. The same standard value that cost nothing at first costs a
        // recalculation here, because the air before it was different.
        QCOMPARE(w.Recalcs(), 2);
    }

    void typedTextUpdatesTheListRow_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("name") << 0;
        QTest::newRow("manufacturer") << 1;
        QTest::newRow("type") << 2;
    }
    void typedTextUpdatesTheListRow()
    {
        QFETCH(int, column);
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        TGeneralForm *page = w.Page();
        // The order follows the list's columns 0 to 2, as does the array of stored values below,
        // so column serves as the index for both.
        TQuorStringEdit *edits[] = {page->edtName(), page->edtMan(), page->edtType()};
        TQuorStringEdit *edit = edits[column];
        TypeInto(edit, QStringLiteral("V"), false);
        // The edit has not been left yet, so the list row has to follow the keys themselves, first
        // "V" and then "V90".
        QCOMPARE(w.ListCell(column), QStringLiteral("V"));
        QTest::keyClicks(edit, QStringLiteral("90"));
        QCOMPARE(w.ListCell(column), QStringLiteral("V90"));
        const QString stored[] = {CurrentItem()->Name(), CurrentItem()->Manufacturer(),
                                  CurrentItem()->CVType()};
        QCOMPARE(stored[column], QStringLiteral("V90"));
    }

    void pickedDateUpdatesTheListRow()
    {
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        w.Page()->edtPubDate()->setDate(QDate(2021, 3, 17));
        QCOMPARE(CurrentItem()->Modified(), DateToDateTime(QDate(2021, 3, 17)));
        QCOMPARE(w.ListCell(6), QStringLiteral("2021年3月17日"));
    }

    void cutInSpeedRecalculatesWithEveryKey()
    {
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        w.CountRecalcs();
        // Two keys pass through two speeds, 1 and then 12, and each is recalculated, which makes
        // two.
        TypeInto(w.Page()->edtCutInSpeed(), QStringLiteral("12"), false);
        QCOMPARE(CurrentItem()->CutInSpeed(), 12);
        QCOMPARE(w.Recalcs(), 2);
    }

    void r0FollowsHubHeightAndRotor()
    {
        TWindow w;
        w.Form->btnAddFullOctaveMeasurementClick();
        TGeneralForm *page = w.Page();
        TypeInto(page->edtHubHeight(), QStringLiteral("80"));
        TypeInto(page->edtRotorDiameter(), QStringLiteral("90"));
        QCOMPARE(CurrentItem()->RotorWidth(), 90.0);
        // 80 + 90 / 2 = 125: the hub height plus half the rotor diameter.
        QCOMPARE(page->edtR0Distance()->text(), QStringLiteral("125.00"));
        TypeInto(page->edtRotorDiameter(), QStringLiteral("0"));
        // With a rotor of 0 there is no distance to give, so dashes appear and not 80.
        QCOMPARE(page->edtR0Distance()->text(), QStringLiteral("--"));
        // R0 is shown again when the item is displayed anew.
        TypeInto(page->edtRotorDiameter(), QStringLiteral("90"));
        w.Form->DisplayTurbine(CurrentItem());
        QCOMPARE(w.Page()->edtR0Distance()->text(), QStringLiteral("125.00"));
        QVERIFY(w.Page()->edtR0Distance()->focusPolicy() == Qt::NoFocus);
    }

    void modesChoiceResizesTheModes()
    {
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        w.CountRecalcs();
        auto *item = static_cast<TTurbineProductInformation *>(CurrentItem());
        // A value put in the first mode marks it, to show at the end that going from 3 modes to 6
        // and down to 1 keeps it.
        item->ModeInformationList()[0].Lw[8] = 101.5;
        TQuorComboBox *modes = w.Page()->cmbNrOfModes();
        QCOMPARE(modes->currentText(), QStringLiteral("3"));
        // End and Home open the list; the choice is made there.
        auto choose = [modes](Qt::Key Key) {
            modes->setFocus();
            QTest::keyClick(modes, Key);
            QTRY_VERIFY(modes->view()->isVisible());
            // The key goes to the opened list, not to the box, and Return takes the entry: End
            // gives 6 and Home gives 1. The waits around it follow the list opening and closing.
            QTest::keyClick(modes->view(), Key);
            QTest::keyClick(modes->view(), Qt::Key_Return);
            QTRY_VERIFY(!modes->view()->isVisible());
        };
        choose(Qt::Key_End);
        QCOMPARE(item->NrOfModes(), 6);
        QCOMPARE(item->ModeInformationList().Count(), 6);
        QCOMPARE(w.Recalcs(), 1);
        choose(Qt::Key_Home);
        QCOMPARE(item->NrOfModes(), 1);
        QCOMPARE(item->ModeInformationList().Count(), 1);
        QCOMPARE(item->ModeInformationList()[0].Lw[8], 101.5);
        QCOMPARE(w.Recalcs(), 2);
    }

    void notesAreStoredOnLeaving()
    {
        TWindow w;
        w.Form->btnAddFullOctaveMeasurementClick();
        MarkCatalogueSaved();
        TQuorMemo *memo = w.Page()->edtMemo();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("first"));
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("second"));
        // The memo stores nothing while keys are typed; moving the focus to another edit does, and
        // each line becomes one string.
        QVERIFY(CurrentItem()->Notes().isEmpty());
        w.Page()->edtName()->setFocus();
        QApplication::processEvents();
        QCOMPARE(CurrentItem()->Notes(), (QStringList{"first", "second"}));
        QVERIFY(CatalogueModified());
    }

    void itemWithoutLAeqSample()
    {
        std::vector<std::unique_ptr<TTurbineInfo>> items;
        items.push_back(MeasurementWithoutSamples());
        TWindow w(std::move(items));
        QVERIFY(CurrentItem());
        auto *item = static_cast<TTurbineMeasurementInformation *>(CurrentItem());
        QVERIFY(item->DeltaLList.empty());
        // Every page of the item shows it.
        for (int tab = 0; tab < w.Form->TabPage()->count(); ++tab)
            w.Form->TabPage()->setCurrentIndex(tab);
        w.Form->TabPage()->setCurrentIndex(0);
        TQuorDoubleEdit *r1 = w.Page()->edtMainDistance();
        QCOMPARE(r1->text(), QString());

        // Passing through R1 creates nothing.
        r1->setFocus();
        QApplication::processEvents();
        QTest::keyClick(r1, Qt::Key_Tab);
        QApplication::processEvents();
        // Entering and leaving must not store the empty text as a distance, or a sample would
        // appear and the catalogue would count as changed.
        QVERIFY(item->DeltaLList.empty());
        QCOMPARE(r1->text(), QString());
        QVERIFY(!CatalogueModified());

        TypeInto(r1, QStringLiteral("150"));
        QCOMPARE(item->DeltaLList.Count(), 1);
        QCOMPARE(item->DeltaLList.front().Distance, 150.0);
        QVERIFY(CatalogueModified());
        QCOMPARE(w.Page()->edtMainDistance()->text(), QStringLiteral("150.00"));
        QCOMPARE(w.Boxes.Errors, QStringList());
    }

    void pictureAddedAndRemoved()
    {
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        const QString bmp = w.Dir.filePath(QStringLiteral("turbine.bmp"));
        QImage image(12, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(bmp, "BMP"));
        const QString broken = w.Dir.filePath(QStringLiteral("broken.gif"));
        {
            QFile file(broken);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // The chooser below refers to this variable, so assigning a new path changes the next
        // answer, and an empty one means that the user cancelled.
        QString answer = bmp;
        QString filter;
        TGeneralForm::SetPictureChooser([&](QWidget *, const QString &Filter) {
            filter = Filter;
            return answer;
        });
        TGeneralForm *page = w.Page();

        page->btnAddPicture()->click();
        QCOMPARE(filter, QStringLiteral("Bitmap (*.bmp);;Gif (*.gif)"));
        QCOMPARE(CurrentItem()->EntryImage().Width(), 12);
        QCOMPARE(page->Picture().size(), QSize(12, 8));
        QVERIFY(CatalogueModified());

        // A file that cannot be read is reported; the item keeps its picture.
        answer = broken;
        page->btnAddPicture()->click();
        QTRY_COMPARE(w.Boxes.Errors.size(), 1);
        QCOMPARE(CurrentItem()->EntryImage().Width(), 12);
        // In Chinese, with the file and the reason.
        const QString message = w.Boxes.Errors.first();
        QVERIFY2(message.startsWith(QStringLiteral("无法读取图片“%1”：").arg(broken)),
                 qPrintable(message));
        QVERIFY2(ReadsChinese(message, {broken}), qPrintable(message));

        // Cancelling the dialog changes nothing.
        answer.clear();
        page->btnAddPicture()->click();
        QCOMPARE(CurrentItem()->EntryImage().Width(), 12);

        // Adding the picture has already marked the catalogue as changed, so the mark is cleared
        // for the removal to be seen by itself.
        MarkCatalogueSaved();
        page->btnRemovePicture()->click();
        QVERIFY(CurrentItem()->EntryImage().IsEmpty());
        QVERIFY(page->Picture().isNull());
        QVERIFY(CatalogueModified());
    }

    void cleanFormClearsControlsNotTheItem()
    {
        TWindow w;
        w.Form->btnAddFullOctaveClick();
        CurrentItem()->SetName(QStringLiteral("保留"));
        w.Form->DisplayTurbine(CurrentItem());
        const std::vector<double> spectrum = CurrentItem()->Spectrum;
        TGeneralForm *page = w.Page();
        page->CleanForm();
        QCOMPARE(page->edtName()->text(), QString());
        QCOMPARE(page->ReferenceGrid()->Cells(5, 1), QStringLiteral("--"));
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("保留"));
        QCOMPARE(CurrentItem()->Spectrum, spectrum);
    }

    void resultTypeReachesTheDataPagesAndRecalculatesOnce()
    {
        TWindow w;
        w.Form->btnAddFullOctaveMeasurementClick();
        w.CountRecalcs();
        std::vector<TResultType> measurement, background;
        // Assigning replaces any handler the page had, so the vectors show what the page sends and
        // how often.
        w.Page()->OnUpdateMeasurement = [&](TResultType Style) { measurement.push_back(Style); };
        w.Page()->OnUpdateBackground = [&](TResultType Style) { background.push_back(Style); };
        // The measurement page changes the weighting as one step, then tells the General page.
        EditCurrent([](TTurbineInfo &I) { I.SetResultType(mtLinear); });
        w.Page()->UpdateResultType(mtLinear);
        QCOMPARE(measurement, std::vector<TResultType>{mtLinear});
        QCOMPARE(background, std::vector<TResultType>{mtLinear});
        // EditCurrent() makes the one recalculation; telling the page afterwards adds none.
        QCOMPARE(w.Recalcs(), 1);
        QCOMPARE(w.Page()->ReferenceGrid()->Cells(0, 1), QStringLiteral("值 [dB(A)]"));
    }
};

// QTEST_MAIN makes the application object and runs initTestCase() once, then each test between
// init() and cleanup().
QTEST_MAIN(TestGeneralForm)
#include "tst_generalform.moc"
