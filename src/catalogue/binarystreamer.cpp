/*
 * Reads and writes strings, byte runs and end markers on a QIODevice, through one optional buffer
 * that holds either read-ahead or pending writes; FWriting tells which. The checked calls try the
 * buffer first and otherwise go through ReadRaw and WriteRaw, which switch the buffer's role and
 * use the device loops. A short transfer does not throw: it records a message, which ErrorMessage
 * hands out and clears. While the buffer is in use, the device's own position differs from the
 * streamer's until Flush.
 */
#include "binarystreamer.h"

#include "catalogueerror.h"

#include <QBuffer>
#include <QIODevice>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>

#if !defined(Q_OS_WIN)
#include <cerrno>
#include <iconv.h>
#endif

namespace {

constexpr std::size_t BufferSize = 128 * 1024;
// Growth step of ReadByteArray: memory follows the bytes that actually arrive.
constexpr std::int64_t FirstChunk = 64 * 1024;

QString ShortReadMessage(std::int64_t expected, std::int64_t actual)
{
    return QCoreApplication::translate("Catalogue", "Expected %1 bytes but %2 are read.")
        .arg(expected)
        .arg(actual);
}

QString ShortWriteMessage(std::int64_t expected, std::int64_t actual, const QString &reason = {})
{
    const QString message =
        QCoreApplication::translate("Catalogue", "Expected %1 bytes but %2 are written.")
            .arg(expected)
            .arg(actual);
    return reason.isEmpty() ? message
                            : QCoreApplication::translate("Catalogue", "%1. %2")
                                  .arg(SystemReasonText(reason), message);
}

QString TooLongMessage(std::int64_t length)
{
    return QCoreApplication::translate("Catalogue", "Stringlength %1 exceeds max of %2.")
        .arg(length)
        .arg(TBinaryStreamer::MaxStringLength);
}

#if !defined(Q_OS_WIN)
// For a Qt built without ICU, which knows no GBK decoder of its own.
QString DecodeWithIconv(const QByteArray &bytes)
{
    // Naming the byte order keeps iconv from writing a byte order mark, and the loop below reads
    // the units as little-endian on every machine.
    iconv_t cd = iconv_open("UTF-16LE", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    QString result;
    result.reserve(bytes.size());
    char *in = const_cast<char *>(bytes.constData());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    // Two units hold any character, even a surrogate pair, so a call can always convert at least
    // one. E2BIG then only means that this small buffer is full, and the loop goes round again.
    char16_t unit[2];
    while (inLeft > 0) {
        char *out = reinterpret_cast<char *>(unit);
        std::size_t outLeft = sizeof unit;
        const std::size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        const auto produced = (sizeof unit - outLeft) / 2;
        for (std::size_t i = 0; i < produced; ++i)
            result.append(QChar(qFromLittleEndian(unit[i])));
        if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // An invalid or incomplete sequence: show a replacement character and go on.
            result.append(QChar::ReplacementCharacter);
            // Stepping over one byte guarantees that the loop ends. A lead byte cut off at the end
            // of the text thus gives one replacement character.
            ++in;
            --inLeft;
        }
    }
    iconv_close(cd);
    return result;
}
#endif

} // namespace

TBinaryStreamer::TBinaryStreamer(QIODevice *AStream)
{
    if (AStream)
        StartStreaming(AStream);
    FANSIStrings = false;
}

TBinaryStreamer::~TBinaryStreamer()
{
    // The device must still exist here, since Flush writes the pending bytes or seeks back over
    // the unread ones. A caller who wants to know whether the last write succeeded calls Flush and
    // ErrorMessage before this.
    if (FStream)
        Flush();
}

void TBinaryStreamer::StartStreaming(QIODevice *AStream)
{
    // The buffered bytes belong to the old device, so they are settled before FStream changes.
    if (FStream)
        Flush();
    FStream = AStream;
    FBufPos = FBufEnd = 0;
    FWriting = false;
    FReadOnlySize = -1;
    // The size is kept only for an open random-access device that cannot be written through;
    // otherwise it stays -1 and BytesLeft asks the device on each call.
    if (FStream && !FStream->isSequential() && FStream->isOpen() && !FStream->isWritable())
        FReadOnlySize = FStream->size();
    FErrorMessage.clear();
}

void TBinaryStreamer::SetANSI(bool bANSIStrings)
{
    FANSIStrings = bANSIStrings;
    FErrorMessage.clear();
}

