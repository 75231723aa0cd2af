// Undo and redo of every kind of change to the catalogue, driven through the main window's
// widgets: the item, the list, the modified flag and the saved file after each undo and redo.
#include "boxanswerer.h"

#include "adjustform.h"
#include "catalogueform.h"
#include "cataloguehistory.h"
#include "decibel.h"
#include "generalform.h"
#include "measureform.h"
#include "productinfoform.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "quormemo.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "windowfixture.h"
#include "windowsession.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace WindowTests;

namespace {

// The values are tab positions and serve both as the index given to TabPage() and, through
// Shown(), as the index into ShownPages(), so they must match the order in which the window adds
// its pages. The data tab holds a TProductInfoForm for a product item and a TMeasureForm for a
// measurement.
enum TTab
{
    GeneralTab = 0,
    DataTab = 1,
    BackgroundTab = 2,
    AdjustTab = 3
};

// The tests find the sample's items by these names in the list and in the file read back, so both
// must match the sample catalogue to the letter.
const QString ProductName = QStringLiteral("示例 CV-2000 产品数据");
const QString MeasureName = QStringLiteral("示例 CV-2000 测量");

// The window under test with the file question taken out: OpenClick() gets its file name from
// OpenAnswer, so no dialog waits for a user.
class TTestForm : public TCatalogueForm
{
public:
    using TCatalogueForm::TCatalogueForm;
    // Empty until a test sets it, which must happen before the test calls OpenClick().
    QString OpenAnswer;

protected:
    QString ChooseOpenFile(const QString &) override { return OpenAnswer; }
};

/// The derived values the item holds are those the recalculation gives for its inputs.
bool AgreesWithRecalculation(const TTurbineInfo &Item)
{
    // The recalculation runs on a copy, so the check leaves the item itself as the test found it.
    // The two are compared in their saved form: if the item's results already belong to its
    // inputs, recalculating changes nothing and the forms are equal. A result left over from
    // before an undo makes them differ.
    std::unique_ptr<TTurbineInfo> copy = TCatalogueHistory::Snapshot(Item);
    RecalculateItem(*copy);
    return TCatalogueHistory::SavedForm(copy.get()) == TCatalogueHistory::SavedForm(&Item);
}

} // namespace

// QObject has to stay the first base, because moc takes the first one for the QObject. The fixture
// supplies the window, the file and the prepared answers the tests work with.
class TestUndo : public QObject, public TWindowFixture<TTestForm>
{
    Q_OBJECT

private:
    /// The current page as the window now shows it (an undo fills the pages anew).
    template <typename T> T *Shown()
    {
        // The index is -1 while the window has no pages, as after the last item is removed, and
        // must be caught before the cast to an unsigned index. A page of another type also gives
        // null, through the dynamic_cast. The tests call this again after an undo instead of
        // relying on a page pointer they took earlier.
        const int tab = FForm->TabPage()->currentIndex();
        return tab < 0 ? nullptr
                       : dynamic_cast<T *>(FForm->ShownPages().at(static_cast<std::size_t>(tab)));
    }

    QStringList ListRow() const
    {
        // Lines of the list count from 1, columns from 0: column 0 is the name and column 1 the
        // manufacturer. Comparing the whole row also catches a derived level that the list failed
        // to refresh.
        const QTableView *list = FForm->ItemList();
        QStringList cells;
        for (int c = 0; c < list->model()->columnCount(); ++c)
            cells << ListCell(*FForm, CurrentListLine(), c);
        return cells;
    }

    QStringList ListNames() const
    {
        // The names come in the order the list shows them, which need not be the catalogue's
        // order. A test that cares about an item's place in the catalogue asks the database for
        // its index instead.
        QStringList names;
        for (int r = 1; r <= ListLines(*FForm); ++r)
            names << ListCell(*FForm, r, 0);
        return names;
    }

