/*
 * Runs the program's main window against catalogues written into a temporary folder and checks
 * what a user would see: list, tabs, title, message boxes and files on disk. A subclass of the
 * window takes its file names from queues and a box answerer stands in for the user at message
 * boxes, so commands run through without waiting. A typical test builds items, writes them to a
 * file, starts a window that loads it, acts through actions, keys or click methods, and then
 * compares the window with the open catalogue. Answers must be queued before the command that asks
 * for them.
 */
#include "boxanswerer.h"
#include "chinesetext.h"
#include "filesizelimit.h"
#include "scopedtranslation.h"

#include "apphelp.h"
#include "catalogueform.h"
#include "discardquestion.h"
#include "generalform.h"
#include "language.h"
#include "programlanguage.h"
#include "recalculate.h"
#include "registrysection.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "windowsession.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

#include <clocale>

#include <algorithm>
#include <cmath>

#include <functional>
#include <memory>

namespace {

/// The main window with the file dialogs answered from the test.
class TTestForm : public TCatalogueForm
{
public:
    using TCatalogueForm::TCatalogueForm;

    // File names are handed out first in, first out, one for each dialog asked. An exhausted list
    // gives an empty string, which the window takes as a cancelled dialog; the test of "Save as"
    // on an unnamed catalogue relies on that by queuing nothing.
    QStringList OpenAnswers;
    QStringList SaveAnswers;
    // The counters go up even when no answer is queued, so a test can prove that a dialog did not
    // appear. After Cancel on the save question, for instance, OpenAsked must still be 0.
    int OpenAsked = 0;
    int SaveAsked = 0;

protected:
    QString ChooseOpenFile(const QString &) override
    {
        ++OpenAsked;
        return OpenAnswers.isEmpty() ? QString() : OpenAnswers.takeFirst();
    }
    QString ChooseSaveFile(const QString &, const QString &) override
    {
        ++SaveAsked;
        return SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst();
    }
};

// Builds a product item with three modes of which only the first has levels: 94.0 + v · 0.5 gives
// 96.0 at v = 4 and 100.0 at v = 12. The name and the hub height are what the sorting and filter
// tests tell items apart by; derived values are not calculated here.
std::unique_ptr<TTurbineProductInformation> Product(const QString &name, int bands = 9,
                                                    double hubHeight = 80)
{
    auto item = std::make_unique<TTurbineProductInformation>(bands, 3);
    item->SetName(name);
    item->SetHubHeight(hubHeight);
    for (int v = 4; v <= 12; ++v)
        item->ModeInformationList()[0].Lw[v] = 94.0 + v * 0.5;
    return item;
}

/// A measurement item with enough points for every derived value to exist.
std::unique_ptr<TTurbineMeasurementInformation> Measurement(const QString &name)
{
    // The eight points run from V10 = 3 to 10 and rise by 1.5 dB a step. Band b of point k is 40 +
    // b + 1.5k, so the highest band of the last point is 40 + 8 + 10.5 = 58.5, and its total goes
    // from 55.0 at k = 0 to 65.5 at k = 7.
    auto item = std::make_unique<TTurbineMeasurementInformation>(9);
    item->SetName(name);
    item->DeltaLList[0].Distance = 150;
    for (int k = 0; k < 8; ++k) {
        TMeasurement point(9);
        point.V10 = 3.0 + k;
        for (int b = 0; b < 9; ++b)
            point.LwSpectrum[static_cast<std::size_t>(b)] = 40.0 + b + 1.5 * k;
        point.Lw = 55.0 + 1.5 * k;
        item->MeasurementList.push_back(point);
    }
    return item;
}

using TItems = std::vector<std::unique_ptr<TTurbineInfo>>;

/// Writes a catalogue; with Current the items' derived values are brought up to date first.
void WriteCatalogueFile(const QString &path, TItems items, bool current = true)
{
    // A database of its own takes over the items, so the catalogue open in a window is not
    // involved. The file has to exist before the window that reads it is started.
    TTurbineDatabase database;
    for (auto &item : items) {
        // The recalculation has to come before the move into the database, because the pointer is
        // null afterwards. With current = false the step is left out, and the file holds results
        // that do not match the inputs.
        if (current)
            RecalculateItem(*item);
        database.Add(std::move(item));
    }
    database.SaveToFile(path);
}

/// Reads a file back without disturbing the open catalogue's modified flag.
int ItemsInFile(const QString &path)
{
    // Counts what is really on disk, through a second database that is gone before the function
    // returns. Tests compare it with the count in the window to tell whether a save took place.
    int count = -1;
    {
        TTurbineDatabase database;
        database.LoadFromFile(path);
        count = database.Count();
    }
    return count;
}

// The names come in the catalogue's own order, which sorting the list does not change. After a
// descending sort this can give A, B while the list shows B, A; use Cell for what is on screen.
QStringList NamesInCatalogue()
{
    QStringList names;
    for (int i = 0; i < OpenCatalogue()->Count(); ++i)
        names << OpenCatalogue()->GetItems(i)->Name();
    return names;
}

/// A cell of the item list; row 0 is the header row.
QString Cell(const TCatalogueForm &form, int row, int column)
{
    return ListCell(form, row, column);
}

/// The list row that is current and selected, or 0.
int SelectedListRow(const TCatalogueForm &form)
{
    // Current index and selection are kept separately by Qt, so both are asked and must agree on
    // one single row. The view counts from 0 and the result from 1, to fit Cell and
    // CurrentListLine: view row 1 gives 2. An empty list has current row -1 and gives 0, and the
    // size check keeps constFirst from being called on an empty selection.
    const QItemSelectionModel *selection = form.ItemList()->selectionModel();
    const int r = form.ItemList()->currentIndex().row();
    return r >= 0 && selection->selectedRows().size() == 1 &&
                   selection->selectedRows().constFirst().row() == r
               ? r + 1
               : 0;
}

/// A click on a column header, as the user sorts the list.
void ClickHeader(const TCatalogueForm &form, int column)
{
    // Sends the header's signal directly, with no mouse and no need for a visible window. A first
    // click on a column sorts ascending, and a second on the same column turns the order round, so
    // tests call this twice for a descending list.
    emit form.ItemList()->horizontalHeader()->sectionClicked(column);
}

QStringList TabCaptions(const TCatalogueForm &form)
{
    QStringList captions;
    for (int i = 0; i < form.TabPage()->count(); ++i)
        captions << form.TabPage()->tabText(i);
    return captions;
}

/// The page widgets on the tabs now; each turns null once its page is destroyed.
QList<QPointer<QWidget>> Pages(const TCatalogueForm &form)
{
    // Comparing two of these lists tells whether the tabs still hold the same widgets or were
    // given others, and a null entry tells that a page was deleted in between.
    QList<QPointer<QWidget>> pages;
    for (int i = 0; i < form.TabPage()->count(); ++i)
        pages << QPointer<QWidget>(form.PageOf(i));
    return pages;
}

/// The item the General page shows.
const TTurbineInfo *ShownItem(const TCatalogueForm &form)
{
    // Asks the first of the shown pages, which is the General page for both kinds of item. The
    // empty check must come before front(), and the result is null when no item is shown or when
    // the first page is of another type.
    auto *general = form.ShownPages().empty()
                        ? nullptr
                        : dynamic_cast<TGeneralForm *>(form.ShownPages().front());
    return general ? general->CurrentItem() : nullptr;
}

// The positions matter as much as the texts: the results page is tab 2 for a product and tab 4 for
// a measurement, and the tests use these numbers as tab indexes. A new tab in the window changes
// these lists and the numbers in the tab rule test.
const QStringList ProductTabs = {"一般", "Lw以及功率", "结果"};
const QStringList MeasurementTabs = {"一般", "测量数据", "背景数据", "方向性", "结果", "IEC 分析"};

} // namespace

// Holds what a single test needs: a temporary folder that serves as the window's own folder, and
// the answerer for message boxes. The windows are local to the tests and so are destroyed before
// cleanup runs, while the folder and the answerer still exist.
class TestCatalogueForm : public QObject
{
    Q_OBJECT

private:
    QString Path(const QString &name) const { return FDir->filePath(name); }
    QString DefaultPath() const { return Path(QStringLiteral("CVCatalogue.cv")); }
    std::unique_ptr<TTestForm> Start(const QString &fileToOpen = {})
    {
        // Builds the window on the temporary folder and lets StartLoaded see the first reading
        // through. A failed start gives a warning and not a test failure, because several tests
        // start on damaged or missing files on purpose and check the outcome themselves.
        auto form = std::make_unique<TTestForm>(FDir->path(), fileToOpen);
        if (!StartLoaded(*form))
            qWarning("the catalogue of the start was not read");
        return form;
    }
    /// A window started on a default catalogue holding these items.
    std::unique_ptr<TTestForm> StartWith(TItems items, bool current = true)
    {
        // The file must be in place before the window is constructed, since the window looks for
        // the default catalogue when it starts.
        WriteCatalogueFile(DefaultPath(), std::move(items), current);
        return Start();
    }

