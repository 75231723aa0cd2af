// The help window: F1 on each page opens that page's section of the manual, the menu opens the
// start, a missing manual is reported, and the contents, search and keyboard work; the English
// program shows the English manual, which has every section of the Chinese one.
#include "apphelp.h"
#include "boxanswerer.h"
#include "catalogueform.h"
#include "helpwindow.h"
#include "programlanguage.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

namespace {

// Paths in Qt's resource system. The tests compare them as text with ManualFile() and
// ApplicationHelpFile(), so they must match the program's own spelling exactly.
const QString ChineseManual = QStringLiteral(":/corvane/manual/index.html");
const QString EnglishManual = QStringLiteral(":/corvane/manual/index_en.html");

// Covers the Chinese ideographs only. Quotation marks such as “ lie outside the range, so an
// English text that uses them still passes.
const QRegularExpression ChineseCharacter(QStringLiteral("[\\x{3400}-\\x{9fff}]"));

// Gives the raw HTML, which the tests search for id and href attributes that the rendered text no
// longer shows. A file that can't be opened gives an empty string, so callers check for that
// first.
QString ReadManual(const QString &FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The rows of the F1 tests: a page of a new item and the manual section it opens.
void PageRows()
{
    // Two tests share these rows, and the column names must equal the names they pass to QFETCH.
    QTest::addColumn<bool>("measurement");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("anchor");
    // Tabs count from 0: a product has tabs 0 to 2, a measurement 0 to 4. Both kinds of item share
    // one section for their first page.
    QTest::newRow("product 一般") << false << 0 << "page-general";
    QTest::newRow("product Lw以及功率") << false << 1 << "page-product-data";
    QTest::newRow("product 结果") << false << 2 << "page-product-result";
    QTest::newRow("measurement 一般") << true << 0 << "page-general";
    QTest::newRow("measurement 测量数据") << true << 1 << "page-measurement";
    QTest::newRow("measurement 背景数据") << true << 2 << "page-background";
    QTest::newRow("measurement 方向性") << true << 3 << "page-directivity";
    QTest::newRow("measurement 结果") << true << 4 << "page-measurement-result";
}

/// The first widget inside Page that takes the focus from the keyboard.
QWidget *FirstFocusable(QWidget *Page)
{
    // The order is that of the object tree, not of the Tab key. isVisible() also needs every
    // parent to be shown, so the form must be on screen and Page must be the current tab. A widget
    // that takes focus by click alone has no TabFocus bit and is passed over.
    for (QWidget *w : Page->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled())
            return w;
    return nullptr;
}

/// Types Text into Widget key by key; unlike QTest::keyClicks it takes Chinese characters too.
void Type(QWidget *Widget, const QString &Text)
{
    // The key code says nothing; the receiving field takes the character from the event's text.
    // Events are delivered before the call returns, so tests can look at the search result
    // straight after typing.
    for (const QChar c : Text)
        QTest::sendKeyEvent(QTest::Click, Widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The search hides contents entries that don't match, so this list shows what it left. It keeps
// the tree's order, which lets a test compare a whole list before and after a search.
QStringList VisibleTopLevelAnchors(const QTreeWidget *Tree)
{
    QStringList anchors;
    for (int i = 0; i < Tree->topLevelItemCount(); ++i)
        if (!Tree->topLevelItem(i)->isHidden())
            anchors << Tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return anchors;
}

} // namespace

// Each test, and each data row, gets a fresh folder, box answerer and, if it calls Start(), main
// window. The manual's path and the program's language belong to the whole process instead:
// cleanup() clears the first, while the second stays, so the order of the slots matters.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private:
    // Given to the form as its folder, and also used to name manuals that don't exist. Declared
    // first, so that it is destroyed after the form that was given its path.
    std::unique_ptr<QTemporaryDir> FDir;
    // Collects the message boxes a test causes: Errors holds the texts a test expects, and
    // Unexpected must still be 0 in cleanup().
    std::unique_ptr<TBoxAnswerer> FBoxes;
    // Stays null in tests that open a help window directly through Manual().
    std::unique_ptr<TCatalogueForm> FForm;

    /// A shown, active main window holding one item of the kind asked for.
    TCatalogueForm *Start(bool Measurement)
    {
        FForm = std::make_unique<TCatalogueForm>(FDir->path());
        // The item is added before the window is shown, so its pages are there when a test picks a
        // tab: five for a measurement, three for a product.
        Measurement ? FForm->btnAddFullOctaveMeasurementClick() : FForm->btnAddFullOctaveClick();
        FForm->show();
        FForm->activateWindow();
        // Keyboard focus goes only to widgets of the active window, so every F1 test depends on
        // this wait. Null tells the caller that the window never became active.
        if (!QTest::qWaitForWindowActive(FForm.get()))
            return nullptr;
        return FForm.get();
    }

    /// Presses F1 where the focus is, as the user does.
    static void PressF1()
    {
        // QVERIFY returns from the function it stands in, so this helper has to return void. The
        // helpers that return a window hand back null instead and leave the check to the test.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_F1);
    }

    /// Puts the focus on the first field of a page of a new item and presses F1 there; returns
    /// the help window that opened.
    THelpWindow *PressF1OnPage(bool Measurement, int Tab)
    {
        TCatalogueForm *form = Start(Measurement);
        if (!form)
            return nullptr;
        // The tab must be chosen before a field is looked for, because the fields of a page that
        // isn't current are not visible and FirstFocusable() would skip them.
        form->TabPage()->setCurrentIndex(Tab);
        QWidget *field = FirstFocusable(form->TabPage()->currentWidget());
        if (!field)
            return nullptr;
        field->setFocus();
        // Waits until the focus has really arrived, since the section that F1 opens depends on
        // where the focus is.
        if (!QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }))
            return nullptr;
        QTest::keyClick(field, Qt::Key_F1);
        // The caller doesn't own this window; cleanup() deletes it.
        return OpenHelpWindow();
    }