    // This really saves, so it also makes the present state the unmodified one. A test must
    // therefore check CatalogueModified() before it calls this, as the flag would read false
    // afterwards whatever the undo had done. Some tests call it just for the saving and drop the
    // bytes.
    QByteArray SavedBytes()
    {
        // QVERIFY returns without a value when it fails, which a function returning QByteArray
        // can't do, so it sits in a lambda of its own. A failed save is recorded as a test
        // failure, but the code still goes on to read the file.
        [&] { QVERIFY(FForm->SaveClick()); }();
        QFile file(FFile);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    /// Ctrl+Z or Ctrl+Y as the user presses it, with the focus where it is (the list without).
    void Key(bool Undo, bool ShiftedRedo = false)
    {
        // The offscreen platform leaves it to the program to make the window active again
        // after a question.
        if (!FForm->isActiveWindow()) {
            FForm->activateWindow();
            if (!QTest::qWaitForWindowActive(FForm.get()))
                qWarning("the main window did not become active");
        }
        // The key goes to the focused widget and not straight to the action, because who takes it
        // is what many tests examine: a field with typing of its own to take back, or the
        // catalogue.
        QWidget *focus = QApplication::focusWidget();
        if (!focus) {
            FForm->ItemList()->setFocus();
            focus = FForm->ItemList();
        }
        // Undo wins over ShiftedRedo. The two redo branches send the two shortcuts of the same
        // action, Ctrl+Y and Ctrl+Shift+Z.
        if (Undo)
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        else if (ShiftedRedo)
            QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
        // Events posted while the key was handled are delivered here, so the checks that follow
        // see the settled window.
        QCoreApplication::processEvents();
    }

    void UndoKey() { Key(true); }
    void RedoKey(bool Shifted = false) { Key(false, Shifted); }

    // count() on this stack includes steps that were undone and can still be redone. After one
    // edit and one undo it is still 1; it is 0 only when no step is kept at all.
    QUndoStack *Stack() { return FForm->History().Stack(); }

private slots:
    // Qt Test runs this once before the first test, while init() and cleanup() run around each
    // test function and each of its data rows. No test can therefore build on the state another
    // one left.
    void initTestCase() { UseTestEnvironment(); }
    void init() { BeginTest(); }

    void cleanup()
    {
        // The chooser is static and so outlives the window and the test. The one set in pictures()
        // refers to a local variable of that test, so it has to be dropped here, which also
        // happens when the test stopped early at a failed check.
        TGeneralForm::SetPictureChooser(nullptr);
        EndTest();
    }

    // --- Snapshots ------------------------------------------------------------------------

    void snapshotsHoldWhatTheFileHolds()
    {
        TTurbineDatabase database;
        QVERIFY(database.LoadFromFile(QString::fromUtf8(SampleFile)));
        // Without a minimum the loop below would also pass on an empty catalogue, having compared
        // nothing.
        QVERIFY(database.Count() >= 4);
        for (int i = 0; i < database.Count(); ++i) {
            const TTurbineInfo *item = database.GetItems(i);
            std::unique_ptr<TTurbineInfo> copy = TCatalogueHistory::Snapshot(*item);
            QCOMPARE(copy->Name(), item->Name());
            // The saved forms are compared with QVERIFY2 so that a failure names the item instead
            // of printing its contents.
            QVERIFY2(TCatalogueHistory::SavedForm(copy.get()) == TCatalogueHistory::SavedForm(item),
                     qPrintable(item->Name()));
        }
    }

    // Extension data is part of an item's state: a change to it alone is a step, and undoing a
    // cut of the modes brings back the data of the modes it dropped.
    void extensionDataIsPartOfTheItemsState()
    {
        TTurbineDatabase database;
        database.Add(std::make_unique<TTurbineProductInformation>(9, 3));
        TCatalogueHistory history;
        // The history edits items by their index in the database it was last reset to, so this
        // must come before the first EditItem().
        history.Reset(&database);
        TTurbineInfo *item = database.GetItems(0);
        // These changes go straight to the item, past the history. They make up the starting state
        // that the last undo must return to and leave no step behind.
        item->Extension().Modes.resize(3);
        item->Extension().Modes[2].Margin = 1.5;
        const TItemExtension before = item->Extension();
        QCOMPARE(TCatalogueHistory::Snapshot(*item)->Extension(), before);

        // The first step touches extension settings and nothing else. If the history judged by the
        // other fields alone it would see no change here, so the result true is part of the test.
        QVERIFY(history.EditItem(
            0, QStringLiteral("Settings"),
            [](TTurbineInfo &I) { I.Extension().Settings.insert(QStringLiteral("Grid"), 10); },
            TItemAspect::iaData));
        // The second step cuts the modes from 3 to 2 and so drops Modes[2] with its margin of 1.5.
        // The first undo must bring the size back to 3, and the second takes out the "Grid"
        // setting. Only then does the extension equal "before", the margin of 1.5 included.
        QVERIFY(history.EditItem(
            0, QStringLiteral("NrOfModes"), [](TTurbineInfo &I) { I.SetNrOfModes(2); },
            TItemAspect::iaData | TItemAspect::iaResults));
        // The item is fetched from the database after each step, so the checks don't depend on the
        // earlier pointer still being the item.
        QCOMPARE(database.GetItems(0)->Extension().Modes.size(), std::size_t{2});
        history.Stack()->undo();
        QCOMPARE(database.GetItems(0)->Extension().Modes.size(), std::size_t{3});
        history.Stack()->undo();
        QCOMPARE(database.GetItems(0)->Extension(), before);
    }

    // --- Field edits ----------------------------------------------------------------------

    void fieldEditUndoesToTheSavedState()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        // The reference is a file this program has just saved, not the sample as delivered. Two
        // saves of the same state can be compared byte for byte without differences in how the
        // sample was first written.
        const QByteArray original = SavedBytes();
        const QString manufacturer = CurrentItem()->Manufacturer();
        const QStringList row = ListRow();
        QVERIFY(!Action("actUndo")->isEnabled());

        // Retype() enters the text and leaves the field, so the focus moves on to the next one.
        // Ctrl+Z is then pressed from there, as a user would do it.
        Retype(Page<TGeneralForm>(GeneralTab)->edtMan(), QStringLiteral("NewMaker"));
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("NewMaker"));
        QCOMPARE(ListRow().at(1), QStringLiteral("NewMaker"));
        QVERIFY(CatalogueModified());
        QVERIFY(Action("actUndo")->isEnabled());
        QCOMPARE(Stack()->count(), 1);

