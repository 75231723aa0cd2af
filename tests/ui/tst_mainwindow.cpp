// The main window's frame as a user meets it: Tab through the whole window, the caption that
// marks a modified catalogue, texts that show whole in the list and on the General page, the
// list's column widths, and the menu titles.
#include "boxanswerer.h"
#include "scopedtranslation.h"

#include "catalogueform.h"
#include "generalform.h"
#include "registrysection.h"
#include "validateedit.h"
#include "windowfixture.h"
#include "windowsession.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QFont>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

using namespace WindowTests;

namespace {

/// The caption as the window system shows it: "[*]" is "*" while the window is modified.
QString ShownTitle(const QWidget &Window)
{
    return Window.windowHandle() ? Window.windowHandle()->title() : QString();
}

QString AccessibleName(QWidget *Widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(Widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

/// Whether Edit shows its whole text: bringing the cursor to the end does not scroll the text.
bool ShowsWhole(QLineEdit *Edit, QString &Why)
{
    const auto cursorAt = [Edit](int Position) {
        Edit->setCursorPosition(Position);
        Edit->grab(); // the edit scrolls its text as it paints
        return Edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int start = cursorAt(0);
    const int shown = cursorAt(static_cast<int>(Edit->text().size())) - start;
    const int needed = Edit->fontMetrics().horizontalAdvance(Edit->text());
    cursorAt(0);
    Why = QStringLiteral("\"%1\" needs %2 px, shows %3").arg(Edit->text()).arg(needed).arg(shown);
    return shown >= needed;
}

/// Whether the text of a cell of List fits its cell, within the margins the cell keeps.
bool FitsCell(const QTableView *List, const QModelIndex &Index, QString &Why)
{
    const QString text = Index.data().toString();
    const int margin = List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 1;
    const int needed = List->fontMetrics().horizontalAdvance(text) + 2 * margin;
    const int width = List->visualRect(Index).width();
    Why = QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(width);
    return needed <= width;
}

} // namespace

class TestMainWindow : public QObject, public TWindowFixture<TCatalogueForm>
{
    Q_OBJECT

    /// The controls that Tab (Shift+Tab when Backward) visits from the focused one until the
    /// focus is back there, each once however many presses it keeps the focus (the cells of a
    /// grid, the parts of a date). Fails when the current item changes on the way.
    QWidgetList TabRound(bool Backward)
    {
        QWidget *start = QApplication::focusWidget();
        TTurbineInfo *item = CurrentItem();
        QWidgetList visited{start};
        for (int press = 0; press < 300; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Backward ? Qt::Key_Backtab : Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (CurrentItem() != item) {
                qWarning("press %d made another item current", press + 1);
                return {};
            }
            if (now == start && visited.size() > 1)
                return visited;
            if (now != visited.last())
                visited << now;
        }
        qWarning("the focus did not go round from %s", qPrintable(AccessibleName(start)));
        return {};
    }

    std::unique_ptr<QTemporaryDir> FStore;

    /// A new window on the same catalogue, placed as the program places it at start; WhileClosed
    /// runs after the window has closed.
    void Restart(const std::function<void()> &WhileClosed = {})
    {
        MarkCatalogueSaved();
        QVERIFY(FForm->close());
        FForm.reset();
        if (WhileClosed)
            WhileClosed();
        FForm = std::make_unique<TCatalogueForm>(FDir->path(), FFile);
        FForm->RestorePlacement();
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        QVERIFY(StartLoaded(*FForm));
    }

    QList<int> ColumnWidths() const
    {
        QList<int> widths;
        for (int c = 0; c < FForm->ItemList()->model()->columnCount(); ++c)
            widths << FForm->ItemList()->columnWidth(c);
        return widths;
    }

private slots:
    void initTestCase()
    {
        // The window's placement and the list's widths go into a settings folder of the test's
        // own, empty for each case.
        FStore = std::make_unique<QTemporaryDir>();
        QVERIFY(FStore->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FStore->path()));
        QVERIFY(TRegistrySection::StoreLocation().startsWith(FStore->path()));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init()
    {
        QFile::remove(TRegistrySection::StoreLocation());
        BeginTest();
    }
    void cleanup()
    {
        QApplication::setFont(QFont());
        EndTest();
    }

    // --- The keyboard ------------------------------------------------------------------------

    // The list is one stop of the window's Tab order: Tab once went from cell to cell in it, and
    // from the end of a row to the next item.
    void tabGoesThroughTheWholeWindowAndKeepsTheItem()
    {
        StartOnSample();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(FForm->ItemList()));
        QCOMPARE(CurrentListLine(), 4);

        const QWidgetList forward = TabRound(false);
        QVERIFY(!forward.isEmpty());
        QWidget *page = FForm->PageOf(0);
        QWidgetList pageControls;
        for (QWidget *control : forward) {
            QVERIFY2(!AccessibleName(control).isEmpty(), control->metaObject()->className());
            if (page->isAncestorOf(control))
                pageControls << control;
        }
        // The list, the tabs, the open page's controls in their order, ..., the filter.
        QCOMPARE(forward.value(0), static_cast<QWidget *>(FForm->ItemList()));
        QCOMPARE(forward.value(1), static_cast<QWidget *>(FForm->TabPage()->tabBar()));
        QCOMPARE(forward.indexOf(pageControls.value(0)), 2);
        QCOMPARE(forward.last(), static_cast<QWidget *>(FForm->ItemFilter()));
        auto *general = dynamic_cast<TGeneralForm *>(FForm->ShownPages().front());
        QCOMPARE(pageControls.value(0), static_cast<QWidget *>(general->edtName()));
        const QWidgetList inside{general->edtPubDate(), general->ReferenceGrid(), general->edtP()};
        for (QWidget *control : inside)
            QVERIFY2(pageControls.contains(control), qPrintable(AccessibleName(control)));

        // Shift+Tab goes the same way back.
        QWidgetList backward = TabRound(true);
        QVERIFY(!backward.isEmpty());
        std::reverse(backward.begin() + 1, backward.end());
        QCOMPARE(backward, forward);
        QCOMPARE(CurrentListLine(), 4);
    }

    // --- The caption -------------------------------------------------------------------------

    void theCaptionMarksAModifiedCatalogue()
    {
        StartOnSample();
        const QString saved = QStringLiteral("Corvane 1.4 - sample.cv");
        const QString modified = saved + QLatin1Char('*');
        QCOMPARE(ShownTitle(*FForm), saved);
        auto *general = dynamic_cast<TGeneralForm *>(FForm->ShownPages().front());
        const auto key = [this](Qt::Key Key) {
            FForm->ItemList()->setFocus();
            QTest::keyClick(FForm->ItemList(), Key, Qt::ControlModifier);
        };

        Retype(general->edtName(), QStringLiteral("Nordex N90"));
        QCOMPARE(ShownTitle(*FForm), modified);
        // The undo back to the file's state unmarks it, the redo marks it again.
        key(Qt::Key_Z);
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("示例 CV-3000 测量"));
        QCOMPARE(ShownTitle(*FForm), saved);
        key(Qt::Key_Y);
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("Nordex N90"));
        QCOMPARE(ShownTitle(*FForm), modified);

        key(Qt::Key_S);
        QCOMPARE(ShownTitle(*FForm), saved);
        QCOMPARE(ReadBack(FFile)->GetItems(3)->Name(), QStringLiteral("Nordex N90"));
        // An undo away from the saved state is a modification too.
        key(Qt::Key_Z);
        QCOMPARE(ShownTitle(*FForm), modified);

        // A new catalogue starts unmarked.
        FBoxes->Answer(QMessageBox::No);
        QVERIFY(FForm->NewClick());
        QCOMPARE(ShownTitle(*FForm), QStringLiteral("Corvane 1.4 - "));
    }