    // Opens a help window without a main window. The caller owns the result and puts it in a
    // unique_ptr; null means the manual didn't load. The default argument is worked out at each
    // call, so it follows the language installed at that moment.
    static THelpWindow *Manual(const QString &FileName = ApplicationHelpFile())
    {
        auto *window = new THelpWindow;
        // A fixed size keeps the layout checks repeatable: the manual has to be taller than the
        // window for the scroll bar to move, and the contents wide enough for the English titles.
        window->resize(800, 600);
        if (!window->LoadManual(FileName)) {
            delete window;
            return nullptr;
        }
        return window;
    }

private slots:
    // Sends Qt's standard writable locations to test folders, so that running the tests leaves the
    // user's own settings and data alone. It has to happen before the first form is made.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        // A failure here makes Qt Test skip the test function itself.
        QVERIFY(FDir->isValid());
        FBoxes = std::make_unique<TBoxAnswerer>();
    }

    // Runs after a failed test too, so it can't assume that any window was opened.
    void cleanup()
    {
        // Deleting null does nothing, so tests that opened no help window need no special case.
        delete OpenHelpWindow();
        FForm.reset();
        // The path is held outside this object. Without this line a test that names a missing
        // manual would make the later ones fail, as they load ApplicationHelpFile().
        SetApplicationHelpFile(QString());
        // Checked after the form is gone, so that a box raised while it closes is counted as well.
        QCOMPARE(FBoxes->Unexpected, 0);
        FBoxes.reset();
    }

    void f1OpensTheSectionOfTheFocusedPage_data() { PageRows(); }

    // Presses F1 in a field of the page and checks two results: the section the text has scrolled
    // to, and the entry selected in the contents.
    void f1OpensTheSectionOfTheFocusedPage()
    {
        QFETCH(bool, measurement);
        QFETCH(int, tab);
        QFETCH(QString, anchor);
        THelpWindow *help = PressF1OnPage(measurement, tab);
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // Holds only while no translation is installed, which is why this test must run before the
        // English ones.
        QCOMPARE(help->ManualFile(), ChineseManual);
        // Polls, because the section in view may change only after the new window has been laid
        // out.
        QTRY_COMPARE(help->VisibleSection(), anchor);
        QVERIFY(help->Contents()->currentItem());
        QCOMPARE(help->Contents()->currentItem()->data(0, Qt::UserRole).toString(), anchor);
    }

    // F1 is pressed in three places in turn. The first and last expect the same section and the
    // middle one another, so the last check can't pass merely because the window stayed where it
    // was.
    void f1OutsideThePagesOpensTheMainWindowSectionOrTheTabsPage()
    {
        TCatalogueForm *form = Start(true);
        QVERIFY(form);
        // QTRY_VERIFY leaves only the lambda. Nothing is captured, which works because PressF1()
        // is static.
        auto f1At = [](QWidget *w) {
            w->setFocus();
            QTRY_VERIFY(QApplication::focusWidget() == w);
            PressF1();
        };
        f1At(form->ItemList());
        QVERIFY(OpenHelpWindow());
        QTRY_COMPARE(OpenHelpWindow()->VisibleSection(), QStringLiteral("main-window"));

        // The tab bar stands for the page it shows.
        form->TabPage()->setCurrentIndex(2);
        // The help window may have taken the activation, and the tab bar can't get the focus until
        // the main window is active again.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        f1At(form->TabPage()->tabBar());
        QTRY_COMPARE(OpenHelpWindow()->VisibleSection(), QStringLiteral("page-background"));

        QWidget *toolButton =
            form->findChild<QToolBar *>()->widgetForAction(form->Action(QStringLiteral("actNew")));
        QVERIFY(toolButton);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Gives the button a policy that accepts the keyboard focus before f1At() moves it there.
        // The change lasts only as long as this form.
        toolButton->setFocusPolicy(Qt::StrongFocus);
        f1At(toolButton);
        QTRY_COMPARE(OpenHelpWindow()->VisibleSection(), QStringLiteral("main-window"));
    }

    void theMenuOpensTheManualAtItsStart()
    {
        TCatalogueForm *form = Start(true);
        QVERIFY(form);
        // Starts from a section further down the manual, so that a scroll position of 0 later on
        // proves a real jump to the start.
        form->TabPage()->setCurrentIndex(3);
        FirstFocusable(form->TabPage()->currentWidget())->setFocus();
        PressF1();
        THelpWindow *help = OpenHelpWindow();
        QVERIFY(help);
        QTRY_COMPARE(help->VisibleSection(), QStringLiteral("page-directivity"));

        // The same command chosen from the menu bar: no key, so the manual's start.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->Action(QStringLiteral("actHelp"))->trigger();
        QCOMPARE(OpenHelpWindow(), help); // the window is reused
        QTRY_COMPARE(help->Browser()->verticalScrollBar()->value(), 0);
        QCOMPARE(help->Contents()->topLevelItem(0)->data(0, Qt::UserRole).toString(),
                 QStringLiteral("start"));
    }

    void aMissingManualSaysSo()
    {
        TCatalogueForm *form = Start(false);
        QVERIFY(form);
        // Names a file in the temporary folder that is never created. The message must contain
        // this path, so that the user can tell which file is missing.
        SetApplicationHelpFile(FDir->filePath(QStringLiteral("manual/index.html")));
        form->ItemList()->setFocus();
        PressF1();
        QTRY_COMPARE(FBoxes->Errors.size(), 1);
        QVERIFY(FBoxes->Errors.front().contains(QStringLiteral("manual/index.html")));
        QVERIFY(FBoxes->Errors.front().contains(QStringLiteral("找不到用户手册")));
        QVERIFY(!OpenHelpWindow());

        // The menu has to report the missing file again: a first failure must not silence the next
        // request.
        form->Action(QStringLiteral("actHelp"))->trigger();
        QTRY_COMPARE(FBoxes->Errors.size(), 2);
    }

    void everyLinkOfTheManualLeadsToASection_data()
    {
        QTest::addColumn<QString>("manual");
        QTest::newRow("Chinese") << ChineseManual;
        QTest::newRow("English") << EnglishManual;
    }

    // Compares the link targets in the HTML source with the anchors the window built from it, so a
    // renamed section with a link left behind is caught.
    void everyLinkOfTheManualLeadsToASection()
    {
        QFETCH(QString, manual);
        std::unique_ptr<THelpWindow> help(Manual(manual));
        QVERIFY(help);
        QStringList anchors = help->Anchors();
        QVERIFY(anchors.size() >= 20);
        QVERIFY(!anchors.contains(QString())); // every heading can be reached
        // removeDuplicates() returns how many entries it took out, so 0 means that each anchor
        // names one section. The call changes the list, which is why the list isn't const.
        QCOMPARE(anchors.removeDuplicates(), 0);

        // Both manuals take their look from one style sheet beside them: the title in its colour
        // shows that the sheet was found.
        const QTextBlock title = help->Browser()->document()->firstBlock();
        QCOMPARE(title.blockFormat().headingLevel(), 1);
        QCOMPARE(title.charFormat().foreground().color(), QColor(0x1f, 0x4e, 0x79));

        const QString html = ReadManual(manual);
        QVERIFY(!html.isEmpty());
        // Matches only links within the page: href="#printing" captures "printing", while a link
        // to another file has no # after the quote and isn't checked.
        const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        int links = 0;
        // The count rises once per link. The check after the loop keeps the test from passing when
        // the pattern finds nothing.
        for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
            const QString target = it.next().captured(1);
            QVERIFY2(anchors.contains(target), qPrintable(target));
        }
        QVERIFY(links > 20);
    }

    void theManualCoversEachSubject_data()
    {
        QTest::addColumn<QString>("manual");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("text");
        // The last column is the text as the browser shows it, without markup, because it is typed
        // into the search field and then compared with the selected text.
        QTest::newRow("wind profile") << ChineseManual << "calc-wind-profile"
                                      << "lg(H / z";
        QTest::newRow("background rule") << ChineseManual << "calc-background"
                                         << "L测量-L背景>6 dB(IEC)";
        QTest::newRow("regression") << ChineseManual << "calc-regression"
                                    << "c3V3";
        QTest::newRow("density") << ChineseManual << "calc-density"
                                 << "101.3";
        QTest::newRow("R1") << ChineseManual << "calc-sound-power"
                            << "20 · lg R1 + 5";
        QTest::newRow("delta L") << ChineseManual << "calc-delta-l"
                                 << "ΔL = (Σ ΔLk) / N";
        QTest::newRow("pdf") << ChineseManual << "printing"
                             << "制作成 PDF";
        QTest::newRow("cvtool") << ChineseManual << "cvtool"
                                << "cvtool convert IN OUT";
        QTest::newRow("versions") << ChineseManual << "file-format"
                                  << "1.2";
        // The English manual keeps each formula in the same section.
        QTest::newRow("en wind profile") << EnglishManual << "calc-wind-profile"
                                         << "lg(H / z";
        QTest::newRow("en background rule") << EnglishManual << "calc-background"
                                            << "Lmeas-Lbackgr>6 dB (IEC)";
        QTest::newRow("en regression") << EnglishManual << "calc-regression"
                                       << "c3V3";
        QTest::newRow("en R1") << EnglishManual << "calc-sound-power"
                               << "20 · lg R1 + 5";
        QTest::newRow("en delta L") << EnglishManual << "calc-delta-l"
                                    << "ΔL = (Σ ΔLk) / N";
        QTest::newRow("en pdf") << EnglishManual << "printing"
                                << "Make PDF";
        QTest::newRow("en cvtool") << EnglishManual << "cvtool"
                                   << "cvtool convert IN OUT";
    }

    // Searches as a user would, then looks for the expected section among the contents entries
    // that the search left showing.
    void theManualCoversEachSubject()
    {
        QFETCH(QString, manual);
        QFETCH(QString, anchor);
        QFETCH(QString, text);
        std::unique_ptr<THelpWindow> help(Manual(manual));
        QVERIFY(help);
        help->show();
        // Being exposed is enough here, as the keys are sent straight to the search field and
        // don't depend on the focus.
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        // Searching finds the text, and the first place found lies in the expected section.
        Type(help->SearchEdit(), text);
        QTest::keyClick(help->SearchEdit(), Qt::Key_Return);
        QCOMPARE(help->Browser()->textCursor().selectedText(), text);
        const QStringList visible = VisibleTopLevelAnchors(help->Contents());
        QVERIFY2(!visible.isEmpty(), qPrintable(text));
        bool inSection = false;
        // Walks every level of the tree, since the expected section may lie below a chapter. Other
        // sections that contain the text may be listed too.
        for (QTreeWidgetItemIterator it(help->Contents()); *it; ++it)
            inSection |= !(*it)->isHidden() && (*it)->data(0, Qt::UserRole).toString() == anchor;
        QVERIFY2(inSection, qPrintable(anchor));
    }

    void searchNarrowsTheContentsAndMarksEveryPlace()
    {
        std::unique_ptr<THelpWindow> help(Manual());
        QVERIFY(help);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        // Kept to show at the end that clearing the search brings back every chapter in the same
        // order.
        const QStringList all = VisibleTopLevelAnchors(help->Contents());

        Type(help->SearchEdit(), QStringLiteral("cvtool"));
        const QStringList found = VisibleTopLevelAnchors(help->Contents());
        QVERIFY(found.contains(QStringLiteral("cvtool")));
        QVERIFY(found.contains(QStringLiteral("file-format")));
        QVERIFY(!found.contains(QStringLiteral("measurement-items")));
        // Each place found is marked by one extra selection in the browser, so their number must
        // agree with the count in the message.
        const int marks = static_cast<int>(help->Browser()->extraSelections().size());
        QVERIFY(marks > 3);
        QCOMPARE(help->SearchResult()->text(), QStringLiteral("找到 %1 处").arg(marks));

        // Return steps through the places and wraps round to the first.
        QTest::keyClick(help->SearchEdit(), Qt::Key_Return);
        const int first = help->Browser()->textCursor().selectionStart();
        // With 4 marks, the first Return selects place 1, this loop presses it 3 more times for
        // places 2 to 4, and the Return after the loop must land on place 1 again. Every place in
        // between has to lie after the first.
        for (int i = 1; i < marks; ++i) {
            QTest::keyClick(help->SearchEdit(), Qt::Key_Return);
            QVERIFY(help->Browser()->textCursor().selectionStart() > first);
        }
        QTest::keyClick(help->SearchEdit(), Qt::Key_Return);
        QCOMPARE(help->Browser()->textCursor().selectionStart(), first);

        // Typing adds to what the field holds, so the old search must be cleared first.
        help->SearchEdit()->clear();
        Type(help->SearchEdit(), QStringLiteral("zzqq"));
        QVERIFY(VisibleTopLevelAnchors(help->Contents()).isEmpty());
        QCOMPARE(help->SearchResult()->text(), QStringLiteral("未找到“zzqq”"));
        QVERIFY(help->Browser()->extraSelections().isEmpty());

        help->SearchEdit()->clear();
        QCOMPARE(VisibleTopLevelAnchors(help->Contents()), all);
    }

    // Follows the Tab order from search field to contents to text, then Ctrl+F back to the search
    // field. The window must be active, as each step is judged by hasFocus().
    void theKeyboardReachesEveryPart()
    {
        std::unique_ptr<THelpWindow> help(Manual());
        QVERIFY(help);
        help->show();
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help.get()));
        // These names are what a screen reader reads out for the parts, so none may be empty.
        for (QWidget *w :
             {static_cast<QWidget *>(help->SearchEdit()), static_cast<QWidget *>(help->Contents()),
              static_cast<QWidget *>(help->Browser())})
            QVERIFY(!w->accessibleName().isEmpty());

        help->SearchEdit()->setFocus();
        QTRY_VERIFY(help->SearchEdit()->hasFocus());
        QTest::keyClick(help->SearchEdit(), Qt::Key_Tab);
        QTRY_VERIFY(help->Contents()->hasFocus());

        // Choosing a chapter from the contents with the keys scrolls the manual there.
        help->Contents()->setCurrentItem(help->Contents()->topLevelItem(0));
        // End moves to the last entry and Return chooses it. The entry's anchor must be the last
        // in Anchors(), so the contents and the text have to keep the same order.
        QTest::keyClick(help->Contents(), Qt::Key_End);
        QTest::keyClick(help->Contents(), Qt::Key_Return);
        const QString last = help->Anchors().back();
        QTRY_COMPARE(help->Contents()->currentItem()->data(0, Qt::UserRole).toString(), last);
        QVERIFY(help->Browser()->verticalScrollBar()->value() > 0);

        QTest::keyClick(help->Contents(), Qt::Key_Tab);
        QTRY_VERIFY(help->Browser()->hasFocus());
        QTest::keyClick(help->Browser(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(help->SearchEdit()->hasFocus());
    }

    // A screen reader announces the help window as a window with its title, not as a filler.
    void screenReadersMeetAWindow()
    {
        std::unique_ptr<THelpWindow> help(Manual());
        QVERIFY(help);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(help.get());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Corvane 帮助"));
        // Its parts are the window's own.
        QAccessibleInterface *splitter =
            QAccessible::queryAccessibleInterface(help->Browser())->parent();
        // Comparing pointers works because Qt keeps one accessible interface per object and hands
        // out the same one each time.
        QCOMPARE(splitter->parent(), iface);
    }

    void theEnglishManualHasEverySectionOfTheChineseOne()
    {
        // The \b stops a match inside a longer word: id="printing" gives "printing", while
        // grid="x" gives nothing.
        const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
        auto ids = [&id](const QString &Html) {
            QStringList found;
            for (auto it = id.globalMatch(Html); it.hasNext();)
                found << it.next().captured(1);
            return found;
        };
        // Both files are read by name, so this test doesn't depend on the installed language.
        const QString chinese = ReadManual(ChineseManual);
        const QString english = ReadManual(EnglishManual);
        QVERIFY(!chinese.isEmpty());
        QVERIFY(!english.isEmpty());
        // The same sections in the same order, so that F1 finds each page's section in both.
        QCOMPARE(ids(english), ids(chinese));
        QVERIFY(english.contains(QStringLiteral("<html lang=\"en\">")));
        const QRegularExpressionMatch left = ChineseCharacter.match(english);
        // On failure the message shows a piece of up to 80 characters that starts 40 before the
        // first Chinese one, enough to find the untranslated spot.
        QVERIFY2(!left.hasMatch(), qPrintable(english.mid(left.capturedStart() - 40, 80)));

        // The ids were compared in the source; this compares the anchors the window makes from
        // them, which are what F1 uses.
        std::unique_ptr<THelpWindow> help(Manual(EnglishManual));
        QVERIFY(help);
        std::unique_ptr<THelpWindow> original(Manual(ChineseManual));
        QVERIFY(original);
        QCOMPARE(help->Anchors(), original->Anchors());
    }

    // The English translation stays installed for the rest of the process, so the English cases
    // come last.
    void f1OpensTheEnglishManualInTheEnglishProgram_data() { PageRows(); }

    void f1OpensTheEnglishManualInTheEnglishProgram()
    {
        QFETCH(bool, measurement);
        QFETCH(int, tab);
        QFETCH(QString, anchor);
        // Only the first row installs the translation. It stays for the rows that follow, which
        // skip this step.
        if (InstalledLanguage() != TLanguage::English)
            QVERIFY(InstallLanguage(TLanguage::English));
        // The program chooses the manual by its language; no path is set here.
        QCOMPARE(ApplicationHelpFile(), EnglishManual);

        THelpWindow *help = PressF1OnPage(measurement, tab);
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->ManualFile(), EnglishManual);
        QCOMPARE(help->windowTitle(), QStringLiteral("Corvane Help"));
        QTRY_COMPARE(help->VisibleSection(), anchor);
        const QTreeWidgetItem *entry = help->Contents()->currentItem();
        QVERIFY(entry);
        QCOMPARE(entry->data(0, Qt::UserRole).toString(), anchor);
        QVERIFY2(!entry->text(0).contains(ChineseCharacter), qPrintable(entry->text(0)));
    }

    void theEnglishHelpWindowSpeaksEnglish()
    {
        // Installed here as well, so that this test also works when it is run alone.
        QVERIFY(InstallLanguage(TLanguage::English));
        // Takes the default path, which must now be the English manual.
        std::unique_ptr<THelpWindow> help(Manual());
        QVERIFY(help);
        QCOMPARE(help->ManualFile(), EnglishManual);
        help->show();
        QVERIFY(QTest::qWaitForWindowExposed(help.get()));
        // The English section titles, longer than the Chinese ones, fit the contents uncut.
        const QTreeWidget *contents = help->Contents();
        const QFontMetrics metrics(contents->font());
        for (QTreeWidgetItemIterator it(help->Contents()); *it; ++it) {
            // The left edge includes the indent of nested entries: a title 150 px wide that starts
            // at 40 ends at 190, and the view must be at least that wide.
            const int right =
                contents->visualItemRect(*it).left() + metrics.horizontalAdvance((*it)->text(0));
            QVERIFY2(right <= contents->viewport()->width(), qPrintable((*it)->text(0)));
        }

        Type(help->SearchEdit(), QStringLiteral("cvtool"));
        const int marks = static_cast<int>(help->Browser()->extraSelections().size());
        QVERIFY(marks > 3);
        QCOMPARE(help->SearchResult()->text(), QStringLiteral("Matches found: %1").arg(marks));
        help->SearchEdit()->clear();
        Type(help->SearchEdit(), QStringLiteral("zzqq"));
        QCOMPARE(help->SearchResult()->text(), QStringLiteral("“zzqq” not found"));

        // A manual that is missing is reported in English.
        TCatalogueForm *form = Start(false);
        QVERIFY(form);
        // Set only after the help window above has loaded its manual, so only the F1 below meets
        // the missing file.
        SetApplicationHelpFile(FDir->filePath(QStringLiteral("manual/index_en.html")));
        form->ItemList()->setFocus();
        PressF1();
        QTRY_COMPARE(FBoxes->Errors.size(), 1);
        QVERIFY(FBoxes->Errors.front().contains(QStringLiteral("cannot be found")));
        QVERIFY(!FBoxes->Errors.front().contains(ChineseCharacter));
    }
};

// Creates the QApplication that widgets need and runs the test slots in the order they are
// declared, on which the English cases rely.
QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
