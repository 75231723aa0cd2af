#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

class QIODevice;

/// The stream error the streamer raises itself: only for a string or blob too large to be written.
class TStreamError : public std::runtime_error
{
public:
    explicit TStreamError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

/// Reads and writes typed little-endian values at the current position of a device it does not
/// own. A short read or write is never raised: it is recorded as an English message, a later one
/// replacing an earlier one, and the caller asks afterwards through ErrorEncountered.
///
/// Reading the Stream* properties reads the next value; the Set* counterparts write one.
///
/// By default every value goes straight to the device. SetBuffered(true) puts a read-ahead and
/// write-behind buffer underneath, for files read or written front to back; Flush (also run by the
/// destructor) then hands pending bytes to the device, or moves the device back to the position
/// actually consumed.
class TBinaryStreamer
{
public:
    static constexpr std::int32_t MaxStringLength = 50000000;
    static constexpr std::int32_t MaxBlobSize = 50000000;

    explicit TBinaryStreamer(QIODevice *AStream = nullptr);
    ~TBinaryStreamer();
    TBinaryStreamer(const TBinaryStreamer &) = delete;
    TBinaryStreamer &operator=(const TBinaryStreamer &) = delete;

    /// Uses AStream from now on and clears the error.
    void StartStreaming(QIODevice *AStream);
    /// Switches the single-byte string form on or off and clears the error.
    void SetANSI(bool bANSIStrings);

    /// Turns the streamer's own buffer on or off (off after construction).
    void SetBuffered(bool buffered);
    /// Writes pending bytes to the device, or gives back bytes read ahead, so that the device's
    /// position is the streamer's. Needed only in buffered mode.
    void Flush();

    // The fixed-size values are inline: a catalogue holds millions of them.
    std::int32_t StreamInteger() { return ReadValue<std::int32_t>(); }
    void SetStreamInteger(std::int32_t value) { WriteValue(value); }
    double StreamDouble() { return std::bit_cast<double>(ReadValue<std::uint64_t>()); }
    void SetStreamDouble(double value) { WriteValue(std::bit_cast<std::uint64_t>(value)); }
    /// Days since 1899-12-30 00:00, the fraction being the time of day.
    double StreamDateTime() { return StreamDouble(); }
    void SetStreamDateTime(double value) { SetStreamDouble(value); }
    /// Reads count doubles, exactly as count StreamDouble calls would.
    void ReadDoubles(double *values, std::int64_t count)
    {
        const auto bytes = static_cast<std::size_t>(count) * 8;
        if (count > 0 && FBuffered && !FWriting && FBufEnd - FBufPos >= bytes) {
            const char *from = FBuffer.data() + FBufPos;
            for (std::int64_t i = 0; i < count; ++i) {
                const auto bits = qFromLittleEndian<std::uint64_t>(from + 8 * i);
                values[i] = std::bit_cast<double>(bits);
            }
            FBufPos += bytes;
            return;
        }
        for (std::int64_t i = 0; i < count; ++i)
            values[i] = StreamDouble();
    }
    /// Writes count doubles, exactly as count SetStreamDouble calls would.
    void WriteDoubles(const double *values, std::int64_t count)
    {
        const auto bytes = static_cast<std::size_t>(count) * 8;
        if (count > 0 && FBuffered && FWriting && FBuffer.size() - FBufEnd >= bytes) {
            char *to = FBuffer.data() + FBufEnd;
            for (std::int64_t i = 0; i < count; ++i) {
                const auto bits = std::bit_cast<std::uint64_t>(values[i]);
                qToLittleEndian<std::uint64_t>(bits, to + 8 * i);
            }
            FBufEnd += bytes;
            return;
        }
        for (std::int64_t i = 0; i < count; ++i)
            SetStreamDouble(values[i]);
    }
    /// Any byte but 0 reads as true.
    bool StreamBoolean() { return ReadValue<std::uint8_t>() != 0; }
    void SetStreamBoolean(bool value) { WriteValue<std::uint8_t>(value ? 1 : 0); }
    QString StreamString();
    /// Throws TStreamError for a string above MaxStringLength characters before writing anything:
    /// the reader would refuse it, and with it the whole file.
    void SetStreamString(const QString &value);

    bool ErrorEncountered() const { return !FErrorMessage.isEmpty(); }
    /// Returns the recorded message and clears it.
    QString ErrorMessage();

    void WriteEndMarker();
    bool ReadEndMarker();

    /// Reads count raw bytes with the transfer check. Memory grows with the bytes actually
    /// delivered, so a damaged count cannot allocate more than the device holds.
    QByteArray ReadByteArray(std::int64_t count);
    /// Writes raw bytes, with the transfer check.
    void WriteBytes(const char *data, std::int64_t count);
    void WriteBytes(const QByteArray &data) { WriteBytes(data.constData(), data.size()); }

    /// The position the next value is read from or written to.
    std::int64_t Position() const;
    /// Bytes between Position and the end of the device; -1 for a sequential device.
    std::int64_t BytesLeft() const;

private:
    // Little-endian values, taken straight from the buffer when it holds them.
    template <typename T> T ReadValue()
    {
        if (FBuffered && !FWriting && FBufEnd - FBufPos >= sizeof(T)) {
            const T value = qFromLittleEndian<T>(FBuffer.data() + FBufPos);
            FBufPos += sizeof(T);
            return value;
        }
        char b[sizeof(T)] = {};
        ReadChecked(b, sizeof(T));
        return qFromLittleEndian<T>(b);
    }
    template <typename T> void WriteValue(T value)
    {
        if (FBuffered && FWriting && FBuffer.size() - FBufEnd >= sizeof(T)) {
            qToLittleEndian<T>(value, FBuffer.data() + FBufEnd);
            FBufEnd += sizeof(T);
            return;
        }
        char b[sizeof(T)];
        qToLittleEndian<T>(value, b);
        WriteChecked(b, sizeof(T));
    }

    void RecordError(const QString &message);
    QString TakeWriteFailure();
    void ReadChecked(void *data, std::int64_t count);
    void WriteChecked(const void *data, std::int64_t count);
    std::int64_t ReadRaw(char *data, std::int64_t count);
    std::int64_t WriteRaw(const char *data, std::int64_t count);
    std::int64_t DeviceRead(char *data, std::int64_t count);
    std::int64_t DeviceWrite(const char *data, std::int64_t count);
    void FlushWrites();
    void DropReadAhead();
    QString DecodeSingleByte(const QByteArray &bytes) const;

    QIODevice *FStream = nullptr;
    bool FANSIStrings = false;
    QString FErrorMessage;
    // The device's reason for the last write it refused, for the message of the short write.
    QString FWriteFailure;

    // Buffered mode: FBuffer holds bytes read ahead ([FBufPos, FBufEnd) unread) or bytes waiting
    // to be written ([0, FBufEnd)), never both.
    bool FBuffered = false;
    bool FWriting = false;
    std::vector<char> FBuffer;
    std::size_t FBufPos = 0;
    std::size_t FBufEnd = 0;
    // The size of a device opened for reading only, taken once: asking a file each time is slow.
    std::int64_t FReadOnlySize = -1;
};
