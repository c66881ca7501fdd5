/*
 * Derives grouping keys, durations and masked texts from activity data, and ends segments that
 * were left open. The recovery closes the segments first and inserts its one tracking event only
 * when that closed something. Both duration paths go through spanMilliseconds, so reversed ends
 * count as 0 in each.
 */
#include "Commands/ActivityIdentityCommands.h"

#include "Model/Activity/ActivitySegment.h"
#include "Model/Activity/ActivityTrackingEvent.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Store/ModelContext.h"

#include <QRegularExpression>

namespace IssueCommands {

namespace {

qint64 spanMilliseconds(const QDateTime& start, const QDateTime& end)
{
    return std::max<qint64>(0, start.msecsTo(end));
}

// The first piece of `text` between separators, ignoring empty ones; `text` itself when
// there is none.
QString beforeSeparator(const QString& text, QChar separator)
{
    const QStringList pieces = text.split(separator, Qt::SkipEmptyParts);
    return pieces.isEmpty() ? text : pieces.first();
}

int closeOpenActivitySegments(const QList<ActivitySegment*>& segments, const QDateTime& now)
{
    int closed = 0;
    for (ActivitySegment* segment : segments) {
        if (segment->endedAt())
            continue;
        // The last update stands in for the unknown end, never earlier than the start. Started at
        // 10:00 and updated at 10:05, the segment ends at 10:05 with 300000 ms, whatever `now` is.
        // It must be read before setUpdatedAt below overwrites that time.
        const QDateTime end = std::max(segment->startedAt(), segment->updatedAt());
        segment->setEndedAt(end);
        segment->setDurationMilliseconds(spanMilliseconds(segment->startedAt(), end));
        segment->setReviewStatus(rawValue(ActivityReviewStatus::needsReview));
        segment->setUpdatedAt(now);
        ++closed;
    }
    return closed;
}

} // namespace

QString recoveryDetail(int closed)
{
    return CountPhrase::of(closed, QStringLiteral("segmento fechado na última amostragem"),
                           QStringLiteral("segmentos fechados na última amostragem"));
}

QString activityAppIdentity(const QString& bundleID, const QString& appName)
{
    const QString bundle = bundleID.trimmed().toLower();
    if (!bundle.isEmpty())
        return QStringLiteral("bundle:") + bundle;
    return QStringLiteral("name:") + appName.trimmed().toLower();
}

qint64 activityDurationMilliseconds(const ActivitySegment& segment)
{
    // A stored duration wins even while the segment is open; the ends are used only when it is 0
    // or less.
    if (segment.durationMilliseconds() > 0)
        return segment.durationMilliseconds();
    if (!segment.endedAt())
        return 0;
    return spanMilliseconds(segment.startedAt(), *segment.endedAt());
}

QString sanitizeWindowTitle(const QString& title)
{
    static const QRegularExpression emailAddress(
        QStringLiteral("\\b[\\w.%+-]+@[\\w.-]+\\.[A-Za-z]{2,}\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression digitRun(QStringLiteral("\\b\\d{4,}\\b"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    QString sanitized = title.trimmed();
    // Addresses go first: masking the digits of "ana.2024@..." first would leave "ana.[id]@...",
    // which the address pattern no longer matches. The word boundaries keep digits joined to
    // letters, so "#12345" becomes "#[id]" while "v12345" stays.
    sanitized.replace(emailAddress, QStringLiteral("[email]"));
    sanitized.replace(digitRun, QStringLiteral("[id]"));
    return sanitized;
}

std::optional<QString> sanitizePath(const std::optional<QString>& path)
{
    // A missing path stays missing, while an empty one becomes "/".
    if (!path)
        return std::nullopt;
    const QString kept = beforeSeparator(beforeSeparator(*path, u'#'), u'?');
    return kept.isEmpty() ? QStringLiteral("/") : kept;
}

int recoverOpenActivitySegments(const QList<ActivitySegment*>& segments,
                                Store::ModelContext& modelContext, const QDateTime& now)
{
    const int closed = closeOpenActivitySegments(segments, now);
    if (closed == 0)
        return 0;
    modelContext.insert(std::make_unique<ActivityTrackingEvent>(
        modelContext.clock().now(), ActivityTrackingEventKind::crashRecovery,
        recoveryDetail(closed), now));
    return closed;
}

} // namespace IssueCommands
