#include "autoposform.h"
#include "language.h"
#include "placement.h"
#include "registrysection.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(QRect)

// A window that stores its placement, as the print preview does.
class TFrmStoring : public TStorePosForm
{
    Q_OBJECT
public:
    // The placement of this form is kept in a section named like the class, and the tests address
    // it by the literal "TFrmStoring", so renaming the class breaks them.
    explicit TFrmStoring(QWidget *owner = nullptr) : TStorePosForm(owner, Qt::Window)
    {
        // The expected rectangle (200, 180, 300, 200) in the window tests depends on this size:
        // centred on the main window at (100, 80) sized 500x400, x is 100 + (500 - 300) / 2 and y
        // is 80 + (400 - 200) / 2.
        resize(300, 200);
    }
};

// A window that only takes the default placement, as the about box does.
class TFrmPlain : public TQuorForm
{
    Q_OBJECT
public:
    explicit TFrmPlain(QWidget *owner = nullptr, QSize size = {300, 200})
        : TQuorForm(owner, Qt::Window)
    {
        resize(size);
    }
};

// A window under the name the print preview has now: its placement has always been stored under
// the preview's former name.
class TPrintPreviewForm : public TStorePosForm
{
    Q_OBJECT
public:
    TPrintPreviewForm() : TStorePosForm(nullptr, Qt::Window) { resize(300, 200); }
};

class TestSettings : public QObject
{
    Q_OBJECT
private:
    // Deletes the folder with all stores when the test object is destroyed, so it has to be a
    // member that outlives every test.
    QTemporaryDir FStore;
    QWidget *FMain = nullptr;

