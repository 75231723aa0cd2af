/*
 * Checks catalogue files from their exact bytes up to what a failed save leaves on disk. Most
 * tests fill a TTurbineDatabase, save it to memory or to a temporary folder, load the result into
 * a second one and compare the items or the bytes. Refused files and failed saves arrive as
 * exceptions whose text is checked, whereas a load stopped by its progress callback returns false.
 * The save tests share a fixture that puts a good catalogue in place first, so that each failure
 * can be checked to leave that file alone in its folder.
 */
#include "bmpimage.h"
#include "catalogue_helpers.h"
#include "filekind.h"
#include "filesizelimit.h"
#include "fixtures.h"
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(CatalogueFile, EmptyCatalogueIsTwentyEightBytes)
{
    // The bytes are the version 1.4 as an 8-byte double, two 4-byte zeros for the empty name and
    // the item count, and the 12-byte end marker: 8 + 4 + 4 + 12 = 28.
    TTurbineDatabase db;
    EXPECT_EQ(SaveToBytes(db).toHex(' '),
              QByteArray::fromHex("666666666666f63f 00000000 00000000 02000000020000000d000a00")
                  .toHex(' '));
}

TEST(CatalogueFile, OctaveProductItemWithThreeModesTakes1649Bytes)
{
    TTurbineDatabase db;
    auto item = std::make_unique<TTurbineProductInformation>(9, 3);
    // An empty name takes just its 4-byte length, so the expected size does not depend on the name
    // a new item starts with.
    item->SetName(QString());
    db.Add(std::move(item));
    EXPECT_EQ(SaveToBytes(db).size(), 28 + 1649);
}

// Records written by hand from the layout: loading them and saving again gives the same bytes,
// which holds the reader and the writer to the layout, value by value.
TEST(CatalogueFile, ReadsAndWritesTheDocumentedRecordsByteForByte)
{
    // The count of 5 must match the records appended below, because it is written ahead of them.
    TBytes file = CatalogueStart(1.4, 5, QStringLiteral("风电目录"));
    TProductRecordBytes octave;
    octave.appendTo(file);
    // The variants go through the optional parts of a record: 27 bands, an empty note between two
    // others, no modes, no measurement points, and a picture in each kind of item.
    TProductRecordBytes third;
    third.bands = 27;
    third.notes = {QStringLiteral("甲"), QString(), QStringLiteral("丙")};
    third.modes = 0;
    third.hasPicture = true;
    third.picture = TBmpBytes{}.bytes();
    third.appendTo(file);
    TMeasurementRecordBytes measurement;
    measurement.appendTo(file);
    TMeasurementRecordBytes octaveMeasurement;
    octaveMeasurement.bands = 9;
    octaveMeasurement.points = 0;
    octaveMeasurement.hasPicture = true;
    // A negative height marks a bitmap stored top-down. The picture still has to report a height
    // of 3.
    octaveMeasurement.picture = TBmpBytes{40, 5, -3, 8}.bytes();
    octaveMeasurement.appendTo(file);
    TProductRecordBytes last; // proves the pictures above were consumed exactly
    last.name = QStringLiteral("最后");
    last.appendTo(file);
    file.endMarker();

    TTurbineDatabase db;
    ASSERT_TRUE(LoadFromBytes(db, file.data));
    ASSERT_EQ(db.Count(), 5);
    EXPECT_EQ(db.DBName(), QStringLiteral("风电目录"));
    EXPECT_EQ(db.GetItems(2)->Name(), QStringLiteral("测量一"));
    EXPECT_EQ(db.GetItems(4)->Name(), QStringLiteral("最后"));
    EXPECT_EQ(db.GetItems(1)->EntryImage().Width(), 3);
    EXPECT_EQ(db.GetItems(3)->EntryImage().Height(), 3);
    // The pointer form of the cast gives null for a wrong kind of item, which the assertion below
    // reports before anything is dereferenced.
    auto *m = dynamic_cast<TTurbineMeasurementInformation *>(db.GetItems(2));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->BackgroundCorrectionType(), 2);
    ASSERT_EQ(m->DeltaLList.size(), 2u);
    EXPECT_EQ(m->DeltaLList[1].Distance, 121);
    EXPECT_EQ(m->DeltaLList[1].CorrectedLAeq, -200);
    // The whole file is compared, so a field that was read wrongly, dropped or written in another
    // order shows up even if no check above looks at it.
    EXPECT_EQ(SaveToBytes(db).toHex(' '), file.data.toHex(' '));
}

