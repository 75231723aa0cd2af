#include "quorgrid.h"
#include "validateedit.h"
#include "visualizer.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

// A page with one band grid: a title column, a header row, two level columns (double editor
// "--", empty value 0, 0 to 200, 1 decimal), one power column (integer editor "--", empty value
// -200, 0 to 99999) and a read-only total column.
struct BandPage
{
    QWidget window;
    QVBoxLayout layout{&window};
    TQuorGrid grid;
    QLineEdit next;
    TQuorGridDoubleEdit level;
    TQuorGridIntegerEdit power;
    QList<QPoint> done, pasted;
    QStringList leftOut;

    // Grid column of the total. The editor callback covers it like a level column, but the edit
    // callback stops before it, which makes it read-only.
    enum
    {
        Total = 4
    };

    BandPage()
    {
        level.SetEmptyString("--");
        level.SetEmptyValue(0);
        level.SetMinValue(0);
        level.SetMaxValue(200);
        level.SetNumberOfDecimals(1);
        power.SetEmptyString("--");
        power.SetEmptyValue(-200);
        power.SetMinValue(0);
        power.SetMaxValue(99999);
        grid.SetColCount(5);
        grid.SetRowCount(4);
        grid.SetEditing(true);
        grid.SetCells(0, 0, "V10米 [m/s]");
        grid.SetCells(1, 0, "31.5Hz");
        grid.SetCells(0, 1, "1");
        grid.SetOnGetEditorType([this](int c, int) -> TQuorGridEditLink * {
            if (c == 1 || c == 2 || c == Total)
                return &level;
            return &power;
        });
        grid.SetOnCanEditCell([](int c, int r) { return r >= 1 && c >= 1 && c < Total; });
        grid.SetOnEditCellDone([this](int c, int r) { done.append({c, r}); });
        grid.SetOnClipboardAfterPasteCell([this](int c, int r, const QString &) {
            pasted.append({c, r});
        });
        grid.SetOnPasteLeftOut([this](const QString &What) { leftOut.append(What); });
        layout.addWidget(&grid);
        layout.addWidget(&next);
    }

    void Show()
    {
        window.resize(600, 300);
        window.show();
        window.activateWindow();
        // Without an active window no widget has the focus, and the keys sent to the focus widget
        // would have no target.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid.setFocus();
    }

    QPoint CellCentre(int c, int r)
    {
        // The model knows neither the title column nor the header row, hence the two subtractions:
        // grid cell (2, 1) is model row 0, column 1. This holds for one fixed column and one fixed
        // row.
        return grid.visualRect(grid.model()->index(r - 1, c - 1)).center();
    }

    void Click(int c, int r)
    {
        // The viewport takes the mouse events of an item view, and visualRect gives its positions
        // in viewport coordinates.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(c, r));
    }

    // Types into the current cell: the first key opens the cell editor, the rest go to it.
    void Type(const QString &text, Qt::Key finish = Qt::Key_Return)
    {
        // The focus widget is looked up again for each key, because the first key moves the focus
        // from the grid to the cell editor.
        for (QChar ch : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        QTest::keyClick(QApplication::focusWidget(), finish);
        // Enter closes the cell editor through a queued call.
        QCoreApplication::processEvents();
    }
};

class TestQuorGrid : public QObject
{
    Q_OBJECT
private slots:
    // The point in expected texts such as "95.0" comes from this locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after each test function. Validator is shared by the whole program, so its setting is
    // put back here for the next test.
    void cleanup() { Validator.SetErrorKeepsFocus(true); }

    void commitEditStoresTheOpenEditor()
    {
        BandPage page;
        page.Show();
        // Nothing open: only the check.
        QVERIFY(page.grid.CommitEdit());
        page.grid.SetCurrentCell(1, 1);
        for (QChar ch : QStringLiteral("4,56"))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        QVERIFY(page.grid.CommitEdit());
        QCOMPARE(page.grid.Cells(1, 1), QString("4.56"));
        QCOMPARE(page.done, QList<QPoint>{QPoint(1, 1)});
        QCOMPARE(QApplication::focusWidget(), &page.grid);
        // An invalid entry is stored as typed and shows red; the grid reports it.
        for (QChar ch : QStringLiteral("300"))
            QTest::keyClicks(QApplication::focusWidget(), QString(ch));
        QVERIFY(!page.grid.CommitEdit());
        QCOMPARE(page.grid.Cells(1, 1), QString("300"));
        QVERIFY(!page.grid.IsCellValid(1, 1));
    }

