/*
 * Converts calendar events into timeline markers, merges copies of one meeting that arrive from
 * different calendars, and cuts markers to a day. integrationItems drives the merge: it builds
 * markers from both inputs, hands them to deduplicatedIntegrationItems and then drops the declined
 * ones. The prefix written into a marker's id is what later tells its source, so the builders and
 * sourceOf must agree on it. Titles and links are compared in normalized form, while the markers
 * keep their original text.
 */
#include "Timeline/TodayTimelineMarkerLogic.h"

#include "Model/Tasks/TaskCalendar.h"
#include "Timeline/MeetingLinkPolicy.h"

#include <QRegularExpression>
#include <QUrlQuery>
#include <algorithm>

namespace {

enum class MarkerSource { systemCalendar, google, microsoft, other };

// Reads the source back from the id prefix that appleMarker and timelineItem write. A changed
// prefix on either side would make the marker count as other, and isDuplicate then refuses to
// merge it.
MarkerSource sourceOf(const TimelineMarker& marker)
{
    if (marker.id.startsWith(QStringLiteral("apple:")))
        return MarkerSource::systemCalendar;
    if (marker.id.startsWith(QStringLiteral("external:google:")))
        return MarkerSource::google;
    if (marker.id.startsWith(QStringLiteral("external:microsoft:")))
        return MarkerSource::microsoft;
    return MarkerSource::other;
}

// A higher rank wins in preferredItem. Declined ranks highest so that one declined copy stands for
// the whole meeting, and an unanswered or tentative copy outranks an accepted one.
int participationRank(CalendarParticipationStatus status)
{
    switch (status) {
    case CalendarParticipationStatus::declined:
        return 2;
    case CalendarParticipationStatus::needsAction:
    case CalendarParticipationStatus::tentative:
        return 1;
    case CalendarParticipationStatus::accepted:
        return 0;
    }
    return 0;
}

// Two markers are one meeting when they come from different known sources and share a non-empty
// normalized title and exactly the same start and end. If both have a usable link, the links
// decide. If a link is missing, one side must be the system calendar: a Google and a Microsoft
// event with equal title and times but no links stay separate.
bool isDuplicate(const TimelineMarker& kept, const TimelineMarker& current)
{
    if (kept.tone != TimelineMarkerTone::meeting || current.tone != TimelineMarkerTone::meeting)
        return false;
    const MarkerSource a = sourceOf(kept);
    const MarkerSource b = sourceOf(current);
    if (a == MarkerSource::other || b == MarkerSource::other || a == b)
        return false;
    const QString title = TodayTimelineMarkerLogic::normalizedTitle(kept.label);
    if (title.isEmpty() || title != TodayTimelineMarkerLogic::normalizedTitle(current.label))
        return false;
    if (kept.date != current.date || kept.endDate != current.endDate)
        return false;
    const auto keptLink = TodayTimelineMarkerLogic::normalizedLink(kept.link);
    const auto currentLink = TodayTimelineMarkerLogic::normalizedLink(current.link);
    if (keptLink && currentLink)
        return *keptLink == *currentLink;
    return a == MarkerSource::systemCalendar || b == MarkerSource::systemCalendar;
}

// Compares participation rank, then the presence of a usable link, then the smaller id, so the
// choice between two markers with different ids does not depend on which was seen first. The
// result refers to one of the arguments and lives no longer than they do.
const TimelineMarker& preferredItem(const TimelineMarker& kept, const TimelineMarker& current)
{
    const int keptRank = participationRank(kept.participationStatus);
    const int currentRank = participationRank(current.participationStatus);
    if (keptRank != currentRank)
        return keptRank > currentRank ? kept : current;
    const bool keptLink = TodayTimelineMarkerLogic::normalizedLink(kept.link).has_value();
    const bool currentLink = TodayTimelineMarkerLogic::normalizedLink(current.link).has_value();
    if (keptLink != currentLink)
        return keptLink ? kept : current;
    if (kept.id == current.id)
        return kept;
    return kept.id < current.id ? kept : current;
}

void sortMarkers(QList<TimelineMarker>& markers)
{
    std::stable_sort(markers.begin(), markers.end(), markerPrecedes);
}

// Sets originalDate beside date because clippedToDay later moves date but leaves originalDate at
// the event's real start.
TimelineMarker appleMarker(const SystemCalendarTimelineItem& item)
{
    TimelineMarker marker;
    marker.id = QStringLiteral("apple:") + item.id;
    marker.label = item.title;
    marker.link = item.link;
    marker.date = item.date;
    marker.endDate = TimelineMarker::endFor(item.date, item.endDate);
    marker.tone = TimelineMarkerTone::meeting;
    marker.originalDate = item.date;
    marker.hasDeclaredDuration = true;
    marker.participationStatus = item.participationStatus;
    return marker;
}

} // namespace

