// The main window's layout and what a user meets on it: a split of page area and list that stays,
// pages that scroll, names for screen readers, plausibility hints.
#include "boxanswerer.h"

#include "catalogueform.h"
#include "generalform.h"
#include "quorchart.h"
#include "quorcombobox.h"
#include "quorgrid.h"
#include "registrysection.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "validateedit.h"
#include "windowsession.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

/// The main window with the save dialog answered from the test.
class TTestForm : public TCatalogueForm
{
public:
    using TCatalogueForm::TCatalogueForm;
    // Returned by ChooseSaveFile as the chosen path, so it must be set before a save that asks for
    // a file name.
    QString SaveAnswer;

protected:
    QString ChooseSaveFile(const QString &, const QString &) override { return SaveAnswer; }
};

/// Types into an edit as a user does: focus, select all, the keys, then Tab to leave it.
void TypeInto(QWidget *Edit, const QString &Text)
{
    // The pending events run before the first key, so that whatever the edit does on gaining focus
    // is over by then.
    Edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // With the old text selected the keys replace it: "80" typed over "0" gives 80, not 080. An
    // empty Text therefore changes nothing, because no key arrives to replace the selection.
    if (auto *line = qobject_cast<QLineEdit *>(Edit))
        line->selectAll();
    QTest::keyClicks(Edit, Text);
    // Callers check hints, item values and focus right after the call, so the edit has to be left
    // here and the resulting events handled.
    QTest::keyClick(Edit, Qt::Key_Tab);
    QApplication::processEvents();
}

/// What a control shows as its value, which its name must not merely repeat.
QString ShownValue(const QWidget *Control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(Control))
        return combo->currentText();
    if (const auto *line = qobject_cast<const QLineEdit *>(Control))
        return line->text();
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(Control))
        return spin->text();
    // An empty string means there is no value to compare, and the caller then skips the
    // comparison.
    return {};
}

