// The session: one owner of the open catalogue, whose modified state follows the undo stack.
#include "cataloguesession.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <vector>

// Runs a session through adding, editing, removing, replacing and undoing, and checks the
// catalogue, the modified flag, the undo stack and the signals after the steps. Each slot builds
// its own TCatalogueSession, so the slots share no state and can run in any order. Changes go in
// through AddItem, EditItem, RemoveItem or Replace; History().SetSaved() fixes the point that
// Modified() is then measured against, and UndoStack() moves back and forth over the steps. Where
// a whole item or catalogue has to be equal, its saved bytes are compared instead of single
// fields.
class TestCatalogueSession : public QObject
{
    Q_OBJECT
private slots:
    void startsEmptyAndUnmodified()
    {
        TCatalogueSession session;
        QCOMPARE(session.Catalogue().Count(), 0);
        QVERIFY(session.FileName().isEmpty());
        QVERIFY(!session.Current());
        QVERIFY(!session.Modified());
    }

    void stepsMarkAndUndoingBackToTheSavedStateClears()
    {
        TCatalogueSession session;
        QSignalSpy modified(&session, &TCatalogueSession::modifiedChanged);
        session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        QCOMPARE(session.Catalogue().Count(), 1);
        QVERIFY(session.Modified());
        // The spy counts changes of the flag, not steps: one for the add here and a second for the
        // undo that clears it.
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.last().at(0).toBool(), true);

        session.UndoStack()->undo();
        QCOMPARE(session.Catalogue().Count(), 0);
        QVERIFY(!session.Modified());
        QCOMPARE(modified.count(), 2);

