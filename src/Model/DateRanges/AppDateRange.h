// The period a screen looks at: one of the named presets, resolved against the current time,
// or a custom span of whole calendar days. Screens keep one, store it as its JSON text and
// resolve it to an interval whenever they load data. Every operation takes the current time
// and the calendar from its caller, so results are reproducible; day and month steps follow
// the calendar's time zone, so a day with a daylight-saving change is 23 or 25 hours long.
#pragma once

#include "Model/DateRanges/AppDateRangePreset.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

class TaskCalendar;

class AppDateRange {
public:
    // The first instant of the period and the first instant after it.
    struct Interval {
        QDateTime start;
        QDateTime end;
        bool operator==(const Interval&) const = default;
    };

    static AppDateRange preset(AppDateRangePreset preset);
    // Only the two instants' days count, in either order.
    static AppDateRange custom(const QDateTime& start, const QDateTime& end);
    // The last seven days.
    static AppDateRange defaultValue();

    // The preset, or none for a custom range.
    std::optional<AppDateRangePreset> presetCase() const { return m_preset; }
    // The two instants of a custom range as given; invalid for a preset.
    const QDateTime& customStart() const { return m_start; }
    const QDateTime& customEnd() const { return m_end; }
    // The preset's title, or "Personalizado".
    QString title() const;

    Interval interval(const QDateTime& now, const TaskCalendar& calendar) const;
    // "dd/MM/yyyy" (or "dd/MM/yy" when compact) of the start and of the last instant shown,
    // which is never after now; one date when both read alike.
    QString label(const QDateTime& now, const TaskCalendar& calendar, bool compact) const;
    // A single day, or the last 24 hours, is charted by the hour.
    bool usesHourlyBuckets(const QDateTime& now, const TaskCalendar& calendar) const;

    // {"preset":{"_0":"last7Days"}} or {"custom":{"start":…,"end":…}}, dates in seconds since
    // 2001-01-01; empty when a date cannot be written.
    QString encoded() const;
    // The range a stored text holds; the default range for any text that does not hold one.
    static AppDateRange decode(const QString& text);
    // The strict reading behind `decode`, with the reason a text is refused.
    static Platform::Result<AppDateRange, QString> decoded(QByteArrayView utf8);
    static inline const QString wrongKeyCountMessage =
        QStringLiteral("Invalid number of keys found, expected one.");

    // Structural: presets by case, custom ranges by both instants; a preset never equals a
    // custom range.
    bool operator==(const AppDateRange& other) const;

private:
    AppDateRange(std::optional<AppDateRangePreset> preset, QDateTime start, QDateTime end);

    std::optional<AppDateRangePreset> m_preset;
    QDateTime m_start;
    QDateTime m_end;
};
