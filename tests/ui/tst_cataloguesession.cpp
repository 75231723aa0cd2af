// The session: one owner of the open catalogue, whose modified state follows the undo stack.
#include "cataloguesession.h"
#include "recalculate.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

// Drives a session directly, without a window. Each case builds its own TCatalogueSession, changes
// the catalogue through History() or Replace(), and reads the outcome from Catalogue(), Modified()
// and the signals. SetSaved() marks the present place in the undo stack as the unmodified one, and
// undo and redo then lead away from it or back to it. The cases share no state, so they may run in
// any order.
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
        session.History().AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        QCOMPARE(session.Catalogue().Count(), 1);
        QVERIFY(session.Modified());
        QCOMPARE(modified.count(), 1);
        QCOMPARE(modified.last().at(0).toBool(), true);

        session.UndoStack()->undo();
        QCOMPARE(session.Catalogue().Count(), 0);
        QVERIFY(!session.Modified());
        QCOMPARE(modified.count(), 2);

        // Redo brings the item back, and SetSaved() then moves the saved place from the empty
        // catalogue to the one with one item. The undo after RemoveItem(0) must therefore end
        // unmodified with the item present.
        session.UndoStack()->redo();
        session.History().SetSaved();
        QVERIFY(!session.Modified());
        session.History().RemoveItem(0);
        QVERIFY(session.Modified());
        session.UndoStack()->undo();
        QVERIFY2(!session.Modified(), "back at the saved state");
    }

    void anUnchangedRecalculationMarksNothing()
    {
        TCatalogueSession session;
        session.History().AddItem(std::make_unique<TTurbineMeasurementInformation>(9), "add");
        session.History().SetSaved();
        TTurbineInfo *item = session.Catalogue().GetItems(0);
        // Recalculated once before Watch(), so that the derived values are settled and the second
        // pass has nothing left to alter.
        RecalculateItem(*item);
        session.History().Watch(item);
        RecalculateItem(*item);
        QVERIFY(!session.History().NoteChange());
        QVERIFY(!session.Modified());

        // The counter-check: a real edit of the watched item must still be noted, or the two
        // checks above would also pass with a history that notes nothing.
        item->SetName(QStringLiteral("改名"));
        QVERIFY(session.History().NoteChange());
        QVERIFY(session.Modified());
    }

    void replacingStartsOver()
    {
        TCatalogueSession session;
        session.History().AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        session.SetCurrent(session.Catalogue().GetItems(0));
        // The spies start after the item was added and made current, so the counts of 1 belong to
        // Replace() alone.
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
        QVERIFY(!session.UndoStack()->canUndo());

        // A null catalogue is allowed and leaves an empty one, so Catalogue() can still be called
        // afterwards.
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
        session.History().AddItem(std::make_unique<TTurbineProductInformation>(9, 3), "add");
        session.Catalogue().SaveToFile(dir.filePath("a.cv"));
        QVERIFY(session.Modified());
        session.History().SetSaved();
        QVERIFY(!session.Modified());
    }
};

QTEST_MAIN(TestCatalogueSession)
#include "tst_cataloguesession.moc"
