#pragma once

#include "binarystreamer.h"
#include "catalogueerror.h"

#include <cstdint>
#include <vector>

/// Reads the values of one catalogue record and turns what the streamer recorded, and counts that
/// cannot be right, into TCatalogueError with a message that names the value.
class TRecordReader
{
public:
    explicit TRecordReader(TBinaryStreamer &FS) : FS(FS) {}

    std::int32_t Integer() { return FS.StreamInteger(); }
    double Double() { return FS.StreamDouble(); }
    void Doubles(double *values, std::int64_t count) { FS.ReadDoubles(values, count); }
    template <typename Container> void Doubles(Container &values)
    {
        FS.ReadDoubles(values.data(), static_cast<std::int64_t>(values.size()));
    }
    bool Boolean() { return FS.StreamBoolean(); }
    double DateTime() { return FS.StreamDateTime(); }

    QString String(const char *what)
    {
        QString value = FS.StreamString();
        Check(what);
        return value;
    }

    /// Fails when a value read since the last check could not be read.
    void Check(const char *what)
    {
        if (FS.ErrorEncountered())
            throw TCatalogueError(QCoreApplication::translate("Catalogue", "%1: %2")
                                      .arg(CatalogueText(what), FS.ErrorMessage()));
    }

    /// Reads a count of records that take at least minBytesEach bytes each. A negative count, or
    /// one whose records cannot fit in the bytes that remain, fails before anything is allocated.
    int Count(const char *what, std::int64_t minBytesEach)
    {
        const std::int32_t count = Integer();
        Check(what);
        if (count < 0)
            throw TCatalogueError(QCoreApplication::translate("Catalogue", "the %1 %2 is negative.")
                                      .arg(CatalogueText(what))
                                      .arg(count));
        const std::int64_t left = FS.BytesLeft();
        if (left >= 0 && count > left / minBytesEach)
            throw TCatalogueError(
                QCoreApplication::translate(
                    "Catalogue", "the %1 %2 needs at least %3 bytes but only %4 bytes remain.")
                    .arg(CatalogueText(what))
                    .arg(count)
                    .arg(std::int64_t{count} * minBytesEach)
                    .arg(left));
        return count;
    }

    /// As Count, and also fails for a count above maxCount.
    int Count(const char *what, std::int64_t minBytesEach, int maxCount)
    {
        const int count = Count(what, minBytesEach);
        if (count > maxCount)
            throw TCatalogueError(
                QCoreApplication::translate("Catalogue",
                                            "the %1 %2 is more than the %3 an item can have.")
                    .arg(CatalogueText(what))
                    .arg(count)
                    .arg(maxCount));
        return count;
    }

private:
    TBinaryStreamer &FS;
};
