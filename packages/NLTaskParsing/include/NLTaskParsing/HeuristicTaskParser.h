// The rule-based capture parser: turns one Brazilian Portuguese sentence into a proposed task by
// fixed rules, without any model. Each phrase it recognises (link, #tags, @project, ~estimate,
// time and period of day, date, priority) is cut out, and what is left becomes the title and
// the detail. Deterministic for a given reference time and time zone; never fails.
#pragma once

#include "NLTaskParsing/ParsedTask.h"
#include "NLTaskParsing/TaskParser.h"

#include <QDateTime>
#include <QFuture>
#include <QString>
#include <QTimeZone>

namespace NLTaskParsing {

class HeuristicTaskParser final : public TaskParser {
public:
    // Dates are Gregorian days in timeZone, and "today" is the day of now there. `now` is the
    // caller's current instant, from its clock, and must be valid; an invalid zone stands for
    // the system's.
    HeuristicTaskParser(const QDateTime& now, const QTimeZone& timeZone);

    const QDateTime& now() const { return m_now; }
    const QTimeZone& timeZone() const { return m_timeZone; }

    ParsedTask parseSync(const QString& text) const;

    // parseSync on the global thread pool, off the caller's thread.
    QFuture<ParsedTask> parse(const QString& text) const override;

private:
    QDateTime m_now;
    QTimeZone m_timeZone;
};

} // namespace NLTaskParsing