namespace TodayTimelineMarkerLogic {

// An untitled event gets a placeholder label, and a link of nothing but white space is left unset.
// The whole summary travels along in calendarEvent.
std::optional<TimelineMarker> timelineItem(const ExternalCalendarEvent& event)
{
    const CalendarEventSummary& summary = event.summary;
    if (summary.isAllDay || !summary.start)
        return std::nullopt;
    TimelineMarker marker;
    marker.id = QStringLiteral("external:") +
                (event.provider == ExternalCalendarProvider::google ? QStringLiteral("google")
                                                                    : QStringLiteral("microsoft")) +
                QLatin1Char(':') + summary.id;
    const QString title = summary.title.trimmed();
    marker.label = title.isEmpty() ? QStringLiteral("(sem título)") : title;
    const QString link = summary.meetLink.trimmed();
    if (!link.isEmpty())
        marker.link = link;
    marker.date = *summary.start;
    marker.endDate = TimelineMarker::endFor(*summary.start, summary.end);
    marker.tone = TimelineMarkerTone::meeting;
    marker.originalDate = *summary.start;
    marker.hasDeclaredDuration = true;
    marker.participationStatus = summary.participationStatus;
    marker.calendarEvent = summary;
    return marker;
}

QList<TimelineMarker> integrationItems(const QList<SystemCalendarTimelineItem>& appleItems,
                                       const QList<ExternalCalendarEvent>& externalEvents)
{
    QList<TimelineMarker> markers;
    for (const SystemCalendarTimelineItem& item : appleItems) {
        if (!item.isAllDay && item.kind == SystemCalendarTimelineItem::Kind::event)
            markers.append(appleMarker(item));
    }
    for (const ExternalCalendarEvent& event : externalEvents) {
        if (auto marker = timelineItem(event))
            markers.append(*marker);
    }
    // Declined markers are removed after the merge, not before. A meeting declined in one calendar
    // and accepted in another first collapses into the declined copy and then disappears;
    // filtering first would leave the accepted copy on the timeline.
    QList<TimelineMarker> merged = deduplicatedIntegrationItems(markers);
    merged.removeIf([](const TimelineMarker& marker) {
        return marker.participationStatus == CalendarParticipationStatus::declined;
    });
    return merged;
}

QList<TimelineMarker> deduplicatedIntegrationItems(const QList<TimelineMarker>& markers)
{
    QList<TimelineMarker> sorted = markers;
    sortMarkers(sorted);
    QList<TimelineMarker> kept;
    for (const TimelineMarker& current : sorted) {
        // Each marker is compared with the ones kept so far, and the first match absorbs it, so
        // the work grows with the square of the number of markers.
        const auto duplicate = std::find_if(kept.begin(), kept.end(),
                                            [&](const auto& k) { return isDuplicate(k, current); });
        if (duplicate == kept.end())
            kept.append(current);
        else
            *duplicate = TimelineMarker(preferredItem(*duplicate, current));
    }
    // A replacement may carry another id or label than the marker whose place it took, so the
    // order is established again.
    sortMarkers(kept);
    return kept;
}

// Keeps the part of each marker that lies inside the day containing the given date. For days
// starting at midnight, a meeting from 23:00 to 01:00 shows on the second day as 00:00 to 01:00. A
// marker that merely touches a boundary has no part inside and is dropped, and a day without
// length gives an empty list.
QList<TimelineMarker> clippedToDay(const QList<TimelineMarker>& markers, const QDateTime& day,
                                   const TaskCalendar& calendar)
{
    const TaskCalendar::Day bounds = calendar.dayContaining(day);
    if (bounds.endMs <= bounds.startMs)
        return {};
    const QDateTime dayStart = QDateTime::fromMSecsSinceEpoch(bounds.startMs, calendar.timeZone());
    const QDateTime dayEnd = QDateTime::fromMSecsSinceEpoch(bounds.endMs, calendar.timeZone());
    QList<TimelineMarker> clipped;
    for (const TimelineMarker& marker : markers) {
        const QDateTime start = std::max(dayStart, marker.date);
        const QDateTime end = std::min(dayEnd, marker.endDate);
        if (!(start < end))
            continue;
        TimelineMarker kept = marker;
        kept.date = start;
        kept.endDate = TimelineMarker::endFor(start, end);
        clipped.append(kept);
    }
    sortMarkers(clipped);
    return clipped;
}

// Gives nothing when MeetingLinkPolicy yields no URL, which callers treat as having no link.
std::optional<QString> normalizedLink(const std::optional<QString>& link)
{
    const std::optional<QUrl> url = MeetingLinkPolicy::externalURL(link);
    if (!url)
        return std::nullopt;
    QUrl normal = *url;
    normal.setScheme(normal.scheme().toLower());
    normal.setHost(normal.host().toLower());
    normal.setFragment(QString());
    // Path and query stay percent-encoded throughout, so an encoded slash is not mistaken for a
    // separator. A path and query of "/room/?b=2&a=1" become "/room?a=1&b=2"; a lone "/" is kept.
    QString path = normal.path(QUrl::FullyEncoded);
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    normal.setPath(path, QUrl::TolerantMode);
    if (normal.hasQuery()) {
        QList<std::pair<QString, QString>> items = QUrlQuery(normal).queryItems(QUrl::FullyEncoded);
        std::stable_sort(items.begin(), items.end());
        QUrlQuery sorted;
        sorted.setQueryItems(items);
        normal.setQuery(sorted);
    }
    return normal.toString(QUrl::FullyEncoded);
}

// Compatibility decomposition splits an accented letter into its base and a combining mark, and
// the marks are then skipped: "Reunião   Geral" becomes "reuniao geral". A title of white space
// alone becomes empty, which isDuplicate does not accept as a match.
QString normalizedTitle(const QString& title)
{
    const QString decomposed = title.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded()
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
        .join(QLatin1Char(' '));
}

} // namespace TodayTimelineMarkerLogic