// --- round trips -------------------------------------------------------------------------------

struct TKindCase
{
    // Chooses between a product item and a measurement item; the two have different records.
    bool product;
    // 9 for octave bands or 27 for one-third octaves.
    int bands;
};

class RoundTrip : public testing::TestWithParam<TKindCase>
{
};

TEST_P(RoundTrip, KeepsEveryStoredValueAndConvertsToIdenticalBytes)
{
    const auto [product, bands] = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("目录.cv"));

    TTurbineDatabase db;
    if (product)
        db.Add(MakeProduct(bands));
    else
        db.Add(MakeMeasurement(bands));
    db.Add(std::make_unique<TTurbineProductInformation>(9, 1)); // reads after the picture
    db.SaveToFile(path);

    TTurbineDatabase loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    // Exact comparison is fine here: the same 8 bytes that were written for 1.4 are read back.
    EXPECT_EQ(loaded.LoadedVersion(), 1.4);
    ASSERT_EQ(loaded.Count(), 2);
    ExpectSameItem(*db.GetItems(0), *loaded.GetItems(0));
    ExpectSameItem(*db.GetItems(1), *loaded.GetItems(1));

    const QString again = dir.filePath(QStringLiteral("again.cv"));
    loaded.SaveToFile(again);
    // Saving what was loaded must repeat the first file. This also catches values that
    // ExpectSameItem does not compare.
    EXPECT_EQ(ReadFile(again), ReadFile(path));
}

INSTANTIATE_TEST_SUITE_P(CatalogueFile, RoundTrip,
                         testing::Values(TKindCase{true, 9}, TKindCase{true, 27},
                                         TKindCase{false, 9}, TKindCase{false, 27}),
                         [](const auto &info) {
                             // Gives names such as "Product9" and "Measurement27", which stay
                             // unique because kind and band count together differ in each case.
                             return std::string(info.param.product ? "Product" : "Measurement") +
                                    std::to_string(info.param.bands);
                         });

// Each layout of the bitmap headers decides how many bytes the image takes inside the file.
// A load on a worker thread tells its progress before each item and can be stopped between two.
TEST(CatalogueFile, ProgressIsToldPerItemAndCanStopTheLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.cv"));
    TTurbineDatabase db;
    for (int k = 0; k < 3; ++k)
        db.Add(std::make_unique<TTurbineProductInformation>(9, 1));
    db.SaveToFile(path);

    std::vector<std::pair<int, int>> told;
    TTurbineDatabase whole;
    // Called with the number of items already read, so three items give 0, 1 and 2 and there is no
    // closing call with 3. Returning true lets the load go on.
    whole.SetLoadProgress([&](int Read, int Count) {
        told.emplace_back(Read, Count);
        return true;
    });
    ASSERT_TRUE(whole.LoadFromFile(path));
    EXPECT_EQ(whole.Count(), 3);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));

    TTurbineDatabase stopped;
    // Agrees at 0 and refuses at 1, so exactly one item has been read when the load stops. The
    // load then returns false without throwing, keeps that item and leaves a text in LastError().
    stopped.SetLoadProgress([](int Read, int) { return Read < 1; });
    EXPECT_FALSE(stopped.LoadFromFile(path));
    EXPECT_EQ(stopped.Count(), 1);
    EXPECT_FALSE(stopped.LastError().isEmpty());
}

