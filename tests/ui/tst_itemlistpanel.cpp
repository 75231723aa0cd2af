// The item list panel on its own, with a session and a page area but no main window: the list
// follows the session's steps and keeps the current item's row selected.
#include "cataloguesession.h"
#include "itemlistpanel.h"
#include "pagehost.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

std::unique_ptr<TTurbineInfo> Named(const QString &Name)
{
    auto item = std::make_unique<TTurbineProductInformation>(9, 3);
    item->SetName(Name);
    return item;
}

/// The name in the list's selected row, or "" when none is selected.
QString SelectedName(const TItemListPanel &Panel)
{
    const std::vector<TTurbineInfo *> items = Panel.SelectedItems();
    return items.size() == 1 ? items.front()->Name() : QString();
}

struct TPanelFixture
{
    TCatalogueSession Session;
    QWidget Window;
    TPageHost *Pages = new TPageHost(Session, &Window);
    TItemListPanel *Panel = new TItemListPanel(Session, *Pages, &Window);

    QString CurrentName() const
    {
        return Session.Current() ? Session.Current()->Name() : QStringLiteral("(none)");
    }
};

} // namespace

class TestItemListPanel : public QObject
{
    Q_OBJECT
private slots:
    void stepsKeepTheCurrentItemsRowSelected()
    {
        TPanelFixture f;
        f.Session.AddItem(Named(QStringLiteral("alpha")), QStringLiteral("add"));
        f.Session.AddItem(Named(QStringLiteral("beta")), QStringLiteral("add"));
        // An item added becomes current on its own row.
        QCOMPARE(f.CurrentName(), QStringLiteral("beta"));
        QCOMPARE(SelectedName(*f.Panel), QStringLiteral("beta"));
        QCOMPARE(f.Panel->CurrentRow(), 1);
        // Undoing the add removes the current item: the row left in its place becomes current
        // before the item goes.
        f.Session.UndoStack()->undo();
        QCOMPARE(f.CurrentName(), QStringLiteral("alpha"));
        QCOMPARE(SelectedName(*f.Panel), QStringLiteral("alpha"));
        // The last item gone, nothing is current and nothing is selected.
        f.Session.UndoStack()->undo();
        QCOMPARE(f.CurrentName(), QStringLiteral("(none)"));
        QVERIFY(f.Panel->SelectedItems().empty());
        // Redone, it is back, current and selected.
        f.Session.UndoStack()->redo();
        QCOMPARE(f.CurrentName(), QStringLiteral("alpha"));
        QCOMPARE(SelectedName(*f.Panel), QStringLiteral("alpha"));
    }

    void aFilterHidingTheCurrentItemKeepsItCurrent()
    {
        TPanelFixture f;
        for (const char *name : {"alpha", "beta", "gamma"})
            f.Session.AddItem(Named(QString::fromLatin1(name)), QStringLiteral("add"));
        QCOMPARE(f.CurrentName(), QStringLiteral("gamma"));
        // The rows move under the list; the item shown stays the one shown.
        f.Panel->Filter()->setText(QStringLiteral("beta"));
        QCOMPARE(f.Panel->List()->model()->rowCount(), 1);
        QCOMPARE(f.CurrentName(), QStringLiteral("gamma"));
        QCOMPARE(f.Panel->CurrentRow(), -1);
        QVERIFY(f.Panel->SelectedItems().empty());
        // The filter cleared, the current item's row is selected again.
        f.Panel->Filter()->clear();
        QCOMPARE(f.CurrentName(), QStringLiteral("gamma"));
        QCOMPARE(SelectedName(*f.Panel), QStringLiteral("gamma"));
        QCOMPARE(f.Panel->CurrentRow(), 2);
        // A row the user makes current makes its item current.
        f.Panel->MakeRowCurrent(0);
        QCOMPARE(f.CurrentName(), QStringLiteral("alpha"));
    }
};

QTEST_MAIN(TestItemListPanel)
#include "tst_itemlistpanel.moc"
