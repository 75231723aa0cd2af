// The program in English: with the English translation installed, no text the window shows is
// Chinese, on any page of any kind of item, in its menus, its toolbars and its item list. Only the
// items' own data (names, manufacturers, types, notes) may be Chinese.
#include "programlanguage.h"
#include "quorchart.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

using namespace WindowTests;

namespace {

// Walks the live widgets of the catalogue window and gathers each text that matches the character
// ranges below. A finder is built from the open catalogue and takes that catalogue's own strings
// out of a text before testing it. Its walks over menus, widgets, grids, charts and models all end
// in Check, which adds to one list, and a test passes if that list stays empty. The language is
// installed once, before the first test. The ranges also cover full-width punctuation, so a label
// that is English but for a full-width colon (U+FF1A) is still reported.
const QRegularExpression Chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}"
                                                "\\x{ff00}-\\x{ffef}]"));

/// Collects the shown texts that are still Chinese once the catalogue's own data is taken out.
class TChineseFinder
{
public:
    explicit TChineseFinder(const TTurbineDatabase &Catalogue)
    {
        for (int i = 0; i < Catalogue.Count(); ++i) {
            const TTurbineInfo *item = Catalogue.GetItems(i);
            FData << item->Name() << item->Manufacturer() << item->CVType() << item->Notes();
        }
        // A null QString equals an empty one, so this drops every unset field, null or empty.
        FData.removeAll(QString());
        // The longest first, so that a name holding another is taken out whole.
        std::sort(FData.begin(), FData.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    void Check(const QString &Where, const QString &Text)
    {
        QString rest = Text;
        // Relies on the longest-first order. With items 新风机 and 风机, cutting 风机 first would leave 新
        // behind and report a name as untranslated.
        for (const QString &data : std::as_const(FData))
            rest.replace(data, QString());
        rest.remove(QStringLiteral("中文")); // the language menu names Chinese in Chinese
        if (rest.contains(Chinese))
            Found << Where + QStringLiteral(": ") + Text;
    }

    // Goes down into submenus by recursion, reading the actions without opening the menus. Where
    // grows at each level, as in "menu > File > Open", and only labels the finding; it is not
    // tested itself.
    void CheckActions(const QString &Where, const QList<QAction *> &Actions)
    {
        for (QAction *action : Actions) {
            const QString where = Where + QStringLiteral(" > ") + action->text();
            Check(where, action->text());
            Check(where + QStringLiteral(" (tip)"), action->toolTip());
            Check(where + QStringLiteral(" (status)"), action->statusTip());
            if (QMenu *menu = action->menu()) {
                Check(where + QStringLiteral(" (menu)"), menu->title());
                CheckActions(where, menu->actions());
            }
        }
    }

    // findChildren goes through all levels but leaves out Root, so Root is put in front.
    void CheckWidgets(const QString &Where, QWidget *Root)
    {
        QList<QWidget *> widgets = Root->findChildren<QWidget *>();
        widgets.prepend(Root);
        for (QWidget *widget : std::as_const(widgets)) {
            // Pages behind the current tab are hidden and skipped here, which is why the caller
            // has to switch through the tabs. Root is checked even when it is hidden itself.
            if (!widget->isVisibleTo(Root) && widget != Root)
                continue;
            const QString where = Where + QStringLiteral(" ") +
                                  QString::fromLatin1(widget->metaObject()->className()) +
                                  QStringLiteral(" ") + widget->objectName();
            Check(where + QStringLiteral(" (tip)"), widget->toolTip());
            Check(where + QStringLiteral(" (name)"), widget->accessibleName());
            Check(where + QStringLiteral(" (description)"), widget->accessibleDescription());
            Check(where + QStringLiteral(" (title)"), widget->windowTitle());
            // The first cast that succeeds decides what is read, so a derived type has to stand
            // ahead of its base. A line edit gives only its placeholder, not its content; a combo
            // box gives all its entries, not just the chosen one.
            if (auto *label = qobject_cast<QLabel *>(widget))
                Check(where, label->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                Check(where, button->text());
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                Check(where, group->title());
            else if (auto *line = qobject_cast<QLineEdit *>(widget))
                Check(where + QStringLiteral(" (placeholder)"), line->placeholderText());
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    Check(where, combo->itemText(i));
            else if (auto *tabs = qobject_cast<QTabBar *>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    Check(where, tabs->tabText(i));
            else if (auto *chart = qobject_cast<TQuorChart *>(widget))
                CheckChart(where, chart->Data());
            else if (auto *grid = qobject_cast<TQuorGrid *>(widget))
                CheckGrid(where, *grid);
            else if (auto *table = qobject_cast<QTableView *>(widget))
                CheckModel(where, *table->model());
            CheckActions(where, widget->actions());
        }
    }

    QStringList Found;

private:
    // Cells takes the column first, and the label follows it: "[2,5]" is column 2, row 5. Row 0
    // and column 0 are included, so titles kept there are checked too.
    void CheckGrid(const QString &Where, const TQuorGrid &Grid)
    {
        for (int r = 0; r < Grid.RowCount(); ++r)
            for (int c = 0; c < Grid.ColCount(); ++c)
                Check(Where + QStringLiteral(" [%1,%2]").arg(c).arg(r), Grid.Cells(c, r));
    }

    void CheckChart(const QString &Where, const TChartData &Chart)
    {
        for (const TChartAxisRange &axis : Chart.Axes)
            Check(Where + QStringLiteral(" axis"), axis.Title);
        for (const TQuorSeries &series : Chart.Series)
            Check(Where + QStringLiteral(" series"), series.Title());
    }

    // Reads the display role, the default of headerData and data, for top-level rows only. A
    // number becomes its digits and so never matches.
    void CheckModel(const QString &Where, const QAbstractItemModel &Model)
    {
        for (int c = 0; c < Model.columnCount(); ++c)
            Check(Where + QStringLiteral(" header"),
                  Model.headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < Model.rowCount(); ++r)
            for (int c = 0; c < Model.columnCount(); ++c)
                Check(Where + QStringLiteral(" [%1,%2]").arg(c).arg(r),
                      Model.data(Model.index(r, c)).toString());
    }

    // Filled only in the constructor, without empty strings and longest first. An item added or
    // renamed later is not covered, so build the finder after changing the catalogue.
    QStringList FData;
};

} // namespace

class TestEnglish : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

    /// Every page of the current item, the window's menus, toolbars and list.
    QStringList ChineseOnEveryPage()
    {
        // Needs an open catalogue, so the tests call StartOnSample first.
        TChineseFinder finder(*OpenCatalogue());
        finder.CheckActions(QStringLiteral("menu"), FForm->menuBar()->actions());
        for (QToolBar *bar : FForm->findChildren<QToolBar *>())
            finder.CheckWidgets(QStringLiteral("toolbar"), bar);
        finder.CheckWidgets(QStringLiteral("list"), FForm->BottomPanel());
        QTabWidget *tabs = FForm->TabPage();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            // Lets events queued by the page change be handled before the texts are read.
            QCoreApplication::processEvents();
            // Passing the whole tab widget, not just the page, brings in the tab bar's titles as
            // well.
            finder.CheckWidgets(QStringLiteral("tab %1").arg(tabs->tabText(tab)), tabs);
        }
        finder.Check(QStringLiteral("window title"), FForm->windowTitle());
        return finder.Found;
    }

    /// Lists every text found (a failure message alone would be cut short).
    static bool NoneFound(const QStringList &Found)
    {
        for (const QString &text : Found)
            qWarning("still Chinese: %s", qPrintable(text));
        return Found.isEmpty();
    }

private slots:
    void initTestCase()
    {
        UseTestEnvironment();
        QVERIFY(InstallLanguage(TLanguage::English));
        QCOMPARE(InstalledLanguage(), TLanguage::English);
    }
    // Qt Test runs this pair around every test function and, for a data-driven one, around each
    // row.
    void init() { BeginTest(); }
    void cleanup() { EndTest(); }

    void theSampleItemsShowNoChinese()
    {
        StartOnSample();
        // Without a lower bound, an empty catalogue would skip the loop and pass with nothing
        // checked.
        QVERIFY(OpenCatalogue()->Count() >= 4);
        for (int i = 0; i < OpenCatalogue()->Count(); ++i) {
            const QString name = OpenCatalogue()->GetItems(i)->Name();
            QVERIFY(Select(name));
            QVERIFY(NoneFound(ChineseOnEveryPage()));
        }
    }

    void newItemsOfEveryKindShowNoChinese_data() { AddNewItemKindRows(); }

    // The name has its own check because the finder counts the new item's name as catalogue data
    // and cuts it out, so a Chinese default name would go unreported there.
    void newItemsOfEveryKindShowNoChinese()
    {
        QFETCH(int, kind);
        StartOnSample();
        AddNewItem(*FForm, kind);
        QCoreApplication::processEvents();
        // A new item's default name is English too.
        QVERIFY2(!CurrentItem()->Name().contains(Chinese), qPrintable(CurrentItem()->Name()));
        QVERIFY(NoneFound(ChineseOnEveryPage()));
    }
};

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file, not in a header.
QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
