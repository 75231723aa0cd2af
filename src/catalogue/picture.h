#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// The picture of a turbine. It holds the decoded image and, while the image is unchanged, the BMP
/// bytes it came from, so that a picture read from a catalogue is written back byte for byte.
class TEntryPicture
{
public:
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    int Width() const { return FImage.isNull() ? 0 : FImage.width(); }
    int Height() const { return FImage.isNull() ? 0 : FImage.height(); }
    const QImage &Image() const { return FImage; }

    /// Replaces the picture; the stored BMP bytes no longer apply.
    void SetImage(const QImage &image);
    void Clear();

    /// A picture whose BMP bytes are known (read from a catalogue or a BMP file).
    void SetFromBmp(const QByteArray &bmp, const QImage &decoded);
    const QByteArray &StoredBmp() const { return FBmp; }

    /// Loads a BMP, GIF or any other image file Qt reads. A BMP file keeps its bytes; other formats
    /// are converted to BMP when the picture is written. Throws std::runtime_error on failure.
    void LoadFromFile(const QString &fileName);

    /// The picture as one BMP file image: the stored bytes when the image is unchanged and they are
    /// exactly one image of the length their headers give, otherwise the image encoded as BMP.
    /// Empty for an empty picture.
    QByteArray ToBmp() const;

    bool operator==(const TEntryPicture &other) const
    {
        return FBmp == other.FBmp && FImage == other.FImage;
    }

private:
    QImage FImage;
    QByteArray FBmp;
};