    void writingRefusesAndReformats_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("stored");
        QTest::newRow("level out of range refused") << 1 << "250"
                                                    << "old";
        QTest::newRow("level keeps its digits") << 1 << "45.26"
                                                << "45.26";
        QTest::newRow("level shows its one decimal") << 1 << "45"
                                                     << "45.0";
        QTest::newRow("level trailing zero dropped") << 1 << "12.50"
                                                     << "12.5";
        QTest::newRow("level empty text") << 1 << "--"
                                          << "--";
        QTest::newRow("level empty cell shows the empty text") << 1 << ""
                                                               << "--";
        QTest::newRow("level zero is the empty value") << 1 << "0"
                                                       << "--";
        QTest::newRow("level not a number refused") << 1 << "abc"
                                                    << "old";
        QTest::newRow("power decimals refused") << 3 << "12.5"
                                                << "old";
        QTest::newRow("power leading zeros") << 3 << "007"
                                             << "7";
        QTest::newRow("power empty value") << 3 << "-200"
                                           << "--";
        QTest::newRow("power below range refused") << 3 << "-1"
                                                   << "old";
    }
    void writingRefusesAndReformats()
    {
        QFETCH(int, col);
        QFETCH(QString, written);
        QFETCH(QString, stored);
        BandPage page;
        page.grid.SetCells(col, 1, "old");
        page.grid.SetCellQUOR(col, 1, written);
        QCOMPARE(page.grid.Cells(col, 1), stored);
    }

    void numericAccess()
    {
        BandPage page;
        TQuorGrid &g = page.grid;
        g.SetFloats(1, 1, 95.04);
        QCOMPARE(g.Cells(1, 1), QString("95.04"));
        g.SetFloats(1, 1, 0); // the empty value
        QCOMPARE(g.Cells(1, 1), QString("--"));
        QCOMPARE(g.GetFloats(1, 1), 0.0);
        g.SetFloats(2, 1, 250); // out of range shows the empty text
        QCOMPARE(g.Cells(2, 1), QString("--"));
        g.SetInts(3, 1, -200);
        QCOMPARE(g.Cells(3, 1), QString("--"));
        QCOMPARE(g.GetInts(3, 1), -200);
        g.SetInts(3, 2, 1500);
        QCOMPARE(g.GetInts(3, 2), 1500);
        // Cells without a matching editor use the plain locale form.
        g.SetFloats(3, 3, 1.25); // an integer cell takes a decimal only as plain text
        QCOMPARE(g.Cells(3, 3), QString("1.25"));
        QVERIFY(!g.IsCellValid(3, 3));
        g.SetFloats(0, 3, 1.25);
        QCOMPARE(g.Cells(0, 3), QString("1.25"));
        g.SetCells(0, 2, "abc");
        QCOMPARE(g.GetFloats(0, 2), 0.0);
        QCOMPARE(g.GetInts(0, 2), 0);
        // A rounded cell: a value that rounds out of the range leaves the old text, and a text
        // keeps the rules it was written under when the editor changes afterwards.
        TQuorGridDoubleEdit total;
        total.SetEmptyString("--");
        total.SetMinValue(0.12);
        total.SetMaxValue(200);
        total.SetNumberOfDecimals(1);
        total.SetKeepsDigits(false);
        g.SetOnGetEditorType([&](int, int) { return &total; });
        g.SetFloats(2, 2, 45.26);
        g.SetFloats(2, 2, 0.14);
        QCOMPARE(g.Cells(2, 2), QString("45.3"));
        g.SetFloats(2, 3, 45.26);
        total.SetNumberOfDecimals(2);
        QCOMPARE(g.Cells(2, 3), QString("45.3"));
        QVERIFY(g.IsCellValid(2, 3));
        total.SetMaxValue(40); // the editor's rules now refuse the text
        QVERIFY(!g.IsCellValid(2, 3));
    }

