// The main window's frame as a user meets it: Tab through the whole window.
#include "boxanswerer.h"

#include "catalogueform.h"
#include "generalform.h"
#include "validateedit.h"
#include "windowfixture.h"
#include "windowsession.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace WindowTests;

namespace {

QString AccessibleName(QWidget *Widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(Widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class TestMainWindow : public QObject, public TWindowFixture<TFCatalogueForm>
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

private slots:
    void initTestCase() { UseTestEnvironment(); }
    void init() { BeginTest(); }
    void cleanup() { EndTest(); }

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
        auto *general = dynamic_cast<TGeneralForm *>(FForm->DisplayList.front());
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
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