    // The full screen, used to check the centring of unreachable placements. The work area below
    // leaves out space reserved by task bars and is what default placement has to fit.
    static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }
    static QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    void WriteRect(const QString &section, const QRect &r, bool maximized)
    {
        // Right and Bottom are stored as exclusive edges, x + width, whereas QRect::right() is x +
        // width - 1. A rectangle at x 50 with width 240 stores Right = 290.
        TRegistrySection s(section);
        s.WriteInteger("Left", r.x());
        s.WriteInteger("Top", r.y());
        s.WriteInteger("Right", r.x() + r.width());
        s.WriteInteger("Bottom", r.y() + r.height());
        s.WriteBool("Maximized", maximized);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FStore.isValid());
        // Every store of this test lives in the temporary folder, never in the user's.
        qputenv("XDG_CONFIG_HOME", FStore.path().toLocal8Bit());
        // These checks stop the run before any test writes: when initTestCase fails, Qt Test
        // executes no test functions, so a store outside the temporary folder is never touched.
        QVERIFY(TRegistrySection::StoreLocation().startsWith(FStore.path()));
        QVERIFY(TRegistrySection::MachineStoreLocation().startsWith(FStore.path()));
        FMain = new QWidget;
        FMain->setGeometry(100, 80, 500, 400);
        SetApplicationMainForm(FMain);
    }
    void cleanupTestCase() { delete FMain; }
    void init()
    {
        // Qt Test calls init before every test function and every data row. A missing file just
        // makes remove return false, which is fine here.
        QFile::remove(TRegistrySection::StoreLocation());
        QFile::remove(TRegistrySection::MachineStoreLocation());
    }

    void defaultPlacement_data()
    {
        QTest::addColumn<QRect>("form");
        QTest::addColumn<QRect>("reference");
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("expected");
        const QRect area(0, 0, 1280, 1000);
        // The odd difference is rounded down: x is 100 + (601 - 200) / 2 = 300, y is 100 + (401 -
        // 100) / 2 = 250.
        QTest::newRow("centred on the reference")
            << QRect(0, 0, 200, 100) << QRect(100, 100, 601, 401) << area
            << QRect(300, 250, 200, 100);
        QTest::newRow("wider than the reference centres to its left")
            << QRect(0, 0, 400, 100) << QRect(300, 100, 100, 100) << area
            << QRect(150, 100, 400, 100);
        QTest::newRow("larger than the work area is shrunk to it")
            << QRect(0, 0, 2000, 1500) << QRect(0, 0, 1280, 1000) << area
            << QRect(0, 0, 1280, 1000);
        // Centring gives (1000, 800), whose right and bottom edges at 1400 and 1100 pass 1280 and
        // 1000, so the form moves back to 1280 - 400 = 880 and 1000 - 300 = 700.
        QTest::newRow("below and right of the area moves up and left")
            << QRect(0, 0, 400, 300) << QRect(1100, 900, 200, 100) << area
            << QRect(880, 700, 400, 300);
        QTest::newRow("above and left of the area moves down and right")
            << QRect(0, 0, 400, 300) << QRect(-300, -200, 100, 100) << area
            << QRect(0, 0, 400, 300);
        // Centring gives (-1950, -40). The limit is the left edge of the given work area, -1920,
        // so negative coordinates are valid and must not be clamped to 0.
        QTest::newRow("reference on a monitor left of the primary")
            << QRect(0, 0, 400, 300) << QRect(-1900, 10, 300, 200) << QRect(-1920, 0, 1920, 1040)
            << QRect(-1920, 0, 400, 300);
        QTest::newRow("work area below a top task bar")
            << QRect(0, 0, 400, 300) << QRect(0, 0, 400, 100) << QRect(0, 40, 1280, 960)
            << QRect(0, 40, 400, 300);
    }
    void defaultPlacement()
    {
        QFETCH(QRect, form);
        QFETCH(QRect, reference);
        QFETCH(QRect, workArea);
        QFETCH(QRect, expected);
        QCOMPARE(Placement::DefaultPlacement(form, reference, workArea), expected);
    }

    void ensureOnDesktop_data()
    {
        QTest::addColumn<QRect>("form");
        QTest::addColumn<QRect>("desktop");
        QTest::addColumn<bool>("reachable");
        // Two monitors side by side, the second one left of the primary.
        const QRect desktop(-1920, 0, 3200, 1024);
        QTest::newRow("inside") << QRect(10, 10, 300, 200) << desktop << true;
        QTest::newRow("on the left monitor") << QRect(-1800, 10, 300, 200) << desktop << true;
        QTest::newRow("top above the desktop") << QRect(10, -1, 300, 200) << desktop << false;
        // The desktop ends at x = 1280, so a form at 1130 shows exactly 150 pixels and one at 1131
        // only 149. On the left, -2070 + 300 ends 150 pixels inside the edge at -1920. These pairs
        // pin the limit from both sides.
        QTest::newRow("150 px left on the right edge")
            << QRect(1130, 10, 300, 200) << desktop << true;
        QTest::newRow("149 px left on the right edge")
            << QRect(1131, 10, 300, 200) << desktop << false;
        QTest::newRow("150 px left on the left edge")
            << QRect(-2070, 10, 300, 200) << desktop << true;
        QTest::newRow("149 px left on the left edge")
            << QRect(-2071, 10, 300, 200) << desktop << false;
        QTest::newRow("top 150 px above the bottom") << QRect(10, 874, 300, 200) << desktop << true;
        QTest::newRow("top 149 px above the bottom")
            << QRect(10, 875, 300, 200) << desktop << false;
        QTest::newRow("monitor removed") << QRect(3000, 100, 300, 200) << desktop << false;
    }
    void ensureOnDesktop()
    {
        QFETCH(QRect, form);
        QFETCH(QRect, desktop);
        QFETCH(bool, reachable);
        const QRect primary(0, 0, 1280, 1024);
        QCOMPARE(Placement::IsReachable(form, desktop), reachable);
        const QRect placed = Placement::EnsureOnDesktop(form, desktop, primary);
        // A reachable form is returned unchanged. Otherwise it is centred on the primary screen:
        // (1280 - 300) / 2 = 490 and (1024 - 200) / 2 = 412.
        QCOMPARE(placed, reachable ? form : QRect(490, 412, 300, 200));
        QCOMPARE(placed.size(), form.size());
    }

    void sectionRoundTrip()
    {
        {
            TRegistrySection s("TFrmTest");
            QVERIFY(!s.ValueExists("Name"));
            QCOMPARE(s.ReadString("Name", "none"), QString("none"));
            QCOMPARE(s.ReadInteger("Count", -7), -7);
            s.WriteString("Name", QString::fromUtf8("风力 = a;b#c"));
            s.WriteInteger("Count", -2147483647 - 1);
            s.WriteBool("Flag", false);
        }
        // A new section object reads what the first one wrote through to the store.
        TRegistrySection s("TFrmTest");
        QCOMPARE(s.ReadString("Name", {}), QString::fromUtf8("风力 = a;b#c"));
        QCOMPARE(s.ReadInteger("Count", 0), -2147483647 - 1);
        QCOMPARE(s.ReadInteger("Flag", 7), 0); // a flag is stored as 0 or 1
        // Sections are separate, and a text that is no number reads as the default.
        TRegistrySection other("TFrmOther");
        QVERIFY(!other.ValueExists("Name"));
        other.WriteString("Count", "abc");
        QCOMPARE(other.ReadInteger("Count", 3), 3);
        s.DeleteKey("Name");
        s.DeleteKey("Missing");
        QVERIFY(!s.ValueExists("Name"));
        QVERIFY(s.ValueExists("Count"));
        QVERIFY(QFile::exists(TRegistrySection::StoreLocation()));
        QVERIFY(TRegistrySection::StoreLocation().endsWith("/Quor/tst_settings.ini"));
    }

    void languageIsChineseUnlessEnglishIsStored()
    {
        QCOMPARE(StoredLanguage(), TLanguage::Chinese);
        StoreLanguage(TLanguage::English);
        QCOMPARE(StoredLanguage(), TLanguage::English);
        QCOMPARE(TRegistrySection("Settings").ReadString("Language", {}), QString("en"));
        StoreLanguage(TLanguage::Chinese);
        QCOMPARE(StoredLanguage(), TLanguage::Chinese);
        // A value edited by hand to something unknown falls back to Chinese.
        TRegistrySection("Settings").WriteString("Language", "fr");
        QCOMPARE(StoredLanguage(), TLanguage::Chinese);
    }

    void catalogueFolder()
    {
        QCOMPARE(ReadCatalogueFolder(), QDir::currentPath());
        // The store exists but holds no "Path": still the current directory.
        {
            // The QSettings object is destroyed at the end of this block, which writes the file
            // before ReadCatalogueFolder looks at it.
            QSettings machine(TRegistrySection::MachineStoreLocation(), QSettings::IniFormat);
            machine.setValue("Other", 1);
        }
        QCOMPARE(ReadCatalogueFolder(), QDir::currentPath());
        WriteCatalogueFolder(QString::fromUtf8("/data/目录"));
        QCOMPARE(ReadCatalogueFolder(), QString::fromUtf8("/data/目录"));
        // The machine-wide value is not one of the per-user sections.
        QVERIFY(!TRegistrySection(QString()).ValueExists("Path"));
        QCOMPARE(ProgramFolder(), QCoreApplication::applicationDirPath() + "/");
        QCOMPARE(ExeBaseName(), QString("tst_settings"));
    }

    void catalogueFolderUnwritable()
    {
        const QString folder = QFileInfo(TRegistrySection::MachineStoreLocation()).path();
        QDir().mkpath(folder);
        // Without the owner's write permission no new file can be created in the folder, so the
        // write below has to fail quietly and the read falls back to the current directory.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        WriteCatalogueFolder("/somewhere");
        // Write permission returns before the checks, since QSKIP and a failing QCOMPARE leave the
        // function at once and later tests need to write here.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QFile::exists(TRegistrySection::MachineStoreLocation()))
            QSKIP("the folder stayed writable (running as root)");
        QCOMPARE(ReadCatalogueFolder(), QDir::currentPath());
    }

    void firstRunThenStoredRectangle()
    {
        QRect moved;
        {
            TFrmStoring form;
            form.show();
            QVERIFY(form.Positioned());
            // Nothing stored: centred on the main window.
            QCOMPARE(form.geometry(), QRect(200, 180, 300, 200));
            moved = QRect(WorkArea().x() + 20, WorkArea().y() + 30, 320, 210);
            form.setGeometry(moved);
            // This window is closed before it is destroyed; the maximized test destroys a visible
            // one, so both ways of ending a window are covered.
            form.close();
        }
        TRegistrySection section("TFrmStoring");
        QCOMPARE(section.ReadInteger("Right", 0), moved.x() + moved.width());
        // The default of -1 tells a missing key from a stored false, which reads as 0.
        QCOMPARE(section.ReadInteger("Maximized", -1), 0);
        TFrmStoring again;
        again.show();
        QCOMPARE(again.geometry(), moved);
    }

    void aRenamedFormKeepsTheSectionItsPlacementIsStoredUnder()
    {
        const QRect stored(WorkArea().x() + 40, WorkArea().y() + 50, 330, 220);
        WriteRect(QStringLiteral("TFrmPrintPreview"), stored, false);
        {
            TPrintPreviewForm form;
            form.show();
            QCOMPARE(form.geometry(), stored);
            form.setGeometry(stored.translated(10, 10));
            form.close();
        }
        QCOMPARE(TRegistrySection("TFrmPrintPreview").ReadInteger("Left", 0), stored.x() + 10);
        QVERIFY(!TRegistrySection("TPrintPreviewForm").ValueExists("Left"));
    }

    void maximizedWindowReopensMaximized()
    {
        const QRect normal(WorkArea().x() + 40, WorkArea().y() + 50, 250, 150);
        {
            TFrmStoring form;
            form.show();
            // The normal geometry is set before maximizing because that is the rectangle expected
            // in the store, not the maximized one. It lets the reopened window return to its
            // former size.
            form.setGeometry(normal);
            form.showMaximized();
            // Window state changes can arrive asynchronously, so the QTRY macros process events
            // until the condition holds or a timeout expires.
            QTRY_VERIFY(form.isMaximized());
        } // destroyed while visible: the placement is stored by the destructor
        TRegistrySection section("TFrmStoring");
        QCOMPARE(section.ReadInteger("Maximized", 0), 1);
        QCOMPARE(section.ReadInteger("Left", 0), normal.x());
        TFrmStoring again;
        again.show();
        QTRY_VERIFY(again.isMaximized());
        again.showNormal();
        QTRY_COMPARE(again.geometry(), normal);
    }

    void partialOrUnreachablePlacementIsNotUsed()
    {
        // Only four of the five values: none is used, the default placement applies.
        TRegistrySection section("TFrmStoring");
        section.WriteInteger("Left", 5);
        section.WriteInteger("Top", 5);
        section.WriteInteger("Right", 105);
        section.WriteInteger("Bottom", 105);
        {
            TFrmStoring form;
            // The call reports failure yet still moves the form to the screen centre. Showing the
            // form afterwards applies the default placement and centres it on the main window
            // instead.
            QVERIFY(!RestoreFormPlacement(&form));
            QCOMPARE(form.pos(), Placement::CentredOnScreen(form.geometry(), Screen()).topLeft());
            form.show();
            QCOMPARE(form.geometry(), QRect(200, 180, 300, 200));
        }
        // Stored above the desktop: screen centring with the stored size.
        WriteRect("TFrmStoring", QRect(50, Screen().y() - 10, 240, 120), false);
        TFrmStoring form;
        form.show();
        // The stored 240x120 replaces the constructor's 300x200 although the stored position is
        // rejected: size and position are treated separately.
        QCOMPARE(form.geometry(), Placement::CentredOnScreen(QRect(0, 0, 240, 120), Screen()));
    }

    void suffixAndExplicitRestore()
    {
        WriteRect("TFrmPlain#second", QRect(30, 40, 200, 100), false);
        TFrmPlain plain;
        // The suffix is part of the section name, joined with '#'. Without it the section
        // "TFrmPlain" is looked up, which holds nothing here.
        QVERIFY(!RestoreFormPlacement(&plain));
        QVERIFY(RestoreFormPlacement(&plain, "second"));
        QCOMPARE(plain.geometry(), QRect(30, 40, 200, 100));
        // Restoring only the size keeps the position.
        plain.move(60, 70);
        QVERIFY(RestoreFormPlacement(&plain, "second", false, true));
        QCOMPARE(plain.geometry(), QRect(60, 70, 200, 100));
        QVERIFY(!StoreFormPlacement(&plain)); // never shown: no placement to store
        QVERIFY(!StoreFormPlacement(nullptr));
    }

    // A damaged store with a huge rectangle gives a window no larger than the work area, and
    // what is stored back is a rectangle that fits.
    void hugeStoredRectangleIsClampedAndNotStoredBack()
    {
        WriteRect("TFrmStoring", QRect(0, 0, 30000, 30000), false);
        {
            TFrmStoring form;
            form.show();
            QVERIFY(WorkArea().contains(form.frameGeometry()));
        }
        TRegistrySection section("TFrmStoring");
        // The two-point QRect constructor takes an inclusive bottom-right corner, so 1 is taken
        // off the exclusive stored edges. If nothing had been stored, the defaults of 0 would form
        // a null rectangle, which contains() rejects, so missing values fail the check too.
        const QRect stored(
            QPoint(section.ReadInteger("Left", 0), section.ReadInteger("Top", 0)),
            QPoint(section.ReadInteger("Right", 0) - 1, section.ReadInteger("Bottom", 0) - 1));
        QVERIFY2(QGuiApplication::primaryScreen()->availableVirtualGeometry().contains(stored),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(stored.x())
                                .arg(stored.y())
                                .arg(stored.width())
                                .arg(stored.height())));
    }

    // A store that is not a regular file is neither read nor written: reading a FIFO would wait
    // for a writer for ever. The values read as their defaults.
    void storeThatIsNoRegularFileIsLeftAlone()
    {
        const QString store = TRegistrySection::StoreLocation();
        QVERIFY(QDir().mkpath(QFileInfo(store).path()));
        QVERIFY(::mkfifo(QFile::encodeName(store).constData(), 0600) == 0);
        std::promise<void> done;
        std::future<void> finished = done.get_future();
        int read = 0;
        bool exists = true;
        // The store is used on a separate thread so that a blocking open cannot hang the whole
        // run. The results are copied out and compared after join, because a failing check macro
        // only returns from the function it is in.
        std::thread worker([&] {
            TRegistrySection section("TFrmStoring");
            section.WriteInteger("Left", 5);
            // Reading 42 rather than 5 shows that the preceding write was dropped.
            read = section.ReadInteger("Left", 42);
            exists = section.ValueExists("Left");
            done.set_value();
        });
        const bool inTime =
            finished.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        if (!inTime) {
            // Free the waiting thread by opening the other end.
            const int fd = ::open(QFile::encodeName(store).constData(), O_RDWR);
            if (fd >= 0)
                ::close(fd);
        }
        // Joining has to come before any check that may return early, since destroying a joinable
        // std::thread terminates the program. It also makes the worker's results visible to this
        // thread.
        worker.join();
        QFile::remove(store);
        QVERIFY2(inTime, "the settings store waited on the FIFO");
        QCOMPARE(read, 42);
        QVERIFY(!exists);
    }

    void quorFormDefaultPlacement()
    {
        // An owned form centres on its owner rather than on the main window.
        QWidget owner;
        owner.setGeometry(WorkArea().x(), WorkArea().y(), 200, 200);
        TFrmPlain owned(&owner, {100, 60});
        owned.show();
        // Placement works on the frame; the owner has never been shown and so has none.
        const QSize frame = owned.frameGeometry().size();
        // With no frame the form would sit at offset (50, 70) from the owner's corner. A frame
        // enlarging it to 110x90 would give (45, 55).
        QCOMPARE(owned.frameGeometry().topLeft(),
                 QPoint(WorkArea().x() + (200 - frame.width()) / 2,
                        WorkArea().y() + (200 - frame.height()) / 2));
        // Larger than the work area: shrunk to it.
        TFrmPlain huge(nullptr, WorkArea().size() + QSize(500, 400));
        huge.show();
        QCOMPARE(huge.frameGeometry(), WorkArea());
        // Nothing is stored for a plain form unless it asks.
        QVERIFY(!TRegistrySection("TFrmPlain").ValueExists("Left"));
        // An explicit call stores the placement even for a form type that does not do so by
        // itself.
        huge.StorePosition();
        QVERIFY(TRegistrySection("TFrmPlain").ValueExists("Left"));
    }
};

// Creates the QApplication that the widgets need and runs the private slots. The moc include after
// it is required because classes with Q_OBJECT are declared in this source file.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
