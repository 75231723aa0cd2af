#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The catalogue stores dates as a double: days since 1899-12-30 00:00, the fraction being the time
// of day.

inline QDate DateTimeEpoch()
{
    return QDate(1899, 12, 30);
}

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

/// Today's local date as a date double. Every new item takes it, and asking for the local date
/// reads the time zone each time, so the answer is kept until the clock leaves the day it was
/// taken on (past midnight, or set back).
inline double TodayAsDateTime()
{
    thread_local qint64 dayStart = 1;
    thread_local qint64 dayEnd = 0;
    thread_local double today = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now < dayStart || now >= dayEnd) {
        const QDate date = QDate::currentDate();
        today = DateToDateTime(date);
        dayStart = QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
        dayEnd = QDateTime(date.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    }
    return today;
}
