// What the user types on the General page reaches the saved file as it is shown: an entry still
// being typed is taken over by every command, a decimal point or comma reads the same under any
// locale, a stored value outside a field's range shows as it is, and Ctrl+Z is an edit.

#include "boxanswerer.h"

#include "catalogueform.h"
#include "generalform.h"
#include "measureform.h"
#include "productinfoform.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "tdatetime.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "visualizer.h"
#include "windowsession.h"

#include <QDateEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

/// The main window with the file dialogs answered from the test.
class TTestForm : public TCatalogueForm
{
public:
    using TCatalogueForm::TCatalogueForm;
    // Paths are handed out from the front, one per dialog. With the list used up, the answer is an
    // empty string, which is what a cancelled Qt file dialog returns.
    QStringList OpenAnswers;
    QStringList SaveAnswers;

protected:
    QString ChooseOpenFile(const QString &) override
    {
        return OpenAnswers.isEmpty() ? QString() : OpenAnswers.takeFirst();
    }
    QString ChooseSaveFile(const QString &, const QString &) override
    {
        return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
    }
};

// The two names double as lookup keys: the list row to click and the item in the saved file are
// both found by them.
const QString ProductName = QStringLiteral("产品");
const QString MeasurementName = QStringLiteral("测量");
/// The entry date of both items.
const QDate EntryDate(2024, 6, 27);

// The product item. Its values differ from what the tests type, so that a lost entry shows: the
// hub height is 100 where 150 is typed, the rotor 90 where 120 is typed.
std::unique_ptr<TTurbineInfo> Product()
{
    auto item = std::make_unique<TTurbineProductInformation>(9, 3);
    item->SetName(ProductName);
    item->SetManufacturer(QStringLiteral("Vestas"));
    item->SetModified(DateToDateTime(EntryDate));
    item->SetHubHeight(100);
    item->SetRotorWidth(90);
    item->SetCutInSpeed(3);
    item->SetCutOutSpeed(20);
    // This is the value behind cell (1, 1) of the reference grid, which the tests call the 31.5 Hz
    // cell.
    item->Spectrum[0] = 25.1;
    // Lw rises by 0.5 per index: 94.0 + 4 * 0.5 = 96.0 at index 4, up to 100.0 at index 12.
    for (int v = 4; v <= 12; ++v)
        static_cast<TTurbineProductInformation &>(*item).ModeInformationList()[0].Lw[v] =
            94.0 + v * 0.5;
    return item;
}

// The measurement item, with the same hub height and rotor as the product, plus the temperature,
// pressure and distance that the tests read through AsMeasurement.
std::unique_ptr<TTurbineInfo> Measurement()
{
    auto item = std::make_unique<TTurbineMeasurementInformation>(9);
    item->SetName(MeasurementName);
    item->SetModified(DateToDateTime(EntryDate));
    item->SetHubHeight(100);
    item->SetRotorWidth(90);
    item->SetTemp(288);
    item->SetPressure(101.3);
    // This is R1. It is longer than the hub height of 100, so the page can derive a horizontal
    // distance from it.
    item->DeltaLList[0].Distance = 130;
    // Eight points with V10 from 3 to 10 and Lw from 55.0 to 65.5. A band value grows by 1 per
    // band and 1.5 per point: band 3 of point 2 is 40 + 3 + 3 = 46.
    for (int k = 0; k < 8; ++k) {
        TMeasurement point(9);
        point.V10 = 3.0 + k;
        for (int b = 0; b < 9; ++b)
            point.LwSpectrum[static_cast<std::size_t>(b)] = 40.0 + b + 1.5 * k;
        point.Lw = 55.0 + 1.5 * k;
        item->MeasurementList.push_back(point);
    }
    return item;
}

/// A catalogue file read back, without disturbing the open catalogue's modified flag.
struct TReadBack
{
    TTurbineDatabase Database;
    // A failed load prints a warning and does not end the test. A QVERIFY here would merely leave
    // the constructor, so the outcome has to be checked by the caller.
    explicit TReadBack(const QString &Path)
    {
        if (!Database.LoadFromFile(Path))
            qWarning("the saved catalogue cannot be read");
    }
    // Returns the first item of that name, or null if there is none. The item belongs to Database,
    // so the pointer must not outlive this object.
    const TTurbineInfo *Item(const QString &Name) const
    {
        for (int i = 0; i < Database.Count(); ++i)
            if (Database.GetItems(i)->Name() == Name)
                return Database.GetItems(i);
        return nullptr;
    }
};

/// The window on a default catalogue of the given items, the last one shown; active, so that the
/// edits get the focus.
struct TWindow
{
    // The order of the members matters. They are destroyed in reverse, so the form is gone before
    // the temporary directory that holds its catalogue is removed.
    QTemporaryDir Dir;
    std::unique_ptr<TTestForm> Form;
    // Members are constructed before the constructor's body runs, so the answerer is in place
    // before the form is created and can meet its first message box.
    TBoxAnswerer Boxes;

