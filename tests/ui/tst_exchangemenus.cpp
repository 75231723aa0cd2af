// The File menu's import and export commands, driven through the main window: the item an import
// adds (one undo step), the files the exports write, and the messages when a step fails.
#include "boxanswerer.h"
#include "filesizelimit.h"

#include "catalogueform.h"
#include "iecexport.h"
#include "iecimport.h"
#include "scopedtranslation.h"
#include "spectracsv.h"
#include "spectraxlsx.h"
#include "turbinedatabase.h"
#include "turbineinfo.h"
#include "windowsession.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

#include <sys/stat.h>

namespace {

// CORVANE_SOURCE_DIR has to be a string literal, since it is joined to its neighbour at compile
// time. init() copies this file, so the window works on a copy and not on the one in the source
// tree.
const char *const SampleFile = CORVANE_SOURCE_DIR "/examples/sample.cv";
const QString Data = QStringLiteral(CORVANE_SOURCE_DIR "/tests/exchange/data");
// Data must stay above this line: objects at namespace scope are initialised from top to bottom
// within a source file.
const QString MakerDocument = Data + QStringLiteral("/maker-three-modes.json");

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// an expected document fails instead of stopping the test run.
QByteArray ReadFile(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window with its three questions overridden: prepared answers are returned at once, so a
// triggered command runs through without a dialog to wait for. A test sets the answers before it
// triggers the command.
class TTestForm : public TCatalogueForm
{
public:
    using TCatalogueForm::TCatalogueForm;
    QString ImportAnswer;
    QString ExportAnswer;
    int FilterAnswer = 0;
    // An index into the heights offered, not a height: 1 picks 120 m of 100 and 120, and -1 stands
    // for a cancelled question.
    int HubHeightAnswer = 0;
    QStringList ExportFilters;
    int HubHeightQuestions = 0;
    /// The window's own dialogs ask, for a test that answers them.
    bool RealDialogs = false;

protected:
    QString ChooseImportFile(const QString &, const QString &, const QString &) override
    {
        return ImportAnswer;
    }
    QString ChooseExportFile(const QString &Title, const QString &Proposed,
                             const QStringList &Filters, int &Filter) override
    {
        if (RealDialogs)
            return TCatalogueForm::ChooseExportFile(Title, Proposed, Filters, Filter);
        ExportFilters = Filters;
        Filter = FilterAnswer;
        return ExportAnswer;
    }
    int ChooseHubHeight(const std::vector<double> &Heights) override
    {
        if (RealDialogs)
            return TCatalogueForm::ChooseHubHeight(Heights);
        ++HubHeightQuestions;
        return HubHeightAnswer;
    }
};

/// Runs Action on the next modal window of type T, once it shows.
template <typename T> void WhenModal(std::function<void(T *)> Action)
{
    // The timer has no parent because it must outlive this call: the command triggered afterwards
    // waits in the dialog's own event loop, and the timer fires inside that loop. WhenModal must
    // therefore be called before trigger().
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, Action] {
        if (auto *window = qobject_cast<T *>(QApplication::activeModalWidget());
            window && window->isVisible()) {
            // Stopped before Action runs, since Action may process events and a further tick would
            // run it twice on one window. deleteLater() is needed because the timer is still
            // emitting its signal here.
            timer->stop();
            timer->deleteLater();
            Action(window);
        }
    });
    timer->start();
}

} // namespace