        // The focus is in the next field, which holds nothing typed: Ctrl+Z is the catalogue's.
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        // The field is remembered by its accessible name and not by its pointer, since the undo
        // fills the page anew and the check should hold even if the widget is another one.
        const QString focusName = QApplication::focusWidget()->accessibleName();
        QVERIFY(!focusName.isEmpty());
        UndoKey();
        // The page, filled anew, has the focus in the same field.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->accessibleName(), focusName);
        QCOMPARE(CurrentItem()->Manufacturer(), manufacturer);
        QCOMPARE(ListRow(), row);
        QCOMPARE(Shown<TGeneralForm>()->edtMan()->text(), manufacturer);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(GeneralTab));
        // The flag is read before the save a few lines down, which would clear it anyway. Here it
        // shows that the undo itself brought the catalogue back to its saved state.
        QVERIFY(!CatalogueModified());
        QVERIFY(!Action("actUndo")->isEnabled());
        QVERIFY(Action("actRedo")->isEnabled());
        // Saving in the undone state must not drop the step: the redo that follows still needs it.
        QCOMPARE(SavedBytes(), original);

        RedoKey(true);
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("NewMaker"));
        QCOMPARE(ListRow().at(1), QStringLiteral("NewMaker"));
        QCOMPARE(Shown<TGeneralForm>()->edtMan()->text(), QStringLiteral("NewMaker"));
        QVERIFY(CatalogueModified());
        // This save moves the unmodified point from before the step to after it. From here on
        // undoing sets the modified flag and redoing clears it, the reverse of the first half of
        // the test.
        const QByteArray changed = SavedBytes();
        QVERIFY(changed != original);
        QCOMPARE(ItemNamed(*ReadBack(FFile), ProductName)->Manufacturer(),
                 QStringLiteral("NewMaker"));

        // Saved: undoing now leaves the saved state, redoing returns to it.
        UndoKey();
        QVERIFY(CatalogueModified());
        QCOMPARE(CurrentItem()->Manufacturer(), manufacturer);
        RedoKey();
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), changed);
    }

    // The undone step belongs to an item that is not selected, and another tab is open as well.
    // The undo has to select the changed item first, otherwise the user would see nothing happen.
    void undoShowsTheItemItChanges()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        const QString manufacturer = CurrentItem()->Manufacturer();
        Retype(Page<TGeneralForm>(GeneralTab)->edtMan(), QStringLiteral("Other"));
        QVERIFY(Select(MeasureName));
        FForm->TabPage()->setCurrentIndex(AdjustTab);
        UndoKey();
        QCOMPARE(CurrentItem()->Name(), ProductName);
        QCOMPARE(CurrentItem()->Manufacturer(), manufacturer);
        // The row is taken from the view itself, so this shows that the highlighted line moved too
        // and not just the current item. Rows of the view count from 0 and lines of ListCell()
        // from 1, hence the + 1.
        QCOMPARE(ListCell(*FForm, FForm->ItemList()->currentIndex().row() + 1, 0), ProductName);
        QCOMPARE(ListRow().at(1), manufacturer);
        QVERIFY(!CatalogueModified());
        RedoKey();
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("Other"));
        // Nothing was saved in this test, so the file still holds the values from the start.
        // Equality means that the redo changed the product and left the measurement, selected when
        // the undo was pressed, alone.
        QCOMPARE(ItemNamed(*OpenCatalogue(), MeasureName)->Manufacturer(),
                 ItemNamed(*ReadBack(FFile), MeasureName)->Manufacturer());
    }

    void typingIsTheFieldsOwnUndo()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        auto *general = Page<TGeneralForm>(GeneralTab);
        const QString name = CurrentItem()->Name();
        QLineEdit *edit = general->edtName();
        edit->setFocus();
        // End puts the cursor behind the text, so the key typed next is appended and doesn't land
        // inside the name or replace a selection.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("X"));
        QCOMPARE(edit->text(), name + QStringLiteral("X"));

        // Text being typed is taken back by the field itself and the catalogue keeps no step.
        UndoKey();
        QCOMPARE(edit->text(), name);
        QCOMPARE(CurrentItem()->Name(), name);
        // It has to be 0, not 1: the stack also counts undone steps, so a 1 would mean that the
        // field's own undo had left the catalogue something to redo.
        QCOMPARE(Stack()->count(), 0);
        QVERIFY(edit->hasFocus());

        // The notes are a field of their own as well; once left they are one step.
        TQuorMemo *memo = general->edtMemo();
        const QStringList notes = CurrentItem()->Notes();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("note"));
        // One Ctrl+Z takes back all four letters, since the memo joins keys typed in a row into
        // one undo of its own.
        UndoKey();
        QCOMPARE(memo->Lines(), notes);
        QTest::keyClicks(memo, QStringLiteral("note"));
        // Moving the focus to the list ends the editing of the notes and turns them into a
        // catalogue step. It also means that the next Ctrl+Z doesn't reach the memo, whose own
        // undo would otherwise come first.
        FForm->ItemList()->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(CurrentItem()->Notes() != notes);
        QCOMPARE(Stack()->count(), 1);
        QVERIFY(CatalogueModified());
        UndoKey();
        QCOMPARE(CurrentItem()->Notes(), notes);
        QCOMPARE(Shown<TGeneralForm>()->edtMemo()->Lines(), notes);
        QVERIFY(!CatalogueModified());
    }

    // Both key combinations run through the same test, as a text field may know either of them as
    // its own redo and would then keep it from the catalogue.
    void redoKeysRedoTheCataloguesStepWhereverTheFocusIs_data()
    {
        QTest::addColumn<bool>("shifted");
        QTest::newRow("Ctrl+Y") << false;
        QTest::newRow("Ctrl+Shift+Z") << true;
    }

    void redoKeysRedoTheCataloguesStepWhereverTheFocusIs()
    {
        QFETCH(bool, shifted);
        StartOnSample();
        QVERIFY(Select(ProductName));
        const QString manufacturer = CurrentItem()->Manufacturer();
        const QString type = CurrentItem()->CVType();
        Retype(Page<TGeneralForm>(GeneralTab)->edtMan(), QStringLiteral("NewMaker"));

        // The next field's own undo takes its typing back, the second Ctrl+Z the catalogue's
        // step: the field's redo that is left is older than that step.
        auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(field);
        // The test relies on the type field following the manufacturer in the tab order. "type"
        // was read from the item earlier and is what this field must show again at the end.
        QCOMPARE(field, Page<TGeneralForm>(GeneralTab)->edtType());
        QTest::keyClicks(field, QStringLiteral("Q"));
        UndoKey();
        QCOMPARE(field->text(), type);
        // The field has nothing left to take back, so this second Ctrl+Z passes on to the
        // catalogue. The field still holds a redo for its "Q".
        UndoKey();
        QCOMPARE(CurrentItem()->Manufacturer(), manufacturer);
        QCOMPARE(QApplication::focusWidget(), field);
        // If the field answered first, its "Q" would come back and the manufacturer would stay as
        // it was. The checks on the type and on the field's text after this rule that out.
        RedoKey(shifted);
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("NewMaker"));
        QCOMPARE(CurrentItem()->CVType(), type);
        QCOMPARE(field->text(), type);

        // The list's filter is a field as well.
        auto *filter = FForm->findChild<QLineEdit *>(QStringLiteral("ItemFilter"));
        QVERIFY(filter);
        filter->setFocus();
        // Nothing was typed into the filter, so both keys pass through it to the catalogue, and
        // the focus stays where it was.
        UndoKey();
        QCOMPARE(CurrentItem()->Manufacturer(), manufacturer);
        QVERIFY(filter->hasFocus());
        RedoKey(shifted);
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("NewMaker"));

        // Right after a field's own undo the redo keys are the field's.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral("Q"));
        UndoKey();
        RedoKey(shifted);
        // Here the last undo was the field's own, so the redo is the field's too. The "Q" returns
        // to the text and to the item, while the manufacturer keeps the value of the step before.
        QCOMPARE(field->text(), type + QStringLiteral("Q"));
        QCOMPARE(CurrentItem()->CVType(), type + QStringLiteral("Q"));
        QCOMPARE(CurrentItem()->Manufacturer(), QStringLiteral("NewMaker"));
    }

    // --- Grids ----------------------------------------------------------------------------

    void gridCellUndoesWithItsResults()
    {
        StartOnSample();
        auto *item = dynamic_cast<TProductItem *>(Select(ProductName));
        QVERIFY(item);
        const QByteArray original = SavedBytes();
        // Grid position 10, 1 used below stands for Lw[10] of mode 0: the first coordinate equals
        // the index, the second is one higher than the mode's index because of the heading.
        const double lw = item->ModeInformationList()[0].Lw[10];
        const QStringList row = ListRow();

        TypeInto(Page<TProductInfoForm>(DataTab)->LwGrid(), 10, 1, QStringLiteral("125"));
        // The item is cast anew after each edit, undo and redo, so that the check reads what the
        // catalogue holds now and not an object from before the change.
        item = dynamic_cast<TProductItem *>(CurrentItem());
        QCOMPARE(item->ModeInformationList()[0].Lw[10], 125.0);
        const QStringList changedRow = ListRow();
        // The row has to change visibly, or finding the old row again after the undo would prove
        // nothing about the derived values.
        QVERIFY(changedRow != row);

        UndoKey();
        item = dynamic_cast<TProductItem *>(CurrentItem());
        QCOMPARE(item->ModeInformationList()[0].Lw[10], lw);
        QCOMPARE(ListRow(), row);
        QVERIFY(AgreesWithRecalculation(*item));
        QCOMPARE(FForm->TabPage()->currentIndex(), int(DataTab));
        QCOMPARE(Shown<TProductInfoForm>()->LwGrid()->GetFloats(10, 1), lw);
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);

        RedoKey();
        item = dynamic_cast<TProductItem *>(CurrentItem());
        QCOMPARE(item->ModeInformationList()[0].Lw[10], 125.0);
        QCOMPARE(ListRow(), changedRow);
        QVERIFY(AgreesWithRecalculation(*item));
        QVERIFY(CatalogueModified());
        SavedBytes();
        // The catalogue read back is kept in a variable because "stored" points into it and is
        // used in the statements after. Where a single expression reads the file and compares, a
        // temporary is enough.
        const auto saved = ReadBack(FFile);
        const auto *stored = dynamic_cast<TProductItem *>(ItemNamed(*saved, ProductName));
        QVERIFY(stored);
        QCOMPARE(stored->ModeInformationList()[0].Lw[10], 125.0);
    }

    void referenceSpectrumCell()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        const QByteArray original = SavedBytes();
        const double first = CurrentItem()->Spectrum.at(0);
        // In this grid position 1, 1 is Spectrum[0], so both the heading row and the heading
        // column are left out of the index.
        TypeInto(Page<TGeneralForm>(GeneralTab)->ReferenceGrid(), 1, 1, QStringLiteral("-30"));
        QCOMPARE(CurrentItem()->Spectrum.at(0), -30.0);
        QCOMPARE(Stack()->count(), 1);
        UndoKey();
        QCOMPARE(CurrentItem()->Spectrum.at(0), first);
        QCOMPARE(Shown<TGeneralForm>()->ReferenceGrid()->GetFloats(1, 1), first);
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
        RedoKey();
        QCOMPARE(CurrentItem()->Spectrum.at(0), -30.0);
        SavedBytes();
        QCOMPARE(ItemNamed(*ReadBack(FFile), ProductName)->Spectrum.at(0), -30.0);
    }

    void aPasteIsOneStepWithOneRecalculation()
    {
        StartOnSample();
        QVERIFY(Select(MeasureName));
        const QByteArray original = SavedBytes();
        auto *page = Page<TMeasureForm>(DataTab);
        // The counter is read after the item is selected and its page is open, since showing an
        // item for the first time may derive it. What is added from here on belongs to the paste.
        const quint64 derived = FForm->Session().Derivations();
        TQuorGrid *grid = page->ListGrid();
        grid->setFocus();
        grid->SetCurrentCell(1, 1);
        // Three points of V10 and three bands, the second row past the points the item has.
        const int points = page->Grid()->RowCount() - 1;
        // The block has two lines more than the item has points. With 3 points it has 5 lines,
        // their first numbers running from 5 to 9, each followed by 70, 71 and 72. The paste must
        // therefore overwrite the existing points and create two new ones.
        QString block;
        for (int r = 0; r < points + 2; ++r)
            block += QStringLiteral("%1\t70\t71\t72\n").arg(5 + r);
        QApplication::clipboard()->setText(block);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();

        auto *item = dynamic_cast<TMeasureItem *>(CurrentItem());
        QCOMPARE(int(item->MeasurementList.size()), points + 2);
        QCOMPARE(item->MeasurementList.back().LwSpectrum[2], 72.0);
        // The last point was created by the paste, so its total level can't be left over from
        // earlier: it has to follow from the bands just pasted.
        QCOMPARE(item->MeasurementList.back().Lw,
                 TDecibel::Add(item->MeasurementList.back().LwSpectrum));
        QCOMPARE(Stack()->count(), 1);
        // One derivation for the whole block, however many cells it fills. Deriving cell by cell
        // would raise the counter by more and would put half-pasted data through the calculation
        // on the way.
        QCOMPARE(FForm->Session().Derivations(), derived + 1);
        QVERIFY(AgreesWithRecalculation(*item));
        const QByteArray pasted = SavedBytes();

        UndoKey();
        QCOMPARE(SavedBytes(), original);
        // One row per point plus the heading row. The two rows the paste added must be gone from
        // the grid as well as from the item.
        QCOMPARE(Shown<TMeasureForm>()->ListGrid()->RowCount(), points + 1);
        RedoKey();
        QCOMPARE(SavedBytes(), pasted);
    }

    void keysTypedIntoOneFieldAreOneStepWhereverTheFocusWent()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        const QByteArray original = SavedBytes();
        auto *general = Page<TGeneralForm>(GeneralTab);
        const QString name = CurrentItem()->Name();
        QLineEdit *edit = general->edtName();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("ab"));
        // Away to another field and to the list, and back: the keys still belong together.
        general->edtMan()->setFocus();
        FForm->ItemList()->setFocus();
        QCoreApplication::processEvents();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("c"));
        QCOMPARE(CurrentItem()->Name(), name + QStringLiteral("abc"));
        // "ab" and "c" are one step although the focus was elsewhere in between, because no other
        // change came between them. Merging goes by the field that was edited, not by how long it
        // kept the focus.
        QCOMPARE(Stack()->count(), 1);
        // Another field is another step.
        Retype(general->edtMan(), QStringLiteral("Maker"));
        QCOMPARE(Stack()->count(), 2);

        // With the focus in the list no text field can claim the keys, so both undos are the
        // catalogue's. The first takes back the manufacturer, the second all three letters of the
        // name at once.
        FForm->ItemList()->setFocus();
        UndoKey();
        QCOMPARE(CurrentItem()->Name(), name + QStringLiteral("abc"));
        UndoKey();
        QCOMPARE(CurrentItem()->Name(), name);
        QCOMPARE(SavedBytes(), original);
    }

    void showingItemsDerivesEachOnce()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        const quint64 derived = FForm->Session().Derivations();
        QVERIFY(Select(MeasureName));
        // The first time it is shown an item read from a file is derived, once.
        QVERIFY(FForm->Session().Derivations() <= derived + 1);
        // Both items have now been shown. Going back and forth between them and changing the tab
        // must leave the counter at this value, since none of that alters an input.
        const quint64 shown = FForm->Session().Derivations();
        QVERIFY(Select(ProductName));
        QVERIFY(Select(MeasureName));
        FForm->TabPage()->setCurrentIndex(AdjustTab);
        QCOMPARE(FForm->Session().Derivations(), shown);
    }

    void measurementFieldsUndoWithTheirResults_data()
    {
        // The number picks the input field in the test's "edit" lambda: 0 for the distance, 1 for
        // the temperature and 2 for the pressure.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("R1") << 0 << "90";
        // Far enough from the sample's weather that the levels inside the data, which the list
        // shows, move by more than its 0.1 dB.
        QTest::newRow("temperature") << 1 << "250";
        QTest::newRow("pressure") << 2 << "80";
    }

    void measurementFieldsUndoWithTheirResults()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        StartOnSample();
        QVERIFY(Select(MeasureName));
        const QByteArray original = SavedBytes();
        const QStringList row = ListRow();
        // The field is looked up on each call, because an undo fills the page anew. The lambda
        // finds the window through activeWindow(), so the main window has to be the active one
        // whenever it is called.
        auto edit = [field]() -> QLineEdit * {
            auto *general = dynamic_cast<TGeneralForm *>(
                dynamic_cast<TCatalogueForm *>(QApplication::activeWindow())->ShownPages().at(0));
            return field == 0   ? general->edtMainDistance()
                   : field == 1 ? general->edtTemp()
                                : general->edtP();
        };
        FForm->TabPage()->setCurrentIndex(GeneralTab);
        // The text as displayed is kept, not the number behind it, so the undo must also restore
        // the way the field writes its value.
        const QString shown = edit()->text();
        Retype(edit(), typed);
        const QStringList changedRow = ListRow();
        QVERIFY(changedRow != row);
        QVERIFY(AgreesWithRecalculation(*CurrentItem()));

        UndoKey();
        QCOMPARE(edit()->text(), shown);
        QCOMPARE(ListRow(), row);
        QVERIFY(AgreesWithRecalculation(*CurrentItem()));
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
        RedoKey();
        QCOMPARE(ListRow(), changedRow);
        QVERIFY(AgreesWithRecalculation(*CurrentItem()));
        const QByteArray changed = SavedBytes();
        QVERIFY(changed != original);
    }

    void pasteIsOneStep_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("measured points") << int(DataTab);
        QTest::newRow("background points") << int(BackgroundTab);
    }

    void pasteIsOneStep()
    {
        QFETCH(int, tab);
        StartWith(EmptyPointsItem());
        const QByteArray original = SavedBytes();
        // The points are counted in the current item at each call. The tab decides which of its
        // two lists counts, so the same checks serve measured and background points.
        auto points = [&] {
            auto *item = dynamic_cast<TMeasureItem *>(CurrentItem());
            return tab == DataTab ? static_cast<int>(item->MeasurementList.size())
                                  : static_cast<int>(item->BackgroundList.size());
        };
        // TPointListForm is the type both pages are reached through, which lets one test body
        // drive either of them.
        TQuorGrid *grid = Page<TPointListForm>(tab)->Grid();
        // Five lines, from "4, 50, 60" to "8, 54, 60", for an item with three points. The paste
        // fills those three and adds two. The second number differs from line to line, so a point
        // that ends up in the wrong place can be told from its neighbours.
        QString block;
        for (int k = 0; k < 5; ++k)
            block += QStringLiteral("%1\t%2\t%3\n").arg(4 + k).arg(50 + k).arg(60);
        grid->setFocus();
        grid->SetCurrentCell(1, 1);
        QApplication::clipboard()->setText(block);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(points(), 5);
        QCOMPARE(Stack()->count(), 1);
        const QStringList pastedRow = ListRow();

        UndoKey();
        QCOMPARE(points(), 3);
        QCOMPARE(Shown<TPointListForm>()->Grid()->RowCount(), 4);
        // An empty value is shown as "--". The row count alone would not reveal pasted values left
        // behind in the three rows that remain.
        QCOMPARE(Shown<TPointListForm>()->Grid()->Cells(1, 1), QStringLiteral("--"));
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);

        RedoKey();
        QCOMPARE(points(), 5);
        QCOMPARE(Shown<TPointListForm>()->Grid()->RowCount(), 6);
        QCOMPARE(ListRow(), pastedRow);
        QVERIFY(AgreesWithRecalculation(*CurrentItem()));
        SavedBytes();
        const auto saved = ReadBack(FFile);
        const auto *stored = dynamic_cast<TMeasureItem *>(saved->GetItems(0));
        QVERIFY(stored);
        // The measured points are copied into a vector of the background type, so that one check
        // can read either list. Only what the two types have in common is needed here.
        const std::vector<TBackgroundMeasurement> list =
            tab == DataTab ? std::vector<TBackgroundMeasurement>(stored->MeasurementList.begin(),
                                                                 stored->MeasurementList.end())
                           : stored->BackgroundList;
        QCOMPARE(static_cast<int>(list.size()), 5);
        // Element 4 is the fifth pasted line, whose second number is 50 + 4 = 54. The first number
        // of a line is not a band, so this one lands in LwSpectrum[0].
        QCOMPARE(list[4].LwSpectrum[0], 54.0);
    }

    void pointRowsAddedAndRemoved()
    {
        StartOnSample();
        auto *item = dynamic_cast<TMeasureItem *>(Select(MeasureName));
        QVERIFY(item);
        const QByteArray original = SavedBytes();
        const int count = static_cast<int>(item->MeasurementList.size());
        // A copy of the whole point, since the removal below takes the original out of the list.
        // Comparing it afterwards shows that the point returned with its values and at its old
        // place.
        const TMeasurement second = item->MeasurementList.at(1);
        auto points = [] {
            return static_cast<int>(
                dynamic_cast<TMeasureItem *>(CurrentItem())->MeasurementList.size());
        };

        QTest::mouseClick(Page<TMeasureForm>(DataTab)->AddButton(), Qt::LeftButton);
        QCOMPARE(points(), count + 1);
        UndoKey();
        QCOMPARE(points(), count);
        QCOMPARE(Shown<TMeasureForm>()->Grid()->RowCount(), count + 1);
        QVERIFY(!CatalogueModified());

        TMeasureForm *page = Shown<TMeasureForm>();
        TQuorGrid *grid = page->Grid();
        // Grid row 2 is the second point, as row 1 is the first. The model doesn't count the
        // heading rows, so they are subtracted: with one heading row this is model row 1.
        // visualRect() gives viewport coordinates, which is why the click goes to the viewport.
        const QRect cell = grid->visualRect(grid->model()->index(2 - grid->FixedRows(), 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        // The removal takes the row the click just chose. As a new step it also discards the
        // undone adding of a row that could still be redone, so the redo further down repeats the
        // removal.
        QTest::mouseClick(page->RemoveButton(), Qt::LeftButton);
        QCOMPARE(points(), count - 1);
        QVERIFY(CatalogueModified());
        UndoKey();
        QCOMPARE(points(), count);
        QCOMPARE(dynamic_cast<TMeasureItem *>(CurrentItem())->MeasurementList.at(1), second);
        QVERIFY(AgreesWithRecalculation(*CurrentItem()));
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
        RedoKey();
        QCOMPARE(points(), count - 1);
        SavedBytes();
        QCOMPARE(
            static_cast<int>(dynamic_cast<TMeasureItem *>(ItemNamed(*ReadBack(FFile), MeasureName))
                                 ->MeasurementList.size()),
            count - 1);
    }

    // --- Counts ---------------------------------------------------------------------------

    void modeAndPointCounts()
    {
        StartOnSample();
        auto *product = dynamic_cast<TProductItem *>(Select(ProductName));
        QVERIFY(product);
        const QByteArray original = SavedBytes();
        const TModeInformationList modes = product->ModeInformationList();
        TQuorComboBox *modesBox = Page<TGeneralForm>(GeneralTab)->cmbNrOfModes();
        modesBox->setFocus();
        // The answer has to be in place before the wheel turns, because the question comes up
        // while the wheel event is being handled.
        FBoxes->Answer(QMessageBox::Yes);
        // One wheel step takes the box from 3 to 2. The third mode is dropped with its data, and
        // those are what the undo has to bring back.
        Wheel(modesBox, 1);
        QCOMPARE(CurrentItem()->NrOfModes(), 2);
        // The question took the activation from the window. Without it the shortcut would not
        // arrive, so the test insists on it here, where Key() would only warn.
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        UndoKey();
        product = dynamic_cast<TProductItem *>(CurrentItem());
        QCOMPARE(product->NrOfModes(), 3);
        QCOMPARE(product->ModeInformationList(), modes);
        QCOMPARE(Shown<TGeneralForm>()->cmbNrOfModes()->currentText(), QStringLiteral("3"));
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
        RedoKey();
        QCOMPARE(CurrentItem()->NrOfModes(), 2);
        QCOMPARE(Shown<TGeneralForm>()->cmbNrOfModes()->currentText(), QStringLiteral("2"));
        // The item goes back to three modes before the second half begins, so the bytes saved at
        // the start can serve as the reference for the measurement too.
        UndoKey();

        auto *measured = dynamic_cast<TMeasureItem *>(Select(MeasureName));
        QVERIFY(measured);
        // Copied before the cut from 3 points to 2, so the undo is checked on the samples
        // themselves and not just on their number.
        const TDeltaLList samples = measured->DeltaLList;
        const QStringList row = ListRow();
        TQuorComboBox *pointsBox = Page<TAdjustForm>(AdjustTab)->NrOfPointsBox();
        pointsBox->setFocus();
        FBoxes->Answer(QMessageBox::Yes);
        Wheel(pointsBox, 1);
        QCOMPARE(dynamic_cast<TMeasureItem *>(CurrentItem())->NrOfPoints(), 2);
        FForm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FForm.get()));
        UndoKey();
        measured = dynamic_cast<TMeasureItem *>(CurrentItem());
        QCOMPARE(measured->NrOfPoints(), 3);
        QCOMPARE(measured->DeltaLList, samples);
        QCOMPARE(ListRow(), row);
        QCOMPARE(FForm->TabPage()->currentIndex(), int(AdjustTab));
        QCOMPARE(Shown<TAdjustForm>()->NrOfPointsBox()->currentText(), QStringLiteral("3"));
        QVERIFY(AgreesWithRecalculation(*measured));
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
    }

    // --- Items ----------------------------------------------------------------------------

    void itemsAddedClonedAndRemoved()
    {
        StartOnSample();
        const QByteArray original = SavedBytes();
        const QStringList names = ListNames();
        const int count = OpenCatalogue()->Count();

        QTest::keyClick(FForm->ItemList(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(OpenCatalogue()->Count(), count + 1);
        QCOMPARE(ListNames().size(), names.size() + 1);
        UndoKey();
        QCOMPARE(OpenCatalogue()->Count(), count);
        QCOMPARE(ListNames(), names);
        QVERIFY(CurrentItem());
        QVERIFY(!CatalogueModified());
        RedoKey();
        QCOMPARE(OpenCatalogue()->Count(), count + 1);
        // A new item is appended, so its index equals the count from before. The redo also has to
        // select it again, as the first adding did.
        QCOMPARE(CurrentItem(), OpenCatalogue()->GetItems(count));
        UndoKey();

        QVERIFY(Select(MeasureName));
        Action("actClone")->trigger();
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("复制") + MeasureName);
        QCOMPARE(OpenCatalogue()->Count(), count + 1);
        UndoKey();
        QCOMPARE(ListNames(), names);
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);

        // The removed item comes back at its place in the catalogue.
        QVERIFY(Select(ProductName));
        // This is the place in the catalogue, not the line in the list. Putting the item back at
        // the end would look the same in a list of names but would change the saved file.
        const int index = OpenCatalogue()->indexOf(CurrentItem());
        // Deleting asks first, so the answer is set before the key is pressed.
        FBoxes->Answer(QMessageBox::Ok);
        QTest::keyClick(FForm->ItemList(), Qt::Key_Delete);
        QCOMPARE(OpenCatalogue()->Count(), count - 1);
        QVERIFY(!ListNames().contains(ProductName));
        // After the removal another item must be current. One that no longer belongs to the
        // catalogue must not stay selected.
        QVERIFY(CurrentItem() && CurrentItem()->Name() != ProductName);
        QVERIFY(CatalogueModified());
        UndoKey();
        QCOMPARE(OpenCatalogue()->Count(), count);
        QCOMPARE(OpenCatalogue()->GetItems(index)->Name(), ProductName);
        QCOMPARE(CurrentItem()->Name(), ProductName);
        QVERIFY(ListNames().contains(ProductName));
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
        RedoKey();
        QCOMPARE(OpenCatalogue()->Count(), count - 1);
        SavedBytes();
        QVERIFY(!ItemNamed(*ReadBack(FFile), ProductName));
    }

    void lastItemRemovedAndBack()
    {
        StartWith(EmptyPointsItem());
        FBoxes->Answer(QMessageBox::Ok);
        QTest::keyClick(FForm->ItemList(), Qt::Key_Delete);
        QCOMPARE(OpenCatalogue()->Count(), 0);
        // Without any item there is nothing to show: no current item and no pages, the case in
        // which Shown() returns null. The undo has to build the pages again and enable their
        // panel, not just put the item back.
        QVERIFY(!CurrentItem());
        QCOMPARE(FForm->TabPage()->count(), 0);
        UndoKey();
        QCOMPARE(OpenCatalogue()->Count(), 1);
        QVERIFY(CurrentItem());
        QCOMPARE(ListNames(), QStringList{QStringLiteral("空的测量")});
        QVERIFY(FForm->TabPage()->count() > 0);
        QVERIFY(FForm->TabControlPanel()->isEnabled());
        QVERIFY(!CatalogueModified());
    }

    // --- Pictures -------------------------------------------------------------------------

    void pictures()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        auto image = [] { return CurrentItem()->EntryImage().Image(); };
        const QByteArray original = SavedBytes();
        const QImage picture = image();
        // Removing a picture proves something only if there is one, so the sample item must have
        // it.
        QVERIFY(!picture.isNull());

        Page<TGeneralForm>(GeneralTab)->btnRemovePicture()->click();
        QVERIFY(image().isNull());
        UndoKey();
        QCOMPARE(image(), picture);
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
        RedoKey();
        QVERIFY(image().isNull());
        // The picture is back before the next part starts, so that adding one there is a
        // replacement and its undo has an earlier picture to restore.
        UndoKey();

        // Another picture replaces this one; undoing brings this one back.
        QImage other(24, 16, QImage::Format_RGB32);
        other.fill(Qt::red);
        const QString otherFile = FDir->filePath(QStringLiteral("other.bmp"));
        QVERIFY(other.save(otherFile, "BMP"));
        // This stands in for the file dialog and must be set before the button is clicked. It
        // refers to the local "otherFile", so it may not be used after this test; cleanup()
        // removes it.
        TGeneralForm::SetPictureChooser([&](QWidget *, const QString &) { return otherFile; });
        Shown<TGeneralForm>()->btnAddPicture()->click();
        QCOMPARE(image().size(), other.size());
        UndoKey();
        QCOMPARE(image(), picture);
        QVERIFY(!CatalogueModified());
        QCOMPARE(SavedBytes(), original);
        RedoKey();
        QCOMPARE(image().size(), other.size());
        SavedBytes();
        QCOMPARE(ItemNamed(*ReadBack(FFile), ProductName)->EntryImage().Image().size(),
                 other.size());
    }

    // --- New and Open ---------------------------------------------------------------------

    void newAndOpenStartWithoutHistory()
    {
        StartOnSample();
        QVERIFY(Select(ProductName));
        // Saving first leaves the retyped manufacturer as the only unsaved change, which the No
        // below then discards.
        SavedBytes();
        Retype(Page<TGeneralForm>(GeneralTab)->edtMan(), QStringLiteral("A"));
        QCOMPARE(Stack()->count(), 1);
        FBoxes->Answer(QMessageBox::No);
        QVERIFY(FForm->NewClick());
        QCOMPARE(Stack()->count(), 0);
        QVERIFY(!Action("actUndo")->isEnabled());
        // Ctrl+Z on the new catalogue must do nothing. If a step of the old catalogue had
        // survived, it would act here on an item index that no longer exists.
        UndoKey();
        QCOMPARE(OpenCatalogue()->Count(), 0);

        // The same file is opened twice: here after New, with no answer prepared, and below over
        // an unsaved edit, where the No gives up the change "B".
        FForm->OpenAnswer = FFile;
        QVERIFY(FForm->OpenClick());
        QVERIFY(Select(ProductName));
        Retype(Page<TGeneralForm>(GeneralTab)->edtMan(), QStringLiteral("B"));
        QCOMPARE(Stack()->count(), 1);
        FBoxes->Answer(QMessageBox::No);
        QVERIFY(FForm->OpenClick());
        QCOMPARE(Stack()->count(), 0);
        QVERIFY(!CatalogueModified());
        QVERIFY(!Action("actUndo")->isEnabled());
        QVERIFY(!Action("actRedo")->isEnabled());
    }

    void editMenuCarriesUndoAndRedo()
    {
        StartOnSample();
        QCOMPARE(Action("actUndo")->text(), QStringLiteral("撤消"));
        QCOMPARE(Action("actUndo")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Action("actRedo")->text(), QStringLiteral("重做"));
        // The order counts: Qt takes the first shortcut as the main one, so Ctrl+Y has to come
        // before Ctrl+Shift+Z.
        QCOMPARE(Action("actRedo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
        auto *edit = FForm->findChild<QMenu *>(QStringLiteral("mnuEdit"));
        QVERIFY(edit);
        // value() gives null for a position the menu doesn't have, so a menu that is too short
        // fails the comparison instead of stopping the program.
        QCOMPARE(edit->actions().value(0), Action("actUndo"));
        QCOMPARE(edit->actions().value(1), Action("actRedo"));
    }

private:
    QAction *Action(const char *Name) const { return FForm->Action(QLatin1String(Name)); }
};

// This supplies main() with a QApplication, which the widgets need. The class is declared in a
// source file and not in a header, so moc's code for it has to be included below, after the class
// is complete.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
