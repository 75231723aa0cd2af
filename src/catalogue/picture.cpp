#include "picture.h"

#include "bmpimage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <stdexcept>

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
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(fileName, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(fileName, reader.errorString()).toStdString());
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
