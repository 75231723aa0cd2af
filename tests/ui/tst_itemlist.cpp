// The item list's filter and sort on the model and its proxy: which rows a filter text shows,
// the orders a sort gives, and that what the list keeps for both follows rows added, removed,
// replaced and changed, also while its background thread is at work.
#include "cataloguesession.h"
#include "itemlistmodel.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

struct TRow
{
    const char *Name;
    const char *Manufacturer;
    const char *Type;
    double HubHeight;
};

std::unique_ptr<TTurbineInfo> Item(const TRow &Row)
{
    auto item = std::make_unique<TTurbineProductInformation>(9, 3);
    item->SetName(QString::fromUtf8(Row.Name));
    item->SetManufacturer(QString::fromUtf8(Row.Manufacturer));
    item->SetCVType(QString::fromUtf8(Row.Type));
    item->SetHubHeight(Row.HubHeight);
    return item;
}

/// A session, the list's model and proxy over it.
struct TList
{
    TCatalogueSession Session;
    TItemListModel Model{Session};
    TItemListProxy Proxy{Model};

    explicit TList(std::initializer_list<TRow> Rows)
    {
        for (const TRow &row : Rows)
            Session.Catalogue().Add(Item(row));
        Model.Reload();
    }

    /// The names in the rows shown, top down.
    QStringList Shown() const
    {
        QStringList names;
        for (int r = 0; r < Proxy.rowCount(); ++r)
            names << Proxy.index(r, 0).data().toString();
        return names;
    }

    /// Types Text into the filter a character at a time, as a user does.
    void Type(const QString &Text)
    {
        QString typed;
        for (const char32_t c : Text.toUcs4()) {
            typed += QString::fromUcs4(&c, 1);
            Proxy.SetFilterText(typed);
        }
    }

    TTurbineInfo *Named(const char *Name) const
    {
        for (int i = 0; i < Session.Catalogue().Count(); ++i)
            if (Session.Catalogue().GetItems(i)->Name() == QString::fromUtf8(Name))
                return Session.Catalogue().GetItems(i);
        return nullptr;
    }

    /// Renames an item as an edit on the pages does, then tells the list.
    void Rename(const char *From, const char *To)
    {
        TTurbineInfo *item = Named(From);
        QVERIFY(item);
        item->SetName(QString::fromUtf8(To));
        Model.RefreshItem(item);
    }

    void Append(const TRow &Row)
    {
        Session.Catalogue().Add(Item(Row));
        Model.InsertRow(Session.Catalogue().Count() - 1);
    }

    void Remove(const char *Name)
    {
        TTurbineInfo *item = Named(Name);
        QVERIFY(item);
        Model.RemoveRow(Session.Catalogue().indexOf(item));
        Session.Catalogue().Remove(item);
    }
};

const double NoHeight = std::nan("");

} // namespace