    // A grid paints again only the cells whose text a write changed.
    void writingRepaintsOnlyWhatChanged()
    {
        struct TPaintWatch : QObject
        {
            QRegion Painted;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    Painted += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } watch;
        BandPage page;
        TQuorGrid &g = page.grid;
        g.SetFloats(1, 1, 50);
        g.SetCells(2, 2, "7.5");
        page.Show();
        QCOMPARE(g.Cells(1, 1), QString("50.0"));
        g.viewport()->installEventFilter(&watch);
        QCoreApplication::processEvents();
        watch.Painted = QRegion();
        g.SetFloats(1, 1, 50);
        g.SetCells(2, 2, "7.5");
        QCoreApplication::processEvents();
        QCOMPARE(watch.Painted, QRegion());
        g.SetFloats(1, 1, 51);
        g.SetFloats(2, 2, 8);
        QTRY_VERIFY(!watch.Painted.isEmpty());
        const QRect block =
            g.visualRect(g.model()->index(0, 0)).united(g.visualRect(g.model()->index(1, 1)));
        QVERIFY(block.contains(watch.Painted.boundingRect()));
        QCOMPARE(g.Cells(1, 1), QString("51.0"));
        QCOMPARE(g.model()->index(1, 1).data().toString(), QString("8.0"));
    }