void TBinaryStreamer::SetBuffered(bool buffered)
{
    if (buffered == FBuffered)
        return;
    // This must run under the old setting: with FBuffered already false, Flush would return at
    // once and the pending bytes would be lost.
    if (FStream)
        Flush();
    FBuffered = buffered;
    if (buffered)
        FBuffer.resize(BufferSize);
    else
        std::vector<char>().swap(FBuffer);
    FBufPos = FBufEnd = 0;
}

void TBinaryStreamer::Flush()
{
    if (!FStream || !FBuffered)
        return;
    if (FWriting)
        FlushWrites();
    else
        DropReadAhead();
}

void TBinaryStreamer::FlushWrites()
{
    const auto pending = static_cast<std::int64_t>(FBufEnd);
    // The buffer is emptied before the write, so the bytes of a failed write are not sent a second
    // time by a later flush; the recorded message is the only trace of them.
    FBufPos = FBufEnd = 0;
    if (pending == 0)
        return;
    const std::int64_t written = DeviceWrite(FBuffer.data(), pending);
    if (written != pending)
        RecordError(ShortWriteMessage(pending, written, TakeWriteFailure()));
}

void TBinaryStreamer::DropReadAhead()
{
    const auto unread = static_cast<std::int64_t>(FBufEnd - FBufPos);
    FBufPos = FBufEnd = 0;
    // Moves the device back to where the caller has read to: with 131072 bytes read ahead and 100
    // of them taken, it seeks back 130972. A sequential device cannot seek, so its read-ahead is
    // not given back.
    if (unread > 0 && !FStream->isSequential())
        FStream->seek(FStream->pos() - unread);
}

std::int64_t TBinaryStreamer::Position() const
{
    if (!FStream)
        return 0;
    // Pending writes lie ahead of the device and unread bytes behind it. After a first full read
    // of 131072 bytes with 1000 taken, the result is 131072 - 130072 = 1000.
    const std::int64_t devicePos = FStream->pos();
    if (!FBuffered)
        return devicePos;
    if (FWriting)
        return devicePos + static_cast<std::int64_t>(FBufEnd);
    return devicePos - static_cast<std::int64_t>(FBufEnd - FBufPos);
}

std::int64_t TBinaryStreamer::BytesLeft() const
{
    // -1 means that the number is not known, as opposed to 0 for the end of the data.
    if (!FStream || FStream->isSequential())
        return -1;
    const std::int64_t size = FReadOnlySize >= 0 ? FReadOnlySize : FStream->size();
    return std::max<std::int64_t>(0, size - Position());
}

QString TBinaryStreamer::TakeWriteFailure()
{
    QString reason;
    // Swapping empties the stored reason, so that it cannot turn up in the message of a later
    // failure.
    reason.swap(FWriteFailure);
    return reason;
}

void TBinaryStreamer::RecordError(const QString &message)
{
    // A new message replaces one not yet fetched, so the caller sees the latest.
    FErrorMessage = message;
}

QString TBinaryStreamer::ErrorMessage()
{
    QString message;
    message.swap(FErrorMessage);
    return message;
}

// --- raw transfer ------------------------------------------------------------------------------

std::int64_t TBinaryStreamer::DeviceRead(char *data, std::int64_t count)
{
    std::int64_t got = 0;
    while (got < count) {
        // A device may hand over fewer bytes than asked for without being at its end, so the loop
        // goes on until it gives none or fails.
        const qint64 n = FStream->read(data + got, count - got);
        if (n <= 0)
            break;
        got += n;
    }
    return got;
}

std::int64_t TBinaryStreamer::DeviceWrite(const char *data, std::int64_t count)
{
    // A file on a nearly full disk takes part of the bytes without an error; only the next write
    // fails with the device's reason (no space left), which the message then gives.
    std::int64_t written = 0;
    while (written < count) {
        const qint64 n = FStream->write(data + written, count - written);
        if (n < 0) {
            // A device that gives no reason of its own only says "Unknown error".
            static const QString noReason = QBuffer().errorString();
            if (FStream->errorString() != noReason)
                FWriteFailure = FStream->errorString();
            break;
        }
        // A device that accepts nothing would otherwise keep the loop running forever.
        if (n == 0)
            break;
        written += n;
    }
    return written;
}