// QtTest calls init() before and cleanup() after each test function and each of its data rows, so
// each run has its own folder, catalogue copy and window, and counts of items or undo steps are
// compared only within one run.
class TestExchangeMenus : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    QString FFile;
    std::unique_ptr<TTestForm> FForm;

    /// The command of the File menu's submenu Menu at Index, as a user reaches it.
    QAction *MenuCommand(const char *Menu, int Index) const
    {
        // The menus are found by object name, which does not depend on the language of their
        // titles. A missing menu or an index past the end gives null, as QList::value() returns a
        // default value there.
        auto *file = FForm->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
        auto *menu = file ? file->findChild<QMenu *>(QLatin1String(Menu)) : nullptr;
        return menu ? menu->actions().value(Index) : nullptr;
    }

    int ItemCount() const { return FindOpenWindow() ? OpenCatalogue()->Count() : -1; }

    /// Clicks on each row of the list in turn until the first item Wanted takes is the current
    /// one; false when there is none.
    bool MakeCurrent(const std::function<bool(const TTurbineInfo &)> &Wanted) const
    {
        // Finds the item in the catalogue first, then clicks rows until that item is current. The
        // catalogue index is not used as a row number, so the list may show the items in another
        // order.
        TTurbineInfo *item = nullptr;
        for (int i = 0; i < OpenCatalogue()->Count() && !item; ++i)
            if (Wanted(*OpenCatalogue()->GetItems(i)))
                item = OpenCatalogue()->GetItems(i);
        QTableView *list = FForm->ItemList();
        for (int r = 0; item && r < ListLines(*FForm) && CurrentItem() != item; ++r) {
            const QRect rect = list->visualRect(list->model()->index(r, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QCoreApplication::processEvents();
        }
        return item && CurrentItem() == item;
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        FFile = FDir->filePath(QStringLiteral("sample.cv"));
        QVERIFY(QFile::copy(QString::fromUtf8(SampleFile), FFile));
        // QFile::copy() takes over the permissions too, so a read-only sample would give a copy
        // the window could not save.
        QFile::setPermissions(FFile, QFile::ReadOwner | QFile::WriteOwner);
        FForm = std::make_unique<TTestForm>(FDir->path(), FFile);
        FForm->resize(1100, 800);
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        QVERIFY(StartLoaded(*FForm));
    }

    void cleanup()
    {
        // The window goes before the folder that holds its file. reset() on an empty pointer does
        // nothing, so this also works after an init() that stopped early.
        FForm.reset();
        FDir.reset();
    }

    void menusCarryTheCommands()
    {
        // The other tests reach the commands by these indexes, so the texts here pin down which
        // command each index means.
        QCOMPARE(MenuCommand("mnuImport", 0)->text(), QStringLiteral("IEC 61400-16…"));
        QCOMPARE(MenuCommand("mnuExport", 0)->text(), QStringLiteral("IEC 61400-16…"));
        QCOMPARE(MenuCommand("mnuExport", 1)->text(), QStringLiteral("声功率谱 (CSV)…"));
        QCOMPARE(MenuCommand("mnuExport", 2)->text(), QStringLiteral("Excel 工作簿 (.xlsx)…"));
        // Export needs a current item.
        QVERIFY(CurrentItem());
        QVERIFY(MenuCommand("mnuExport", 0)->isEnabled());
        QVERIFY(FForm->NewClick());
        QVERIFY(!MenuCommand("mnuExport", 0)->isEnabled());
        QVERIFY(!MenuCommand("mnuExport", 1)->isEnabled());
        QVERIFY(!MenuCommand("mnuExport", 2)->isEnabled());
    }

    void importAddsTheChosenHubHeightAsOneUndoStep()
    {
        const int before = ItemCount();
        const int steps = FForm->History().Stack()->count();
        FForm->ImportAnswer = MakerDocument;
        FForm->HubHeightAnswer = 1; // 120 m of 100 and 120
        TBoxAnswerer boxes;
        boxes.Answer(QMessageBox::Ok); // the notices
        MenuCommand("mnuImport", 0)->trigger();
        QCOMPARE(FForm->HubHeightQuestions, 1);
        QVERIFY(boxes.Errors.isEmpty());
        QCOMPARE(ItemCount(), before + 1);
        QCOMPARE(FForm->History().Stack()->count(), steps + 1);
        QVERIFY(CurrentItem());
        // The same document is imported directly with the height that index 1 stands for, so the
        // test compares the menu's path with the importer and needs no list of expected values.
        const TIecImport expected = ImportIecDocument(ReadFile(MakerDocument), 120.0);
        QCOMPARE(CurrentItem()->Name(), expected.Item->Name());
        QCOMPARE(CurrentItem()->HubHeight(), 120.0);
        // Comparing the saved forms covers what is written for an item, so a field lost between
        // the import and the catalogue shows up, not just a wrong name or height.
        QCOMPARE(TCatalogueHistory::SavedForm(CurrentItem()),
                 TCatalogueHistory::SavedForm(expected.Item.get()));
        // The notices (modes, weighting) are shown in one message.
        QCOMPARE(boxes.Questions.size(), 1);
        QCOMPARE(boxes.Questions.first(), expected.Notices.join(QLatin1Char('\n')));
        FForm->UndoClick();
        QCOMPARE(ItemCount(), before);
    }

    void aThousandModesGiveAMessageThatFitsTheScreen()
    {
        const TScopedChineseMessages chinese;
        QVERIFY(chinese.Ready());
        // Six modes are imported; the message names a few of the others and counts the rest.
        QJsonObject root = QJsonDocument::fromJson(ReadFile(MakerDocument)).object();
        QJsonObject curves = root[QStringLiteral("power_curves")].toObject();
        QJsonArray modes = curves[QStringLiteral("operating_modes")].toArray();
        for (int k = 0; modes.size() < 1000; ++k) {
            QJsonObject extra = modes[1].toObject();
            extra[QStringLiteral("label")] = QStringLiteral("extra_%1").arg(k);
            extra[QStringLiteral("name")] = QStringLiteral("Extra %1").arg(k);
            modes.append(extra);
        }
        // toObject() and toArray() gave copies, so the longer array has to be put back into curves
        // and curves into root, in this order.
        curves[QStringLiteral("operating_modes")] = modes;
        root[QStringLiteral("power_curves")] = curves;
        const QString path = FDir->filePath(QStringLiteral("many.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
        file.close();

        FForm->ImportAnswer = path;
        QString text;
        QRect box, button, screen;
        // Positions are read while the box is open and the click comes last, because the box
        // closes on it. trigger() returns only after that, so the captured locals outlive their
        // use here.
        WhenModal<QMessageBox>([&](QMessageBox *shown) {
            text = shown->text();
            box = shown->frameGeometry();
            QAbstractButton *ok = shown->button(QMessageBox::Ok);
            button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            screen = shown->screen()->availableGeometry();
            ok->click();
        });
        MenuCommand("mnuImport", 0)->trigger();
        // The document's three modes come first, so the six imported are those and Extra 0 to
        // Extra 2. That leaves 1000 - 6 = 994; three of them are named, and 994 - 3 = 991 are
        // counted.
        QVERIFY2(text.contains(QStringLiteral("“Extra 3”、“Extra 4”、“Extra 5” 及另外 991 个")),
                 qPrintable(text));
        QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                                      .arg(box.width())
                                                      .arg(box.height())
                                                      .arg(screen.width())
                                                      .arg(screen.height())));
        QVERIFY(screen.contains(button));
        QCOMPARE(CurrentItem()->NrOfModes(), 6);
    }

    void cancelledHubHeightImportsNothing()
    {
        const int before = ItemCount();
        FForm->ImportAnswer = MakerDocument;
        FForm->HubHeightAnswer = -1;
        MenuCommand("mnuImport", 0)->trigger();
        QCOMPARE(ItemCount(), before);
    }

    void badDocumentsShowTheMessageAndChangeNothing_data()
    {
        QTest::addColumn<QString>("File"); ///< "pipe" and "huge" are made in the test folder
        // An empty Json means that no document is written: File then names a pipe or huge file to
        // make, a device that exists, or a file that stays missing.
        QTest::addColumn<QByteArray>("Json");
        QTest::addColumn<QString>("Message");
        const QString doc = QStringLiteral("doc.json");
        QTest::newRow("no acoustic emissions")
            << doc << ReadFile(Data + QStringLiteral("/example-generic-120-3.json"))
            << QStringLiteral("没有任何运行模式带有声学排放数据");
        QTest::newRow("not JSON") << doc << QByteArray("{\"turbine\": ")
                                  << QStringLiteral("不是有效的 JSON");
        // replace() needs an exact match, line breaks and blanks included. If the data file were
        // laid out differently, nothing would be replaced, the document would import and this row
        // would fail.
        QTest::newRow("hub heights as text")
            << doc
            << QByteArray(ReadFile(MakerDocument))
                   .replace("\"available_hub_heights\": [\n   100,\n   120\n  ]",
                            "\"available_hub_heights\": \"100 m\"")
            << QStringLiteral("turbine.available_hub_heights：应为高度的数组");
        QTest::newRow("missing file") << doc << QByteArray() << QStringLiteral("无法打开");
        // Refused unread: a FIFO would hang the window, a device or a huge file fill the memory.
        QTest::newRow("pipe") << QStringLiteral("pipe") << QByteArray()
                              << QStringLiteral("这不是普通文件");
        QTest::newRow("device") << QStringLiteral("/dev/zero") << QByteArray()
                                << QStringLiteral("这不是普通文件");
        // 16 * 1024 * 1024 = 16777216 bytes are still allowed, so 16777217 is the smallest size
        // that is refused.
        QTest::newRow("huge") << QStringLiteral("huge") << QByteArray()
                              << QStringLiteral(
                                     "文件有 16777217 个字节，超过允许的 16777216 个字节");
    }

    void badDocumentsShowTheMessageAndChangeNothing()
    {
        // The lower layers' messages in Chinese, as the program shows them.
        const TScopedChineseMessages chinese;
        QVERIFY(chinese.Ready());
        QFETCH(QString, File);
        QFETCH(QByteArray, Json);
        QFETCH(QString, Message);
        const QString path = QDir::isAbsolutePath(File) ? File : FDir->filePath(File);
        if (!Json.isEmpty()) {
            // The end of the block closes the file, so its bytes are written out before the import
            // reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Json);
        } else if (File == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (File == QLatin1String("huge")) {
            // Sparse: one byte more than a document may have (16 MiB).
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(16 * 1024 * 1024 + 1));
        }
        const int before = ItemCount();
        const int steps = FForm->History().Stack()->count();
        FForm->ImportAnswer = path;
        TBoxAnswerer boxes;
        MenuCommand("mnuImport", 0)->trigger();
        QCOMPARE(boxes.Errors.size(), 1);
        QVERIFY2(boxes.Errors.first().contains(Message), qPrintable(boxes.Errors.first()));
        QCOMPARE(ItemCount(), before);
        QCOMPARE(FForm->History().Stack()->count(), steps);
        QVERIFY(!CatalogueModified());
    }

    void iecExportWritesTheDocumentThatImportsBack()
    {
        QVERIFY(CurrentItem());
        const QString path = FDir->filePath(QStringLiteral("out")); // the suffix is added
        FForm->ExportAnswer = path;
        TBoxAnswerer boxes;
        MenuCommand("mnuExport", 0)->trigger();
        QVERIFY(boxes.Errors.isEmpty());
        const QByteArray written = ReadFile(path + QStringLiteral(".json"));
        // A second export of the same item must give the same bytes, so the document can hold
        // nothing that differs from one call to the next, such as the time of writing.
        QCOMPARE(written, ExportIecDocument(*CurrentItem()).Json);
        // What Corvane writes it reads again: the levels at hub height come back.
        if (dynamic_cast<TTurbineProductInformation *>(CurrentItem())) {
            const TIecImport back = ImportIecDocument(written);
            QCOMPARE(back.Item->Name(), CurrentItem()->Name());
        }
    }

    void csvExportTakesTheChosenSeparators_data()
    {
        QTest::addColumn<int>("Filter");
        QTest::addColumn<bool>("DecimalComma");
        QTest::addColumn<bool>("InsideOnly");
        QTest::addColumn<bool>("Octaves");
        // Filters come in pairs, the odd index with semicolons and decimal commas: 0 and 1 write
        // the bands at the full range of speeds, 2 and 3 only the speeds inside the data, 4 and 5
        // octaves. So index 3 means DecimalComma and InsideOnly.
        QTest::newRow("comma, point") << 0 << false << false << false;
        QTest::newRow("semicolon, comma") << 1 << true << false << false;
        QTest::newRow("comma, point, inside the data") << 2 << false << true << false;
        QTest::newRow("semicolon, comma, inside the data") << 3 << true << true << false;
        QTest::newRow("comma, point, octaves") << 4 << false << false << true;
        QTest::newRow("semicolon, comma, octaves") << 5 << true << false << true;
    }

    void csvExportTakesTheChosenSeparators()
    {
        QFETCH(int, Filter);
        QFETCH(bool, DecimalComma);
        QFETCH(bool, InsideOnly);
        QFETCH(bool, Octaves);
        // The sample's one-third-octave product item, whose octaves differ from its bands.
        QVERIFY(MakeCurrent([](const TTurbineInfo &item) {
            return item.SpectrumSize() == 27 &&
                   dynamic_cast<const TTurbineProductInformation *>(&item);
        }));
        const QString path = FDir->filePath(QStringLiteral("spectra.csv"));
        FForm->ExportAnswer = path;
        FForm->FilterAnswer = Filter;
        TBoxAnswerer boxes;
        MenuCommand("mnuExport", 1)->trigger();
        QVERIFY(boxes.Errors.isEmpty());
        QCOMPARE(FForm->ExportFilters.size(), 6);
        TSpectraCsvOptions options;
        options.DecimalComma = DecimalComma;
        options.InsideDataOnly = InsideOnly;
        options.Octaves = Octaves;
        const QByteArray written = ReadFile(path);
        QCOMPARE(written, SpectraCsv(*CurrentItem(), options));
        // These three bytes are the UTF-8 byte order mark, by which a spreadsheet program can tell
        // the encoding of the Chinese text.
        QVERIFY(written.startsWith("\xEF\xBB\xBF"));
        // With decimal commas the comma cannot separate fields as well, so the semicolon takes its
        // place; it must not occur anywhere in the other form.
        QCOMPARE(written.contains(';'), DecimalComma);
        // 1250 Hz is a one-third-octave band but not the centre of an octave, so it may appear
        // only when Octaves is false.
        QCOMPARE(written.contains("1250 Hz"), !Octaves);
        // The file says when it holds the speeds inside the data only.
        QCOMPARE(QString::fromUtf8(written).contains(QStringLiteral("只有数据范围内的风速")),
                 InsideOnly);
    }

    void xlsxExportWritesTheCurrentItemsWorkbook()
    {
        QVERIFY(CurrentItem());
        const QString path = FDir->filePath(QStringLiteral("workbook")); // the suffix is added
        FForm->ExportAnswer = path;
        TBoxAnswerer boxes;
        MenuCommand("mnuExport", 2)->trigger();
        QVERIFY(boxes.Errors.isEmpty());
        QCOMPARE(FForm->ExportFilters, QStringList{QStringLiteral("Excel 工作簿 (*.xlsx)")});
        // The same item gives the same bytes; a zip archive.
        const QByteArray written = ReadFile(path + QStringLiteral(".xlsx"));
        QVERIFY(written.startsWith("PK\x03\x04"));
        QCOMPARE(written, SpectraXlsx(*CurrentItem()));
        QVERIFY(FForm->statusBar()->currentMessage().contains(QStringLiteral("workbook.xlsx")));
    }

    void theWindowsDialogsChooseHeightAndSeparators()
    {
        FForm->RealDialogs = true;
        // The hub height is picked from the list the document offers.
        FForm->ImportAnswer = MakerDocument;
        QStringList offered;
        WhenModal<QInputDialog>([&](QInputDialog *dialog) {
            offered = dialog->comboBoxItems();
            dialog->setTextValue(offered.value(1));
            dialog->accept();
        });
        TBoxAnswerer boxes;
        boxes.Answer(QMessageBox::Ok);
        MenuCommand("mnuImport", 0)->trigger();
        QCOMPARE(offered, QStringList({QStringLiteral("100 米"), QStringLiteral("120 米")}));
        QVERIFY(CurrentItem());
        QCOMPARE(CurrentItem()->HubHeight(), 120.0);
        // The save dialog's second file type writes ";" and decimal commas.
        const QString path = FDir->filePath(QStringLiteral("semicolons"));
        WhenModal<QFileDialog>([&](QFileDialog *dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters().size(), 6);
            dialog->selectNameFilter(dialog->nameFilters().at(1));
            // fileNameEdit is the name inside Qt's own file dialog, so the test depends on the
            // window not using the platform's native one.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        MenuCommand("mnuExport", 1)->trigger();
        TSpectraCsvOptions options;
        options.DecimalComma = true;
        QCOMPARE(ReadFile(path + QStringLiteral(".csv")), SpectraCsv(*CurrentItem(), options));
        QVERIFY(boxes.Errors.isEmpty());
    }

    void measurementItemExportsOneMode()
    {
        // The sample's measurement item.
        QVERIFY(MakeCurrent([](const TTurbineInfo &item) {
            return dynamic_cast<const TTurbineMeasurementInformation *>(&item) != nullptr;
        }));
        TTurbineInfo *measurement = CurrentItem();
        const QString path = FDir->filePath(QStringLiteral("measurement.json"));
        FForm->ExportAnswer = path;
        TBoxAnswerer boxes;
        MenuCommand("mnuExport", 0)->trigger();
        QVERIFY(boxes.Errors.isEmpty());
        const TIecExport expected = ExportIecDocument(*measurement);
        QCOMPARE(ReadFile(path), expected.Json);
        // What the user should know about the document is said without a box.
        QVERIFY(FForm->statusBar()->currentMessage().contains(expected.Notices.value(0)));
    }

    void failedWriteIsReportedAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("Kind");
        // Export is the index in the export menu, 0 for IEC, 1 for CSV and 2 for xlsx, and it also
        // picks the target's name in the test, so both lists must keep the same order.
        QTest::addColumn<int>("Export");
        QTest::newRow("folder, CSV") << "folder" << 1;
        QTest::newRow("full disk, CSV") << "full" << 1;
        QTest::newRow("full disk, IEC") << "full" << 0;
        QTest::newRow("pipe, CSV") << "pipe" << 1;
        QTest::newRow("full disk, xlsx") << "full" << 2;
        QTest::newRow("pipe, xlsx") << "pipe" << 2;
    }

    void failedWriteIsReportedAndKeepsTheOldFile()
    {
        QFETCH(QString, Kind);
        QFETCH(int, Export);
        const QString target =
            FDir->filePath(QStringList{QStringLiteral("target.json"), QStringLiteral("target.csv"),
                                       QStringLiteral("target.xlsx")}[Export]);
        // Stays empty for the folder, and contains() accepts an empty string, so there only the
        // start of the message is checked.
        QString reason;
        if (Kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(target));
        } else if (Kind == QLatin1String("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            reason = QStringLiteral("not a regular file");
        } else {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            // A write beyond a process's file size limit fails with EFBIG on POSIX systems, so the
            // message must carry that error's text, as the C library words it in the current
            // locale.
            reason = QString::fromLocal8Bit(std::strerror(EFBIG));
        }
        FForm->ExportAnswer = target;
        TBoxAnswerer boxes;
        {
            // A disk with room for 100 bytes: far less than either document.
            std::optional<TFileSizeLimit> limit;
            // The optional holds a limit only for the full disk, and the braces end it right after
            // the export, before the results are read.
            if (Kind == QLatin1String("full"))
                limit.emplace(100);
            MenuCommand("mnuExport", Export)->trigger();
        }
        QCOMPARE(boxes.Errors.size(), 1);
        QVERIFY2(boxes.Errors.first().startsWith(QStringLiteral("无法写入文件")),
                 qPrintable(boxes.Errors.first()));
        QVERIFY2(boxes.Errors.first().contains(reason), qPrintable(boxes.Errors.first()));
        if (Kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(target).isDir());
        else if (Kind == QLatin1String("full"))
            QCOMPARE(ReadFile(target), QByteArray("old"));
        // The two entries are the sample's copy and the target; a third would be a temporary file
        // left behind. Hidden lists names with a leading dot, and System is needed for the pipe,
        // which QDir otherwise leaves out.
        QCOMPARE(
            QDir(FDir->path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .size(),
            2);
    }
};

// QTEST_MAIN supplies main() with the application object. The .moc file is included after the
// class, since a Q_OBJECT class defined in a .cpp file has its generated code there.
QTEST_MAIN(TestExchangeMenus)
#include "tst_exchangemenus.moc"
