#include "picture.h"

#include "binarystreamer.h"
#include "bmpimage.h"
#include "catalogueerror.h"
#include "regularfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <stdexcept>

namespace {

// The file's name, then why its picture cannot be taken.
QString PictureFailure(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("Catalogue", "%1: %2", "picture file, reason")
        .arg(fileName, reason);
}

} // namespace

void TEntryPicture::SetImage(const QImage &image)
{
    FImage = image;
    FBmp.clear();
}

void TEntryPicture::Clear()
{
    FImage = QImage();
    FBmp.clear();
}

void TEntryPicture::SetFromBmp(const QByteArray &bmp, const QImage &decoded)
{
    FImage = decoded;
    FBmp = bmp;
}

void TEntryPicture::LoadFromFile(const QString &fileName)
{
    // A catalogue holds a picture of at most MaxBlobSize bytes; a larger file is refused before
    // it is read, and so is anything that is not a regular file.
    CheckRegularFile(fileName, TBinaryStreamer::MaxBlobSize);
    QFile file(fileName);
    if (const QString reason = OpenRegularFile(file); !reason.isEmpty())
        throw std::runtime_error(PictureFailure(fileName, SystemReasonText(reason)).toStdString());
    QByteArray bytes;
    QByteArray format;
    QImage image;
    QImageReader reader;
    QBuffer buffer;
    try {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw std::runtime_error(
                PictureFailure(fileName, SystemReasonText(file.errorString())).toStdString());
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        format = reader.format();
        image = reader.read();
    } catch (const std::bad_alloc &) {
        throw std::runtime_error(
            PictureFailure(fileName, QCoreApplication::translate(
                                         "Catalogue", "the picture is too large for the memory "
                                                      "available."))
                .toStdString());
    }
    if (image.isNull())
        throw std::runtime_error(
            PictureFailure(fileName, SystemReasonText(reader.errorString())).toStdString());
    if (format == "bmp")
        SetFromBmp(bytes, image);
    else
        SetImage(image);
}

QByteArray TEntryPicture::ToBmp() const
{
    if (IsEmpty())
        return {};
    // Stored bytes are written as they are only when a reader that goes by the headers takes
    // exactly them; a BMP file with a gap or trailing bytes is written afresh.
    if (!FBmp.isEmpty() && IsStreamableBmp(FBmp))
        return FBmp;
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // BMP has no alpha in its common form; flatten onto white like a pasted picture.
    QImage flat = FImage;
    if (flat.hasAlphaChannel()) {
        QImage white(flat.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        white.setDevicePixelRatio(1);
        flat = flat.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < flat.height(); ++y)
            for (int x = 0; x < flat.width(); ++x) {
                const QRgb p = flat.pixel(x, y);
                const int a = qAlpha(p);
                white.setPixel(
                    x, y, qRgb(qRed(p) + (255 - a), qGreen(p) + (255 - a), qBlue(p) + (255 - a)));
            }
        flat = white;
    }
    flat.save(&buffer, "BMP");
    return out;
}