    explicit TWindow(std::vector<std::unique_ptr<TTurbineInfo>> Items)
    {
        // The catalogue has to be on disk before the form is created, because the form gets
        // nothing but the directory and reads the default file from it. The items move into this
        // temporary database, so pointers into the caller's vector must not be used afterwards.
        TTurbineDatabase database;
        for (auto &item : Items)
            database.Add(std::move(item));
        database.SaveToFile(FilePath());
        Form = std::make_unique<TTestForm>(Dir.path());
        Form->show();
        Form->activateWindow();
        // The key clicks go to QApplication::focusWidget(), which is null while no window of the
        // application is active.
        if (!QTest::qWaitForWindowActive(Form.get()))
            qWarning("the main window did not become active");
        if (!StartLoaded(*Form))
            qWarning("the catalogue of the start was not read");
    }

    QString FilePath() const { return Dir.filePath(TCatalogueForm::DefaultCatalogueName); }
    // The first shown page is taken as the General page; the cast gives null for a page of another
    // type. After another item has been selected, the page is asked for again instead of keeping
    // the old pointer.
    TGeneralForm *Page() const { return dynamic_cast<TGeneralForm *>(Form->ShownPages().front()); }

    /// Clicks the list row of the named item.
    void ClickItem(const QString &Name)
    {
        QTableView *list = Form->ItemList();
        for (int r = 1; r <= ListLines(*Form); ++r)
            if (ListCell(*Form, r, 0) == Name) {
                // ListCell counts lines from 1 and the model counts rows from 0, so line r is
                // model row r - 1.
                const QRect cell = list->visualRect(list->model()->index(r - 1, 0));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
                // Work that the click has queued is done before the caller looks at the current
                // item.
                QApplication::processEvents();
                return;
            }
        // As in the constructor, a failure prints a warning only; the caller's check of the
        // current item's name reveals that nothing was selected.
        qWarning("no such item in the list");
    }
};

/// Focuses an edit, selects its text and types, without leaving it.
void TypeWithoutLeaving(QWidget *Control, const QString &Text)
{
    // The focus reason counts: tabbing into a Qt date edit selects its first section, so a digit
    // typed next replaces the day instead of being inserted at the cursor.
    Control->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Selecting the text makes the first key replace it: 150 typed over "100.00" gives "150". The
    // notes control gets no selection here, which makes no difference for an item without notes.
    if (auto *line = qobject_cast<QLineEdit *>(Control))
        line->selectAll();
    QTest::keyClicks(Control, Text);
}

/// Types into a data cell of a grid; the open cell editor keeps the text.
void TypeIntoCell(TQuorGrid *Grid, int ACol, int ARow, const QString &Text)
{
    Grid->setFocus();
    Grid->SetCurrentCell(ACol, ARow);
    // The receiver is looked up again for each character, because the focus passes from the grid
    // to the cell editor when that opens. Sending the whole text to the grid would bypass the
    // editor.
    for (QChar ch : Text)
        QTest::keyClicks(QApplication::focusWidget(), QString(ch));
}

// The colour a field is painted on, which the tests compare with Visualizer.ErrorColor(). The
// Active group is named explicitly, so the result does not depend on whether the window is active
// at that moment.
QColor Background(const QWidget *Control)
{
    return Control->palette().color(QPalette::Active, QPalette::Base);
}

/// A field of the General page: the control to type in, and the value of an item.
struct TField
{
    // A function rather than a pointer, since a row is described before the window and its page
    // exist.
    std::function<QWidget *(TGeneralForm *)> Control;
    // Takes the item as an argument, so the same reader serves the current item, the item of a
    // print request and an item read back from disk.
    std::function<double(const TTurbineInfo *)> Value;
    // True for a field that is read from a measurement; the test then puts the measurement last,
    // so that its page is the one shown.
    bool Measurement = false;
    // True when Control returns a grid. The text then goes into its cell (1, 1) through
    // TypeIntoCell.
    bool Cell = false;
    /// The number format and date order the page is built for.
    QLocale Locale = QLocale(QLocale::English, QLocale::UnitedStates);
};

// Gives null for a product, so callers pass items that they have placed or looked up as
// measurements.
const TTurbineMeasurementInformation *AsMeasurement(const TTurbineInfo *Item)
{
    return dynamic_cast<const TTurbineMeasurementInformation *>(Item);
}

