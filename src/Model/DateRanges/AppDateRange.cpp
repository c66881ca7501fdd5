/*
 * Resolves a period, held either as a preset or as two instants, into a half-open UTC interval,
 * and converts it to and from JSON text. The label and the choice of hourly buckets both derive
 * from the resolved interval, so they follow the same day boundaries as the data. Presets are
 * resolved anew from the given time on every call, while a custom range depends only on its
 * instants and the calendar's zone. Reading goes through one strict parser, whose failures the
 * lenient entry point turns into the default range.
 */
#include "Model/DateRanges/AppDateRange.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/DateRanges/CalendarDays.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

namespace {

using CalendarDays::dateIn;
using CalendarDays::startOf;

QDate firstOfMonth(const QDate& day)
{
    return {day.year(), day.month(), 1};
}

} // namespace

AppDateRange::AppDateRange(std::optional<AppDateRangePreset> preset, QDateTime start, QDateTime end)
    : m_preset(preset), m_start(std::move(start)), m_end(std::move(end))
{
}

AppDateRange AppDateRange::preset(AppDateRangePreset preset)
{
    return {preset, {}, {}};
}

AppDateRange AppDateRange::custom(const QDateTime& start, const QDateTime& end)
{
    return {std::nullopt, start.toUTC(), end.toUTC()};
}

AppDateRange AppDateRange::defaultValue()
{
    return preset(AppDateRangePreset::last7Days);
}

QString AppDateRange::title() const
{
    // The leading :: is needed because this member hides the free function of the same name.
    return m_preset ? ::title(*m_preset) : QStringLiteral("Personalizado");
}

AppDateRange::Interval AppDateRange::interval(const QDateTime& now,
                                              const TaskCalendar& calendar) const
{
    const QDate today = dateIn(now, calendar);
    // Offsets are counted in dates from today and only then turned into instants, so clock changes
    // cannot shift a boundary. The second offset is exclusive: on 10 March, days(-6, 1) runs from
    // the start of 4 March to the start of 11 March, seven days with today included.
    const auto days = [&](int first, int afterLast) {
        return Interval{startOf(today.addDays(first), calendar),
                        startOf(today.addDays(afterLast), calendar)};
    };
    if (!m_preset) {
        // The instants are kept as given and put in order only here. The later day is included
        // whole, so the end is the start of the day after it; two instants on one day give that
        // single day.
        const bool reversed = m_end < m_start;
        const QDate earlier = dateIn(reversed ? m_end : m_start, calendar);
        const QDate later = dateIn(reversed ? m_start : m_end, calendar);
        return {startOf(earlier, calendar), startOf(later.addDays(1), calendar)};
    }
    switch (*m_preset) {
    case AppDateRangePreset::today:
        return days(0, 1);
    case AppDateRangePreset::last24Hours:
        // Elapsed time, not calendar days: exactly 86400 seconds ending at now, whatever the
        // clocks did in between.
        return {now.toUTC().addSecs(-86400), now.toUTC()};
    case AppDateRangePreset::last7Days:
        return days(-6, 1);
    case AppDateRangePreset::last15Days:
        return days(-14, 1);
    case AppDateRangePreset::last30Days:
        return days(-29, 1);
    case AppDateRangePreset::thisMonth:
        return {startOf(firstOfMonth(today), calendar),
                startOf(firstOfMonth(today).addMonths(1), calendar)};
    case AppDateRangePreset::lastMonth:
        // Stepping from the first of the month avoids the clamping of days 29 to 31 and crosses
        // years: from 15 January 2026 this gives 1 December 2025 up to 1 January 2026.
        return {startOf(firstOfMonth(today).addMonths(-1), calendar),
                startOf(firstOfMonth(today), calendar)};
    }
    return days(-6, 1);
}

QString AppDateRange::label(const QDateTime& now, const TaskCalendar& calendar, bool compact) const
{
    const Interval span = interval(now, calendar);
    const QString pattern = compact ? QStringLiteral("dd/MM/yy") : QStringLiteral("dd/MM/yyyy");
    const auto text = [&](const QDateTime& instant) {
        return instant.toTimeZone(calendar.timeZone()).toString(pattern);
    };
    // The interval's end is exclusive, so one millisecond back falls on the last day included.
    // Capping it at now keeps days to come out of the label: this month, seen on 10 March 2026,
    // reads 01/03/2026 – 10/03/2026.
    QDateTime shownEnd = span.end.addMSecs(-1);
    if (!(shownEnd < now))
        shownEnd = now;
    const QString first = text(span.start);
    const QString last = text(shownEnd);
    return first == last ? first : first + QStringLiteral(" – ") + last;
}

bool AppDateRange::usesHourlyBuckets(const QDateTime& now, const TaskCalendar& calendar) const
{
    // Tested first because these 24 hours usually touch two calendar days, which the same-day
    // check below would reject.
    if (m_preset == AppDateRangePreset::last24Hours)
        return true;
    const Interval span = interval(now, calendar);
    return calendar.isSameDay(span.start, span.end.addMSecs(-1));
}

QString AppDateRange::encoded() const
{
    using namespace Platform;
    const JsonValue document =
        m_preset
            ? JsonForms::enumCaseWithValue(QStringLiteral("preset"), rawValue(*m_preset))
            : JsonForms::enumCase(QStringLiteral("custom"),
                                  {{QStringLiteral("start"), JsonForms::referenceSeconds(m_start)},
                                   {QStringLiteral("end"), JsonForms::referenceSeconds(m_end)}});
    const auto written = writeJson(document);
    return written ? QString::fromUtf8(written.value()) : QString();
}

AppDateRange AppDateRange::decode(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    auto read = decoded(utf8);
    return read ? std::move(read).value() : defaultValue();
}

Platform::Result<AppDateRange, QString> AppDateRange::decoded(QByteArrayView utf8)
{
    using namespace Platform;
    const auto parsed = parseJson(utf8);
    if (!parsed)
        return failure(parsed.error().message);
    const JsonDecoder in(parsed.value());
    if (!parsed.value().isObject())
        return failure(QStringLiteral("No documento: um objeto"));
    const QStringList keys = in.keys();
    // Equal answers mean that both keys are present or neither is; exactly one must be there
    // before the case is read.
    if (keys.contains(QStringLiteral("preset")) == keys.contains(QStringLiteral("custom")))
        return failure(wrongKeyCountMessage);
    const JsonEnumCase found = in.enumCase({QStringLiteral("preset"), QStringLiteral("custom")});
    std::optional<AppDateRange> range;
    if (found.name == u"preset") {
        const QString raw = found.payload.member(u"_0").string();
        if (const auto preset = fromRaw<AppDateRangePreset>(raw))
            range = AppDateRange::preset(*preset);
        else if (found.payload.ok())
            found.payload.fail(QStringLiteral("\"%1\" não é um período conhecido").arg(raw));
    } else {
        const QDateTime start = found.payload.member(u"start").referenceDate();
        const QDateTime end = found.payload.member(u"end").referenceDate();
        range = AppDateRange::custom(start, end);
    }
    // Checked after all the reads, so a custom range built from a date that failed to read is
    // discarded here.
    if (!in.ok() || !range)
        return failure(in.error().message);
    return *range;
}

bool AppDateRange::operator==(const AppDateRange& other) const
{
    // With a preset on either side the optionals decide, and an empty one never equals a preset.
    // Custom ranges compare by instant, so two that cover the same days at different times are
    // unequal.
    if (m_preset || other.m_preset)
        return m_preset == other.m_preset;
    return m_start == other.m_start && m_end == other.m_end;
}