TEST(CatalogueFile, BitmapsAreReadByTheLengthTheirHeadersGive)
{
    // The values are header size, width, height, bits per pixel, compression (3 means bit-field
    // masks), colours used, and whether the image size is filled in; those left out keep their
    // defaults. Rows are padded to 4 bytes, so the first case has 3 x 3 = 9 bytes of pixels in a
    // row of 12, and 24 bytes for its two rows.
    const struct
    {
        const char *name;
        TBmpBytes bmp;
    } cases[] = {
        {"24 bits, image size 0, padded rows", {40, 3, 2, 24}},
        {"24 bits, image size given", {40, 5, 3, 24, 0, 0, true}},
        {"8 bits, full colour table", {40, 5, 2, 8}},
        {"4 bits, 3 colours used", {40, 3, 3, 4, 0, 3}},
        {"1 bit, top-down", {40, 9, -2, 1}},
        {"16 bits, bit-field masks after the header", {40, 4, 2, 16, 3}},
        {"core header, 3-byte colours", {12, 6, 2, 8}},
        {"V5 header, 32 bits with masks inside", {124, 2, 2, 32, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bmp = c.bmp.bytes();
        // Qt decodes the bytes independently, which shows that the test built a valid bitmap
        // before the catalogue code is judged by it.
        const QImage decoded = QImage::fromData(bmp, "BMP");
        ASSERT_FALSE(decoded.isNull());
        EXPECT_TRUE(IsStreamableBmp(bmp));

        TTurbineDatabase db;
        auto item = std::make_unique<TTurbineProductInformation>(9, 1);
        item->EntryImage().SetFromBmp(bmp, decoded);
        db.Add(std::move(item));
        // The item behind the picture is the real check of the length: one byte too many or too
        // few would shift all of its fields.
        db.Add(MakeMeasurement(9));
        const QByteArray file = SaveToBytes(db);

        TTurbineDatabase loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, file, true));
        ASSERT_EQ(loaded.Count(), 2);
        // The stored bitmap must come back unchanged and not re-encoded, hence the comparison of
        // bytes as well as of pixels.
        EXPECT_EQ(loaded.GetItems(0)->EntryImage().StoredBmp(), bmp);
        EXPECT_EQ(loaded.GetItems(0)->EntryImage().Image(), decoded);
        ExpectSameItem(*db.GetItems(1), *loaded.GetItems(1));
    }
}

TEST(CatalogueFile, PicturesFromOtherFormatsOrWithGapsAreWrittenAsPlainBitmaps)
{
    QTemporaryDir dir;
    // A 1 x 1 white GIF.
    const QByteArray gif = QByteArray::fromHex(
        "474946383961010001008000 00ffffff0000002c00000000010001000002024401003b");
    WriteFile(dir.filePath("white.gif"), gif);
    TBmpBytes gapped{40, 3, 2, 24};
    gapped.gap = 6;
    QByteArray withTrailer = gapped.bytes();
    WriteFile(dir.filePath("gap.bmp"), withTrailer);

    TTurbineDatabase db;
    auto fromGif = std::make_unique<TTurbineProductInformation>(9, 1);
    fromGif->EntryImage().LoadFromFile(dir.filePath("white.gif"));
    auto fromGap = std::make_unique<TTurbineMeasurementInformation>(27);
    fromGap->EntryImage().LoadFromFile(dir.filePath("gap.bmp"));
    // Taken now, because fromGap is empty once the item has moved into the database.
    const QImage gapImage = fromGap->EntryImage().Image();
    db.Add(std::move(fromGif));
    db.Add(std::move(fromGap));
    db.Add(MakeProduct(27));
    db.SaveToFile(dir.filePath("pictures.cv"));

    TTurbineDatabase loaded;
    ASSERT_TRUE(loaded.LoadFromFile(dir.filePath("pictures.cv")));
    ASSERT_EQ(loaded.Count(), 3);
    const TEntryPicture &white = loaded.GetItems(0)->EntryImage();
    ASSERT_EQ(white.Width(), 1);
    // "BM" is the signature of a bitmap file, so the GIF was converted and not stored as it was.
    EXPECT_EQ(white.StoredBmp().left(2), "BM");
    EXPECT_EQ(white.Image().pixel(0, 0), qRgb(255, 255, 255));
    // Compared through Rgb() and not by stored bytes, since this picture was rewritten on its way
    // into the file.
    EXPECT_EQ(Rgb(loaded.GetItems(1)->EntryImage().Image()), Rgb(gapImage));
    ExpectSameItem(*db.GetItems(2), *loaded.GetItems(2));
}

// --- versions and end marker -------------------------------------------------------------------

TEST(CatalogueFile, FileThatIsNoCatalogueFailsAndKeepsNothing)
{
    QTemporaryDir dir;
    const QString zeros = dir.filePath("zeros.cv");
    // The first 8 zero bytes read as a version of 0, so the load is refused at the very first
    // field.
    WriteFile(zeros, QByteArray(64 * 1024, '\0'));
    TTurbineDatabase db;
    try {
        db.LoadFromFile(zeros);
        // ADD_FAILURE lets the test run on, so the checks on the database below are still made.
        ADD_FAILURE() << "a file of zeros loaded";
    } catch (const TCatalogueError &e) {
        EXPECT_TRUE(e.message().startsWith("The version number 0 is not one of")) << e.what();
    }
    EXPECT_EQ(db.Count(), 0);
    EXPECT_TRUE(db.DBName().isEmpty());
}

