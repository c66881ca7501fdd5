// Instants and zones the suites build their scenarios from.
#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace TestSupport {

inline const QTimeZone saoPaulo("America/Sao_Paulo");

inline QDateTime utc(int year, int month, int day, int hour, int minute = 0, int second = 0,
                     int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), QTimeZone::utc());
}

inline QDateTime inSaoPaulo(int year, int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), saoPaulo);
}

inline QDateTime midnightInSaoPaulo(int year, int month, int day)
{
    return inSaoPaulo(year, month, day, 0);
}

// Tuesday 10 March 2026, 10:00 in the test's zone: the instant a test store's and a test
// window's clocks stand on, so what they stamp and show is the same at any hour.
inline QDateTime fixtureMorning()
{
    return QDateTime(QDate(2026, 3, 10), QTime(10, 0));
}

// A day of March 2026 in São Paulo: the month most scenarios are set in.
inline QDateTime inSaoPauloMarch2026(int day, int hour, int minute = 0, int second = 0)
{
    return inSaoPaulo(2026, 3, day, hour, minute, second);
}

// A zone the test relies on; a machine without its rules fails the test instead of
// quietly using UTC.
inline QTimeZone zone(const char* id)
{
    const QTimeZone timeZone(id);
    EXPECT_TRUE(timeZone.isValid()) << id;
    return timeZone;
}

} // namespace TestSupport