        // The redo brings the item back before SetSaved(), so the saved state is a catalogue of
        // one item, not the empty one. Undoing the removal must lead back to exactly that.
        session.UndoStack()->redo();
        session.History().SetSaved();
        QVERIFY(!session.Modified());
        session.RemoveItem(0);
        QVERIFY(session.Modified());
        session.UndoStack()->undo();
        QVERIFY2(!session.Modified(), "back at the saved state");
    }

    void anEditThatChangesNothingStoredMarksNothing()
    {
        TCatalogueSession session;
        session.AddItem(std::make_unique<TTurbineMeasurementInformation>(9), "add");
        session.History().SetSaved();
        const TTurbineInfo *item = session.Catalogue().GetItems(0);
        // The item is derived already: deriving it again changes nothing the file holds.
        QVERIFY(!session.EditItem(
            item, "none", [](TTurbineInfo &) {}, TItemAspect::iaResults));
        QVERIFY(!session.Modified());
        // The one step is the add: an edit that leaves the stored form as it was returns false and
        // pushes nothing.
        QCOMPARE(session.UndoStack()->count(), 1);

        QVERIFY(session.EditItem(
            item, "Name", [](TTurbineInfo &I) { I.SetName(QStringLiteral("改名")); },
            TItemAspect::iaListColumns));
        QVERIFY(session.Modified());
        // Read through the pointer taken before the edit. An edit works on the object in the slot,
        // so the pointer still holds; after an undo it would not.
        QCOMPARE(item->Name(), QStringLiteral("改名"));
        // An item outside the catalogue is no one's to edit.
        TTurbineProductInformation stranger(9, 3);
        QVERIFY(!session.EditItem(
            &stranger, "Name", [](TTurbineInfo &I) { I.SetName("x"); },
            TItemAspect::iaListColumns));
        QVERIFY(stranger.Name() != QStringLiteral("x"));
    }

    // --- Edits as steps ---------------------------------------------------------------------

    void typedKeysMergeByFieldAndItem()
    {
        TCatalogueSession session;
        session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        session.History().SetSaved();
        const TTurbineInfo *first = session.Catalogue().GetItems(0);
        const TTurbineInfo *second = session.Catalogue().GetItems(1);
        const QString name = first->Name();
        // Each call stands for one key, and Text is the whole entry after it. Field picks the
        // setter and also names the step, which is what the merging goes by. It is captured as a
        // bare pointer, which holds because the calls below pass string literals.
        auto type = [&](const TTurbineInfo *Item, const char *Field, const QString &Text) {
            session.EditItem(
                Item, QLatin1String(Field),
                [Text, Field](TTurbineInfo &I) {
                    QLatin1String(Field) == QLatin1String("Name") ? I.SetName(Text)
                                                                  : I.SetManufacturer(Text);
                },
                TItemAspect::iaListColumns, TEditMerge::emTyping);
        };
        QUndoStack *stack = session.UndoStack();
        // The two adds are on the stack already, so start is 2 and the counts below are taken from
        // there.
        const int start = stack->count();
        type(first, "Name", "A");
        type(first, "Name", "AB");
        type(first, "Name", "ABC");
        QCOMPARE(stack->count(), start + 1);
        // Another field, another item, and the first field again after them: a step each.
        type(first, "Manufacturer", "M");
        type(second, "Manufacturer", "M");
        type(first, "Name", "ABCD");
        // Counted from start: the merged "ABC" is step 1, the first item's manufacturer 2, the
        // second's 3 and "ABCD" 4. The last one cannot join step 1, because two other steps lie
        // between them.
        QCOMPARE(stack->count(), start + 4);
        // Keys not typed (a field left, a cell) never merge.
        session.EditItem(
            first, "Name", [](TTurbineInfo &I) { I.SetName("E"); }, TItemAspect::iaListColumns);
        session.EditItem(
            first, "Name", [](TTurbineInfo &I) { I.SetName("F"); }, TItemAspect::iaListColumns);
        QCOMPARE(stack->count(), start + 6);

        // Takes back five of the six steps and leaves only the merged typing. The single undo
        // after it then removes all three keys at once and arrives at the saved state.
        stack->setIndex(start + 1);
        // Fetched from the catalogue again: undoing puts another object in the slot, so the
        // pointers taken at the beginning must not be read any more.
        QCOMPARE(session.Catalogue().GetItems(0)->Name(), QStringLiteral("ABC"));
        stack->undo();
        QCOMPARE(session.Catalogue().GetItems(0)->Name(), name);
        QVERIFY(!session.Modified());

        // Typing that returns to where it began is no step at all.
        first = session.Catalogue().GetItems(0);
        // Pushing here drops the undone steps above the index, so the stack holds start + 1 steps.
        // The next call merges back to the original name, the step becomes empty and goes, and
        // start is left.
        type(first, "Name", name + "x");
        type(first, "Name", name);
        QCOMPARE(stack->count(), start);
    }

    void aGroupOfEditsIsOneStepWithOneDerivation()
    {
        TCatalogueSession session;
        session.AddItem(std::make_unique<TTurbineMeasurementInformation>(27), "add");
        session.History().SetSaved();
        const QByteArray before = TCatalogueHistory::SavedForm(session.Catalogue().GetItems(0));
        // Only the difference from here on is checked, so whatever the add derived does not
        // matter.
        const quint64 derivations = session.Derivations();
        QSignalSpy changed(&session, &TCatalogueSession::itemChanged);

        // A block of 20 points × 28 columns, as a paste sends it: cell by cell.
        session.BeginEdit();
        // Each round makes one edit for the point and 28 for its cells, so the group takes 20 × 29
        // = 580 edits. They must end as one step, one derivation and one signal.
        for (int p = 0; p < 20; ++p) {
            session.EditItem(
                session.Catalogue().GetItems(0), "points",
                [](TTurbineInfo &I) {
                    auto &m = dynamic_cast<TTurbineMeasurementInformation &>(I);
                    m.MeasurementList.emplace_back(m.SpectrumSize());
                },
                TItemAspect::iaData | TItemAspect::iaResults);
            for (int c = 0; c < 28; ++c)
                session.EditItem(
                    session.Catalogue().GetItems(0), "cell",
                    [p, c](TTurbineInfo &I) {
                        // The cell goes into the last point, the one appended by the "points" edit
                        // of the same round, so that edit has to come first.
                        auto &point = dynamic_cast<TTurbineMeasurementInformation &>(I)
                                          .MeasurementList.back();
                        // Column 0 is the wind speed, from 4 in the first point to 13.5 in the
                        // last (4 + 19 × 0.5). Columns 1 to 27 fill the spectrum at 0 to 26 with
                        // 81 to 107, hence the c - 1.
                        if (c == 0)
                            point.V10 = 4 + p * 0.5;
                        else if (c <= 27)
                            point.LwSpectrum[static_cast<std::size_t>(c - 1)] = 80 + c;
                    },
                    TItemAspect::iaData | TItemAspect::iaResults);
        }
        // While the group is open nothing is derived and no view is told; both wait for EndEdit().
        QCOMPARE(changed.count(), 0);
        QCOMPARE(session.Derivations(), derivations);
        session.EndEdit();

        QCOMPARE(session.Derivations(), derivations + 1);
        // The add and the whole group.
        QCOMPARE(session.UndoStack()->count(), 2);
        QCOMPARE(changed.count(), 1);
        const auto *item =
            dynamic_cast<const TTurbineMeasurementInformation *>(session.Catalogue().GetItems(0));
        QCOMPARE(item->MeasurementList.size(), std::size_t(20));
        const QByteArray after = TCatalogueHistory::SavedForm(item);
        // The derived results are those of the pasted points.
        auto fresh = TCatalogueHistory::Snapshot(*item);
        // Deriving a copy once more must not change its bytes. If the group had been derived
        // before its last cell went in, the two forms would differ.
        RecalculateItem(*fresh);
        QCOMPARE(TCatalogueHistory::SavedForm(fresh.get()), after);

        session.UndoStack()->undo();
        QCOMPARE(TCatalogueHistory::SavedForm(session.Catalogue().GetItems(0)), before);
        QVERIFY(!session.Modified());
        session.UndoStack()->redo();
        QCOMPARE(TCatalogueHistory::SavedForm(session.Catalogue().GetItems(0)), after);
    }

    // Runs each step in a session of its own and compares the file written before it, after it,
    // after the undo and after the redo.
    void undoAndRedoOfEveryKindOfStepRestoreTheSavedFile()
    {
        QTemporaryDir dir;
        // Writes the catalogue to the same path each time and returns the file's bytes. This does
        // not disturb the Modified() checks below, because SaveToFile() leaves the history alone.
        auto bytes = [&](const TCatalogueSession &Session) {
            const QString path = dir.filePath("c.cv");
            Session.Catalogue().SaveToFile(path);
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        };
        using TStep = std::function<void(TCatalogueSession &)>;
        // Wraps an edit of item 1 as a step to run later. The capture is by value, since the
        // arguments are gone by then, and the item is looked up only when the step runs, in that
        // step's own session. Item 1 is the product item added second, which the cast in "cell"
        // relies on.
        auto edit = [](const char *Field, TItemEdit Edit, TItemAspects What) -> TStep {
            return [=](TCatalogueSession &S) {
                S.EditItem(S.Catalogue().GetItems(1), QLatin1String(Field), Edit, What);
            };
        };
        const TItemAspects input = TItemAspect::iaData | TItemAspect::iaResults;
        const std::vector<std::pair<const char *, TStep>> steps = {
            {"field", edit(
                          "HubHeight", [](TTurbineInfo &I) { I.SetHubHeight(87.5); },
                          input | TItemAspect::iaListColumns)},
            {"cell",
             edit(
                 "Lw",
                 [](TTurbineInfo &I) {
                     dynamic_cast<TTurbineProductInformation &>(I).ModeInformationList()[0].Lw[9] =
                         101.5;
                 },
                 input)},
            {"count", edit(
                          "NrOfModes", [](TTurbineInfo &I) { I.SetNrOfModes(5); }, input)},
            {"notes",
             edit(
                 "Notes", [](TTurbineInfo &I) { I.Notes() << "eine Zeile"; }, TItemAspect::iaData)},
            {"picture", edit(
                            "Picture",
                            [](TTurbineInfo &I) {
                                QImage image(3, 2, QImage::Format_RGB32);
                                // QImage leaves new pixels uninitialised. Without the fill the
                                // picture would hold whatever was in memory.
                                image.fill(Qt::red);
                                I.EntryImage().SetImage(image);
                            },
                            TItemAspect::iaData)},
            {"add",
             [](TCatalogueSession &S) {
                 S.AddItem(std::make_unique<TTurbineMeasurementInformation>(9), "add");
             }},
            {"clone",
             [](TCatalogueSession &S) { S.AddItem(S.Catalogue().GetItems(1)->Clone(), "clone"); }},
            {"remove", [](TCatalogueSession &S) { S.RemoveItem(0); }},
        };
        for (const auto &[name, step] : steps) {
            TCatalogueSession session;
            session.AddItem(std::make_unique<TTurbineMeasurementInformation>(27), "add");
            session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
            session.History().SetSaved();
            const QByteArray before = bytes(session);
            step(session);
            const QByteArray after = bytes(session);
            // Guards the checks below: a step that never reached the file would pass the undo and
            // redo comparisons without proving anything.
            QVERIFY2(after != before, name);
            // The two adds and the step itself; SetSaved() marks a position and leaves the earlier
            // steps on the stack.
            QVERIFY2(session.UndoStack()->count() == 3, name);
            session.UndoStack()->undo();
            QVERIFY2(bytes(session) == before, name);
            QVERIFY2(!session.Modified(), name);
            session.UndoStack()->redo();
            QVERIFY2(bytes(session) == after, name);
        }
    }

    void theSignalsTellWhatChanged()
    {
        TCatalogueSession session;
        QSignalSpy added(&session, &TCatalogueSession::itemAdded);
        QSignalSpy removing(&session, &TCatalogueSession::itemAboutToBeRemoved);
        QSignalSpy changed(&session, &TCatalogueSession::itemChanged);
        session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        QCOMPARE(added.count(), 2);
        // The argument is the index of the new item, counted from 0, so the second add reports 1.
        QCOMPARE(added.last().at(0).toInt(), 1);

        session.EditItem(
            session.Catalogue().GetItems(1), "Name", [](TTurbineInfo &I) { I.SetName("n"); },
            TItemAspect::iaListColumns);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 1);
        // Compared as a whole, so that the edit reports no aspect beyond the one it was given.
        // After the undo only the flag for a replaced item is asked for.
        QCOMPARE(changed.last().at(1).value<TItemAspects>(),
                 TItemAspects(TItemAspect::iaListColumns));

        // Undone, the slot holds another object: the views take the item again.
        session.UndoStack()->undo();
        QCOMPARE(changed.count(), 2);
        QVERIFY(changed.last().at(1).value<TItemAspects>().testFlag(TItemAspect::iaReplaced));

        session.RemoveItem(0);
        QCOMPARE(removing.count(), 1);
        QCOMPARE(removing.last().at(0).toInt(), 0);
    }

    void showingAnItemDerivesItOnce()
    {
        TCatalogueSession session;
        // The item comes in through Replace(), without a derivation of its own. An item from
        // AddItem() is derived already, so showing it would not tell a first derivation from none.
        auto catalogue = std::make_unique<TTurbineDatabase>();
        catalogue->Add(std::make_unique<TTurbineMeasurementInformation>(9));
        session.Replace(std::move(catalogue), QString());
        TTurbineInfo *item = session.Catalogue().GetItems(0);
        const quint64 derivations = session.Derivations();
        session.SetCurrent(item);
        // Going through no item makes the second SetCurrent(item) a real change; otherwise the
        // item would still be current.
        session.SetCurrent(nullptr);
        session.SetCurrent(item);
        QCOMPARE(session.Derivations(), derivations + 1);
    }

    void replacingStartsOver()
    {
        TCatalogueSession session;
        session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        // An item has to be current, so that the replacement has something to clear and
        // currentChanged is sent. The spies come after this call and count the replacement alone.
        session.SetCurrent(session.Catalogue().GetItems(0));
        QSignalSpy replaced(&session, &TCatalogueSession::catalogueReplaced);
        QSignalSpy current(&session, &TCatalogueSession::currentChanged);
        QSignalSpy name(&session, &TCatalogueSession::fileNameChanged);

        auto other = std::make_unique<TTurbineDatabase>();
        other->Add(std::make_unique<TTurbineProductInformation>(27, 1));
        other->Add(std::make_unique<TTurbineProductInformation>(27, 1));
        session.Replace(std::move(other), QStringLiteral("/tmp/other.cv"));
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(name.count(), 1);
        QCOMPARE(session.Catalogue().Count(), 2);
        QCOMPARE(session.FileName(), QStringLiteral("/tmp/other.cv"));
        QVERIFY(!session.Current());
        QVERIFY(!session.Modified());
        // The old steps belong to items of the catalogue that is gone, so none of them may stay to
        // be undone in the new one.
        QVERIFY(!session.UndoStack()->canUndo());

        // A null catalogue stands for an empty one: Catalogue() returns a reference and must have
        // something to refer to.
        session.Replace(nullptr, QString());
        QCOMPARE(session.Catalogue().Count(), 0);
        QVERIFY(session.FileName().isEmpty());
    }

    void savingLeavesTheStateToTheSession()
    {
        // The catalogue layer writes the file and nothing else; only the session's history
        // takes the catalogue as saved.
        QTemporaryDir dir;
        TCatalogueSession session;
        session.AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        session.Catalogue().SaveToFile(dir.filePath("a.cv"));
        QVERIFY(session.Modified());
        // A caller that saves therefore needs both calls, the file first and the mark after it.
        session.History().SetSaved();
        QVERIFY(!session.Modified());
    }
};

// The class is declared in a .cpp file, so moc's output is included below it; without that the
// build lacks the meta-object through which QtTest finds the slots.
QTEST_MAIN(TestCatalogueSession)
#include "tst_cataloguesession.moc"