// Runs load on a thread. A load that waits in open() for a FIFO's writer is set free by opening
// the FIFO's other end, and reported as false.
bool FinishesWithoutAWriter(const QString &fifo, const std::function<void()> &load)
{
    // Set once load has returned. An exception leaving load would end the whole process, because
    // it would escape the thread; callers therefore catch inside the function they pass.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&] {
        load();
        done.set_value();
    });
    // Decided before any writer is offered, so a load that had to be set free still counts as
    // late.
    const bool inTime = finished.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // Each open() that waits is given a writer, which closes at once: the read then ends.
    while (finished.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        // O_NONBLOCK makes this open fail at once when nobody has the FIFO open for reading, so
        // the loop cannot get stuck itself.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    // Must come before the return: the worker uses locals of this function and of its caller, and
    // destroying a thread that is still joinable terminates the program.
    worker.join();
    return inTime;
}

// Only a regular file is read: a FIFO would wait for a writer for ever, a device never ends.
TEST(CatalogueFile, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.cv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath("folder.cv");
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct
    {
        QString File;
        const char *Message;
    } cases[] = {
        {fifo, "it is not a regular file"},
        {folder, "it is a folder"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        QString catalogueError;
        QString pictureError;
        QString openError;
        // Starts as a text that is not empty, so the empty result expected below proves that
        // ForeignFileKind returned and did not merely go uncalled.
        QString kind = QStringLiteral("<not asked>");
        const bool inTime = FinishesWithoutAWriter(fifo, [&] {
            // What the window names a file that failed to load by: nothing for these.
            kind = ForeignFileKind(c.File);
            // The open that follows the check, for a name whose file was replaced meanwhile.
            try {
                QFile file(c.File);
                // Called directly, without the checks a load makes first, so the open itself has
                // to refuse the file.
                OpenRegularFile(file);
            } catch (const TCatalogueError &e) {
                openError = e.message();
            }
            try {
                TTurbineDatabase db;
                db.LoadFromFile(c.File);
            } catch (const std::exception &e) {
                catalogueError = QString::fromUtf8(e.what());
            }
            try {
                TEntryPicture picture;
                picture.LoadFromFile(c.File);
            } catch (const std::exception &e) {
                pictureError = QString::fromUtf8(e.what());
            }
        });
        EXPECT_TRUE(inTime) << "the load waited on the FIFO";
        EXPECT_EQ(kind, QString()) << qPrintable(kind);
        // A step that threw nothing leaves its text empty, and an empty text cannot contain the
        // file's name, so a missing refusal fails here too.
        for (const QString &message : {catalogueError, pictureError, openError}) {
            EXPECT_TRUE(message.contains(c.File)) << qPrintable(message);
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.Message))) << qPrintable(message);
        }
    }
    // A device never ends; read as a catalogue it would give a version of 0.
    TTurbineDatabase db;
    try {
        db.LoadFromFile(QStringLiteral("/dev/zero"));
        ADD_FAILURE() << "/dev/zero loaded";
    } catch (const TCatalogueError &e) {
        // The message is what counts: without the check for a regular file the zeros would also
        // end in a TCatalogueError, but one about the version number.
        EXPECT_TRUE(e.message().contains("/dev/zero\": it is not a regular file")) << e.what();
    }
}

// A picture goes into the catalogue as one blob: a larger file is refused before it is read.
TEST(CatalogueFile, PictureFileLargerThanABlobIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("huge.bmp");
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that must be refused. The enclosing block
        // closes the file before the picture is loaded.
        ASSERT_TRUE(f.resize(TBinaryStreamer::MaxBlobSize + 1)); // sparse: takes no disk space
    }
    TEntryPicture picture;
    try {
        picture.LoadFromFile(name);
        ADD_FAILURE() << "loaded";
    } catch (const std::exception &e) {
        // The text gives the file's size next to the limit, which shows that the refusal came from
        // the size and not from the contents being no bitmap.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("50000001 bytes, more than the 50000000"))
            << e.what();
    }
}