    // Qt deletes the folder with its contents when this object is destroyed. That happens when the
    // next test's init puts a new one in its place, so the files of a test outlast its cleanup.
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<TBoxAnswerer> FBoxes;

private slots:
    void initTestCase()
    {
        // Qt's test mode sends the standard configuration and data locations to separate test
        // folders, so that settings stored through them do not mix with those of the person
        // running the tests.
        QStandardPaths::setTestModeEnabled(true);
        // The expected cell texts are written with a decimal point, such as "120.5". Without a
        // fixed default locale, a machine set to a decimal comma could give different texts.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The system's reasons as the C library words them without a translation of its own, so
        // that the Chinese seen is the program's whatever the machine's language.
        std::setlocale(LC_MESSAGES, "C");
        // The expected texts are Chinese, so the translation must be in place before a window is
        // built. If this check fails in initTestCase, Qt Test does not go on to the test
        // functions.
        QVERIFY(InstallMessageTranslation());
    }

    void init()
    {
        // A new folder for each test, and for each row of a data-driven test, means that no
        // catalogue saved by one is found as the default catalogue by the next.
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // The answerer must be there before the window is, because a damaged default catalogue
        // brings up its error box while the window is still starting.
        FBoxes = std::make_unique<TBoxAnswerer>();
    }

    void cleanup()
    {
        // Checks both directions: a box the test did not provide for fails it, and so does a
        // queued answer that was not used, which would mean that an expected question did not
        // appear.
        QCOMPARE(FBoxes->Unexpected, 0);
        QCOMPARE(FBoxes->Pending(), 0);
        FBoxes.reset();
        // The handler is kept for the whole class of windows and not in one window, so it would
        // outlast the test. The print test's handler holds references to that test's local
        // variables, which are gone by now, so it has to be taken out before another test prints.
        TCatalogueForm::SetPrintHandler(nullptr);
        SetApplicationHelpFile(QString());
    }

    // --- Start-up ---------------------------------------------------------------------------

    void startsEmptyWithoutDefaultCatalogue()
    {
        // The temporary folder is still empty here, so there is no default catalogue to find. The
        // window must then stand on an empty, unnamed and unmodified catalogue, not on a null one.
        auto form = Start();
        // The "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as written
        // whether or not the mark is showing, so the expected titles in these tests all contain
        // it, and the modified state is checked separately.
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - [*]"));
        QCOMPARE(ListLines(*form), 0);
        QCOMPARE(form->TabPage()->count(), 0);
        QVERIFY(!form->TabControlPanel()->isEnabled());
        QVERIFY(form->BottomPanel()->isEnabled());
        QVERIFY(OpenCatalogue() != nullptr);
        QCOMPARE(OpenCatalogue()->Count(), 0);
        QVERIFY(CurrentItem() == nullptr);
        QVERIFY(OpenSession().FileName().isEmpty());
        QVERIFY(!CatalogueModified());
        // These three commands work on the current item, so they must be disabled while there is
        // none.
        for (const char *name : {"actPrint", "actRemove", "actClone"})
            QVERIFY2(!form->Action(QLatin1String(name))->isEnabled(), name);
        // An unmodified catalogue closes without the save question. No answer is queued here, so a
        // question would also be caught in cleanup.
        QVERIFY(form->close());
        QVERIFY(FBoxes->Questions.isEmpty());
    }

