/*
 * Reads the desktop calendar and the connected calendars from one source and merges them into a
 * single picture. Desktop events reach the markers and titles only while the system calendar is
 * shown. An incomplete read adds a warning but still returns whatever was read.
 */
#include "Timeline/IntegrationMarkersLoad.h"

#include "Timeline/TodayTimelineMarkerLogic.h"

#include <algorithm>

IntegrationMarkers IntegrationMarkers::load(const CalendarDaySource* source, const QDateTime& now,
                                            bool isResetting, bool isIsolated,
                                            const IntegrationMarkers& previous)
{
    // Tested before isolation, so an isolated process also keeps its previous markers during a
    // reset.
    if (isResetting) {
        IntegrationMarkers kept = previous;
        kept.coverageWarning = resetText;
        return kept;
    }
    if (isIsolated || !source)
        return {};
    const bool readIsComplete = source->configuredCalendarReadIsComplete();
    QList<SystemCalendarTimelineItem> desktopEvents = source->todayEvents(now);
    // Stable, so events with the same start keep the source's order.
    std::stable_sort(desktopEvents.begin(), desktopEvents.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    const CalendarDaySource::Snapshot snapshot = source->todaySnapshot(now);
    const bool desktopShown = source->showsSystemCalendar();
    IntegrationMarkers result;
    result.markers = TodayTimelineMarkerLogic::integrationItems(
        desktopShown ? desktopEvents : QList<SystemCalendarTimelineItem>{}, snapshot.events);
    // Titles are compared after trimming and with case: " Feriado" and "Feriado" give one entry,
    // "feriado" another. Desktop titles are added first and so lead the list.
    auto addTitle = [&](const QString& title) {
        const QString trimmed = title.trimmed();
        if (!trimmed.isEmpty() && !result.allDayTitles.contains(trimmed))
            result.allDayTitles.append(trimmed);
    };
    if (desktopShown) {
        for (const SystemCalendarTimelineItem& item : desktopEvents) {
            if (item.isAllDay && item.kind == SystemCalendarTimelineItem::Kind::event)
                addTitle(item.title);
        }
    }
    for (const ExternalCalendarEvent& event : snapshot.events) {
        if (event.summary.isAllDay)
            addTitle(event.summary.title);
    }
    // A single failed or truncated source or calendar is enough to set the warning.
    const bool covered = readIsComplete && snapshot.failedSourceCount == 0 &&
                         snapshot.failedCalendarCount == 0 &&
                         snapshot.truncatedCalendarCount == 0 && snapshot.truncatedSourceCount == 0;
    if (!covered)
        result.coverageWarning = incompleteText;
    return result;
}