TEST(CatalogueFile, MissingOrWrongEndMarkerIsNoFailure)
{
    QTemporaryDir dir;
    TTurbineDatabase db;
    db.Add(MakeProduct(9));
    const QByteArray good = SaveToBytes(db);
    // Cuts off the 12-byte end marker, leaving the items whole.
    const QByteArray items = good.left(good.size() - 12);
    // The tails are nothing at all, a well-formed string "xy" where CR LF belongs, and a single
    // byte too short even for a length. The explicit 12 is needed because the literal contains
    // zero bytes.
    for (const QByteArray &tail :
         {QByteArray(), QByteArray("\x02\0\0\0\x02\0\0\0x\0y\0", 12), QByteArray("\x07")}) {
        WriteFile(dir.filePath("t.cv"), items + tail);
        TTurbineDatabase loaded;
        EXPECT_TRUE(loaded.LoadFromFile(dir.filePath("t.cv")));
        EXPECT_EQ(loaded.Count(), 1);
    }
}

TEST(CatalogueFile, MissingFileIsAnErrorNamingTheFile)
{
    QTemporaryDir dir;
    TTurbineDatabase db;
    try {
        db.LoadFromFile(dir.filePath("nothing.cv"));
        FAIL() << "no error";
    } catch (const TCatalogueError &e) {
        EXPECT_TRUE(e.message().contains("nothing.cv")) << e.what();
    }
    // The folder itself is passed here, an existing path that still cannot be loaded.
    EXPECT_THROW(db.LoadFromFile(dir.path()), TCatalogueError) << "a folder is no catalogue";
}

// --- list operations ---------------------------------------------------------------------------

TEST(CatalogueList, OperationsKeepOrderAndOwnership)
{
    TTurbineDatabase db;
    auto a = MakeProduct(9);
    auto b = MakeMeasurement(27);
    // Kept because the unique pointers are empty after the moves. Once an item has been removed,
    // the test uses its pointer just as an address to look for.
    TTurbineInfo *pa = a.get();
    TTurbineInfo *pb = b.get();
    EXPECT_EQ(db.Add(std::move(a)), 0);
    // Inserting at 0 pushes the first item to index 1. Remove then answers with that former index,
    // and with -1 when the item is no longer in the list.
    db.Insert(0, std::move(b));
    EXPECT_EQ(db.indexOf(pb), 0);
    EXPECT_EQ(db.indexOf(pa), 1);
    EXPECT_EQ(db.Remove(pa), 1);
    EXPECT_EQ(db.indexOf(pa), -1);
    EXPECT_EQ(db.Remove(pa), -1);
    db.SetItems(0, MakeProduct(27));
    EXPECT_EQ(db.GetItems(0)->getClassType(), QStringLiteral("产品信息"));
    db.Delete(0);
    EXPECT_EQ(db.Count(), 0);
    // The list is empty by now, so even index 0 is out of range and must throw.
    EXPECT_THROW(db.Delete(0), std::out_of_range);
}

// --- atomic save -------------------------------------------------------------------------------

class AtomicSave : public testing::Test
{
protected:
    // The file on disk holds one product item while db holds twenty measurement items, so an
    // overwritten target could not be mistaken for the old file.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        target = dir.filePath("catalogue.cv");
        TTurbineDatabase old;
        old.Add(MakeProduct(9));
        old.SaveToFile(target);
        oldBytes = ReadFile(target);
        for (int i = 0; i < 20; ++i)
            db.Add(MakeMeasurement(27));
    }

    // Call it after a save that failed. Hidden files are listed too, so a temporary file whose
    // name starts with a dot would be found.
    void ExpectOldFileAlone()
    {
        EXPECT_EQ(ReadFile(target), oldBytes) << "the old file must be unchanged";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"catalogue.cv"})
            << "nothing half-written may remain";
    }

    QTemporaryDir dir;
    QString target;
    QByteArray oldBytes;
    TTurbineDatabase db;
};

TEST_F(AtomicSave, WriteFailingHalfWayLeavesTheOldFile)
{
    // A file size limit makes the writes fail part of the way into the new file.
    bool threw = false;
    {
        // In force for this block alone, so the checks after it run without the limit.
        const TFileSizeLimit limit(8192);
        // Without an active limit the save would succeed, and the test would blame the save code
        // for it.
        ASSERT_TRUE(limit.Active());
        try {
            db.SaveToFile(target);
        } catch (const TCatalogueError &e) {
            // A save that returned normally would skip the handler, so the flag is what proves
            // that the failure was reported.
            threw = true;
            EXPECT_TRUE(e.message().contains("catalogue.cv")) << e.what();
        }
    }
    EXPECT_TRUE(threw);
    ExpectOldFileAlone();
}