// Describes a field by the name used in the data rows. The values after the two functions follow
// the member order of TField: Measurement, Cell, Locale. Those left out keep their defaults.
TField Field(const QString &Name)
{
    if (Name == "hub height")
        return {[](TGeneralForm *p) { return p->edtHubHeight(); },
                [](const TTurbineInfo *i) { return i->HubHeight(); }};
    if (Name == "rotor")
        return {[](TGeneralForm *p) { return p->edtRotorDiameter(); },
                [](const TTurbineInfo *i) { return i->RotorWidth(); }};
    // The notes are joined and read as a number, so that they fit the same double column as the
    // other fields: the note "77" compares as 77.0.
    if (Name == "notes")
        return {[](TGeneralForm *p) { return p->edtMemo(); },
                [](const TTurbineInfo *i) { return i->Notes().join("").toDouble(); }};
    if (Name == "31.5 Hz cell")
        return {[](TGeneralForm *p) { return p->ReferenceGrid(); },
                [](const TTurbineInfo *i) { return i->Spectrum[0]; }, false, true};
    if (Name == "temperature")
        return {[](TGeneralForm *p) { return p->edtTemp(); },
                [](const TTurbineInfo *i) { return AsMeasurement(i)->Temp(); }, true};
    if (Name == "pressure")
        return {[](TGeneralForm *p) { return p->edtP(); },
                [](const TTurbineInfo *i) { return AsMeasurement(i)->Pressure(); }, true};
    // German dates have a day of two digits ("dd.MM.yyyy"): one digit typed into it is half a day,
    // which the edit reads as that day only once it is left.
    if (Name == "date")
        return {[](TGeneralForm *p) { return p->edtPubDate(); },
                [](const TTurbineInfo *i) { return DateTimeToDate(i->Modified()).day(); }, false,
                false, QLocale(QLocale::German, QLocale::Germany)};
    if (Name == "R1")
        return {[](TGeneralForm *p) { return p->edtMainDistance(); },
                [](const TTurbineInfo *i) { return AsMeasurement(i)->DeltaLList[0].Distance; },
                true};
    // An unknown name gives empty functions, and calling one throws std::bad_function_call.
    // "roughness" and "cut-in speed" have no entry here; the tests using those names pick the
    // control themselves.
    return {};
}

// Both kinds of item are present in either order, so there is another item to switch to; the flag
// decides which one the window starts on.
std::vector<std::unique_ptr<TTurbineInfo>> Items(bool MeasurementLast)
{
    std::vector<std::unique_ptr<TTurbineInfo>> items;
    if (MeasurementLast) {
        items.push_back(Product());
        items.push_back(Measurement());
    } else {
        items.push_back(Measurement());
        items.push_back(Product());
    }
    return items;
}

} // namespace