    // --- Texts that show whole -----------------------------------------------------------------

    void theSampleShowsWholeAtTheDefaultSize_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("chinese") << false;
        QTest::newRow("english") << true;
    }

    // In English the longer labels once left the name and manufacturer fields too narrow for
    // 示例风电设备有限公司, and the list shared its width equally among its columns, which cut
    // the names and "Measurement" short.
    void theSampleShowsWholeAtTheDefaultSize()
    {
        QFETCH(bool, english);
        const TScopedEnglish language(english);
        QVERIFY(language.Ready());
        QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
        StartOnSample(QSize());
        QCOMPARE(FForm->size(), QSize(800, 646));
        QTableView *list = FForm->ItemList();
        QString why;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            for (int column = 0; column < list->model()->columnCount(); ++column)
                QVERIFY2(FitsCell(list, list->model()->index(row, column), why), qPrintable(why));

        auto *general = dynamic_cast<TGeneralForm *>(FForm->ShownPages().front());
        for (int line = 1; line <= ListLines(*FForm); ++line) {
            QVERIFY(Select(ListCell(*FForm, line, 0)));
            for (QLineEdit *edit : {static_cast<QLineEdit *>(general->edtName()),
                                    static_cast<QLineEdit *>(general->edtMan())})
                QVERIFY2(ShowsWhole(edit, why), qPrintable(why));
            // The room comes from the page's own width: it does not scroll sideways.
            auto *scroller = qobject_cast<QScrollArea *>(FForm->TabPage()->currentWidget());
            QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        }
    }

    // --- The list's columns ------------------------------------------------------------------

    void theListKeepsTheWidthsTheUserGives()
    {
        StartOnSample();
        const QList<int> fitted = ColumnWidths();
        QHeaderView *header = FForm->ItemList()->horizontalHeader();
        // The user drags the border after the name column 40 px to the right.
        const QPoint border(header->sectionViewportPosition(1) - 1, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, border);
        QTest::mouseMove(header->viewport(), border + QPoint(40, 0));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, border + QPoint(40, 0));
        QList<int> dragged = fitted;
        dragged[0] += 40;
        QCOMPARE(ColumnWidths(), dragged);

        // A new item does not size the columns again, nor does the next start.
        AddNewItem(*FForm, 2);
        QCOMPARE(ColumnWidths(), dragged);
        Restart();
        QCOMPARE(ColumnWidths(), dragged);

        // A stored width that is no width is no choice: the columns fit their texts again.
        Restart([] {
            TRegistrySection(QStringLiteral("TFCatalogueForm"))
                .WriteString(QStringLiteral("ListColumns"), QStringLiteral("120,x"));
        });
        QCOMPARE(ColumnWidths(), fitted);
    }

    // --- The menus ---------------------------------------------------------------------------

    // A title is its word alone, as screen readers and the menu bar show it: 设置 once carried its
    // key letter after it ("设置(S)").
    void theMenuTitlesAreTheirWordsAlone()
    {
        StartOnSample();
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(FForm->menuBar());
        QVERIFY(bar);
        QStringList titles;
        for (int i = 0; i < bar->childCount(); ++i)
            titles << bar->child(i)->text(QAccessible::Name);
        QCOMPARE(titles, (QStringList{QStringLiteral("文件"), QStringLiteral("编辑"),
                                      QStringLiteral("分析"), QStringLiteral("设置"),
                                      QStringLiteral("帮助")}));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