class TestItemList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The texts collate as in English wherever the tests run.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void filterShowsRowsHoldingTheTextIgnoringCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing typed")
            << "" << QStringList{"Alpha", "Σίσυφος", "示例风电", "straße", "Gamma"};
        QTest::newRow("manufacturer in capitals") << "VES" << QStringList{"Alpha", "Gamma"};
        QTest::newRow("full-width letters fold among themselves")
            << "ｖｅｓ" << QStringList{"示例风电"};
        // Σ and the final ς both fold to σ, Ί to ί.
        QTest::newRow("Greek with its final sigma") << "ΣΊΣΥΦΟΣ" << QStringList{"Σίσυφος"};
        QTest::newRow("Chinese as written") << "风电" << QStringList{"示例风电"};
        QTest::newRow("traditional characters are other characters") << "風電" << QStringList{};
        // Each character folds to one: ß is no "ss", but the capital ẞ is ß.
        QTest::newRow("no ss for sharp s") << "STRASSE" << QStringList{};
        QTest::newRow("capital sharp s") << "STRAẞE" << QStringList{"straße"};
        QTest::newRow("a letter beyond the first 65,536") << "𐐨maker" << QStringList{"straße"};
        QTest::newRow("type in either case") << "x1" << QStringList{"示例风电", "Gamma"};
        QTest::newRow("type in part") << "n11" << QStringList{"Σίσυφος"};
        QTest::newRow("name, manufacturer or type across fields") << "alphavestas" << QStringList{};
        QTest::newRow("held by none") << "zzz" << QStringList{};
    }

    void filterShowsRowsHoldingTheTextIgnoringCase()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        TList list{{"Alpha", "Vestas", "V90", 80},
                   {"Σίσυφος", "Nordex", "N117", 90},
                   {"示例风电", "ＶＥＳＴＡＳ", "X1", 100},
                   {"straße", "𐐀Maker", "T10", 110},
                   {"Gamma", "vestas wind", "x1", 120}};
        // Typed a character at a time (the list narrowing the rows it shows) ...
        list.Type(text);
        QCOMPARE(list.Shown(), shown);
        // ... and set at once after a text that holds every row.
        list.Proxy.SetFilterText(QString());
        list.Proxy.SetFilterText(text);
        QCOMPARE(list.Shown(), shown);
        for (int r = 0; r < list.Model.rowCount(); ++r)
            QCOMPARE(list.Model.Matches(r, text), shown.contains(list.Model.ItemAt(r)->Name()));
    }

    void filterNarrowsWidensAndSearchesRowsChangedMeanwhile()
    {
        TList list{{"ab1", "", "", 80}, {"xy", "", "", 80}, {"ab2", "", "", 80}};
        list.Type(QStringLiteral("ab"));
        QCOMPARE(list.Shown(), (QStringList{"ab1", "ab2"}));
        // A row hidden by "ab" that an edit makes hold "ab1" shows once the text grows; a row
        // shown that no longer holds it stays until then, as the filter is not run by an edit.
        list.Rename("xy", "xab1");
        list.Rename("ab2", "b2");
        QCOMPARE(list.Shown(), (QStringList{"ab1", "b2"}));
        list.Proxy.SetFilterText(QStringLiteral("ab1"));
        QCOMPARE(list.Shown(), (QStringList{"ab1", "xab1"}));
        list.Proxy.SetFilterText(QStringLiteral("ab"));
        QCOMPARE(list.Shown(), (QStringList{"ab1", "xab1"}));
        list.Proxy.SetFilterText(QString());
        QCOMPARE(list.Shown(), (QStringList{"ab1", "xab1", "b2"}));
    }

    void sortOrdersEachColumnWithNoValueFirst_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QStringList>("order");
        // The manufacturers and the types compare their numbers as numbers and ignore case;
        // rows that sort alike keep the catalogue's order either way round.
        QTest::newRow("name") << int(TItemColumn::icName) << false
                              << QStringList{"a", "B", "c", "d", "E"};
        QTest::newRow("name descending")
            << int(TItemColumn::icName) << true << QStringList{"E", "d", "c", "B", "a"};
        QTest::newRow("manufacturer")
            << int(TItemColumn::icManufacturer) << false << QStringList{"c", "a", "E", "d", "B"};
        QTest::newRow("manufacturer descending")
            << int(TItemColumn::icManufacturer) << true << QStringList{"B", "c", "a", "E", "d"};
        QTest::newRow("type") << int(TItemColumn::icType) << false
                              << QStringList{"E", "d", "a", "B", "c"};
        QTest::newRow("height") << int(TItemColumn::icHubHeight) << false
                                << QStringList{"d", "B", "E", "c", "a"};
        QTest::newRow("height descending")
            << int(TItemColumn::icHubHeight) << true << QStringList{"a", "c", "B", "E", "d"};
    }

    void sortOrdersEachColumnWithNoValueFirst()
    {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QStringList, order);
        TList list{{"c", "maker 9", "T10", 120.5},
                   {"B", "Maker 10", "t9b", 99.5},
                   {"a", "MAKER 9", "T9", 130},
                   {"E", "maker 9", "T1", 99.5},
                   {"d", "maker 9", "t2", NoHeight}};
        // Made at once (before the background thread has sent its keys) and as sent by it.
        list.Proxy.sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        QCOMPARE(list.Shown(), order);
        QTRY_VERIFY(!list.Model.SortKeysPending());
        TList later{{"c", "maker 9", "T10", 120.5},
                    {"B", "Maker 10", "t9b", 99.5},
                    {"a", "MAKER 9", "T9", 130},
                    {"E", "maker 9", "T1", 99.5},
                    {"d", "maker 9", "t2", NoHeight}};
        QSignalSpy made(&later.Model, &TItemListModel::SortKeysMade);
        QVERIFY(made.wait());
        later.Proxy.sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        QCOMPARE(later.Shown(), order);
        // Back into the catalogue's order.
        later.Proxy.sort(-1);
        QCOMPARE(later.Shown(), (QStringList{"c", "B", "a", "E", "d"}));
    }

    void sortIsStableFromTheOrderShown()
    {
        TList list{{"b", "m2", "", 80}, {"a", "m1", "", 90}, {"c", "m1", "", 80}};
        list.Proxy.sort(int(TItemColumn::icName));
        list.Proxy.sort(int(TItemColumn::icHubHeight), Qt::DescendingOrder);
        QCOMPARE(list.Shown(), (QStringList{"a", "b", "c"}));
        list.Proxy.sort(int(TItemColumn::icManufacturer));
        QCOMPARE(list.Shown(), (QStringList{"a", "c", "b"}));
    }

    void sortByLwTakesTheValueShown()
    {
        TList list{
            {"p1", "", "", 80}, {"p2", "", "", 80}, {"none", "", "", 80}, {"p4", "", "", 80}};
        auto levels = [&](const char *Name, double Low, double High) {
            auto *item = dynamic_cast<TTurbineProductInformation *>(list.Named(Name));
            item->ModeInformationList()[0].Lw[5] = Low;
            item->ModeInformationList()[0].Lw[9] = High;
            list.Model.RefreshItem(item);
        };
        levels("p1", 95.04, 100);
        levels("p2", 90, 105);
        levels("p4", 95.01, 99.96);
        // p1 and p4 both show 95.0 and 100.0: they sort alike and keep their order.
        list.Proxy.sort(int(TItemColumn::icLwMin));
        QCOMPARE(list.Shown(), (QStringList{"none", "p2", "p1", "p4"}));
        list.Proxy.sort(int(TItemColumn::icLwMax), Qt::DescendingOrder);
        QCOMPARE(list.Shown(), (QStringList{"p2", "p1", "p4", "none"}));
        levels("p4", 89.9, 106);
        list.Proxy.sort(int(TItemColumn::icLwMin));
        QCOMPARE(list.Shown(), (QStringList{"none", "p4", "p2", "p1"}));
        list.Proxy.sort(int(TItemColumn::icLwMax));
        QCOMPARE(list.Shown(), (QStringList{"none", "p1", "p2", "p4"}));
    }

    // The keys and folded texts are kept through every row function, whether made at once or
    // sent by the background thread.
    void sortAndFilterFollowRowChanges_data()
    {
        QTest::addColumn<bool>("waitForBackground");
        QTest::newRow("keys made at once") << false;
        QTest::newRow("keys from the background") << true;
    }

    void sortAndFilterFollowRowChanges()
    {
        QFETCH(bool, waitForBackground);
        TList list{{"d", "", "", 100}, {"b", "", "", 80}, {"f", "", "", 90}};
        if (waitForBackground)
            QTRY_VERIFY(!list.Model.SortKeysPending());
        list.Proxy.SetFilterText(QStringLiteral("x"));
        list.Proxy.SetFilterText(QString());
        list.Proxy.sort(int(TItemColumn::icName));
        QCOMPARE(list.Shown(), (QStringList{"b", "d", "f"}));

        // Added after a sort: appended, and sorted into place by the next sort.
        list.Append({"a", "", "", 95});
        list.Append({"e", "", "", 70});
        QCOMPARE(list.Shown(), (QStringList{"b", "d", "f", "a", "e"}));
        // Renamed past its neighbours, before the first and after the last.
        list.Rename("d", "g");
        list.Rename("b", "0");
        list.Rename("f", "c");
        list.Remove("a");
        list.Proxy.sort(int(TItemColumn::icName));
        QCOMPARE(list.Shown(), (QStringList{"0", "c", "e", "g"}));
        list.Proxy.sort(int(TItemColumn::icHubHeight));
        QCOMPARE(list.Shown(), (QStringList{"e", "0", "c", "g"}));

        // The catalogue's slot holds another item.
        const int slot = list.Session.Catalogue().indexOf(list.Named("c"));
        list.Session.Catalogue().SetItems(slot, Item({"cc", "", "T5", 60}));
        list.Model.ReplaceRow(slot);
        list.Proxy.sort(int(TItemColumn::icHubHeight));
        QCOMPARE(list.Shown(), (QStringList{"cc", "e", "0", "g"}));

        // The filter searches the new texts.
        list.Proxy.SetFilterText(QStringLiteral("C"));
        QCOMPARE(list.Shown(), QStringList{"cc"});
        list.Proxy.SetFilterText(QStringLiteral("t5"));
        QCOMPARE(list.Shown(), QStringList{"cc"});
        list.Proxy.SetFilterText(QStringLiteral("g"));
        QCOMPARE(list.Shown(), QStringList{"g"});
        list.Append({"gg", "", "", 50});
        list.Append({"h", "", "", 50});
        QCOMPARE(list.Shown(), (QStringList{"g", "gg"}));
        list.Remove("g");
        QCOMPARE(list.Shown(), QStringList{"gg"});
        list.Proxy.SetFilterText(QString());
        QCOMPARE(list.Shown(), (QStringList{"cc", "e", "0", "gg", "h"}));
    }

    // Rows changed, added or removed before the background thread's keys arrive (they are
    // handed over through the window's events) sort by their new texts all the same.
    void changesBeforeTheBackgroundKeysArriveCount()
    {
        TList list{{"d", "m", "", 100}, {"b", "m", "", 80}, {"f", "m", "", 90}};
        list.Rename("d", "a");
        QSignalSpy made(&list.Model, &TItemListModel::SortKeysMade);
        QVERIFY(made.wait());
        list.Proxy.sort(int(TItemColumn::icName));
        QCOMPARE(list.Shown(), (QStringList{"a", "b", "f"}));

        list.Model.Reload();
        list.Append({"c", "m", "", 85});
        list.Remove("b");
        list.Proxy.SetFilterText(QStringLiteral("c"));
        QCOMPARE(list.Shown(), QStringList{"c"});
        list.Proxy.SetFilterText(QString());
        QTRY_VERIFY(!list.Model.SortKeysPending());
        list.Proxy.sort(int(TItemColumn::icName), Qt::DescendingOrder);
        QCOMPARE(list.Shown(), (QStringList{"f", "c", "a"}));
    }
};

QTEST_MAIN(TestItemList)
#include "tst_itemlist.moc"
