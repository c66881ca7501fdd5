/*
 * Parses a sentence by consuming it: one WorkingText passes through the rules in a fixed order,
 * and a recognised phrase yields a value and leaves the text. The link goes first, so that a "#"
 * or "@" inside it is not read as a tag or project, and the estimate goes before the time of day,
 * whose patterns could claim its digits. Date and priority follow, and the remainder is split into
 * title and detail. The asynchronous form runs the same work on a copy of the parser.
 */
#include "NLTaskParsing/HeuristicTaskParser.h"

#include "CaptureDates.h"
#include "CapturePatterns.h"
#include "WorkingText.h"

#include <QPromise>
#include <QThreadPool>

#include <unicode/uchar.h>

#include <limits>
#include <memory>

namespace NLTaskParsing {
namespace {

constexpr double certain = 1.0;
constexpr double likely = 0.7;
constexpr qint64 secondsPerHour = 3'600;
constexpr qint64 secondsPerMinute = 60;
constexpr qint64 shortestEstimate = 60;
constexpr qint64 longestEstimate = 86'400;

// The value of a run of decimal digits of any script; none past the 64-bit range.
std::optional<qint64> decimalValue(QStringView digits)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const char32_t codePoint : digits.toUcs4()) {
        const int digit = u_charDigitValue(static_cast<UChar32>(codePoint));
        // Checked before multiplying: value * 10 + digit fits exactly when value is at most
        // (largest - digit) / 10. A character that is no digit has the value -1 and is refused as
        // well.
        if (digit < 0 || value > (largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Both bounds are inclusive: «~1 min» gives 60 and «~24h» gives 86,400, while 24 h 30 min makes
// 88,200 and counts as no estimate.
qint64 acceptedEstimate(qint64 seconds)
{
    return seconds >= shortestEstimate && seconds <= longestEstimate ? seconds : 0;
}

// The effort of the "~" marker in seconds, or 0 when there is none or it is not between a minute
// and a day. The marker is cut out either way.
qint64 takeEstimate(WorkingText& text)
{
    const CapturePatterns& p = CapturePatterns::shared();
    if (const std::optional<QStringList> groups = text.matchFirst(p.estimateHoursMinutes)) {
        const std::optional<qint64> hours = decimalValue(groups->at(1));
        const qint64 minutes = decimalValue(groups->at(2)).value_or(0);
        // Limiting the hours to 86,400 / 3,600 = 24 first keeps the multiplication below from
        // overflowing.
        if (!hours || *hours > longestEstimate / secondsPerHour)
            return 0;
        return acceptedEstimate(*hours * secondsPerHour + minutes * secondsPerMinute);
    }
    if (const std::optional<QStringList> groups = text.matchFirst(p.estimate)) {
        // The first letter is enough, since the pattern admits only unit words in "h" or "m": «~45
        // min» gives 45 * 60 = 2,700.
        const qint64 unit =
            groups->at(2).startsWith(u'h', Qt::CaseInsensitive) ? secondsPerHour : secondsPerMinute;
        const std::optional<qint64> count = decimalValue(groups->at(1));
        // The limit follows the unit: 24 for hours, 1,440 for minutes.
        if (!count || *count > longestEstimate / unit)
            return 0;
        return acceptedEstimate(*count * unit);
    }
    return 0;
}

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

// An hour marker wins over a colon time wherever the two stand in the sentence. «às 15h» leaves
// the minutes group empty, and decimalValue of no digits is 0, so the result is 15:00.
std::optional<TimeOfDay> takeTimeOfDay(WorkingText& text)
{
    const CapturePatterns& p = CapturePatterns::shared();
    std::optional<QStringList> groups = text.matchFirst(p.hourMarker);
    if (!groups)
        groups = text.matchFirst(p.clockTime);
    if (!groups)
        return std::nullopt;
    // The patterns admit no more than two digits, so the values always fit.
    return TimeOfDay{static_cast<int>(decimalValue(groups->at(1)).value_or(0)),
                     static_cast<int>(decimalValue(groups->at(2)).value_or(0))};
}

// Consulted only when no explicit time was found. The first rule in table order that matches gives
// its fixed hour, so «de manhã» means 09:00.
std::optional<TimeOfDay> takePeriodOfDay(WorkingText& text)
{
    for (const CapturePatterns::PeriodRule& period : CapturePatterns::shared().periods) {
        if (text.matchFirst(period.rule))
            return TimeOfDay{period.hour, 0};
    }
    return std::nullopt;
}

// Tells three outcomes apart: no phrase, where a time alone falls on today; a phrase with its day;
// and a phrase without one.
struct DatePhrase {
    bool found = false;
    std::optional<QDate> day; // none when the phrase names no date, which cancels any schedule
};

// The first date phrase decides the base day; the phrases of later rules stay in the text.
DatePhrase takeDatePhrase(WorkingText& text, QDate today)
{
    const CapturePatterns& p = CapturePatterns::shared();
    if (text.matchFirst(p.afterTomorrow))
        return {true, today.addDays(2)};
    // The pattern takes at most two digits, so the step is 0 to 99 days: «daqui a 3 dias» is today
    // plus 3.
    if (const std::optional<QStringList> groups = text.matchFirst(p.inDays))
        return {true, today.addDays(decimalValue(groups->at(1)).value_or(0))};
    if (text.matchFirst(p.nextWeek))
        return {true, today.addDays(7)};
    if (text.matchFirst(p.tomorrow))
        return {true, today.addDays(1)};
    if (text.matchFirst(p.today))
        return {true, today};
    if (const std::optional<QStringList> groups = text.matchFirst(p.weekday))
        return {true, CaptureDates::nextWeekday(groups->at(1), today)};
    if (const std::optional<QStringList> groups = text.matchFirst(p.dayOfMonth)) {
        // On the 10th, «dia 5» gives the 5th of the next month and «dia 10» gives today.
        const auto n = static_cast<int>(decimalValue(groups->at(1)).value_or(0));
        return {true, CaptureDates::dayOfMonth(n, today)};
    }
    return {};
}

// Table order decides, not position in the sentence: «urgente» wins over an earlier «alta», which
// then stays in the text.
std::optional<ParsedPriority> takePriority(WorkingText& text)
{
    for (const CapturePatterns::PriorityRule& rule : CapturePatterns::shared().priorities) {
        if (text.matchFirst(rule.rule))
            return rule.priority;
    }
    return std::nullopt;
}

// Collapses every run of white space to one space, then trims spaces and the separators a
// sentence leaves behind once its phrases are cut out.
QString clean(QStringView text)
{
    // These are trimmed at the two ends only; a hyphen or colon between words is kept.
    constexpr QStringView trimmedCharacters = u" \t\n\r\u2014-:;,\u00B7|";
    QString collapsed;
    collapsed.reserve(text.size());
    bool afterSpace = false;
    for (const QChar unit : text) {
        // Every White_Space character, the set of ICU's \s, lies in the Basic Multilingual Plane.
        const bool space = u_isUWhiteSpace(unit.unicode());
        if (!space)
            collapsed.append(unit);
        else if (!afterSpace)
            collapsed.append(QChar(u' '));
        afterSpace = space;
    }
    // Moves in from both ends. A text of nothing but separators ends with first equal to last and
    // gives an empty string.
    qsizetype first = 0;
    qsizetype last = collapsed.size();
    while (first < last && trimmedCharacters.contains(collapsed[first]))
        ++first;
    while (last > first && trimmedCharacters.contains(collapsed[last - 1]))
        --last;
    return collapsed.sliced(first, last - first);
}

} // namespace

HeuristicTaskParser::HeuristicTaskParser(const QDateTime& now, const QTimeZone& timeZone)
    : m_now(now), m_timeZone(timeZone.isValid() ? timeZone : QTimeZone::systemTimeZone())
{
    Q_ASSERT(now.isValid());
}

// Every field that is recognised gets a confidence entry. «Pagar conta amanhã às 15h #casa ~30min»
// gives the tag "casa", an estimate of 1,800 seconds, a schedule for tomorrow at 15:00 and, once
// the phrases are gone, the title "Pagar conta" with medium priority.
ParsedTask HeuristicTaskParser::parseSync(const QString& text) const
{
    WorkingText working(text);
    QMap<QString, double> confidence;
    const CapturePatterns& p = CapturePatterns::shared();

    std::optional<QString> sourceLink;
    if (const std::optional<QStringList> groups = working.matchFirst(p.link)) {
        sourceLink = groups->at(0);
        confidence.insert(QStringLiteral("sourceLink"), certain);
    }

    QStringList tags = working.matchAll(p.tag, 1);
    if (!tags.isEmpty())
        confidence.insert(QStringLiteral("tags"), certain);

    std::optional<QString> projectName;
    if (const std::optional<QStringList> groups = working.matchFirst(p.project)) {
        projectName = groups->at(1);
        confidence.insert(QStringLiteral("projectName"), certain);
    }

    const qint64 estimateSeconds = takeEstimate(working);
    if (estimateSeconds > 0)
        confidence.insert(QStringLiteral("estimateSeconds"), certain);

    std::optional<TimeOfDay> time = takeTimeOfDay(working);
    if (!time)
        time = takePeriodOfDay(working);

    // The zone is applied before the date is taken: 01:00 UTC on the 2nd is still the 1st in a
    // zone at -3 h.
    const QDate today = m_now.toTimeZone(m_timeZone).date();
    const DatePhrase date = takeDatePhrase(working, today);
    std::optional<QString> scheduledDayKey;
    std::optional<QDateTime> scheduledAt;
    // A weekday or day of the month that resolves to no date leaves the task unscheduled.
    const bool schedulable = !date.found || date.day;
    // At most one schedule field is set: a time gives an instant, on today if no date was named,
    // and a date alone gives a day key.
    if (schedulable && time) {
        scheduledAt = CaptureDates::wallTime(date.day.value_or(today),
                                             QTime(time->hour, time->minute), m_timeZone);
        confidence.insert(QStringLiteral("scheduledAt"), likely);
    } else if (date.day) {
        scheduledDayKey = CaptureDates::dayKey(*date.day);
        confidence.insert(QStringLiteral("scheduledDayKey"), likely);
    }

    const std::optional<ParsedPriority> priority = takePriority(working);
    if (priority)
        confidence.insert(QStringLiteral("priority"), certain);

    const QStringView rest = working.text();
    // An em dash anywhere is preferred to a line break, even an earlier one. Both are a single
    // UTF-16 unit, so the detail starts at split + 1.
    qsizetype split = rest.indexOf(QChar(u'\u2014'));
    if (split < 0)
        split = rest.indexOf(QChar(u'\n'));
    QString title = clean(split < 0 ? rest : rest.first(split));
    QString detail = split < 0 ? QString() : clean(rest.sliced(split + 1));

    // No rule yields a due date or a stable project ID, so both stay empty, and the status is
    // inbox even for a scheduled task.
    return ParsedTask(std::move(title), std::move(detail),
                      priority.value_or(ParsedPriority::medium), ParsedStatus::inbox, std::nullopt,
                      std::move(scheduledDayKey), std::move(scheduledAt), estimateSeconds,
                      std::move(tags), std::move(projectName), std::nullopt, std::move(sourceLink),
                      std::move(confidence));
}

QFuture<ParsedTask> HeuristicTaskParser::parse(const QString& text) const
{
    // QPromise cannot be copied, and the pool takes a copyable task.
    auto promise = std::make_shared<QPromise<ParsedTask>>();
    QFuture<ParsedTask> future = promise->future();
    promise->start();
    // The task owns copies of the parser and the text, so both originals may be gone by the time a
    // pool thread runs it.
    QThreadPool::globalInstance()->start([parser = *this, text, promise] {
        promise->addResult(parser.parseSync(text));
        promise->finish();
    });
    return future;
}

} // namespace NLTaskParsing
