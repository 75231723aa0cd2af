#pragma once

#include <QDate>
#include <QDateTime>

// The catalogue stores dates as a double: days since 1899-12-30 00:00, the fraction being the time
// of day.

inline QDate DateTimeEpoch() { return QDate(1899, 12, 30); }

inline double DateToDateTime(const QDate &date)
{
    return date.isValid() ? static_cast<double>(DateTimeEpoch().daysTo(date)) : 0.0;
}

/// The whole-day part of a date double; negative values count back from the epoch.
inline QDate DateTimeToDate(double value)
{
    if (!(value > -1e7 && value < 1e7))
        return {};
    return DateTimeEpoch().addDays(static_cast<qint64>(value));
}

inline double TodayAsDateTime() { return DateToDateTime(QDate::currentDate()); }