class TestTypedEntries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The expected texts such as "100.00" need a decimal point, so the default locale is fixed
        // instead of being taken from the system.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // QtTest calls this after each test function and data row, also after a failed one, so a row
    // that changed the locale does not affect the next.
    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The print handler captures local variables of the test by reference, so it must not
        // survive the test that set it.
        TCatalogueForm::SetPrintHandler(nullptr);
        // The tooltip text is global to the application; one left showing could satisfy the
        // tooltip check of a later test.
        QToolTip::hideText();
    }

    // --- An entry still being typed -----------------------------------------------------------

    void commandsTakeOverTheEntryBeingTyped_data()
    {
        // A row names a field, a command to run while the field still has the focus, the keys
        // typed and the number expected afterwards. The date rows compare the day of the month: 3
        // typed over the 27 of EntryDate.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::newRow("hub height, Ctrl+S") << "hub height"
                                            << "Ctrl+S"
                                            << "150" << 150.0;
        QTest::newRow("rotor, toolbar save") << "rotor"
                                             << "toolbar save"
                                             << "120" << 120.0;
        QTest::newRow("notes, Ctrl+S") << "notes"
                                       << "Ctrl+S"
                                       << "77" << 77.0;
        QTest::newRow("31.5 Hz cell, Ctrl+S") << "31.5 Hz cell"
                                              << "Ctrl+S"
                                              << "66.6" << 66.6;
        QTest::newRow("temperature, Ctrl+S") << "temperature"
                                             << "Ctrl+S"
                                             << "293.5" << 293.5;
        QTest::newRow("pressure, save as") << "pressure"
                                           << "save as"
                                           << "99.8" << 99.8;
        QTest::newRow("R1, Ctrl+S") << "R1"
                                    << "Ctrl+S"
                                    << "100" << 100.0;
        QTest::newRow("hub height, new") << "hub height"
                                         << "new"
                                         << "150" << 150.0;
        QTest::newRow("notes, new") << "notes"
                                    << "new"
                                    << "77" << 77.0;
        QTest::newRow("31.5 Hz cell, close") << "31.5 Hz cell"
                                             << "close"
                                             << "66.6" << 66.6;
        QTest::newRow("rotor, open") << "rotor"
                                     << "open"
                                     << "120" << 120.0;
        QTest::newRow("hub height, print") << "hub height"
                                           << "print"
                                           << "150" << 150.0;
        QTest::newRow("hub height, add item") << "hub height"
                                              << "add item"
                                              << "150" << 150.0;
        QTest::newRow("hub height, clone") << "hub height"
                                           << "clone"
                                           << "150" << 150.0;
        QTest::newRow("pressure, other item") << "pressure"
                                              << "other item"
                                              << "99.8" << 99.8;
        QTest::newRow("31.5 Hz cell, other item") << "31.5 Hz cell"
                                                  << "other item"
                                                  << "66.6" << 66.6;
        QTest::newRow("date, Ctrl+S") << "date"
                                      << "Ctrl+S"
                                      << "3" << 3.0;
        QTest::newRow("date, save as") << "date"
                                       << "save as"
                                       << "3" << 3.0;
        QTest::newRow("date, close") << "date"
                                     << "close"
                                     << "3" << 3.0;
        QTest::newRow("date, add item") << "date"
                                        << "add item"
                                        << "3" << 3.0;
    }
    // Types without leaving the field, runs one command and reads the value back from the file.
    // Commands that do not save by themselves are followed by SaveClick, so one comparison at the
    // end serves all the branches.
    void commandsTakeOverTheEntryBeingTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        const TField f = Field(field);
        // The locale must be set before the window is created, because the page takes its number
        // format and date order from it while being built.
        QLocale::setDefault(f.Locale);
        TWindow w(Items(f.Measurement));
        const QString name = f.Measurement ? MeasurementName : ProductName;
        const QString other = f.Measurement ? ProductName : MeasurementName;
        QWidget *control = f.Control(w.Page());
        if (f.Cell)
            TypeIntoCell(static_cast<TQuorGrid *>(control), 1, 1, typed);
        else
            TypeWithoutLeaving(control, typed);
        // Confirms that the entry is still open. In a grid the focus lies in the cell editor, a
        // descendant of the grid, hence the second condition.
        QVERIFY(control == QApplication::focusWidget() ||
                control->isAncestorOf(QApplication::focusWidget()));

        // The file checked at the end. "save as" replaces the path; the other commands write the
        // default catalogue.
        QString file = w.FilePath();
        double printed = 0;
        if (command == "Ctrl+S") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        } else if (command == "toolbar save") {
            // Triggering the action leaves the focus where it is, so the save cannot rely on the
            // field having been left.
            w.Form->Action(QStringLiteral("actSave"))->trigger();
        } else if (command == "save as") {
            file = w.Dir.filePath(QStringLiteral("另存.cv"));
            // The answer is queued before the call, since the form asks for the path during
            // SaveAsClick.
            w.Form->SaveAnswers << file;
            QVERIFY(w.Form->SaveAsClick());
        } else if (command == "new" || command == "close" || command == "open") {
            // The entry marks the catalogue as modified, so the save question comes.
            w.Boxes.Answer(QMessageBox::Yes);
            if (command == "new") {
                QVERIFY(w.Form->NewClick());
            } else if (command == "close") {
                QVERIFY(w.Form->close());
            } else {
                // The copy is made before the save, so it still holds the old value. The final
                // check reads the first file, which the Yes to the question has to write before
                // the second one is opened.
                const QString second = w.Dir.filePath(QStringLiteral("第二.cv"));
                QFile::copy(w.FilePath(), second);
                w.Form->OpenAnswers << second;
                QVERIFY(w.Form->OpenClick());
            }
            // One question and no other: a repeated prompt would make the list longer and fail
            // here.
            QCOMPARE(w.Boxes.Questions, QStringList{QStringLiteral("保存当前数据库?")});
        } else if (command == "print") {
            // The handler reads the value out of the request while printing runs. If the request
            // came before the entry was taken over, it would show the old 100 instead of 150.
            TCatalogueForm::SetPrintHandler(
                [&](const TPrintRequest &Request) { printed = f.Value(Request.Item); });
            w.Form->PrintButtonClick();
            QCOMPARE(printed, stored);
            // Printing does not write the catalogue, so it is saved here for the common check
            // below.
            QVERIFY(w.Form->SaveClick());
        } else if (command == "add item" || command == "clone") {
            command == "add item" ? w.Form->btnAddFullOctaveClick() : w.Form->CloneItem();
            // The window starts with two items, so one added or cloned makes three.
            QCOMPARE(OpenCatalogue()->Count(), 3);
            // The clone is the current item now. It holds the typed value only if the entry was
            // taken over before the copy was made.
            if (command == "clone")
                QCOMPARE(f.Value(CurrentItem()), stored);
            QVERIFY(w.Form->SaveClick());
        } else if (command == "other item") {
            w.ClickItem(other);
            QCOMPARE(CurrentItem()->Name(), other);
            QVERIFY(w.Form->SaveClick());
        }
        // An entry that was taken over must not have raised an error box on the way.
        QCOMPARE(w.Boxes.Errors, QStringList());
        TReadBack saved(file);
        QVERIFY(saved.Item(name));
        QCOMPARE(f.Value(saved.Item(name)), stored);
    }

    void invalidEntryStopsTheCommand_data()
    {
        // The hub height of 400 and the cell value of 250 are numbers that the fields refuse; the
        // lone "-" is not a number at all.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::newRow("hub height, Ctrl+S") << "hub height"
                                            << "Ctrl+S"
                                            << "400";
        QTest::newRow("pressure, Ctrl+S") << "pressure"
                                          << "Ctrl+S"
                                          << "-";
        QTest::newRow("31.5 Hz cell, Ctrl+S") << "31.5 Hz cell"
                                              << "Ctrl+S"
                                              << "250";
        QTest::newRow("hub height, new") << "hub height"
                                         << "new"
                                         << "400";
        QTest::newRow("hub height, close") << "hub height"
                                           << "close"
                                           << "400";
        QTest::newRow("hub height, other item") << "hub height"
                                                << "other item"
                                                << "400";
        QTest::newRow("31.5 Hz cell, other item") << "31.5 Hz cell"
                                                  << "other item"
                                                  << "250";
        QTest::newRow("hub height, add item") << "hub height"
                                              << "add item"
                                              << "400";
    }
    // The counterpart of commandsTakeOverTheEntryBeingTyped: with a refused entry in the field the
    // command must stop before it has any effect. No answer is prepared for a message box, because
    // none may come.
    void invalidEntryStopsTheCommand()
    {
        QFETCH(QString, field);
        QFETCH(QString, command);
        QFETCH(QString, typed);
        const TField f = Field(field);
        TWindow w(Items(f.Measurement));
        const QString name = f.Measurement ? MeasurementName : ProductName;
        const QString other = f.Measurement ? ProductName : MeasurementName;
        // The shown item's value before typing; the file must still hold it at the end.
        const double before = f.Value(CurrentItem());
        QWidget *control = f.Control(w.Page());
        if (f.Cell)
            TypeIntoCell(static_cast<TQuorGrid *>(control), 1, 1, typed);
        else
            TypeWithoutLeaving(control, typed);
        // Read before the command runs, so that an unchanged time afterwards indicates that the
        // file was not written again.
        QDateTime written = QFileInfo(w.FilePath()).lastModified();

        if (command == "Ctrl+S")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        else if (command == "new")
            QVERIFY(!w.Form->NewClick());
        else if (command == "close")
            QVERIFY(!w.Form->close());
        else if (command == "other item")
            w.ClickItem(other);
        else if (command == "add item")
            w.Form->btnAddFullOctaveClick();
        // Work queued by the refused command, such as a change of focus, is carried out before the
        // state is examined.
        QApplication::processEvents();

        // Nothing was asked, saved, replaced or added; the entry stays red with the focus.
        QCOMPARE(w.Boxes.Questions, QStringList());
        QCOMPARE(QFileInfo(w.FilePath()).lastModified(), written);
        QCOMPARE(OpenCatalogue()->Count(), 2);
        QCOMPARE(CurrentItem()->Name(), name);
        // This check polls, since the focus may return to the field through queued events.
        QTRY_VERIFY(control == QApplication::focusWidget() ||
                    control->isAncestorOf(QApplication::focusWidget()));
        // The grid still reports the refused text: cell (1, 1) reads "250" and not the stored
        // 25.1, so the user's typing is not thrown away.
        if (f.Cell) {
            auto *grid = static_cast<TQuorGrid *>(control);
            QVERIFY(!grid->IsValid());
            QCOMPARE(grid->Cells(1, 1), typed);
        } else {
            auto *edit = static_cast<TValidateEdit *>(control);
            QCOMPARE(edit->text(), typed);
            QCOMPARE(Background(edit), Visualizer.ErrorColor());
        }
        // The comparison goes through a fresh read of the file, so a value that changed in memory
        // alone would not be noticed here.
        TReadBack saved(w.FilePath());
        QCOMPARE(f.Value(saved.Item(name)), before);
    }

    // --- Decimal point and comma --------------------------------------------------------------

    void pointAndCommaReadAlikeUnderEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // The text after leaving the field, written with the separator of the row's locale: "99.8"
        // typed under the German locale shows as "99,80". The roughness shows three decimals, the
        // other two fields show two.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::German, QLocale::Germany);
        QTest::newRow("pressure, comma, point locale") << point << "pressure"
                                                       << "99,8"
                                                       << "99.80" << 99.8;
        QTest::newRow("pressure, point, comma locale") << comma << "pressure"
                                                       << "99.8"
                                                       << "99,80" << 99.8;
        QTest::newRow("pressure, comma, comma locale") << comma << "pressure"
                                                       << "99,8"
                                                       << "99,80" << 99.8;
        QTest::newRow("roughness, comma, point locale") << point << "roughness"
                                                        << "0,3"
                                                        << "0.300" << 0.3;
        QTest::newRow("31.5 Hz cell, comma, point locale") << point << "31.5 Hz cell"
                                                           << "4,5"
                                                           << "4.50" << 4.5;
        QTest::newRow("31.5 Hz cell, point, point locale") << point << "31.5 Hz cell"
                                                           << "4.5"
                                                           << "4.50" << 4.5;
        QTest::newRow("31.5 Hz cell, point, comma locale") << comma << "31.5 Hz cell"
                                                           << "4.5"
                                                           << "4,50" << 4.5;
    }
    void pointAndCommaReadAlikeUnderEveryLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        // Set before the window is built, since the expected texts depend on the locale the page
        // was created under.
        QLocale::setDefault(locale);
        // The pressure exists on measurements alone, so the measurement is shown for it and for
        // the roughness; the cell rows use the product.
        const bool measurement = field != "31.5 Hz cell";
        TWindow w(Items(measurement));
        const QString name = measurement ? MeasurementName : ProductName;
        TGeneralForm *page = w.Page();
        if (field == "31.5 Hz cell") {
            TypeIntoCell(page->ReferenceGrid(), 1, 1, typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents(); // the cell editor closes on a queued call
            QCOMPARE(page->ReferenceGrid()->Cells(1, 1), shown);
            QCOMPARE(CurrentItem()->Spectrum[0], stored);
        } else {
            TQuorDoubleEdit *edit = field == "pressure" ? page->edtP() : page->edtRoughness();
            TypeWithoutLeaving(edit, typed);
            // While the field has the focus the text stays as typed; it is reformatted when Tab
            // leaves the field.
            QCOMPARE(edit->text(), typed);
            QTest::keyClick(edit, Qt::Key_Tab);
            QCOMPARE(edit->text(), shown);
            QVERIFY(Background(edit) != Visualizer.ErrorColor());
            const auto *item = AsMeasurement(CurrentItem());
            QCOMPARE(field == "pressure" ? item->Pressure() : item->Roughness(), stored);
        }
        QVERIFY(w.Form->SaveClick());
        TReadBack saved(w.FilePath());
        const TTurbineInfo *item = saved.Item(name);
        QVERIFY(item);
        // The roughness and the spectrum are read from the base type, the pressure needs the
        // measurement type.
        const double value = field == "pressure"    ? AsMeasurement(item)->Pressure()
                             : field == "roughness" ? item->Roughness()
                                                    : item->Spectrum[0];
        QCOMPARE(value, stored);
    }

    // --- Every digit of an entry ---------------------------------------------------------------

    void numberFieldsKeepEveryDigit_data()
    {
        // Two decimals are the least that is shown, not a limit: 95 becomes "95.00", while 120.125
        // and 164.0122 keep the digits typed.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::newRow("hub height, three decimals") << "hub height"
                                                    << "120.125"
                                                    << "120.125" << 120.125;
        QTest::newRow("hub height, whole") << "hub height"
                                           << "95"
                                           << "95.00" << 95.0;
        QTest::newRow("rotor, comma") << "rotor"
                                      << "92,375"
                                      << "92.375" << 92.375;
        QTest::newRow("pressure") << "pressure"
                                  << "100.875"
                                  << "100.875" << 100.875;
        QTest::newRow("R1") << "R1"
                            << "164.0122"
                            << "164.0122" << 164.0122;
        QTest::newRow("temperature") << "temperature"
                                     << "285.65"
                                     << "285.65" << 285.65;
    }
    void numberFieldsKeepEveryDigit()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        const TField f = Field(field);
        // The hub height belongs to both kinds of item and is not marked as a measurement field;
        // here it is tried on the measurement page, while the rotor row uses the product.
        const bool measurement = f.Measurement || field == "hub height";
        TWindow w(Items(measurement));
        const QString name = measurement ? MeasurementName : ProductName;
        // The cast holds because the rows name number fields only; the notes, the date and the
        // grid have other control types.
        auto *edit = static_cast<TQuorDoubleEdit *>(f.Control(w.Page()));
        TypeWithoutLeaving(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Background(edit) == Visualizer.ErrorColor(), false);
        // The item must hold the full number, not the one rounded to two decimals: 92,375 gives
        // 92.375 and not 92.38.
        QCOMPARE(f.Value(CurrentItem()), stored);
        QVERIFY(w.Form->SaveClick());
        TReadBack saved(w.FilePath());
        QVERIFY(saved.Item(name));
        QCOMPARE(f.Value(saved.Item(name)), stored);
    }

    // --- R1 is a slant distance -----------------------------------------------------------------

    // R1 runs from the rotor centre to the microphone. The horizontal distance d to the tower base
    // gives it with the hub height H: R1 = √(d² + H²); for d = 130 m and H = 100 m that is
    // √26900 = 164.012 m. The field shows the d that R1 gives: √(130² − 100²) = 83.07 m for the
    // item's R1 of 130 m.
    void horizontalDistanceGivesTheSlantR1()
    {
        TWindow w(Items(true));
        TGeneralForm *page = w.Page();
        TQuorDoubleEdit *horizontal = page->edtHorizontalDistance();
        QCOMPARE(horizontal->text(), QStringLiteral("83.07"));
        // 130 is longer than the hub height of 100, so the hint must be absent at first; otherwise
        // its appearance further down would prove nothing.
        QVERIFY(!page->lblHints()->text().contains(QStringLiteral("R1 小于轮毂高度")));
        QUndoStack *stack = OpenSession().UndoStack();
        const int steps = stack->count();

        TypeWithoutLeaving(horizontal, QStringLiteral("130"));
        QTest::keyClick(horizontal, Qt::Key_Tab);
        // R1 is stored with three decimals. The root is 164.012195, which differs from 164.012 by
        // more than the tolerance QCOMPARE allows for doubles.
        QCOMPARE(AsMeasurement(CurrentItem())->DeltaLList[0].Distance, 164.012);
        QCOMPARE(page->edtMainDistance()->text(), QStringLiteral("164.012"));
        // The distance derived back from the rounded R1 still shows the number typed: √(164.012² −
        // 100²) = 129.9998, which is 130.00 with two decimals.
        QCOMPARE(horizontal->text(), QStringLiteral("130.00"));
        // The entry changes one field directly and the other by calculation, but it must count as
        // a single undo step.
        QCOMPARE(stack->count(), steps + 1);
        QVERIFY(w.Form->SaveClick());
        TReadBack saved(w.FilePath());
        QCOMPARE(AsMeasurement(saved.Item(MeasurementName))->DeltaLList[0].Distance, 164.012);

        // An R1 shorter than the hub height cannot be a slant distance: the page says so, and
        // there is no horizontal distance.
        TypeWithoutLeaving(page->edtMainDistance(), QStringLiteral("80"));
        QTest::keyClick(page->edtMainDistance(), Qt::Key_Tab);
        QVERIFY(page->lblHints()->text().contains(QStringLiteral("R1 小于轮毂高度")));
        // With R1 = 80 the term under the root is 6400 − 10000, which is negative, so a
        // placeholder stands in for the number.
        QCOMPARE(horizontal->text(), QStringLiteral("--"));
    }

    void measuredCellTakesACommaAndIsTakenOverOnSave_data()
    {
        QTest::addColumn<bool>("enter");
        // The two rows differ in who holds the text at the save: after Enter the grid has it,
        // otherwise the open cell editor does.
        QTest::newRow("closed with Enter") << true;
        QTest::newRow("still open at Ctrl+S") << false;
    }
    void measuredCellTakesACommaAndIsTakenOverOnSave()
    {
        QFETCH(bool, enter);
        TWindow w(Items(true));
        // The page has to be the current tab first, because a widget on a hidden page cannot take
        // the keyboard focus.
        w.Form->TabPage()->setCurrentIndex(1);
        auto *page = dynamic_cast<TMeasureForm *>(w.Form->ShownPages().at(1));
        QVERIFY(page);
        TypeIntoCell(page->Grid(), 1, 1, QStringLiteral("4,5"));
        if (enter) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
        // The shortcut goes to whichever widget has the focus, so the same line covers the closed
        // and the open editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // The comma is turned into the point of the default locale. This grid shows no padding
        // zero, unlike the "4.50" of the reference grid.
        QCOMPARE(page->Grid()->Cells(1, 1), QStringLiteral("4.5"));
        TReadBack saved(w.FilePath());
        const auto *item = AsMeasurement(saved.Item(MeasurementName));
        QVERIFY(item);
        // Cell (1, 1) is the V10 of the first point, which was 3.0 before.
        QCOMPARE(item->MeasurementList.front().V10, 4.5);
    }

    void integerFieldRefusesADecimalSeparatorVisibly()
    {
        TWindow w(Items(false));
        TQuorIntegerEdit *edit = w.Page()->edtCutInSpeed();
        // The spy has to be connected before typing, as it counts only signals sent after its
        // creation.
        QSignalSpy refused(edit, &TValidateEdit::keyRefused);
        TypeWithoutLeaving(edit, QStringLiteral("4,"));
        // The 4 replaces the selected 3 and the comma is dropped, so the field holds a valid
        // number and can be left.
        QCOMPARE(edit->text(), QStringLiteral("4"));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(QToolTip::text(), QStringLiteral("这里只能输入整数"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(w.Form->SaveClick());
        TReadBack saved(w.FilePath());
        QCOMPARE(saved.Item(ProductName)->CutInSpeed(), 4);
    }

    void integerCellRefusesADecimalSeparatorVisibly()
    {
        TWindow w(Items(false));
        w.Form->TabPage()->setCurrentIndex(1);
        auto *page = dynamic_cast<TProductInfoForm *>(w.Form->ShownPages().at(1));
        QVERIFY(page);
        // Column 5 of the first row ends up in Power[5] of the first mode, as the read-back at the
        // end shows.
        TypeIntoCell(page->PowerGrid(), 5, 1, QStringLiteral("15"));
        auto *editor = qobject_cast<TValidateEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QSignalSpy refused(editor, &TValidateEdit::keyRefused);
        QTest::keyClicks(editor, QStringLiteral(",5"));
        // Only the comma is refused and the digit after it is accepted, so "15" followed by ",5"
        // becomes 155.
        QCOMPARE(editor->text(), QStringLiteral("155"));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(QToolTip::text(), QStringLiteral("这里只能输入整数"));
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        TReadBack saved(w.FilePath());
        const auto *item =
            dynamic_cast<const TTurbineProductInformation *>(saved.Item(ProductName));
        QVERIFY(item);
        QCOMPARE(item->ModeInformationList()[0].Power[5], 155);
    }

    // --- A stored value outside a field's range -------------------------------------------------

    void storedValueOutOfRangeShowsAsItIs_data()
    {
        // The stored numbers exceed the fields' maxima of 300, 50 and 500. The message is the
        // field's tooltip, which names the limit while the field shows the number unchanged.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("rotor") << "rotor" << 320.0 << "320.00"
                               << "最大值是300.00";
        QTest::newRow("cut-in speed") << "cut-in speed" << 60.0 << "60"
                                      << "最大值是 50";
        QTest::newRow("temperature") << "temperature" << 600.0 << "600.00"
                                     << "最大值是500.00";
    }
    void storedValueOutOfRangeShowsAsItIs()
    {
        QFETCH(QString, field);
        QFETCH(double, stored);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        const bool measurement = field == "temperature";
        auto items = Items(measurement);
        TTurbineInfo *item = items.back().get();
        // 250 m lies within the range for current turbines.
        item->SetHubHeight(250);
        if (field == "rotor")
            item->SetRotorWidth(stored);
        else if (field == "cut-in speed")
            item->SetCutInSpeed(static_cast<int>(stored));
        else
            static_cast<TTurbineMeasurementInformation *>(item)->SetTemp(stored);
        // The name is copied before the vector moves into the window. From then on the test works
        // with CurrentItem(), the item that the form has read from the file.
        const QString name = item->Name();
        TWindow w(std::move(items));
        TGeneralForm *page = w.Page();
        // Reads the tested value from an item, be it the current one or the saved one; the int is
        // widened so that the branches share one type.
        const auto value = [&](const TTurbineInfo *i) {
            return field == "rotor"          ? i->RotorWidth()
                   : field == "cut-in speed" ? double(i->CutInSpeed())
                                             : AsMeasurement(i)->Temp();
        };
        // The edits have different types. Casting one branch to the common base TValidateEdit lets
        // the conditional convert the others to it.
        TValidateEdit *edit = field == "rotor" ? page->edtRotorDiameter()
                              : field == "cut-in speed"
                                  ? static_cast<TValidateEdit *>(page->edtCutInSpeed())
                                  : page->edtTemp();
        // A neighbouring value within its range must stay unmarked, so the red below belongs to
        // the tested field and not to the page as a whole.
        QCOMPARE(page->edtHubHeight()->text(), QStringLiteral("250.00"));
        QVERIFY(Background(page->edtHubHeight()) != Visualizer.ErrorColor());
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Background(edit), Visualizer.ErrorColor());
        QCOMPARE(edit->toolTip(), message);
        // Clicking into it and tabbing on changes nothing and lets the focus go.
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_Tab);
        // A refused entry that was typed holds the focus, as invalidEntryStopsTheCommand shows; a
        // stored value that nobody touched must let it go.
        QTRY_VERIFY(QApplication::focusWidget() != edit);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Background(edit), Visualizer.ErrorColor());
        QCOMPARE(value(CurrentItem()), stored);
        QCOMPARE(CurrentItem()->HubHeight(), 250.0);
        // Showing, clicking and tabbing are not edits: had the value been clipped to the maximum,
        // the catalogue would count as modified.
        QVERIFY(!CatalogueModified());
        // Saving with the focus back in the untouched field is not stopped by it.
        edit->setFocus();
        // With the file removed, its existence after Ctrl+S proves that the save really ran.
        QVERIFY(QFile::remove(w.FilePath()));
        QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(w.FilePath()));
        TReadBack saved(w.FilePath());
        QCOMPARE(value(saved.Item(name)), stored);
        QCOMPARE(saved.Item(name)->HubHeight(), 250.0);
        // Reselecting the item shows it the same way.
        w.ClickItem(measurement ? ProductName : MeasurementName);
        w.ClickItem(name);
        // The control is fetched from the page again, because selecting another item may have
        // replaced the page the old pointer came from.
        edit = field == "rotor"          ? w.Page()->edtRotorDiameter()
               : field == "cut-in speed" ? static_cast<TValidateEdit *>(w.Page()->edtCutInSpeed())
                                         : w.Page()->edtTemp();
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Background(edit), Visualizer.ErrorColor());
    }

    // --- Ctrl+Z -------------------------------------------------------------------------------

    void ctrlZInAFieldChangesTheItem()
    {
        TWindow w(Items(false));
        TGeneralForm *page = w.Page();
        TQuorStringEdit *man = page->edtMan();
        man->setFocus();
        // Moves the cursor to the end without selecting, so Backspace removes the last letter
        // alone: "Vestas" becomes "Vesta".
        man->end(false);
        QTest::keyClick(man, Qt::Key_Backspace);
        // Text reaches the item and its list row with each key, before the field is left, so
        // undoing has to update all three places.
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("Vesta"));
        QCOMPARE(ListCell(*w.Form, CurrentListLine(), 1), QStringLiteral("Vesta"));
        QTest::keyClick(man, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(man->text(), QStringLiteral("Vestas"));
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("Vestas"));
        QCOMPARE(ListCell(*w.Form, CurrentListLine(), 1), QStringLiteral("Vestas"));

        TQuorIntegerEdit *cutIn = page->edtCutInSpeed();
        TypeWithoutLeaving(cutIn, QStringLiteral("5"));
        // Here too the item follows the typing. Ctrl+Z must therefore put the 3 back into the
        // item, not just into the field.
        QCOMPARE(CurrentItem()->CutInSpeed(), 5);
        QTest::keyClick(cutIn, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(cutIn->text(), QStringLiteral("3"));
        QCOMPARE(CurrentItem()->CutInSpeed(), 3);

        TQuorDoubleEdit *hub = page->edtHubHeight();
        TypeWithoutLeaving(hub, QStringLiteral("150"));
        QTest::keyClick(hub, Qt::Key_Z, Qt::ControlModifier);
        // The undone text is the formatted one from before the typing, "100.00".
        QCOMPARE(hub->text(), QStringLiteral("100.00"));
        // Leaving the field is when an entry gets taken over and reformatted, so Tab shows that no
        // trace of the 150 is applied after the undo.
        QTest::keyClick(hub, Qt::Key_Tab);
        QCOMPARE(hub->text(), QStringLiteral("100.00"));
        QCOMPARE(CurrentItem()->HubHeight(), 100.0);

        // The saved file must hold the original three values, which shows that undoing changed the
        // data that is written and not merely the display.
        QVERIFY(w.Form->SaveClick());
        TReadBack saved(w.FilePath());
        const TTurbineInfo *item = saved.Item(ProductName);
        QCOMPARE(item->Manufacturer(), QStringLiteral("Vestas"));
        QCOMPARE(item->CutInSpeed(), 3);
        QCOMPARE(item->HubHeight(), 100.0);
    }
};

QTEST_MAIN(TestTypedEntries)
#include "tst_typedentries.moc"