// Asks Qt's accessibility layer, as a screen reader would. A widget without an interface yields an
// empty name, which fails the callers' checks like a missing name. The interface belongs to Qt and
// is not deleted here.
QString AccessibleName(QWidget *Widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(Widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The first page of the item now shown, or null when no pages are shown or the first is of another
// type. Fetch it again after adding or selecting an item, since the result belongs to the item
// that was current at the call.
TGeneralForm *GeneralPage(const TCatalogueForm &Form)
{
    return Form.ShownPages().empty() ? nullptr
                                     : dynamic_cast<TGeneralForm *>(Form.ShownPages().front());
}

} // namespace

// Each test opens its own window as a local object, so the window is gone before cleanup()
// releases the message box answerer and the folder. FStore alone lasts for the whole run: a
// setting written by one test is seen by the next unless it is deleted.
class TestWindowLayout : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FStore;
    // The folder handed to each window and used for saved files; init() makes a new one for every
    // test.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TBoxAnswerer> FBoxes;

    // The caller owns the window. A window that stays inactive only gives a warning, because
    // QVERIFY contains a plain return and cannot be used in a function that returns a value. Keep
    // one window at a time: the helpers that look up the open window stop the test when they find
    // two.
    std::unique_ptr<TTestForm> Show(QSize Size = {800, 646})
    {
        auto form = std::make_unique<TTestForm>(FDir->path());
        form->resize(Size);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the main window did not become active");
        return form;
    }

    // Entry 0 of the splitter is the page area and entry 1 the list. The height can be 0 until the
    // window is laid out, which is why tests wait for a positive value before they measure.
    int PageAreaHeight(const TCatalogueForm &Form) const
    {
        return Form.Splitter()->sizes().value(0);
    }

    // Opens each tab in turn and leaves the last one open. A failing QCOMPARE returns from this
    // helper only: the test is marked as failed, but its function goes on.
    void ShowEveryTab(TCatalogueForm &Form, int Expected)
    {
        for (int tab = 0; tab < Form.TabPage()->count(); ++tab) {
            Form.TabPage()->setCurrentIndex(tab);
            QApplication::processEvents();
            QCOMPARE(PageAreaHeight(Form), Expected);
        }
    }

private slots:
    void initTestCase()
    {
        // The placement goes into a settings folder of this test's own.
        FStore = std::make_unique<QTemporaryDir>();
        QVERIFY(FStore->isValid());
        qputenv("XDG_CONFIG_HOME", FStore->path().toLocal8Bit());
        // A failure here makes Qt Test skip all test functions, so none of them can write to the
        // user's real settings.
        QVERIFY(TRegistrySection::StoreLocation().startsWith(FStore->path()));
    }

    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FBoxes = std::make_unique<TBoxAnswerer>();
        MarkCatalogueSaved();
    }

    void cleanup()
    {
        // Checked here so that every test is covered without asking for it itself.
        QCOMPARE(FBoxes->Unexpected, 0);
        FBoxes.reset();
        FDir.reset();
    }

    // --- The split of page area and list -------------------------------------------------------

    void theSplitStaysThroughTabsItemsAndARestart()
    {
        auto form = Show();
        form->btnAddFullOctaveClick();
        form->btnAddFullOctaveMeasurementClick();
        QTRY_VERIFY(PageAreaHeight(*form) > 0);

        // The user drags the handle 60 px up.
        QSplitterHandle *handle = form->Splitter()->handle(1);
        const int before = PageAreaHeight(*form);
        // Mouse positions are relative to the handle, so a drag of 60 px up is the grip point
        // minus 60 in y.
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip - QPoint(0, 60));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 60));
        const int split = PageAreaHeight(*form);
        // Two pixels of tolerance: from 400 before, 338 to 342 pass. The height actually reached,
        // not the computed one, is the reference for everything below.
        QVERIFY2(qAbs(split - (before - 60)) <= 2, qPrintable(QString::number(split)));

        // Every page of both kinds, six modes, another item: the page area keeps its height and
        // a page that needs more room scrolls.
        ShowEveryTab(*form, split);
        int scrolling = 0;
        for (int tab = 0; tab < form->TabPage()->count(); ++tab) {
            form->TabPage()->setCurrentIndex(tab);
            auto *scroller = qobject_cast<QScrollArea *>(form->TabPage()->widget(tab));
            QVERIFY(scroller);
            // The newly opened page must be laid out before its heights and scroll bar mean
            // anything.
            QApplication::processEvents();
            // The page is never squeezed below its least height; what does not fit scrolls.
            QWidget *content = scroller->widget();
            QVERIFY(content->height() >= content->minimumSizeHint().height());
            const bool needsRoom = content->height() > scroller->viewport()->height();
            QCOMPARE(scroller->verticalScrollBar()->isVisible(), needsRoom);
            // The whole excess must be reachable: content of 500 px in a viewport of 340 px needs
            // a maximum of 160.
            if (needsRoom)
                QCOMPARE(scroller->verticalScrollBar()->maximum(),
                         content->height() - scroller->viewport()->height());
            // Adds 0 or 1. Without this count the loop would also pass if no page ever had to
            // scroll.
            scrolling += needsRoom;
        }
        QVERIFY2(scrolling > 0, "some page needs more room than the dragged split gives it");
        QTest::keyClick(form->ItemList(), Qt::Key_Up);
        QTRY_COMPARE(CurrentListLine(), 1);
        ShowEveryTab(*form, split);
        GeneralPage(*form)->cmbNrOfModes()->SetValue(5);
        form->TabPage()->setCurrentIndex(1);
        QApplication::processEvents();
        QCOMPARE(PageAreaHeight(*form), split);
        // A third item brings up pages that were not on show when the handle was dragged; they
        // must fit the same split.
        form->btnAddOneThirdOctaveMeasurementClick();
        ShowEveryTab(*form, split);

        // A larger window gives the list the room.
        form->resize(1024, 768);
        QTRY_COMPARE(form->height(), 768);
        // Going from 646 to 768 px adds 122 px of height, and none of it may go to the page area.
        QCOMPARE(PageAreaHeight(*form), split);
        // The stored rectangle is kept within the screen (800 x 800 offscreen): one that fits.
        const QSize stored(800, 720);
        form->resize(stored);
        QTRY_COMPARE(form->size(), stored);
        QCOMPARE(PageAreaHeight(*form), split);

        // The new items are unsaved, so closing asks about them. The answer has to be waiting
        // before close() is called, because the box blocks until it is answered.
        FBoxes->Answer(QMessageBox::No);
        QVERIFY(form->close());
        // The first window must be gone before the next is created, or two main windows would
        // exist at once.
        form.reset();

        // The next start reads the placement and the split from the same store.
        auto next = std::make_unique<TTestForm>(FDir->path());
        // Show() is not used here, as its resize would hide whether the stored size was restored.
        next->RestorePlacement();
        next->show();
        QVERIFY(QTest::qWaitForWindowExposed(next.get()));
        QTRY_COMPARE(next->size(), stored);
        QTRY_COMPARE(PageAreaHeight(*next), split);
    }

    void aDamagedStoredSplitStaysWithinTheWindow_data()
    {
        // All four values lie outside what the test accepts: 3 is below the 120 px the page area
        // must keep, and 100000 exceeds the height of any window used here.
        QTest::addColumn<int>("stored");
        QTest::newRow("negative") << -40;
        QTest::newRow("zero") << 0;
        QTest::newRow("too small") << 3;
        QTest::newRow("far too large") << 100000;
    }

    void aDamagedStoredSplitStaysWithinTheWindow()
    {
        QFETCH(int, stored);
        {
            // The inner scope ends this section before the window reads the same store.
            TRegistrySection section(QStringLiteral("TFCatalogueForm"));
            section.WriteInteger(QStringLiteral("Splitter"), stored);
        }
        auto form = std::make_unique<TTestForm>(FDir->path());
        form->RestorePlacement();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(PageAreaHeight(*form) > 0);
        const QList<int> sizes = form->Splitter()->sizes();
        // Whatever was stored, the page area keeps at least 120 px and the list at least 90 px;
        // the message gives both heights.
        QVERIFY2(sizes[0] >= 120 && sizes[1] >= 90,
                 qPrintable(QStringLiteral("%1 / %2").arg(sizes[0]).arg(sizes[1])));
        // The settings folder is shared by the whole run, so the damaged value is removed before
        // another window can restore it.
        TRegistrySection(QStringLiteral("TFCatalogueForm")).DeleteKey(QStringLiteral("Splitter"));
    }

    void chartsKeepAUsableSize()
    {
        auto form = Show({1024, 768});
        form->btnAddFullOctaveClick();
        form->btnAddFullOctaveMeasurementClick();
        QTRY_VERIFY(PageAreaHeight(*form) > 0);
        const QList<int> sizes = form->Splitter()->sizes();
        // The sum stays the same, so only the handle moves: 400 and 300 become 130 and 570. At 130
        // px the page area is lower than the 200 px a chart must keep, so the chart's page has to
        // scroll instead of shrinking it.
        form->Splitter()->setSizes({130, sizes[0] + sizes[1] - 130});
        for (int row : {1, 2}) {
            QTest::keyClick(form->ItemList(), row == 1 ? Qt::Key_Up : Qt::Key_Down);
            QTRY_COMPARE(CurrentListLine(), row);
            // Searches from the last tab backwards by title, since the two kinds of item need not
            // have this tab at the same index. With no match it ends at tab 0, where the chart
            // check below decides.
            int result = form->TabPage()->count() - 1;
            while (result > 0 && form->TabPage()->tabText(result) != QStringLiteral("结果"))
                --result;
            form->TabPage()->setCurrentIndex(result);
            QApplication::processEvents();
            auto *chart = form->PageOf(result)->findChild<TQuorChart *>();
            QVERIFY(chart);
            QVERIFY2(
                chart->width() >= 360 && chart->height() >= 200,
                qPrintable(QStringLiteral("%1 x %2").arg(chart->width()).arg(chart->height())));
        }
    }

    // --- Names for screen readers ----------------------------------------------------------------

    void everyControlOfEveryPageHasAName_data() { AddNewItemKindRows(); }

    void everyControlOfEveryPageHasAName()
    {
        QFETCH(int, kind);
        auto form = Show();
        AddNewItem(*form, kind);
        int checked = 0;
        for (int tab = 0; tab < form->TabPage()->count(); ++tab) {
            form->TabPage()->setCurrentIndex(tab);
            QApplication::processEvents();
            QWidget *page = form->PageOf(tab);
            QVERIFY(page);
            for (QWidget *control : page->findChildren<QWidget *>()) {
                // Keeps the controls a user reaches with Tab. Click-only widgets are left out, as
                // are those hidden on the page and those that pass their focus to another widget.
                // isVisibleTo() asks about the page only, so the state of the window around it
                // does not matter.
                if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(page) ||
                    control->focusProxy())
                    continue;
                const QString name = AccessibleName(control);
                const QString where = form->TabPage()->tabText(tab) + QStringLiteral(": ") +
                                      QString::fromLatin1(control->metaObject()->className());
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
                const QString value = ShownValue(control);
                // A spin box showing "80" and named "80" tells a listener nothing about what the
                // number is. Controls without a value skip this test.
                QVERIFY2(value.isEmpty() || name != value, qPrintable(where + " " + name));
                ++checked;
            }
        }
        // Guards against a filter or a page lookup that matches almost nothing, which would let
        // the loop pass unnoticed.
        QVERIFY(checked >= 8);
        // The drop-downs are named by their labels.
        if (kind < 2) {
            QCOMPARE(AccessibleName(GeneralPage(*form)->cmbNrOfModes()),
                     QStringLiteral("噪音模式"));
        } else {
            auto *type = form->PageOf(1)->findChild<TQuorComboBox *>();
            QVERIFY(type);
            QCOMPARE(AccessibleName(type), QStringLiteral("测量类型"));
        }
    }

    void theToolbarMenusAreReachable()
    {
        auto form = Show();
        for (const char *name : {"btnAddProduct", "btnAddMeasurement"}) {
            auto *button = form->findChild<QToolButton *>(QLatin1String(name));
            QVERIFY(button);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
            QVERIFY(iface);
            // Checked before child(0) is asked for; the button's menu is expected as its first
            // accessible child.
            QVERIFY2(iface->childCount() >= 1, name);
            QAccessibleInterface *menu = iface->child(0);
            QVERIFY(menu);
            QCOMPARE(menu->role(), QAccessible::PopupMenu);
            QStringList entries;
            for (int i = 0; i < menu->childCount(); ++i)
                entries << menu->child(i)->text(QAccessible::Name);
            // The order of the entries counts too. The extra parentheses keep the macro from
            // splitting the list at its comma.
            QCOMPARE(entries, (QStringList{QStringLiteral("倍频程"), QStringLiteral("1/3倍频程")}));
        }
        // The product button itself adds a full-octave product item, as Ctrl+I does.
        form->findChild<QToolButton *>(QStringLiteral("btnAddProduct"))->click();
        QCOMPARE(OpenCatalogue()->Count(), 1);
        QCOMPARE(CurrentItem()->SpectrumSize(), 9);
        // An octave measurement item has 9 bands as well, so the size alone would not show that a
        // product was added.
        QVERIFY(dynamic_cast<TTurbineProductInformation *>(CurrentItem()));
    }

    // --- Small things a user meets ---------------------------------------------------------------

    void theWindowStartsInTheItemList()
    {
        auto form = Show();
        // QCOMPARE needs the same type on both sides, hence the cast. The check retries because
        // focus may arrive only after the window has become active.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->ItemList()));
    }

    void oneSpellingOfOneThirdOctave()
    {
        auto form = Show();
        int thirds = 0;
        for (QAction *action : form->findChildren<QAction *>()) {
            QVERIFY2(!action->text().contains(QStringLiteral("1/3 倍频程")),
                     qPrintable(action->objectName()));
            // The match is exact, so an action with a longer or differently spelled text is not
            // counted and changes the total checked below.
            thirds += action->text() == QStringLiteral("1/3倍频程");
        }
        QCOMPARE(thirds, 4);
    }

    void theWindSpeedTitleFitsOnBothDataPages_data()
    {
        QTest::addColumn<bool>("third");
        QTest::newRow("octave") << false;
        QTest::newRow("one-third octave") << true;
    }

    void theWindSpeedTitleFitsOnBothDataPages()
    {
        QFETCH(bool, third);
        auto form = Show();
        third ? form->btnAddOneThirdOctaveMeasurementClick()
              : form->btnAddFullOctaveMeasurementClick();
        for (int tab : {1, 2}) {
            form->TabPage()->setCurrentIndex(tab);
            QApplication::processEvents();
            TQuorGrid *grid = nullptr;
            // A page can hold several grids; the wanted one is known by its title in column 1 of
            // the header row. If the title changes, the pointer stays null and the next check
            // fails.
            for (auto *candidate : form->PageOf(tab)->findChildren<TQuorGrid *>())
                if (candidate->Cells(1, 0) == QStringLiteral("V10米 [m/s]"))
                    grid = candidate;
            QVERIFY(grid);
            const QHeaderView *header = grid->horizontalHeader();
            // The text width plus the style's header margin on both sides: a title of 60 px with a
            // margin of 4 px needs a column of 68 px.
            const int needed =
                header->fontMetrics().horizontalAdvance(grid->Cells(1, 0)) +
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            QVERIFY2(grid->ColWidth(1) >= needed,
                     qPrintable(QStringLiteral("%1 < %2").arg(grid->ColWidth(1)).arg(needed)));
            // The other columns still share the visible width.
            QVERIFY(grid->ColWidth(2) > 20);
        }
    }

    void altOpensTheMenuBarWhileAFieldIsRed()
    {
        auto form = Show();
        form->btnAddFullOctaveClick();
        TQuorDoubleEdit *hub = GeneralPage(*form)->edtHubHeight();
        TypeInto(hub, QStringLiteral("999"));
        // The Tab at the end of TypeInto() would normally move on; a refused entry has to bring
        // the focus back to its field.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(hub));
        QVERIFY(hub->ErrorCode() != 0);

        // Alt pressed and released with no other key in between is what hands the keyboard to the
        // menu bar.
        QTest::keyPress(hub, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(hub, Qt::Key_Alt);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->menuBar()));
        // Leaves time for a late attempt of the red field to take the focus back. The check above
        // could pass just before such an attempt, so it is repeated after the wait.
        QTest::qWait(50);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->menuBar()));
        // Escape returns to the entry, still red.
        QTest::keyClick(form->menuBar(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(hub));
        QVERIFY(hub->ErrorCode() != 0);
    }

    // --- Plausibility hints ----------------------------------------------------------------------

    void hintsForImplausibleEntriesKeepTheValues()
    {
        auto form = Show();
        form->btnAddFullOctaveClick();
        TGeneralForm *page = GeneralPage(*form);
        QLabel *hints = page->lblHints();
        // Three plausible values first, so that the hints are hidden and each later one can be put
        // down to a single change.
        TypeInto(page->edtHubHeight(), QStringLiteral("80"));
        TypeInto(page->edtCutInSpeed(), QStringLiteral("3"));
        TypeInto(page->edtCutOutSpeed(), QStringLiteral("25"));
        QVERIFY(!hints->isVisible());

        TypeInto(page->edtHubHeight(), QStringLiteral("0"));
        QVERIFY(hints->isVisible());
        QVERIFY(hints->text().contains(QStringLiteral("轮毂高度为 0")));
        // The hint does not refuse the entry: the zero has reached the item.
        QCOMPARE(CurrentItem()->HubHeight(), 0.0);
        TypeInto(page->edtHubHeight(), QStringLiteral("80"));
        QVERIFY(!hints->isVisible());

        // 20 is still below the cut-out speed of 25; only the 10 entered next turns the pair
        // round.
        TypeInto(page->edtCutInSpeed(), QStringLiteral("20"));
        TypeInto(page->edtCutOutSpeed(), QStringLiteral("10"));
        QVERIFY(hints->isVisible());
        QVERIFY(hints->text().contains(QStringLiteral("切入速度大于切出速度")));
        // Both speeds stay as typed, neither swapped nor limited.
        QCOMPARE(CurrentItem()->CutInSpeed(), 20);
        QCOMPARE(CurrentItem()->CutOutSpeed(), 10);

        // A measurement item starts with R1 = 0 and says what that gives.
        form->btnAddFullOctaveMeasurementClick();
        // The new item is now the current one, so the page is fetched again; the pointer kept in
        // hints still means the product's label.
        page = GeneralPage(*form);
        QVERIFY(page->lblHints()->isVisible());
        QVERIFY(page->lblHints()->text().contains(
            QStringLiteral("R1 为 0：结果为声压级 Lp，不是声功率级 Lw")));
        TypeInto(page->edtMainDistance(), QStringLiteral("150"));
        // Only the R1 text is looked for, not the label's visibility, because other hints may
        // remain on an item whose remaining fields were never filled in.
        QVERIFY(!page->lblHints()->text().contains(QStringLiteral("R1")));

        // Back on the product item the hint is there again; nothing asked, nothing changed.
        QTest::keyClick(form->ItemList(), Qt::Key_Up);
        QTRY_COMPARE(CurrentListLine(), 1);
        QVERIFY(GeneralPage(*form)->lblHints()->text().contains(QStringLiteral("切入速度")));
        QVERIFY(FBoxes->Questions.isEmpty());
        QVERIFY(FBoxes->Errors.isEmpty());

        // The catalogue was never saved under a name, so saving asks for one and gets this path.
        form->SaveAnswer = FDir->filePath(QStringLiteral("hints.cv"));
        QVERIFY(form->SaveClick());
        // Reading into a separate database shows what the file holds, not what the window still
        // has in memory.
        TTurbineDatabase saved;
        QVERIFY(saved.LoadFromFile(form->SaveAnswer));
        QCOMPARE(saved.Count(), 2);
        QCOMPARE(saved.GetItems(0)->CutInSpeed(), 20);
        QCOMPARE(saved.GetItems(0)->CutOutSpeed(), 10);
        QCOMPARE(saved.GetItems(0)->HubHeight(), 80.0);
    }

    // Moving through items of both kinds with the data page of a six-mode product open keeps
    // every page inside the page area: the splitter handle, the filter and the list's header stay
    // as they were, no page leaves its tab, and no part of a page turns into a window of its own.
    void thePagesStayInsideThePageArea()
    {
        auto form = Show({1280, 1000});
        form->btnAddFullOctaveClick();
        form->btnAddOneThirdOctaveMeasurementClick();
        form->btnAddOneThirdOctaveClick();
        GeneralPage(*form)->cmbNrOfModes()->SetValue(6);
        form->btnAddFullOctaveMeasurementClick();
        form->btnAddOneThirdOctaveClick();
        GeneralPage(*form)->cmbNrOfModes()->SetValue(6);
        QTRY_VERIFY(PageAreaHeight(*form) > 0);
        QApplication::processEvents();
        // Taken once everything is built, so that a window appearing during the moves below can be
        // told from those already there.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The strip below the page area: the handle, the filter box and the list's header.
        const QRect handle(form->Splitter()->handle(1)->mapTo(form.get(), QPoint(0, 0)),
                           form->Splitter()->handle(1)->size());
        const QHeaderView *header = form->ItemList()->horizontalHeader();
        // The union also covers whatever lies between the handle and the header, which takes in
        // the filter box.
        const QRect strip =
            handle.united(QRect(header->mapTo(form.get(), QPoint(0, 0)), header->size()));
        // This picture is later compared pixel by pixel, so it must be taken after the layout has
        // settled.
        const QImage before = form->grab(strip).toImage();
        const QRect area(form->TabControlPanel()->mapTo(form.get(), QPoint(0, 0)),
                         form->TabControlPanel()->size());

        form->ItemList()->setFocus();
        QTest::keyClick(form->ItemList(), Qt::Key_Up, Qt::ControlModifier);
        // Twenty steps are more than the five items need, so the top is reached and the surplus
        // keys are tried there too.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(form->ItemList(), Qt::Key_Up);
        QTest::keyClick(form->ItemList(), Qt::Key_End, Qt::ControlModifier);
        // The key goes to the list and yet turns the page area to its next tab, so the moves below
        // run with the data page open while the list keeps the keyboard.
        QTest::keyClick(form->ItemList(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(form->TabPage()->currentIndex(), 1);
        // From the last of five lines, five Ups reach the first with one to spare and ten Downs
        // lead back to the last, so every item is shown in both directions.
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(form->ItemList(), i < 5 ? Qt::Key_Up : Qt::Key_Down);
            QApplication::processEvents();
            QTabWidget *tabs = form->TabPage();
            const QRect shown(tabs->mapTo(form.get(), QPoint(0, 0)), tabs->size());
            QVERIFY2(area.contains(shown), qPrintable(QString::number(i)));
            for (int tab = 0; tab < tabs->count(); ++tab) {
                QWidget *scroller = tabs->widget(tab);
                // Holds for the tabs that are not open as well: a page that lost its place in the
                // panel is found even while it is hidden.
                QVERIFY(form->TabControlPanel()->isAncestorOf(form->PageOf(tab)));
                if (scroller->isVisible())
                    QVERIFY(area.contains(
                        QRect(scroller->mapTo(form.get(), QPoint(0, 0)), scroller->size())));
            }
        }
        // Any part of a page painted over the strip, or a shift of the handle or header, changes
        // the picture.
        QCOMPARE(form->grab(strip).toImage(), before);
        // New windows are tolerated as long as they are hidden; a new visible one fails and is
        // reported by its class name.
        for (QWidget *window : QApplication::topLevelWidgets())
            QVERIFY2(windows.contains(window) || !window->isVisible(),
                     window->metaObject()->className());
    }

    void anEmptyHubHeightIsHintedToo()
    {
        auto form = Show();
        form->btnAddFullOctaveClick();
        TGeneralForm *page = GeneralPage(*form);
        TypeInto(page->edtHubHeight(), QStringLiteral("80"));
        QVERIFY(!page->lblHints()->isVisible());
        // TypeInto() with an empty text would leave the old entry in place, so the selection is
        // removed with Delete.
        page->edtHubHeight()->setFocus();
        page->edtHubHeight()->selectAll();
        QTest::keyClick(page->edtHubHeight(), Qt::Key_Delete);
        QTest::keyClick(page->edtHubHeight(), Qt::Key_Tab);
        QTRY_VERIFY(page->lblHints()->isVisible());
        QVERIFY(page->lblHints()->text().contains(QStringLiteral("轮毂高度为 0 或空")));
    }
};

// Supplies main() with the application object and runs the private slots as tests. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