    void startsWithDefaultCatalogueShowingLastItem()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("P")));
        items.push_back(Measurement(QStringLiteral("M")));
        // Stored results that are out of date are recalculated for the display, and still the
        // fresh catalogue counts as unmodified.
        auto form = StartWith(std::move(items), false);
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - CVCatalogue.cv[*]"));
        QCOMPARE(ListLines(*form), 2);
        // The last item of the file becomes the current one at the start, here the second of two.
        // Other tests depend on this when they read CurrentItem() without having selected a row.
        QCOMPARE(CurrentListLine(), 2);
        QCOMPARE(SelectedListRow(*form), 2);
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("M"));
        QCOMPARE(TabCaptions(*form), MeasurementTabs);
        QVERIFY(form->TabControlPanel()->isEnabled());
        QCOMPARE(OpenSession().FileName(), DefaultPath());
        QVERIFY(OpenSession().ItemShown());
        QVERIFY(!CatalogueModified());
        QVERIFY(form->close());
        QVERIFY(FBoxes->Questions.isEmpty());
    }

    // The window shows at once and reads the catalogue of the start meanwhile; until it is shown
    // the commands on the catalogue wait, help and Exit do not.
    void startCatalogueIsReadWhileTheWindowShows()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("P")));
        items.push_back(Measurement(QStringLiteral("M")));
        WriteCatalogueFile(DefaultPath(), std::move(items));
        // The window is built directly and not with Start(), which would see the loading through.
        // The test needs the state in between, when the window is visible and the catalogue has
        // not arrived.
        auto form = std::make_unique<TTestForm>(FDir->path());
        form->show();
        QVERIFY(form->Loading());
        // The list covers file, edit, import, export and item commands. They would act on a
        // catalogue that is about to be replaced by the one being read, so they are disabled until
        // loading is over.
        const char *const waiting[] = {"actNew",       "actOpen",      "actSave",
                                       "actSaveAs",    "actUndo",      "actAddProductOctave",
                                       "actImportIec", "actExportCsv", "actRemove"};
        for (const char *name : waiting)
            QVERIFY2(!form->Action(QLatin1String(name))->isEnabled(), name);
        for (const char *name : {"actHelp", "actAbout", "actExit"})
            QVERIFY2(form->Action(QLatin1String(name))->isEnabled(), name);
        auto *progress = form->findChild<QProgressBar *>(QStringLiteral("LoadProgress"));
        QVERIFY(progress && progress->isVisible());
        QVERIFY(!progress->accessibleName().isEmpty());
        // Ctrl+N while the catalogue is read does nothing.
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);

        // Runs the event loop until loading has ended or the macro's time limit is reached. The
        // names compared below also prove that the Ctrl+N pressed during loading did not empty the
        // catalogue.
        QTRY_VERIFY(!form->Loading());
        QVERIFY(!progress->isVisible());
        QCOMPARE(NamesInCatalogue(), (QStringList{"P", "M"}));
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("M"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - CVCatalogue.cv[*]"));
        // Undo is left out of the second round because a catalogue just read has no step to take
        // back. The other commands must be available again.
        for (const char *name : waiting)
            if (QByteArray(name) != "actUndo")
                QVERIFY2(form->Action(QLatin1String(name))->isEnabled(), name);
        QVERIFY(!CatalogueModified());
    }

    // Closing the window while the catalogue of the start is read drops it; nothing of it arrives
    // later.
    void closingWhileTheStartCatalogueIsReadDropsIt()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("P")));
        WriteCatalogueFile(DefaultPath(), std::move(items));
        auto form = std::make_unique<TTestForm>(FDir->path());
        form->show();
        QVERIFY(form->Loading());
        // Closing has to end the reading at once: Loading() is checked straight after it, before
        // events are processed. The unmodified catalogue brings up no question.
        QVERIFY(form->close());
        QVERIFY(!form->Loading());
        // The events the ended read could have left: its end and the timer that follows it.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(OpenCatalogue()->Count(), 0);
        QVERIFY(OpenSession().FileName().isEmpty());
        QVERIFY(FBoxes->Questions.isEmpty());
        QVERIFY(FBoxes->Errors.isEmpty());
    }

    void fileArgumentOpensThatCatalogue()
    {
        // A default catalogue is written as well, so that the test shows which one wins. If the
        // argument were ignored, the list would hold the single item "default" instead of A and B.
        TItems defaults;
        defaults.push_back(Product(QStringLiteral("default")));
        WriteCatalogueFile(DefaultPath(), std::move(defaults));
        TItems others;
        others.push_back(Product(QStringLiteral("A")));
        others.push_back(Product(QStringLiteral("B")));
        WriteCatalogueFile(Path("other.cv"), std::move(others));

        auto form = Start(Path("other.cv"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - other.cv[*]"));
        QCOMPARE(NamesInCatalogue(), (QStringList{"A", "B"}));
        QCOMPARE(OpenSession().FileName(), Path("other.cv"));
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("B"));
        QVERIFY(!CatalogueModified());
    }

    void sampleCatalogueOpens()
    {
        // The macro is a string literal set by the build, joined to the rest of the path at
        // compile time. Where the examples are not present the test is skipped, not failed.
        const QString sample = QStringLiteral(CORVANE_SOURCE_DIR "/examples/sample.cv");
        if (!QFileInfo::exists(sample))
            QSKIP("no sample catalogue");
        auto form = Start(sample);
        QVERIFY(FBoxes->Errors.isEmpty());
        QVERIFY(OpenCatalogue()->Count() > 0);
        QCOMPARE(ListLines(*form), OpenCatalogue()->Count());
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - sample.cv[*]"));
        QVERIFY(!CatalogueModified());
    }

    // A file whose extension data cannot be taken opens in full with a warning, and the save
    // that leaves the data out says so once.
    void setAsideExtensionDataIsToldOnOpeningAndOnSaving()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("A")));
        // One setting is enough to give the item extension data, so that the file ends with a
        // record that can be damaged.
        items.back()->Extension().Settings.insert(QStringLiteral("Grid"), 10);
        const QString file = Path("extension.cv");
        WriteCatalogueFile(file, std::move(items));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // Flipping one bit leaves the length of the file and the catalogue before the record as
        // they were, so that the checksum is the one thing that no longer fits.
        bytes[bytes.size() - 20] ^= 1; // in the record's body, before its checksum
        // readAll() leaves the position at the end of the file, and writing there would append a
        // second copy. Going back to 0 overwrites the same number of bytes in place.
        QVERIFY(f.seek(0));
        f.write(bytes);
        f.close();

        auto form = Start(file);
        QCOMPARE(NamesInCatalogue(), QStringList{"A"});
        QCOMPARE(FBoxes->Errors.size(), 1);
        const QStringList lines = FBoxes->Errors.first().split(QLatin1Char('\n'));
        QCOMPARE(lines,
                 (QStringList{"数据库结束标记之后的扩展数据已被搁置：其校验和不符：记录已损坏。",
                              "数据库本身的数据已全部读取；保存数据库时不会写入被搁置的数据。"}));
        QVERIFY(!CatalogueModified());

        // The warning is given on the first save, which writes the file without the data set
        // aside: the count of boxes goes from 1 to 2. The second save leaves it at 2, since by
        // then there is nothing left to lose.
        QVERIFY(form->SaveClick());
        QCOMPARE(FBoxes->Errors.size(), 2);
        QCOMPARE(FBoxes->Errors.last(),
                 QStringLiteral("数据库已保存。打开时被搁置的扩展数据没有写入文件。"));
        QVERIFY(form->SaveClick());
        QCOMPARE(FBoxes->Errors.size(), 2);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The length 12 has to be given because the expected ending contains zero bytes, and a
        // QByteArray made from the bare literal would stop at the first of them.
        QVERIFY(f.readAll().endsWith(QByteArray("\x02\0\0\0\x02\0\0\0\r\0\n\0", 12)));
    }

    void unreadableCatalogueGivesMessageAndFreshCatalogue_data()
    {
        // Each row is one way to reach a catalogue that cannot be read. "open", "zeros" and
        // "newer" share a path: they start on a good file and fail on the Open command, and they
        // differ in the content written.
        QTest::addColumn<QString>("how");
        QTest::newRow("damaged default at start-up") << "default";
        QTest::newRow("damaged file argument") << "argument";
        QTest::newRow("missing file argument") << "missing";
        QTest::newRow("damaged file on Open") << "open";
        // Files that are no catalogue: they must not open as an empty one that takes their name.
        QTest::newRow("file of zeros on Open") << "zeros";
        QTest::newRow("newer version on Open") << "newer";
    }

    void unreadableCatalogueGivesMessageAndFreshCatalogue()
    {
        QFETCH(QString, how);
        // A catalogue cut off in the middle of its second item.
        TItems items;
        items.push_back(Product(QStringLiteral("A")));
        items.push_back(Product(QStringLiteral("B")));
        WriteCatalogueFile(Path("whole.cv"), std::move(items));
        QFile whole(Path("whole.cv"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        // For the start-up case the damaged file takes the name of the default catalogue, so that
        // Start() without an argument comes upon it. Otherwise it has a name of its own and must
        // be passed in or opened.
        const QString damaged = how == "default" ? DefaultPath() : Path("damaged.cv");
        QFile out(damaged);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (how == "zeros") {
            out.write(QByteArray(4096, '\0'));
        } else if (how == "newer") {
            QByteArray newer = bytes;
            // Overwrites the first eight bytes, where the format keeps its version, and leaves the
            // rest of a good file in place, so that the version alone is the reason for refusal.
            // Calling data() on the copy detaches it, so bytes stays as it was.
            qToLittleEndian(1.5, newer.data()); // the version double
            out.write(newer);
        } else {
            out.write(bytes.left(bytes.size() * 3 / 4));
        }
        out.close();

        std::unique_ptr<TTestForm> form;
        if (how == "default") {
            form = Start();
        } else if (how == "argument") {
            form = Start(damaged);
        } else if (how == "missing") {
            form = Start(Path("nowhere.cv"));
        } else {
            // Starting with two items loaded shows what a failed Open does to the catalogue
            // already there: it is not kept. The count is 2 before the command and 0 in the shared
            // checks at the end.
            form = Start(Path("whole.cv"));
            QCOMPARE(OpenCatalogue()->Count(), 2);
            form->OpenAnswers << damaged;
            QVERIFY(!form->OpenClick());
        }
        QCOMPARE(FBoxes->Errors.size(), 1);
        // The message has exactly two lines, a fixed sentence and then the reason. For the zeroed
        // file and the newer one the reason must also name the version number found, 0 or 1.5.
        const QStringList lines = FBoxes->Errors.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("当打开要求的文档时出现错误"));
        QVERIFY2(lines.size() == 2 && !lines.last().isEmpty(), qPrintable(FBoxes->Errors.first()));
        if (how == "zeros" || how == "newer")
            QVERIFY2(lines.last().contains(how == "zeros" ? QStringLiteral("版本号 0 ")
                                                          : QStringLiteral("版本号 1.5 ")),
                     qPrintable(lines.last()));
        // The detail names the fault in Chinese.
        QVERIFY2(ReadsChinese(lines.last(), {QDir::toNativeSeparators(Path("nowhere.cv"))}),
                 qPrintable(lines.last()));
        QCOMPARE(OpenCatalogue()->Count(), 0);
        QCOMPARE(ListLines(*form), 0);
        QCOMPARE(form->TabPage()->count(), 0);
        QVERIFY(CurrentItem() == nullptr);
        // The name must be empty too. If it stayed, a later Save would write an empty catalogue
        // over the file that could not be read.
        QVERIFY(OpenSession().FileName().isEmpty());
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - [*]"));
        QVERIFY(!CatalogueModified());
    }

    void fileThatIsNoCatalogueIsNamedForWhatItIs_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // The rows share the beginning of the message and add the kind of file. Contents with zero
        // bytes in them are given with their length, so that the arrays do not end at the first
        // zero.
        const QString start = QStringLiteral("此文件不是风力发电机目录：看起来是");
        QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10", 20)
                             << start + QStringLiteral(" PNG 图片。");
        QTest::newRow("JPEG") << QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11)
                              << start + QStringLiteral(" JPEG 图片。");
        QTest::newRow("PDF") << QByteArray("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n")
                             << start + QStringLiteral(" PDF 文档。");
        QTest::newRow("ZIP") << QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10)
                             << start + QStringLiteral(" ZIP 压缩包（或 Office 文档）。");
        QTest::newRow("text") << QStringLiteral("名称;制造商\nE-82;Enercon\r\n").toUtf8()
                              << start + QStringLiteral("文本文件。");
        QTest::newRow("empty") << QByteArray() << start + QStringLiteral("空文件。");
    }

    void fileThatIsNoCatalogueIsNamedForWhatItIs()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        // The file has the catalogue's own extension, so the reason shown can come from the
        // content alone.
        QFile file(Path("picked.cv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        auto form = Start();
        form->OpenAnswers << Path("picked.cv");
        QVERIFY(!form->OpenClick());
        // Comparing the whole list checks the text and also that a single box was shown, with no
        // second message after it.
        QCOMPARE(FBoxes->Errors,
                 QStringList{QStringLiteral("当打开要求的文档时出现错误\n") + reason});
        QCOMPARE(OpenCatalogue()->Count(), 0);
        QVERIFY(OpenSession().FileName().isEmpty());
    }

    void failedSaveTellsWhyInChinese_data()
    {
        // Each row names a folder and the reason expected for it. The folder of the "missing" row
        // is not created, while the other two are prepared in the test.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << "readonly"
                                          << "没有权限";
        QTest::newRow("missing folder") << "missing"
                                        << "文件或文件夹不存在";
        QTest::newRow("name of a folder") << "folder"
                                          << "文件名指向一个文件夹";
    }

    void failedSaveTellsWhyInChinese()
    {
        QFETCH(QString, folder);
        QFETCH(QString, reason);
        QString target = Path(folder + "/cat.cv");
        if (folder == "readonly") {
            QVERIFY(QDir(FDir->path()).mkpath(folder));
            // Reading and entering remain allowed and writing is withdrawn, so that creating the
            // file is what fails.
            QFile::setPermissions(Path(folder), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // The superuser writes into any folder; sysfs refuses new files even to it.
            if (QFileInfo(Path(folder)).isWritable())
                target = QStringLiteral("/sys/corvane-cat.cv");
        }
        if (folder == "folder") {
            // Makes a folder that is itself called cat.cv. The target therefore exists, and "Save
            // as" first asks whether to replace it; that question needs its Yes before the save
            // can get as far as failing.
            QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("folder/cat.cv")));
            FBoxes->Answer(QMessageBox::Yes); // replace the existing "file"
        }
        auto form = Start();
        form->btnAddFullOctaveClick();
        form->SaveAnswers << target;
        QVERIFY(!form->SaveAsClick());
        QCOMPARE(
            FBoxes->Errors,
            QStringList{
                QStringLiteral("无法写入“%1”：%2").arg(QDir::toNativeSeparators(target), reason)});
        // A save that failed must leave the catalogue marked as modified, or closing the window
        // would drop the new item without asking.
        QVERIFY(CatalogueModified());
        // Gives the write permission back, because the temporary folder could not otherwise delete
        // what is inside the read-only one.
        QFile::setPermissions(Path(folder), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner);
    }

    void saveOntoAFullDiskTellsWhyInChinese()
    {
        auto form = Start();
        form->btnAddFullOctaveClick();
        // A picture makes the file larger than the disk takes.
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        CurrentItem()->EntryImage().SetImage(picture);
        form->SaveAnswers << Path("full.cv");
        {
            // The limit holds for the life of this object, so the braces confine it to the one
            // save. Active() is checked first, because without a limit in force the save would
            // succeed and the test would show nothing about a full disk.
            TFileSizeLimit full(4096);
            QVERIFY(full.Active());
            QVERIFY(!form->SaveAsClick());
        }
        QCOMPARE(FBoxes->Errors.size(), 1);
        const QString message = FBoxes->Errors.first();
        const QString target = QDir::toNativeSeparators(Path("full.cv"));
        // The beginning is compared exactly and the rest may go on, provided it reads as Chinese
        // once the path is taken out.
        QVERIFY2(message.startsWith(QStringLiteral("无法写入“%1”：文件太大").arg(target)),
                 qPrintable(message));
        QVERIFY2(ReadsChinese(message, {target}), qPrintable(message));
        // The failed save must not leave a cut-off file behind under the chosen name.
        QVERIFY(!QFileInfo::exists(Path("full.cv")));
    }

    // --- Adding, cloning, removing -----------------------------------------------------------

    void addCommandsAppendTheirKind_data()
    {
        // Two prefixes with four commands each make eight rows, so the actions named "act" and
        // those named "tb" are held to the same results. The band counts are 9 for octaves and 27
        // for thirds, three to each octave.
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("product");
        QTest::addColumn<int>("bands");
        for (const char *prefix : {"act", "tb"}) {
            const QString p = QLatin1String(prefix);
            QTest::addRow("%sAddProductOctave", prefix) << p + "AddProductOctave" << true << 9;
            QTest::addRow("%sAddProductThird", prefix) << p + "AddProductThird" << true << 27;
            QTest::addRow("%sAddMeasurementOctave", prefix)
                << p + "AddMeasurementOctave" << false << 9;
            QTest::addRow("%sAddMeasurementThird", prefix)
                << p + "AddMeasurementThird" << false << 27;
        }
    }

    void addCommandsAppendTheirKind()
    {
        QFETCH(QString, action);
        QFETCH(bool, product);
        QFETCH(int, bands);
        TItems items;
        items.push_back(Product(QStringLiteral("first")));
        auto form = StartWith(std::move(items));
        // Remembers the pages of the product shown at the start, to tell afterwards whether the
        // new item reuses them or has others.
        const auto firstItemsPages = Pages(*form);

        form->Action(action)->trigger();

        QCOMPARE(OpenCatalogue()->Count(), 2);
        TTurbineInfo *added = OpenCatalogue()->GetItems(1);
        QCOMPARE(CurrentItem(), added);
        QCOMPARE(CurrentListLine(), 2);
        QCOMPARE(SelectedListRow(*form), 2);
        QCOMPARE(added->Name(), QStringLiteral("新的涡轮机"));
        QCOMPARE(added->SpectrumSize(), bands);
        QCOMPARE(dynamic_cast<TTurbineProductInformation *>(added) != nullptr, product);
        if (product)
            QCOMPARE(added->NrOfModes(), 3);
        QCOMPARE(Cell(*form, 2, 0), QStringLiteral("新的涡轮机"));
        QCOMPARE(Cell(*form, 2, 4), product ? QStringLiteral("产品信息") : QStringLiteral("测量"));
        QCOMPARE(Cell(*form, 2, 5),
                 bands == 9 ? QStringLiteral("倍频程") : QStringLiteral("1/3倍频程"));
        QCOMPARE(TabCaptions(*form), product ? ProductTabs : MeasurementTabs);
        // Each kind's pages are built once: the same kind's pages show the new item; the other
        // kind's are its own.
        const auto pages = Pages(*form);
        QCOMPARE(pages == firstItemsPages, product);
        // The pages must still exist although they are no longer on the tabs: a null pointer would
        // mean that switching the kind had destroyed them.
        if (!product)
            for (const QPointer<QWidget> &page : firstItemsPages)
                QVERIFY(page && !pages.contains(page));
        QCOMPARE(ShownItem(*form), added);
        // The window's own list of shown pages must go along with the tabs. A page left over from
        // the other kind would make the two counts differ.
        QCOMPARE(static_cast<int>(form->ShownPages().size()), form->TabPage()->count());
        QVERIFY(CatalogueModified());
        // The rebuild leaves no busy cursor and no suspended painting behind.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(form->updatesEnabled());
        QVERIFY(form->Action("actRemove")->isEnabled());
    }

    void keysAndToolbarButtonAddFullOctaveItems()
    {
        auto form = Start();
        form->show();
        form->activateWindow();
        // Shortcuts reach their actions in the active window only, so the keys must wait until the
        // window has become active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        auto *measurementButton =
            form->findChild<QToolButton *>(QStringLiteral("btnAddMeasurement"));
        QVERIFY(measurementButton);
        QTest::mouseClick(measurementButton, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(OpenCatalogue()->Count(), 3);
        QVERIFY(dynamic_cast<TTurbineProductInformation *>(OpenCatalogue()->GetItems(0)));
        for (int i = 1; i < 3; ++i)
            QVERIFY(dynamic_cast<TTurbineMeasurementInformation *>(OpenCatalogue()->GetItems(i)));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(OpenCatalogue()->GetItems(i)->SpectrumSize(), 9);
    }

    void theListTheCaptionAndTheCommandsFollowTheSession()
    {
        auto form = Start();
        form->btnAddFullOctaveClick();
        // Sets the point that counts as saved. Without it the item just added would already mark
        // the window as modified, and undoing the edit could not bring it back to unmodified.
        MarkCatalogueSaved();
        // Changes made through the session alone, none through the window or a page.
        TCatalogueSession &session = form->Session();
        session.EditItem(
            session.Current(), QStringLiteral("Name"),
            [](TTurbineInfo &I) { I.SetName(QStringLiteral("经由会话")); },
            TItemAspect::iaListColumns);
        QCOMPARE(Cell(*form, CurrentListLine(), 0), QStringLiteral("经由会话"));
        QVERIFY(form->isWindowModified());
        session.UndoStack()->undo();
        QVERIFY(Cell(*form, CurrentListLine(), 0) != QStringLiteral("经由会话"));
        QVERIFY(!form->isWindowModified());

        session.AddItem(std::make_unique<TTurbineMeasurementInformation>(9), QStringLiteral("add"));
        QCOMPARE(ListLines(*form), 2);
        // The higher index goes first. Removing item 0 first would move the other one down to 0,
        // and index 1 would no longer exist.
        session.RemoveItem(1);
        session.RemoveItem(0);
        QCOMPARE(ListLines(*form), 0);
        QVERIFY(!form->Action("actRemove")->isEnabled());
        QVERIFY(!form->Action("actClone")->isEnabled());

        session.SetFileName(Path("named.cv"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - named.cv[*]"));
    }

    void cloneCopiesTheCurrentItem()
    {
        auto form = Start();
        form->CloneItem(); // nothing to copy
        QCOMPARE(OpenCatalogue()->Count(), 0);

        form->btnAddOneThirdOctaveClick();
        // Changes a level in the second mode, which a new item does not have. The comparison of
        // the mode lists below then shows that the data was copied and not merely set to the same
        // defaults.
        EditCurrent([](TTurbineInfo &I) {
            I.SetName(QStringLiteral("A"));
            dynamic_cast<TTurbineProductInformation &>(I).ModeInformationList()[1].Lw[8] = 101.0;
        });
        // The pointer is taken before the command, because the copy becomes the current item.
        // Looking it up afterwards would compare the copy with itself.
        auto *source = dynamic_cast<TTurbineProductInformation *>(CurrentItem());
        form->Action("actClone")->trigger();

        QCOMPARE(OpenCatalogue()->Count(), 2);
        QCOMPARE(CurrentListLine(), 2);
        QCOMPARE(SelectedListRow(*form), 2);
        auto *copy = dynamic_cast<TTurbineProductInformation *>(CurrentItem());
        QVERIFY(copy && copy != source);
        QCOMPARE(copy, OpenCatalogue()->GetItems(1));
        QCOMPARE(copy->Name(), QStringLiteral("复制A"));
        QCOMPARE(Cell(*form, 2, 0), QStringLiteral("复制A"));
        QCOMPARE(copy->SpectrumSize(), 27);
        QCOMPARE(copy->ModeInformationList(), source->ModeInformationList());
        QCOMPARE(TabCaptions(*form), ProductTabs);
    }

    void removeAsksAndDeletesTheSelectedItem()
    {
        TItems items;
        for (const char *name : {"A", "B", "C"})
            items.push_back(Product(QLatin1String(name)));
        auto form = StartWith(std::move(items));
        form->ItemList()->selectRow(1);
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("B"));

        // After Cancel, the question must have been asked once and have changed nothing, the
        // modified flag included.
        FBoxes->Answer(QMessageBox::Cancel);
        QTest::keyClick(form->ItemList(), Qt::Key_Delete);
        QCOMPARE(FBoxes->Questions, QStringList{"移除选择的项?"});
        QCOMPARE(OpenCatalogue()->Count(), 3);
        QVERIFY(!CatalogueModified());

        FBoxes->Answer(QMessageBox::Ok);
        // Another product takes the place of the removed item, so the same page widgets are
        // expected afterwards. They must show the new current item and not hold on to the deleted
        // one.
        const auto removedItemsPages = Pages(*form);
        QTest::keyClick(form->ItemList(), Qt::Key_Delete);
        QCOMPARE(NamesInCatalogue(), (QStringList{"A", "C"}));
        QCOMPARE(ListLines(*form), 2);
        QVERIFY(CatalogueModified());
        // The pages of the removed item are gone; new ones show the item in the current row.
        QVERIFY(CurrentItem() && OpenCatalogue()->indexOf(CurrentItem()) >= 0);
        QCOMPARE(Cell(*form, CurrentListLine(), 0), CurrentItem()->Name());
        QCOMPARE(SelectedListRow(*form), CurrentListLine());
        // The pages let go of the removed item: they show the item in the current row.
        QCOMPARE(Pages(*form), removedItemsPages);
        QCOMPARE(ShownItem(*form), CurrentItem());
        QCOMPARE(TabCaptions(*form), ProductTabs);

        // One answer for each of the two removals that follow. They are queued together because
        // each call returns only after its question has been answered.
        FBoxes->Answer(QMessageBox::Ok);
        FBoxes->Answer(QMessageBox::Ok);
        form->btnRemoveClick();
        form->btnRemoveClick();
        QCOMPARE(OpenCatalogue()->Count(), 0);
        QCOMPARE(ListLines(*form), 0);
        QCOMPARE(form->TabPage()->count(), 0);
        QVERIFY(!form->TabControlPanel()->isEnabled());
        QVERIFY(CurrentItem() == nullptr);
        form->btnRemoveClick(); // nothing left: no question
        // The four questions are the cancelled one and three confirmed ones. The click on the
        // empty list adds none.
        QCOMPARE(FBoxes->Questions.size(), 4);
    }

    void removeAfterSortingDeletesTheRowsOwnItem()
    {
        TItems items;
        for (const char *name : {"A", "B", "C"})
            items.push_back(Product(QLatin1String(name)));
        auto form = StartWith(std::move(items));
        ClickHeader(*form, 0);
        ClickHeader(*form, 0); // descending
        // In descending order the first row is C, while index 0 of the catalogue is A. If the
        // command took the row for an index, A would be deleted, and the names left would be B and
        // C.
        form->ItemList()->selectRow(0);
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("C"));
        FBoxes->Answer(QMessageBox::Ok);
        form->btnRemoveClick();
        QCOMPARE(NamesInCatalogue(), (QStringList{"A", "B"}));
        QCOMPARE(Cell(*form, 1, 0), QStringLiteral("B"));
        QCOMPARE(Cell(*form, 2, 0), QStringLiteral("A"));
    }

    // --- Sorting and the tab rule ------------------------------------------------------------

    void sortingKeepsTheCurrentItem()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("b"), 9, 100));
        items.push_back(Product(QStringLiteral("A"), 9, 80));
        items.push_back(Product(QStringLiteral("c"), 9, 120.5));
        auto form = StartWith(std::move(items));
        form->ItemList()->selectRow(1);
        TTurbineInfo *chosen = CurrentItem();
        QCOMPARE(chosen->Name(), QStringLiteral("A"));

        ClickHeader(*form, 0); // names
        QCOMPARE((QStringList{Cell(*form, 1, 0), Cell(*form, 2, 0), Cell(*form, 3, 0)}),
                 (QStringList{"A", "b", "c"}));
        QCOMPARE(CurrentItem(), chosen);
        QCOMPARE(CurrentListLine(), 1);
        QCOMPARE(SelectedListRow(*form), 1);

        ClickHeader(*form, 3);
        ClickHeader(*form, 3); // heights, descending: 120.5, 100, 80
        // Heights must be compared as numbers. As texts in descending order "80" would come first,
        // ahead of "120.5" and "100".
        QCOMPARE((QStringList{Cell(*form, 1, 3), Cell(*form, 2, 3), Cell(*form, 3, 3)}),
                 (QStringList{"120.5", "100", "80"}));
        QCOMPARE(CurrentItem(), chosen);
        QCOMPARE(CurrentListLine(), 3);
        QCOMPARE(SelectedListRow(*form), 3);
        // Sorting changes the view and not the catalogue, so it must not lead to a save question.
        QVERIFY(!CatalogueModified());
    }

    void sortingAfterAnEditUsesTheNewValues()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("b"), 9, 100));
        items.push_back(Product(QStringLiteral("A"), 9, 80));
        items.push_back(Product(QStringLiteral("c"), 9, 120.5));
        items.push_back(Product(QStringLiteral("e"), 9, 90));
        auto form = StartWith(std::move(items));
        auto column = [&](int c) {
            QStringList texts;
            for (int line = 1; line <= ListLines(*form); ++line)
                texts << Cell(*form, line, c);
            return texts;
        };
        ClickHeader(*form, 0);
        ClickHeader(*form, 3);
        // The last click decides: by ascending height the names stand as A (80), e (90), b (100),
        // c (120.5). This is the order the edits below start from.
        QCOMPARE(column(0), (QStringList{"A", "e", "b", "c"}));
        // The edits through the session reach the list by its signals; each text lands between
        // its neighbours, also before the first and after the last.
        for (const auto &[from, to] :
             {std::pair{"A", "d"}, std::pair{"c", "B"}, std::pair{"e", "0"}, std::pair{"b", "z"}}) {
            // The row is looked up again for each edit, since an earlier one may have moved it.
            // indexOf counts from 0, as selectRow does.
            form->ItemList()->selectRow(column(0).indexOf(QString::fromUtf8(from)));
            EditCurrent(
                [to = QString::fromUtf8(to)](TTurbineInfo &I) {
                    I.SetName(to);
                    I.SetHubHeight(I.HubHeight() + 50);
                },
                false);
        }
        // After the edits A, c, e and b are called d, B, 0 and z. An order kept from the old names
        // would give d, z, B, 0 here instead of 0, B, d, z.
        ClickHeader(*form, 0);
        QCOMPARE(column(0), (QStringList{"0", "B", "d", "z"}));
        ClickHeader(*form, 0);
        QCOMPARE(column(0), (QStringList{"z", "d", "B", "0"}));
        ClickHeader(*form, 3);
        // Each height has grown by 50: 80, 90, 100 and 120.5 have become 130, 140, 150 and 170.5.
        QCOMPARE(column(3), (QStringList{"130", "140", "150", "170.5"}));
    }

    void sortingOrdersHeightsAndDatesByValue()
    {
        TItems items;
        for (const double height : {99.25, 120.0, std::nan(""), 99.5}) {
            // The size is taken after the item was added, so the dates are 45960, 45920, 45880 and
            // 45840. Sorted by date ascending, the items therefore stand in the reverse of the
            // order they were added.
            items.push_back(Product(QString::number(height), 9, height));
            // Later heights carry earlier dates, so the date order is the reverse.
            items.back()->SetModified(46000 - static_cast<int>(items.size()) * 40);
        }
        auto form = StartWith(std::move(items));
        auto column = [&](int c) {
            QStringList texts;
            for (int line = 1; line <= ListLines(*form); ++line)
                texts << Cell(*form, line, c);
            return texts;
        };
        ClickHeader(*form, 3);
        // A height that is not a number counts as lower than any number, so it comes first
        // ascending and last descending. It needs a fixed place, since a plain comparison with NaN
        // is false both ways and gives no usable order. As texts, "120" would come before "99.25".
        QCOMPARE(column(3), (QStringList{"--", "99.25", "99.5", "120"}));
        ClickHeader(*form, 3);
        QCOMPARE(column(3), (QStringList{"120", "99.5", "99.25", "--"}));
        ClickHeader(*form, 6);
        QCOMPARE(column(3), (QStringList{"99.5", "--", "120", "99.25"}));
        QCOMPARE(CurrentItem()->HubHeight(), 99.5);
        QCOMPARE(SelectedListRow(*form), 1);
    }

    // --- The filter box --------------------------------------------------------------------

    void filterBoxNarrowsTheListFromTheKeyboard()
    {
        TItems items;
        // Name, manufacturer and type of each item are chosen so that a filter text can hit one
        // column alone: "ves" is found in two manufacturers and "n11" in one type.
        const char *const rows[][3] = {
            {"Alpha", "Vestas", "V90"}, {"Beta", "Nordex", "N117"}, {"Gamma", "vestas wind", "X1"}};
        for (const auto &row : rows) {
            items.push_back(Product(QString::fromUtf8(row[0])));
            items.back()->SetManufacturer(QString::fromUtf8(row[1]));
            items.back()->SetCVType(QString::fromUtf8(row[2]));
        }
        auto form = StartWith(std::move(items));
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QLineEdit *filter = form->ItemFilter();
        QCOMPARE(filter->accessibleName(), QStringLiteral("筛选项目"));
        auto names = [&] {
            QStringList shown;
            for (int line = 1; line <= ListLines(*form); ++line)
                shown << Cell(*form, line, 0);
            return shown;
        };
        TTurbineInfo *gamma = CurrentItem();
        QCOMPARE(gamma->Name(), QStringLiteral("Gamma"));

        form->ItemList()->setFocus();
        QTest::keyClick(form->ItemList(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), filter);
        // The manufacturer, ignoring case, as one types.
        QTest::keyClicks(filter, QStringLiteral("VES"));
        QCOMPARE(names(), (QStringList{"Alpha", "Gamma"}));
        QCOMPARE(CurrentItem(), gamma);
        QCOMPARE(SelectedListRow(*form), 2);
        QTest::keyClick(filter, Qt::Key_Escape);
        QVERIFY(filter->text().isEmpty());
        QCOMPARE(names(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QCOMPARE(SelectedListRow(*form), 3);

        // The type; the item shown stays shown while the filter hides its row.
        QTest::keyClicks(filter, QStringLiteral("n11"));
        QCOMPARE(names(), QStringList{"Beta"});
        QCOMPARE(CurrentItem(), gamma);
        QCOMPARE(TabCaptions(*form), ProductTabs);
        // The name; a text nothing holds leaves the list empty.
        QTest::keyClick(filter, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(filter, QStringLiteral("alp"));
        QCOMPARE(names(), QStringList{"Alpha"});
        QTest::keyClicks(filter, QStringLiteral("x"));
        QCOMPARE(names(), QStringList());

        // The keys move through the narrowed list.
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClicks(filter, QStringLiteral("a"));
        QCOMPARE(names(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QTest::keyClick(filter, Qt::Key_Escape);
        form->ItemList()->setFocus();
        QTest::keyClick(form->ItemList(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("Alpha"));
        QTest::keyClick(form->ItemList(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(filter, QStringLiteral("e"));
        // The "e" leaves all rows visible, though Alpha and Gamma have none in their names: it is
        // found in their manufacturers. "eta" then fits Beta alone, since "Vestas" does not
        // contain it.
        QCOMPARE(names(), (QStringList{"Alpha", "Beta", "Gamma"}));
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClicks(filter, QStringLiteral("eta"));
        QCOMPARE(names(), QStringList{"Beta"});
        form->ItemList()->setFocus();
        // The current item, Alpha, is hidden by the filter at this point, so the key has no
        // visible row to start from and must land on the one row that is left.
        QTest::keyClick(form->ItemList(), Qt::Key_Down);
        QCOMPARE(CurrentItem()->Name(), QStringLiteral("Beta"));
        QCOMPARE(SelectedListRow(*form), 1);
        QVERIFY(!CatalogueModified());
    }

    void anItemAddedUnderAFilterShows()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("Alpha")));
        auto form = StartWith(std::move(items));
        QTest::keyClicks(form->ItemFilter(), QStringLiteral("alpha"));
        // The new item's default name does not contain "alpha", so the filter would hide it at
        // once. Adding therefore clears the filter, and the new row can be seen and selected.
        form->btnAddFullOctaveClick();
        QVERIFY(form->ItemFilter()->text().isEmpty());
        QCOMPARE(ListLines(*form), 2);
        QCOMPARE(CurrentItem(), OpenCatalogue()->GetItems(1));
        QCOMPARE(SelectedListRow(*form), 2);
    }

    void tabRuleWhenSwitchingKinds_data()
    {
        // The rows spell out the rule: results go to results (4 to 2 and 2 to 4), the first tab
        // stays the first, and the remaining tabs lead to tab 1. Tab numbers cannot simply be
        // kept, because a product has three tabs and a measurement six.
        QTest::addColumn<bool>("fromProduct");
        QTest::addColumn<int>("activeTab");
        QTest::addColumn<int>("expectedTab");
        QTest::newRow("measurement tab 3 to product") << false << 3 << 1;
        QTest::newRow("measurement result to product result") << false << 4 << 2;
        QTest::newRow("measurement analysis to product") << false << 5 << 1;
        QTest::newRow("measurement tab 0 to product") << false << 0 << 0;
        QTest::newRow("product result to measurement result") << true << 2 << 4;
        QTest::newRow("product tab 1 to measurement") << true << 1 << 1;
    }

    void tabRuleWhenSwitchingKinds()
    {
        QFETCH(bool, fromProduct);
        QFETCH(int, activeTab);
        QFETCH(int, expectedTab);
        TItems items;
        items.push_back(Product(QStringLiteral("P")));
        items.push_back(Measurement(QStringLiteral("M")));
        auto form = StartWith(std::move(items));
        // Selects the item to start from, P in row 0 or M in row 1, so that the tab is set on the
        // right kind of pages before the switch to the other item.
        form->ItemList()->selectRow(fromProduct ? 0 : 1);
        form->TabPage()->setCurrentIndex(activeTab);
        form->ItemList()->selectRow(fromProduct ? 1 : 0);
        QCOMPARE(TabCaptions(*form), fromProduct ? MeasurementTabs : ProductTabs);
        QCOMPARE(form->TabPage()->currentIndex(), expectedTab);
    }

    void lwColumnsShowOneDecimalOrDashes()
    {
        auto product = std::make_unique<TTurbineProductInformation>(9, 3);
        // The lowest and the highest level are in different modes, so both columns must look
        // through all three. 95.04 is rounded to 95.0 and 104.96 to 105.0.
        product->ModeInformationList()[0].Lw[5] = 95.04;
        product->ModeInformationList()[2].Lw[10] = 104.96;
        // Numbers that are none (a damaged or hand-made file) are no levels.
        product->ModeInformationList()[1].Lw[7] = HUGE_VAL;
        product->ModeInformationList()[1].Lw[8] = std::nan("");
        auto measurement = std::make_unique<TTurbineMeasurementInformation>(9);
        measurement->Lw[3] = HUGE_VAL;
        TItems items;
        items.push_back(std::move(product));
        items.push_back(std::make_unique<TTurbineMeasurementInformation>(9));
        items.push_back(std::move(measurement));
        auto form = StartWith(std::move(items));
        QCOMPARE(Cell(*form, 1, 7), QStringLiteral("95.0"));
        QCOMPARE(Cell(*form, 1, 8), QStringLiteral("105.0"));
        for (int line : {2, 3}) {
            QCOMPARE(Cell(*form, line, 7), QStringLiteral("--"));
            QCOMPARE(Cell(*form, line, 8), QStringLiteral("--"));
        }
    }

    // A very long name is shown by its start in the list; the item keeps all of it. A height
    // that is not a number shows as no value.
    void listShowsTheStartOfLongTextsAndDashesForNoNumber()
    {
        // The name has a million and two characters. The list may show 200 of them and the
        // ellipsis, 201 in all; with the ellipsis cut off, the rest must be the exact beginning of
        // the name.
        const QString name = QStringLiteral("风机") + QString(1000000, QLatin1Char('n'));
        auto product = Product(name, 9, std::nan(""));
        product->SetManufacturer(QString(300, QLatin1Char('m')));
        TItems items;
        items.push_back(std::move(product));
        auto form = StartWith(std::move(items));
        const QString shown = Cell(*form, 1, 0);
        QVERIFY2(shown.size() <= 201, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(name.startsWith(shown.chopped(1)));
        QVERIFY(Cell(*form, 1, 1).size() <= 201);
        QCOMPARE(Cell(*form, 1, 3), QStringLiteral("--"));
        // The shortening is for display only, so the whole name must still be in the catalogue.
        QCOMPARE(OpenCatalogue()->GetItems(0)->Name(), name);
    }

    // --- Modified flag -----------------------------------------------------------------------

    void onlyRealChangesMarkTheCatalogueModified()
    {
        TItems items;
        items.push_back(Product(QStringLiteral("stale")));
        auto current = Product(QStringLiteral("P"));
        // The file is put together by hand because WriteCatalogueFile recalculates either all of
        // its items or none, and this test needs one stale item beside two current ones.
        RecalculateItem(*current);
        auto measurement = Measurement(QStringLiteral("M"));
        RecalculateItem(*measurement);
        // Only the first item's derived values are left out of date.
        TTurbineDatabase database;
        database.Add(std::move(items.front()));
        database.Add(std::move(current));
        database.Add(std::move(measurement));
        database.SaveToFile(DefaultPath());

        auto form = Start();
        // The window starts on the last item, so the first, stale one is left alone here.
        // Selecting the others and opening the results page recalculates without finding a
        // difference.
        form->ItemList()->selectRow(1);
        form->ItemList()->selectRow(2);
        form->TabPage()->setCurrentIndex(4);
        QVERIFY2(!CatalogueModified(), "showing items whose results are current changed nothing");

        // Showing the stale item replaces its stored results with new ones. That is a real
        // difference from the file, so the catalogue must count as modified although the user
        // typed nothing.
        form->ItemList()->selectRow(0);
        QVERIFY2(CatalogueModified(), "the recalculation updated stored results");

        // Editing marks the catalogue too.
        QVERIFY(form->SaveClick());
        QVERIFY(!CatalogueModified());
        EditCurrent([](TTurbineInfo &I) { I.SetName(QStringLiteral("renamed")); }, false);
        QVERIFY(CatalogueModified());
        QCOMPARE(Cell(*form, CurrentListLine(), 0), QStringLiteral("renamed"));
        QVERIFY(form->SaveClick());
        EditCurrent([](TTurbineInfo &I) { I.SetHubHeight(140); });
        QVERIFY(CatalogueModified());
    }

    // --- The save question --------------------------------------------------------------------

    void saveQuestionAnswers_data()
    {
        // Three commands with three answers make nine rows. Yes and No both let the command go on
        // and differ in whether the file was written; Cancel stops it and saves nothing.
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("saved");
        for (const char *command : {"New", "Open", "close"}) {
            QTest::addRow("%s Yes", command) << command << int(QMessageBox::Yes) << true << true;
            QTest::addRow("%s No", command) << command << int(QMessageBox::No) << true << false;
            QTest::addRow("%s Cancel", command)
                << command << int(QMessageBox::Cancel) << false << false;
        }
    }

    void saveQuestionAnswers()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(bool, saved);
        TItems items;
        items.push_back(Product(QStringLiteral("A")));
        WriteCatalogueFile(Path("cat.cv"), std::move(items));
        TItems others;
        others.push_back(Product(QStringLiteral("other")));
        WriteCatalogueFile(Path("other.cv"), std::move(others));
        auto form = Start(Path("cat.cv"));
        // The file holds one item and the catalogue now two. Counting the items in the file
        // afterwards shows whether it was saved: 2 after Yes, 1 after No or Cancel.
        form->btnAddFullOctaveClick();

        FBoxes->Answer(QMessageBox::StandardButton(answer));
        bool wentOn = false;
        if (command == "New") {
            wentOn = form->NewClick();
            QCOMPARE(OpenCatalogue()->Count(), wentOn ? 0 : 2);
        } else if (command == "Open") {
            form->OpenAnswers << Path("other.cv");
            wentOn = form->OpenClick();
            QCOMPARE(OpenSession().FileName(), wentOn ? Path("other.cv") : Path("cat.cv"));
            // The save question comes before the file dialog, so Cancel must stop the command
            // before a file name is asked for.
            QCOMPARE(form->OpenAsked, wentOn ? 1 : 0);
        } else {
            wentOn = form->close();
        }
        QCOMPARE(FBoxes->Questions, QStringList{"保存当前数据库?"});
        QCOMPARE(wentOn, goesOn);
        QCOMPARE(ItemsInFile(Path("cat.cv")), saved ? 2 : 1);
        // The catalogue already has a name, so Yes writes to that file without the "Save as"
        // dialog.
        QCOMPARE(form->SaveAsked, 0);
        if (!goesOn)
            QVERIFY(CatalogueModified());
    }

    void yesOnUnnamedCatalogueRunsSaveAs_data()
    {
        QTest::addColumn<bool>("chooseName");
        QTest::newRow("Save as cancelled: New stops") << false;
        QTest::newRow("Save as done: New goes on") << true;
    }

    void yesOnUnnamedCatalogueRunsSaveAs()
    {
        // Saving an unnamed catalogue needs a name first. When the dialog is cancelled nothing has
        // been saved, so New must stop as well, and the item and the modified mark must remain.
        QFETCH(bool, chooseName);
        auto form = Start();
        form->btnAddFullOctaveMeasurementClick();
        if (chooseName)
            form->SaveAnswers << Path("named.cv");
        FBoxes->Answer(QMessageBox::Yes);
        QCOMPARE(form->NewClick(), chooseName);
        QCOMPARE(form->SaveAsked, 1);
        QCOMPARE(QFileInfo::exists(Path("named.cv")), chooseName);
        QCOMPARE(OpenCatalogue()->Count(), chooseName ? 0 : 1);
        QCOMPARE(CatalogueModified(), !chooseName);
        if (chooseName)
            QCOMPARE(ItemsInFile(Path("named.cv")), 1);
    }

    void failedSaveStopsTheCommandAndKeepsTheChanges()
    {
        QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("gone")));
        TItems items;
        items.push_back(Product(QStringLiteral("A")));
        WriteCatalogueFile(Path("gone/cat.cv"), std::move(items));
        auto form = Start(Path("gone/cat.cv"));
        form->btnAddFullOctaveClick();
        // The folder is removed after the file was read, so the catalogue keeps a name that can no
        // longer be written to. Answering Yes then leads to a failed save.
        QVERIFY(QDir(Path("gone")).removeRecursively());

        FBoxes->Answer(QMessageBox::Yes);
        QVERIFY(!form->NewClick());
        QCOMPARE(FBoxes->Errors.size(), 1);
        QVERIFY(!FBoxes->Errors.first().isEmpty());
        QCOMPARE(OpenCatalogue()->Count(), 2);
        // After the failure the window keeps both items and the old name, so that the user can try
        // again or choose another place.
        QCOMPARE(OpenSession().FileName(), Path("gone/cat.cv"));
        QVERIFY2(CatalogueModified(), "a failed save leaves the catalogue unsaved");

        // The same holds for closing: as long as the save fails the window stays open, and it
        // takes an explicit No to give up the changes.
        FBoxes->Answer(QMessageBox::Yes);
        QVERIFY(!form->close());
        QCOMPARE(FBoxes->Errors.size(), 2);
        FBoxes->Answer(QMessageBox::No);
        QVERIFY(form->close());
    }

    // --- Save as ------------------------------------------------------------------------------

    void saveAsReplacesTheExtension()
    {
        auto form = Start();
        form->btnAddFullOctaveClick();
        // The chosen extension is replaced, not added to: report.dat is written as report.cv. A
        // file report.dat must not appear at any point.
        form->SaveAnswers << Path("report.dat");
        QVERIFY(form->SaveAsClick());
        QVERIFY(QFileInfo::exists(Path("report.cv")));
        QVERIFY(!QFileInfo::exists(Path("report.dat")));
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane 1.4 - report.cv[*]"));
        QVERIFY(!CatalogueModified());
        // The folder of the save is remembered. Comparing QDir objects and not texts lets two
        // spellings of the same folder pass as equal.
        QCOMPARE(QDir(ReadCatalogueFolder()), QDir(FDir->path()));

        form->btnAddFullOctaveClick();
        QVERIFY(form->SaveClick());
        // The second save goes to the name already chosen, so the dialog count stays at the 1 of
        // the first save.
        QCOMPARE(form->SaveAsked, 1);
        QCOMPARE(ItemsInFile(Path("report.cv")), 2);
        QVERIFY(!QFileInfo::exists(Path("report.dat")));
    }

    void saveAsAsksBeforeReplacingAFile_data()
    {
        // In the second row the name picked does not exist, yet it becomes report.cv, which does.
        // The existence check must therefore use the final name, or the old file would be replaced
        // without a question.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("same name") << "report.cv";
        QTest::newRow("name that becomes it") << "report.dat";
    }

    void saveAsAsksBeforeReplacingAFile()
    {
        QFETCH(QString, chosen);
        TItems items;
        items.push_back(Product(QStringLiteral("old")));
        WriteCatalogueFile(Path("report.cv"), std::move(items));
        auto form = Start();
        form->btnAddFullOctaveClick();
        form->btnAddFullOctaveClick();

        // The same name is queued twice, once for the attempt refused with No and once for the one
        // confirmed with Yes.
        form->SaveAnswers << Path(chosen) << Path(chosen);
        FBoxes->Answer(QMessageBox::No);
        QVERIFY(!form->SaveAsClick());
        QCOMPARE(FBoxes->Questions.size(), 1);
        QVERIFY(FBoxes->Questions.first().contains(QStringLiteral("report.cv")));
        // The old file has one item and the catalogue two, so a count of 1 proves that No left the
        // file alone, and the 2 further down that Yes replaced it.
        QCOMPARE(ItemsInFile(Path("report.cv")), 1);
        QVERIFY(OpenSession().FileName().isEmpty());
        QVERIFY(CatalogueModified());

        FBoxes->Answer(QMessageBox::Yes);
        QVERIFY(form->SaveAsClick());
        QCOMPARE(ItemsInFile(Path("report.cv")), 2);
        QVERIFY(!CatalogueModified());
    }

    // --- Print, failures, help, window ---------------------------------------------------------

    void printHandsTheCurrentItemToTheReport()
    {
        int calls = 0;
        TPrintRequest seen;
        auto form = Start();
        form->btnAddFullOctaveClick();
        QVERIFY2(!form->Action("actPrint")->isEnabled(), "no report to print with yet");
        // Setting the handler must enable the command in a window that is already open. The lambda
        // refers to calls and seen, which live as long as this test; cleanup takes it out again.
        TCatalogueForm::SetPrintHandler([&](const TPrintRequest &request) {
            ++calls;
            seen = request;
        });
        QVERIFY(form->Action("actPrint")->isEnabled());
        FBoxes->Answer(QMessageBox::No);
        QVERIFY(form->NewClick());
        QVERIFY(!form->Action("actPrint")->isEnabled());
        // Calls the click method directly, past the disabled action, and must still not reach the
        // handler, because there is no item to print.
        form->PrintButtonClick();
        QCOMPARE(calls, 0);

        form->btnAddFullOctaveClick();
        form->Action("actPrint")->trigger();
        QCOMPARE(calls, 1);
        QCOMPARE(seen.Item, CurrentItem());
        QCOMPARE(seen.Owner, form.get());
        // An unnamed catalogue's report goes among the documents, never into the program folder.
        QCOMPARE(QDir(seen.InitialDir),
                 QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        QCOMPARE(seen.GraphText, QStringLiteral("Lw"));
        QVERIFY(static_cast<bool>(seen.Chart));

        // A named one's goes beside the catalogue.
        QVERIFY(QDir(FDir->path()).mkpath(QStringLiteral("projects")));
        form->SaveAnswers << Path("projects/park.cv");
        QVERIFY(form->SaveAsClick());
        // The folder is worked out anew for each request, so once the catalogue is saved under
        // projects the second report is offered that folder.
        form->PrintButtonClick();
        QCOMPARE(calls, 2);
        QCOMPARE(QDir(seen.InitialDir), QDir(Path("projects")));
    }

    void failuresInCommandsAreShownAndTheProgramGoesOn()
    {
        TCatalogueForm::SetPrintHandler(
            [](const TPrintRequest &) { throw std::runtime_error("打印机不可用"); });
        auto form = Start();
        form->btnAddFullOctaveClick();
        // The exception is thrown inside a command started by an action. It must be caught in the
        // window and shown by its own text, since Qt does not support exceptions that pass through
        // its event handling.
        form->Action("actPrint")->trigger();
        QCOMPARE(FBoxes->Errors, QStringList{"打印机不可用"});
        form->btnAddFullOctaveClick();
        QCOMPARE(OpenCatalogue()->Count(), 2);

        // A failed allocation names itself only in English; the box says what happened.
        TCatalogueForm::SetPrintHandler([](const TPrintRequest &) { throw std::bad_alloc(); });
        form->Action("actPrint")->trigger();
        QCOMPARE(FBoxes->Errors.size(), 2);
        QCOMPARE(FBoxes->Errors.last(), QStringLiteral("内存不足，无法完成此操作。"));
    }

    // --- Language ---------------------------------------------------------------------------

    void languageMenuStoresTheChoiceForTheNextStart()
    {
        // The choice is stored outside the window and lasts from one to the next, so the test sets
        // a known starting point.
        StoreLanguage(TLanguage::Chinese);
        const QString notice = QStringLiteral("界面语言将在重新启动 Corvane 后更改。\n"
                                              "The new language takes effect when Corvane is "
                                              "restarted.");
        {
            // The braces destroy this window before the second one is built, which stands for
            // closing the program and starting it again.
            auto form = Start();
            // Settings sits between Edit and Help.
            QStringList menus;
            for (QAction *action : form->menuBar()->actions())
                menus << (action->menu() ? action->menu()->objectName() : QString());
            QCOMPARE(menus,
                     (QStringList{"mnuFile", "mnuEdit", "mnuAnalysis", "mnuSettings", "mnuHelp"}));
            auto *settings = form->findChild<QMenu *>(QStringLiteral("mnuSettings"));
            auto *languages = form->findChild<QMenu *>(QStringLiteral("mnuLanguage"));
            QCOMPARE(settings->actions(), QList<QAction *>{languages->menuAction()});
            QAction *chinese = form->Action("actLanguageChinese");
            QAction *english = form->Action("actLanguageEnglish");
            QCOMPARE(languages->actions(), (QList<QAction *>{chinese, english}));
            QCOMPARE(chinese->text(), QStringLiteral("中文"));
            QCOMPARE(english->text(), QStringLiteral("English"));
            QVERIFY(!chinese->toolTip().isEmpty() && !english->toolTip().isEmpty());
            QVERIFY(chinese->isChecked() && !english->isChecked());

            // The language already chosen: no box, nothing changes.
            chinese->trigger();
            QVERIFY(FBoxes->Questions.isEmpty());
            QVERIFY(chinese->isChecked() && !english->isChecked());
            QCOMPARE(StoredLanguage(), TLanguage::Chinese);

            // The other one is stored and the box says, in both languages, when it shows.
            FBoxes->Answer(QMessageBox::Ok);
            english->trigger();
            QCOMPARE(StoredLanguage(), TLanguage::English);
            QCOMPARE(FBoxes->Questions, QStringList{notice});
            QVERIFY(english->isChecked() && !chinese->isChecked());
            // The window goes on in the language it started in.
            QCOMPARE(settings->title(), QStringLiteral("&设置"));
        }
        {
            // The next start checks the stored choice; choosing Chinese again stores it.
            auto form = Start();
            QVERIFY(form->Action("actLanguageEnglish")->isChecked());
            QVERIFY(!form->Action("actLanguageChinese")->isChecked());
            FBoxes->Answer(QMessageBox::Ok);
            form->Action("actLanguageChinese")->trigger();
            QCOMPARE(StoredLanguage(), TLanguage::Chinese);
            // Two notices in all, one for each real change. Choosing the language already in use
            // added none.
            QCOMPARE(FBoxes->Questions, (QStringList{notice, notice}));
        }
    }

    void listTitlesFitTheirColumnsInEnglish()
    {
        // The language must be switched before the window is built, because the titles are made
        // then. The switch is undone when this object goes out of scope.
        const TScopedEnglish language(true);
        QVERIFY(language.Ready());
        TItems items;
        items.push_back(Product(QStringLiteral("A")));
        auto form = StartWith(std::move(items));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QHeaderView *header = form->ItemList()->horizontalHeader();
        // The header draws its text with a margin on either side, so a title fits only if its
        // width and both margins stay within the column.
        const int margins =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // The titles are English (none holds a Chinese character) ...
        QVERIFY(!header->model()
                     ->headerData(0, Qt::Horizontal)
                     .toString()
                     .contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]"))));
        // ... and each fits its column in the window's default width.
        for (int column = 0; column < header->count(); ++column) {
            const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->fontMetrics().horizontalAdvance(title) + margins <=
                         header->sectionSize(column),
                     qPrintable(title));
        }
    }

    void textsPutTogetherReadWellInEitherLanguage_data()
    {
        QTest::addColumn<bool>("english");
        // The ten texts stand in the order in which the test collects them: four questions, then
        // six undo and redo hints. A step added to the test needs its text at the same place in
        // both lists.
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("chinese") << false
                                 << QStringList{"模式 3 的数据将被删除。要继续吗?",
                                                "模式 2、3 的数据将被删除。要继续吗?",
                                                "点 2 的数据将被删除。要继续吗?",
                                                "点 2、3 的数据将被删除。要继续吗?",
                                                "撤消增加项目",
                                                "撤消修改“A”",
                                                "撤消修改项目",
                                                "重做修改项目",
                                                "撤消删除“B”",
                                                "撤消"};
        QTest::newRow("english")
            << true
            << QStringList{"The data of mode 3 will be deleted. Do you want to continue?",
                           "The data of modes 2, 3 will be deleted. Do you want to continue?",
                           "The data of point 2 will be deleted. Do you want to continue?",
                           "The data of points 2, 3 will be deleted. Do you want to continue?",
                           "Undo Add item",
                           "Undo Change “A”",
                           "Undo Change item",
                           "Redo Change item",
                           "Undo Delete “B”",
                           "Undo"};
    }

    void textsPutTogetherReadWellInEitherLanguage()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, expected);
        const TScopedEnglish language(english);
        QVERIFY(language.Ready());
        QStringList seen;

        // The questions before entries with data go: one entry, or a list of them.
        TModeInformationList modes;
        modes.Resize(3);
        // Entries are stored from 0 and named from 1, so data at index 2 is reported as mode 3.
        // The last argument keeps the first entry, and of the rest those with data are listed:
        // index 2 alone gives "3", and with index 1 filled as well "2, 3".
        modes[2].Lw[8] = 100.0;
        for (int answers = 0; answers < 4; ++answers)
            FBoxes->Answer(QMessageBox::No);
        QVERIFY(!AskDiscardModes(nullptr, modes, 1));
        // A power without a level also counts as data, and so does a point's LAeq without a
        // distance further down.
        modes[1].Power[8] = 1500;
        QVERIFY(!AskDiscardModes(nullptr, modes, 1));
        TDeltaLList points;
        points.Resize(3);
        points[1].Distance = 120;
        QVERIFY(!AskDiscardPoints(nullptr, points, 1));
        points[2].LAeq = 50;
        QVERIFY(!AskDiscardPoints(nullptr, points, 1));
        seen << FBoxes->Questions;

        // The undo and redo hints name the step, by the item's name where it has one.
        auto form = Start();
        QAction *undo = form->Action("actUndo");
        QAction *redo = form->Action("actRedo");
        form->btnAddFullOctaveClick();
        seen << undo->toolTip();
        EditCurrent([](TTurbineInfo &I) { I.SetName(QStringLiteral("A")); }, false);
        seen << undo->toolTip();
        // An empty name cannot be quoted, so the hint falls back to the general word for an item.
        // The name used is the one after the edit, as the renaming to A shows.
        EditCurrent([](TTurbineInfo &I) { I.SetName(QString()); }, false);
        seen << undo->toolTip();
        form->UndoClick();
        seen << redo->toolTip();
        // Goes forward again so that the renaming to B is a new step on top of the others, and the
        // removal that follows is named after B.
        form->RedoClick();
        EditCurrent([](TTurbineInfo &I) { I.SetName(QStringLiteral("B")); }, false);
        FBoxes->Answer(QMessageBox::Ok);
        form->btnRemoveClick();
        seen << undo->toolTip();
        // With no steps left the hint must be the bare command, without the name of the step that
        // was last shown.
        form->History().Stack()->clear();
        seen << undo->toolTip();
        QCOMPARE(seen, expected);
    }
};

// Supplies main() with an application object and runs the private slots as tests. The class with
// Q_OBJECT is declared in this source file, so the code generated for it has to be included after
// this, or its meta-object would be missing when linking.
QTEST_MAIN(TestCatalogueForm)
#include "tst_catalogueform.moc"