    void invalidCellHoldsTheSelection()
    {
        BandPage page;
        page.Show();
        TQuorGrid &g = page.grid;
        const QColor highlight = g.palette().color(QPalette::Highlight);
        page.Click(1, 1);
        page.Type("300");
        QCOMPARE(g.Cells(1, 1), QString("300")); // typed text is kept so that it can be fixed
        QCOMPARE(page.done, QList<QPoint>({{1, 1}}));
        QVERIFY(!g.IsValid());
        QString error;
        QVERIFY(!g.IsCellValid(1, 1, error));
        QCOMPARE(error, QString("-- <= 值 <= 200.0"));
        QColor background, text;
        g.CellColors(1, 1, background, text);
        QCOMPARE(background, QColor(Qt::red));
        QCOMPARE(g.toolTip(), error);
        QCOMPARE(g.palette().color(QPalette::Highlight), QColor(Qt::red));
        // Neither the mouse, nor the arrow keys, nor the program move the selection away.
        page.Click(2, 2);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(1, 1));
        QTest::keyClick(&g, Qt::Key_Down);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(1, 1));
        g.SetCurrentCell(3, 3);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(1, 1));
        QCOMPARE(g.SelectedRows(), QList<int>({1}));
        // Leaving the grid returns the focus to it.
        page.next.setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), &g);
        // Corrected, the selection and its colour are free again.
        page.Type("20", Qt::Key_Tab);
        QCOMPARE(g.Cells(1, 1), QString("20.0"));
        QVERIFY(g.IsValid());
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(2, 1));
        QCOMPARE(g.palette().color(QPalette::Highlight), highlight);
        QCOMPARE(g.toolTip(), QString());
        page.next.setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), &page.next);
    }

    void errorTextsShowTheBounds_data()
    {
        QTest::addColumn<int>("emptyValue");
        QTest::addColumn<double>("min");
        QTest::addColumn<QString>("error");
        QTest::newRow("lower bound is the empty value") << 0 << 0.0 << "-- <= 值 <= 200.0";
        QTest::newRow("both bounds shown") << -200 << 0.0 << "0.0 <= 值 <= 200.0";
        QTest::newRow("bound equal to empty value") << -200 << -200.0 << "-- <= 值 <= 200.0";
    }
    void errorTextsShowTheBounds()
    {
        QFETCH(int, emptyValue);
        QFETCH(double, min);
        QFETCH(QString, error);
        BandPage page;
        page.level.SetEmptyValue(emptyValue);
        page.level.SetMinValue(min);
        page.grid.SetCells(2, 2, "201");
        QString message;
        QVERIFY(!page.grid.IsCellValid(2, 2, message));
        QCOMPARE(message, error);
        // The string editor names its own error; fixed cells and plain cells are always valid.
        TQuorGridStringEdit name;
        name.SetMustBeFilled(true);
        page.grid.SetOnGetEditorType([&](int, int) { return &name; });
        QVERIFY(!page.grid.IsCellValid(2, 3, message));
        QCOMPARE(message, QString("值无效"));
        QVERIFY(page.grid.IsCellValid(0, 3));
        QVERIFY(page.grid.IsCellValid(1, 0));
    }

    void cellEditorFiltersAndFormats()
    {
        BandPage page;
        page.Show();
        TQuorGrid &g = page.grid;
        g.SetCells(2, 1, "5.0");
        page.Click(2, 1);
        page.Type("1a2.34");
        QCOMPARE(g.Cells(2, 1), QString("12.34"));
        QCOMPARE(page.done, QList<QPoint>{QPoint(2, 1)});
        // Leaving a cell without a change reports nothing.
        page.Click(2, 2);
        QTest::keyClick(&g, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(page.done.size(), 1);
        // Read-only cells open no editor.
        page.Click(BandPage::Total, 1);
        QTest::keyClicks(&g, "7");
        QCOMPARE(QApplication::focusWidget(), &g);
        QCOMPARE(g.Cells(BandPage::Total, 1), QString());
        QColor background, text;
        g.CellColors(BandPage::Total, 1, background, text);
        QCOMPARE(background, Visualizer.ReadOnlyColor());
        g.CellColors(2, 1, background, text);
        QCOMPARE(background, g.palette().color(QPalette::Base));
        QCOMPARE(g.CellAlignment(2, 1), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(g.CellAlignment(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
    }

    void tabMovesBetweenCellsThenOn()
    {
        BandPage page;
        page.Show();
        TQuorGrid &g = page.grid;
        page.Click(3, 3);
        QTest::keyClick(&g, Qt::Key_Tab);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(4, 3));
        QCOMPARE(QApplication::focusWidget(), &g);
        QTest::keyClick(&g, Qt::Key_Tab); // the last cell: on to the next control
        QCOMPARE(QApplication::focusWidget(), &page.next);
        // Also from inside a cell editor.
        g.setFocus();
        page.Click(3, 3);
        page.Type("5", Qt::Key_Tab);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(4, 3));
        QCOMPARE(g.Cells(3, 3), QString("5"));
    }

    void wholeRowListHandsTheFocusOn()
    {
        QWidget window;
        QVBoxLayout layout(&window);
        TQuorGrid list;
        QLineEdit next;
        layout.addWidget(&list);
        layout.addWidget(&next);
        list.SetFixedCols(0);
        list.SetColCount(3);
        list.SetRowCount(3);
        list.setSelectionBehavior(QAbstractItemView::SelectRows);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list.setFocus();
        list.SetCurrentCell(0, 1);
        QTest::keyClick(&list, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &next);
        // A plain grid: valid, headers in the normal font, no editing.
        QVERIFY(list.IsValid());
        QVERIFY(!list.horizontalHeader()->font().bold());
        QVERIFY(!list.horizontalHeader()->highlightSections());
        QVERIFY(!list.IsCellEditable(0, 1));
    }

    void pasteFillsExistingCellsOnly()
    {
        BandPage page;
        page.Show();
        TQuorGrid &g = page.grid;
        g.SetCurrentCell(2, 2);
        // Three columns from column 2 reach the read-only total, three rows run past the end.
        g.PasteText("1.26\t7\t9\r\n300\t8\t9\r\n5\t6\t7\r\n");
        QCOMPARE(g.RowCount(), 4);
        QCOMPARE(g.ColCount(), 5);
        QCOMPARE(g.Cells(2, 2), QString("1.26"));
        QCOMPARE(g.Cells(3, 2), QString("7"));
        QCOMPARE(g.Cells(BandPage::Total, 2), QString());
        QCOMPARE(g.Cells(2, 3), QString("300")); // invalid text stays visible, in red
        QCOMPARE(g.Cells(3, 3), QString("8"));
        QCOMPARE(page.pasted, QList<QPoint>({{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
        // The block's third row and third column found no cell to edit: the grid says so.
        QCOMPARE(page.leftOut,
                 QStringList{"粘贴的数据有一部分没有粘贴。\n"
                             "表格在这些行没有可以编辑的单元格（按粘贴的数据计）：3\n"
                             "表格在这些列没有可以编辑的单元格（按粘贴的数据计）：3"});
        QVERIFY(!g.IsValid());
        QCOMPARE(g.toolTip(), QString("-- <= 值 <= 200.0"));
        // Copy gives the selected block back as tab-separated lines.
        g.SetCells(2, 3, "3.0");
        g.selectionModel()->select(QItemSelection(g.model()->index(1, 1), g.model()->index(2, 2)),
                                   QItemSelectionModel::Select);
        g.CopyToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1.26\t7\n3.0\t8"));
        QGuiApplication::clipboard()->setText("11\t12");
        g.clearSelection();
        g.SetCurrentCell(1, 1);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(g.Cells(1, 1), QString("11.0"));
        QCOMPARE(g.Cells(2, 1), QString("12.0"));
        QCOMPARE(page.leftOut.size(), 1);
    }

    void pasteNamesWhatWasLeftOut_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("fits") << 1 << 1 << "1\t2\t3\n4\t5\t6"
                              << "";
        QTest::newRow("empty values past the end") << 2 << 3 << "1\t2\t\t\n\t"
                                                   << "";
        QTest::newRow("rows on a read-only cell and past the end")
            << 1 << 2 << "1\n2\n3\n4\n\n6"
            << "粘贴的数据有一部分没有粘贴。\n"
               "表格在这些行没有可以编辑的单元格（按粘贴的数据计）：2–4, 6";
        QTest::newRow("a value on a read-only cell among pasted ones")
            << 1 << 2 << "1\t2\n3\t4"
            << "粘贴的数据有一部分没有粘贴。\n"
               "其他落在不能编辑的单元格上的值：1";
        QTest::newRow("columns on the total and past the grid")
            << 3 << 1 << "1\t2\t3\t4"
            << "粘贴的数据有一部分没有粘贴。\n"
               "表格在这些列没有可以编辑的单元格（按粘贴的数据计）：2–4";
    }

    void pasteNamesWhatWasLeftOut()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, leftOut);
        BandPage page;
        page.Show();
        // Cell (1, 3) is read-only as well as the total column.
        page.grid.SetCells(1, 3, "5.0");
        page.grid.SetOnCanEditCell([](int c, int r) {
            return r >= 1 && c >= 1 && c < BandPage::Total && !(c == 1 && r == 3);
        });
        page.grid.SetCurrentCell(col, row);
        page.grid.PasteText(text);
        QCOMPARE(page.leftOut, leftOut.isEmpty() ? QStringList() : QStringList{leftOut});
    }

    void beforePasteMayCallThePasteOff()
    {
        BandPage page;
        page.Show();
        int started = 0, finished = 0;
        connect(&page.grid, &TQuorGrid::pasteStarted, this, [&] { ++started; });
        connect(&page.grid, &TQuorGrid::pasteFinished, this, [&] { ++finished; });
        page.grid.SetOnBeforePaste([](int, int, int, int) { return false; });
        page.grid.SetCurrentCell(1, 1);
        page.grid.PasteText("1\t2\t3\t4\t5\n6\n7\n8");
        QCOMPARE(page.grid.Cells(1, 1), QString());
        QVERIFY(page.pasted.isEmpty());
        QVERIFY(page.leftOut.isEmpty());
        QCOMPARE(std::pair(started, finished), std::pair(1, 1));
    }

    void copiedRowsAndColumnsCarryTheirHeadersAndPasteBack()
    {
        BandPage page;
        page.Show();
        TQuorGrid &g = page.grid;
        const QStringList headers{"V10米 [m/s]", "31.5Hz", "63Hz", "P", "总"};
        for (int c = 0; c < g.ColCount(); ++c)
            g.SetCells(c, 0, headers[c]);
        for (int r = 1; r < g.RowCount(); ++r) {
            g.SetCells(0, r, QString::number(r + 4));
            for (int c = 1; c < g.ColCount(); ++c)
                g.SetCells(c, r, QString::number(10 * r + c));
        }
        const auto copyByKey = [&] {
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
            return QGuiApplication::clipboard()->text();
        };
        const QString header = headers.join('\t');
        // A click on a row's title selects the whole row.
        QHeaderView *rows = g.verticalHeader();
        const QPoint title(rows->width() / 2, rows->sectionViewportPosition(1) + 5);
        QTest::mouseMove(rows->viewport(), title);
        QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, title);
        QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, title);
        QCOMPARE(copyByKey(), header + "\n6\t21\t22\t23\t24");
        // Whole columns, through the grid's menu.
        QHeaderView *columns = g.horizontalHeader();
        const QPoint head(columns->sectionViewportPosition(1) + 5, columns->height() / 2);
        QTest::mouseMove(columns->viewport(), head);
        QTest::mousePress(columns->viewport(), Qt::LeftButton, {}, head);
        QTest::mouseRelease(columns->viewport(), Qt::LeftButton, {}, head);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, page.CellCentre(2, 1),
                                    g.viewport()->mapToGlobal(page.CellCentre(2, 1)));
        QApplication::sendEvent(g.viewport(), &menuEvent);
        auto *menu = g.findChild<QMenu *>("GridContextMenu");
        QVERIFY(menu);
        auto *copy = menu->findChild<QAction *>("actGridCopy");
        QVERIFY(copy && copy->text() == QString("复制"));
        QVERIFY(menu->findChild<QAction *>("actGridPaste")->isVisible());
        menu->close();
        // The keyboard opens the same menu.
        QTest::keyClick(&g, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(menu->isVisible());
        menu->close();
        QGuiApplication::clipboard()->clear();
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), "V10米 [m/s]\t63Hz\n5\t12\n6\t22\n7\t32");
        // A block inside the grid is copied without headers.
        g.clearSelection();
        g.selectionModel()->select(QItemSelection(g.model()->index(0, 0), g.model()->index(1, 1)),
                                   QItemSelectionModel::Select);
        QCOMPARE(copyByKey(), QString("11\t12\n21\t22"));
        // A copied row pasted into another row leaves its labels out.
        QGuiApplication::clipboard()->setText(header + "\n6\t1.5\t2.5\t3\t4\n");
        g.clearSelection();
        g.SetCurrentCell(1, 3);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(g.Cells(0, 3), QString("7"));
        QCOMPARE(g.Cells(1, 3), QString("1.5"));
        QCOMPARE(g.Cells(2, 3), QString("2.5"));
        QCOMPARE(g.Cells(3, 3), QString("3"));
        QCOMPARE(g.Cells(0, 0), headers[0]);
        // Without editing there is nothing to paste.
        g.SetEditing(false);
        QApplication::sendEvent(g.viewport(), &menuEvent);
        QVERIFY(!menu->findChild<QAction *>("actGridPaste")->isVisible());
        menu->close();
    }

    // The grid draws its cells' texts itself, from layouts it keeps: they look as the style draws
    // the same texts in a plain table (alignment, colour, italics of noted cells, elision of a
    // text too wide for its cell).
    void cellsLookAsTheStyleDrawsThem()
    {
        const QStringList texts{"95.04", "--", "一般 数据", "123456.789", "7"};
        // A font the set-up installs, with an italic of its own, for both views: a font that has
        // to slant its letters (the CJK fonts) is drawn a few pixels apart by the two paths.
        const QFont font(QStringLiteral("Liberation Sans"), 9);
        TQuorGrid g;
        g.setFont(font);
        TQuorGridDoubleEdit level(&g);
        level.SetMaxValue(1e6);
        level.SetEmptyString("--");
        g.SetColCount(6);
        g.SetRowCount(4);
        g.SetEditing(true); // the cells' background is then the palette's base, as in the table
        g.SetOnGetEditorType(
            [&](int c, int) -> TQuorGridEditLink * { return c == 4 ? &level : nullptr; });
        g.SetOnGetAlignment([](int c, int r, Qt::Alignment &a) {
            if (r >= 1 && c % 2 == 1)
                a = Qt::AlignRight | Qt::AlignVCenter;
        });
        g.SetOnGetCellNote([](int c, int r) { return c == r ? QString("held") : QString(); });
        QStandardItemModel model(3, 5);
        QTableView plain;
        plain.setFont(font);
        plain.setModel(&model);
        for (int c = 1; c <= 5; ++c) {
            g.SetColWidth(c, 20 + 12 * c);
            plain.setColumnWidth(c - 1, 20 + 12 * c);
            for (int r = 1; r <= 3; ++r) {
                const QString text = texts[(c + r) % texts.size()];
                if (c == 4)
                    g.SetFloats(c, r, text == "--" ? 0 : text.toDouble());
                else
                    g.SetCells(c, r, text);
                auto *item = new QStandardItem(g.Cells(c, r));
                item->setTextAlignment(g.CellAlignment(c, r));
                if (c == r) {
                    QFont italic = plain.font();
                    italic.setItalic(true);
                    item->setFont(italic);
                    item->setForeground(Visualizer.NotedTextColor());
                }
                model.setItem(r - 1, c - 1, item);
            }
        }
        plain.verticalHeader()->setFixedWidth(g.verticalHeader()->width());
        plain.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        plain.verticalHeader()->setDefaultSectionSize(g.DefaultRowHeight());
        plain.horizontalHeader()->setFixedHeight(g.horizontalHeader()->height());
        for (QAbstractItemView *view :
             {static_cast<QAbstractItemView *>(&g), static_cast<QAbstractItemView *>(&plain)}) {
            view->resize(320, 140);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
        }
        QCOMPARE(g.viewport()->grab().toImage(), plain.viewport()->grab().toImage());
    }

    // The views reset the selection while a grid's children are deleted; the grid must not be
    // asked about its cells then (a sanitizer build reports it).
    void destroyedWithASelection()
    {
        auto *g = new TQuorGrid;
        g->SetColCount(3);
        g->SetRowCount(3);
        g->SetCurrentCell(1, 1);
        // Selected through the model: a row selected by the view would depend on the modifier
        // keys that earlier cases left pressed.
        g->selectionModel()->select(g->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(g->selectionModel()->hasSelection());
        delete g;
    }

    void fixedCellsAndHeaders()
    {
        TQuorGrid g;
        QCOMPARE(g.FixedCols(), 1);
        QCOMPARE(g.FixedRows(), 1);
        g.SetColCount(3);
        g.SetRowCount(3);
        g.SetCells(0, 0, "点");
        g.SetCells(1, 0, "1");
        g.SetCells(0, 2, "LAeq");
        QCOMPARE(g.Cells(0, 0), QString("点"));
        QCOMPARE(g.Cells(1, 0), QString("1"));
        QCOMPARE(g.Cells(0, 2), QString("LAeq"));
        QCOMPARE(g.Cells(0, 1), QString());
        QVERIFY(g.IsFixedCell(0, 1) && g.IsFixedCell(2, 0) && !g.IsFixedCell(1, 1));
        QCOMPARE(g.model()->columnCount(), 2);
        g.SetDefaultColWidth(48);
        g.SetColWidth(0, 72);
        QCOMPARE(g.ColWidth(0), 72);
        QCOMPARE(g.ColWidth(2), 48);
        QCOMPARE(g.verticalHeader()->width(), 72);
        g.SetOnGetAlignment([](int c, int, Qt::Alignment &a) {
            if (c == 2)
                a = Qt::AlignRight | Qt::AlignVCenter;
        });
        QCOMPARE(g.CellAlignment(2, 0), Qt::AlignRight | Qt::AlignVCenter);
        // Removed rows take their titles along; the rows below move up.
        g.SetRowCount(5);
        g.SetCells(0, 4, "R");
        g.SetFloats(1, 4, 2.5);
        g.RemoveRows(1, 2);
        QCOMPARE(g.RowCount(), 3);
        QCOMPARE(g.Cells(0, 2), QString("R"));
        QCOMPARE(g.Cells(1, 2), QString("2.5"));
        QCOMPARE(g.Cells(0, 1), QString());
    }
};

// Creates the QApplication that the widgets, focus and clipboard need. The .moc include below is
// needed because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestQuorGrid)
#include "tst_quorgrid.moc"