// The reason the system gives for a write it refuses (here the file size limit; on a full disk
// "No space left on device") reaches the message, not only a count of bytes.
TEST_F(AtomicSave, FailedWriteGivesTheSystemsReason)
{
    // Stays empty if nothing is thrown, and then the check below fails.
    QString message;
    {
        const TFileSizeLimit limit(8192);
        ASSERT_TRUE(limit.Active());
        try {
            db.SaveToFile(target);
        } catch (const TCatalogueError &e) {
            message = e.message();
        }
    }
    // The expected reason comes from strerror, not from a fixed English text, so the test does not
    // depend on the system's language.
    EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << qPrintable(message);
    ExpectOldFileAlone();
}

// Whatever the reader would refuse, the writer refuses first, naming the item and the value, so
// that no save produces a file that cannot be opened again.
TEST_F(AtomicSave, ValuesTheReaderRefusesAreNotWritten)
{
    // Messages count items from 1, so index 3 is "Item 4 of 20". The case with seven modes adds an
    // item of its own, which makes it item 21 of 21. The values lie one above their limits:
    // 50000001 characters against 50000000, and 7 modes or samples against 6.
    const struct
    {
        const char *Name;
        std::function<void(TTurbineDatabase &)> Change;
        const char *Message;
    } cases[] = {
        {"long name",
         [](TTurbineDatabase &d) {
             d.GetItems(3)->SetName(
                 QString(TBinaryStreamer::MaxStringLength + 1, QLatin1Char('n')));
         },
         "Item 4 of 20: the name: The text of 50000001 characters is longer than the 50000000"},
        {"long note",
         [](TTurbineDatabase &d) {
             d.GetItems(0)->Notes().append(
                 QString(TBinaryStreamer::MaxStringLength + 1, QLatin1Char('n')));
         },
         "Item 1 of 20: a note: The text of 50000001 characters"},
        {"long catalogue name",
         [](TTurbineDatabase &d) {
             d.SetDBName(QString(TBinaryStreamer::MaxStringLength + 1, QLatin1Char('n')));
         },
         "The catalogue name: The text of 50000001 characters"},
        {"seven modes",
         [](TTurbineDatabase &d) {
             auto product = MakeProduct(9);
             product->ModeInformationList().Resize(7);
             d.Add(std::move(product));
         },
         "Item 21 of 21: the mode count 7 is more than the 6 an item can have."},
        {"seven samples",
         [](TTurbineDatabase &d) {
             dynamic_cast<TTurbineMeasurementInformation &>(*d.GetItems(19)).DeltaLList.Resize(7);
         },
         "Item 20 of 20: the sample count 7 is more than the 6 an item can have."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TTurbineDatabase changed;
        for (int i = 0; i < db.Count(); ++i)
            changed.Add(db.GetItems(i)->Clone());
        c.Change(changed);
        try {
            changed.SaveToFile(target);
            ADD_FAILURE() << "saved";
        } catch (const TCatalogueError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.Message))) << e.what();
        }
        // Checked inside the loop, so a leftover file is reported under the case that caused it.
        ExpectOldFileAlone();
    }
}

TEST_F(AtomicSave, TargetThatIsAFolderFails)
{
    const QString folder = dir.filePath("folder.cv");
    ASSERT_TRUE(QDir().mkdir(folder));
    // The folder must survive as an empty folder: neither replaced by the new file nor used as a
    // place to write into.
    EXPECT_THROW(db.SaveToFile(folder), TCatalogueError);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    QDir().rmdir(folder);
    ExpectOldFileAlone();
}

TEST_F(AtomicSave, ReadOnlyFolderFails)
{
    // The superuser is not held back by permission bits, so the save would succeed and prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    // Without write permission on the folder no new file can be created in it, although the
    // existing catalogue could still be read.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_THROW(db.SaveToFile(target), TCatalogueError);
    // Restored before the checks so that the temporary folder can be removed afterwards. The check
    // above does not abort the test, so this line runs even when the save wrongly succeeds.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ExpectOldFileAlone();
}

} // namespace