std::int64_t TBinaryStreamer::ReadRaw(char *data, std::int64_t count)
{
    if (!FStream || count <= 0)
        return 0;
    if (!FBuffered)
        return DeviceRead(data, count);
    if (FWriting) {
        // Pending writes go out first, so that the device stands at the streamer's position when
        // the read starts.
        FlushWrites();
        FWriting = false;
    }
    const auto available = static_cast<std::int64_t>(FBufEnd - FBufPos);
    if (available >= count) {
        std::memcpy(data, FBuffer.data() + FBufPos, static_cast<std::size_t>(count));
        FBufPos += static_cast<std::size_t>(count);
        return count;
    }
    std::memcpy(data, FBuffer.data() + FBufPos, static_cast<std::size_t>(available));
    FBufPos = FBufEnd = 0;
    const std::int64_t rest = count - available;
    // A remainder of at least a buffer's size goes straight to the caller's memory, which saves a
    // copy.
    if (rest >= static_cast<std::int64_t>(FBuffer.size()))
        return available + DeviceRead(data + available, rest);
    const std::int64_t filled =
        DeviceRead(FBuffer.data(), static_cast<std::int64_t>(FBuffer.size()));
    // With 10 bytes left in the buffer and 30 asked for, 10 are copied above, the buffer is
    // refilled and 20 are taken from it, so FBufPos becomes 20. If the device gives only 5, all 5
    // are taken and 15 are returned.
    const std::int64_t taken = std::min(filled, rest);
    std::memcpy(data + available, FBuffer.data(), static_cast<std::size_t>(taken));
    FBufPos = static_cast<std::size_t>(taken);
    FBufEnd = static_cast<std::size_t>(filled);
    return available + taken;
}

std::int64_t TBinaryStreamer::WriteRaw(const char *data, std::int64_t count)
{
    if (!FStream || count <= 0)
        return 0;
    if (!FBuffered)
        return DeviceWrite(data, count);
    if (!FWriting) {
        // The device may have been read past the streamer's position; without the seek back the
        // write would land too far on.
        DropReadAhead();
        FWriting = true;
    }
    // A count returned from the buffer means accepted, not written: a failure of the device shows
    // only when FlushWrites runs.
    if (count <= static_cast<std::int64_t>(FBuffer.size() - FBufEnd)) {
        std::memcpy(FBuffer.data() + FBufEnd, data, static_cast<std::size_t>(count));
        FBufEnd += static_cast<std::size_t>(count);
        return count;
    }
    // What is already buffered must reach the device before a large block that bypasses the
    // buffer, or the bytes would change order.
    FlushWrites();
    if (count >= static_cast<std::int64_t>(FBuffer.size()))
        return DeviceWrite(data, count);
    std::memcpy(FBuffer.data(), data, static_cast<std::size_t>(count));
    FBufEnd = static_cast<std::size_t>(count);
    return count;
}

void TBinaryStreamer::ReadChecked(void *data, std::int64_t count)
{
    // FWriting has to be tested because in write mode the same difference counts pending bytes,
    // which are not input.
    if (FBuffered && !FWriting && static_cast<std::int64_t>(FBufEnd - FBufPos) >= count) {
        std::memcpy(data, FBuffer.data() + FBufPos, static_cast<std::size_t>(count));
        FBufPos += static_cast<std::size_t>(count);
        return;
    }
    const std::int64_t got = ReadRaw(static_cast<char *>(data), count);
    // After a short read the rest of data keeps its former contents, so callers set it beforehand
    // or check for the error.
    if (got != count)
        RecordError(ShortReadMessage(count, got));
}

void TBinaryStreamer::WriteChecked(const void *data, std::int64_t count)
{
    // Only in write mode is the space behind FBufEnd free for output; otherwise WriteRaw has to
    // drop the read-ahead first.
    if (FBuffered && FWriting && static_cast<std::int64_t>(FBuffer.size() - FBufEnd) >= count) {
        std::memcpy(FBuffer.data() + FBufEnd, data, static_cast<std::size_t>(count));
        FBufEnd += static_cast<std::size_t>(count);
        return;
    }
    const std::int64_t written = WriteRaw(static_cast<const char *>(data), count);
    if (written != count)
        RecordError(ShortWriteMessage(count, written, TakeWriteFailure()));
}

QByteArray TBinaryStreamer::ReadByteArray(std::int64_t count)
{
    QByteArray bytes;
    if (count <= 0)
        return bytes;
    std::int64_t got = 0;
    while (got < count) {
        // Each step asks for at most as much as has already arrived, or 64 KiB: the array is sized
        // 64, 128, 256 KiB and so on. A damaged count of 2 GB in a small file therefore stops
        // after the first short chunk.
        const std::int64_t chunk = std::min(count - got, std::max(FirstChunk, got));
        bytes.resize(got + chunk);
        const std::int64_t n = ReadRaw(bytes.data() + got, chunk);
        got += n;
        if (n < chunk)
            break;
    }
    // On a short read the caller gets the bytes that did arrive, along with the recorded error.
    bytes.resize(got);
    if (got != count)
        RecordError(ShortReadMessage(count, got));
    return bytes;
}

