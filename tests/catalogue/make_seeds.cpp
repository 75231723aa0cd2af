// Writes the seed files of the catalogue reader's fuzzer (fuzz/catalogue/corpus): one small
// catalogue of each version and one with an extension record, from the same hand-written layouts
// as the tests.
//   catalogue_make_seeds DIR
#include "fixtures.h"

#include <QFile>

#include <cstdio>

namespace {

// Opening with WriteOnly truncates an existing file, so a rerun replaces the old seeds. QFile
// creates no directories, so dir must exist beforehand. A short write counts as a failure, just as
// a failed open does.
bool Write(const QString &dir, const char *name, const QByteArray &bytes)
{
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", name);
        return false;
    }
    return true;
}

} // namespace

// Each result is joined with &=, which does not short-circuit, so one failed file still lets the
// later seeds be written. The exit code is 2 for a wrong argument count, 1 if a write failed and 0
// otherwise.
int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: catalogue_make_seeds DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = true;

    TBytes v10;
    // CatalogueStart would write the name as UTF-16 with a character size, so the version 1.0
    // header is put together by hand in the single-byte form.
    v10.f64(1.0).ansi("\xB7\xE7\xB5\xE7").i32(1);
    TVersion11RecordBytes ansiRecord;
    ansiRecord.ansi = true;
    ansiRecord.appendTo(v10);
    // Two bare bytes here, where endMarker() writes a length, a character size and two UTF-16
    // units.
    v10.raw("\r\n");
    ok &= Write(dir, "v10.cv", v10.data);

    TBytes v11 = CatalogueStart(1.1, 2);
    TVersion11RecordBytes third;
    third.bandFlag = 1;
    third.modes = 2;
    third.hasPicture = true;
    // Four bits per pixel and no colour count give a table of 16 entries: 14 + 40 + 64 bytes of
    // headers and table, then three rows padded to 4 bytes, 130 bytes in all.
    third.picture = TBmpBytes{40, 3, 3, 4}.bytes();
    third.appendTo(v11);
    TVersion11RecordBytes{}.appendTo(v11);
    v11.endMarker();
    ok &= Write(dir, "v11.cv", v11.data);

    TBytes v12 = CatalogueStart(1.2, 2);
    TProductRecordBytes product12;
    product12.withInputType = false;
    product12.appendTo(v12);
    TMeasurementRecordBytes measurement12;
    measurement12.bands = 9;
    measurement12.withBackgroundCorrectionType = false;
    measurement12.appendTo(v12);
    v12.endMarker();
    ok &= Write(dir, "v12.cv", v12.data);

    TBytes v13 = CatalogueStart(1.3, 1);
    TMeasurementRecordBytes{}.appendTo(v13);
    v13.endMarker();
    ok &= Write(dir, "v13.cv", v13.data);

    TBytes v14 = CatalogueStart(1.4, 3);
    TProductRecordBytes picture;
    picture.bands = 27;
    picture.hasPicture = true;
    picture.picture = TBmpBytes{40, 2, 2, 24}.bytes();
    picture.appendTo(v14);
    TMeasurementRecordBytes core;
    core.hasPicture = true;
    // The 12-byte info header takes another path in the builder: 16-bit dimensions and 3-byte
    // colour entries.
    core.picture = TBmpBytes{12, 4, 2, 1}.bytes();
    core.appendTo(v14);
    TMeasurementRecordBytes fields;
    fields.bands = 9;
    fields.hasPicture = true;
    // Compression 3 with a 40-byte header puts 12 bytes of colour masks between the header and the
    // pixels.
    fields.picture = TBmpBytes{40, 2, 2, 16, 3}.bytes();
    fields.appendTo(v14);
    v14.endMarker();
    ok &= Write(dir, "v14.cv", v14.data);

    // What real files hold and small seeds never reach: a photograph-sized picture and long
    // point lists.
    TBytes large = CatalogueStart(1.4, 2);
    TProductRecordBytes photo;
    photo.hasPicture = true;
    photo.picture = TBmpBytes{40, 64, 48, 24}.bytes();
    photo.appendTo(large);
    TMeasurementRecordBytes campaign;
    // With 27 bands a point takes 56 doubles, or 448 bytes, so 300 points add 134400 bytes.
    campaign.points = 300;
    campaign.backgrounds = 120;
    campaign.hasPicture = true;
    campaign.picture = TBmpBytes{40, 32, 32, 8}.bytes();
    campaign.notes = {QStringLiteral("测量点位于风机下风向。"), QStringLiteral("第二行")};
    campaign.appendTo(large);
    large.endMarker();
    ok &= Write(dir, "v14-large.cv", large.data);

    // Extension data after the end marker, for the second item.
    ok &= Write(dir, "v14-extension.cv", ExtensionFixture().File);

    // With a count of 0 the end marker follows the header directly.
    TBytes empty = CatalogueStart(1.4, 0, QString());
    empty.endMarker();
    ok &= Write(dir, "v14-empty.cv", empty.data);
    return ok ? 0 : 1;
}