void TBinaryStreamer::WriteBytes(const char *data, std::int64_t count)
{
    if (count > 0)
        WriteChecked(data, count);
}

// --- typed values ------------------------------------------------------------------------------

QString TBinaryStreamer::DecodeSingleByte(const QByteArray &bytes) const
{
    if (bytes.isEmpty())
        return {};
#if defined(Q_OS_WIN)
    QStringDecoder decoder(QStringDecoder::System);
    return decoder(bytes);
#else
    // Older catalogues come from Chinese Windows systems, whose ANSI code page is 936 (GBK).
    QStringDecoder decoder("GBK");
    if (decoder.isValid())
        return decoder(bytes);
    return DecodeWithIconv(bytes);
#endif
}

QString TBinaryStreamer::StreamString()
{
    const std::int32_t length = StreamInteger();
    // The length is checked before any text is read. A refused length leaves the stream just
    // behind the integer, with the text unread.
    if (length > MaxStringLength) {
        RecordError(TooLongMessage(length));
        return {};
    }
    if (length < 0) {
        RecordError(QCoreApplication::translate("Catalogue", "Negative string length found."));
        return {};
    }
    if (FANSIStrings)
        return DecodeSingleByte(ReadByteArray(length));
    // An empty wide string is its length alone; the char size follows only a length above 0, just
    // as SetStreamString writes it.
    if (length == 0)
        return {};
    if (StreamInteger() != 2) {
        RecordError(QCoreApplication::translate("Catalogue", "Unexpected char size"));
        return {};
    }
    const QByteArray bytes = ReadByteArray(std::int64_t{length} * 2);
    // Counted from the bytes that arrived, not from the length, so a short read gives a shorter
    // text and an odd last byte is dropped.
    const auto units = bytes.size() / 2;
    QString value(units, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(value.data());
    for (qsizetype i = 0; i < units; ++i)
        out[i] = qFromLittleEndian<char16_t>(bytes.constData() + 2 * i);
    return value;
}

void TBinaryStreamer::SetStreamString(const QString &value)
{
    // Checked before the length is written, so a refused text leaves nothing in the stream.
    if (value.size() > MaxStringLength)
        throw TStreamError(QCoreApplication::translate(
                               "Catalogue", "The text of %1 characters is longer than the %2 a "
                                            "catalogue can hold.")
                               .arg(value.size())
                               .arg(MaxStringLength));
    const auto length = static_cast<std::int32_t>(value.size());
    SetStreamInteger(length);
    if (FANSIStrings) {
        // One byte for each UTF-16 unit keeps the byte count equal to the length already written;
        // a unit above 255 does not fit and becomes a question mark.
        QByteArray bytes(length, Qt::Uninitialized);
        for (std::int32_t i = 0; i < length; ++i) {
            const char16_t unit = value.at(i).unicode();
            bytes[i] = unit <= 255 ? static_cast<char>(unit) : '?';
        }
        WriteBytes(bytes);
        return;
    }
    if (length == 0)
        return;
    SetStreamInteger(2);
    // The stream holds little-endian units, which is how such a machine has them in memory, so
    // they go out without a copy.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        WriteBytes(reinterpret_cast<const char *>(value.utf16()), std::int64_t{length} * 2);
    } else {
        QByteArray bytes(length * 2, Qt::Uninitialized);
        for (std::int32_t i = 0; i < length; ++i)
            qToLittleEndian(value.at(i).unicode(), bytes.data() + 2 * i);
        WriteBytes(bytes);
    }
}

// --- compound values ---------------------------------------------------------------------------

void TBinaryStreamer::WriteEndMarker()
{
    // The single-byte form is the two bare characters with no length before them. The wide form is
    // an ordinary string: length 2, char size 2, then four bytes.
    if (FANSIStrings)
        WriteChecked("\r\n", 2);
    else
        SetStreamString(QStringLiteral("\r\n"));
}

bool TBinaryStreamer::ReadEndMarker()
{
    if (FANSIStrings) {
        // Zeroed so that after a short read the comparison fails instead of looking at undefined
        // bytes.
        char b[2] = {};
        ReadChecked(b, 2);
        return b[0] == '\r' && b[1] == '\n' && !ErrorEncountered();
    }
    const QString marker = StreamString();
    return marker == QLatin1String("\r\n") && !ErrorEncountered();
}
