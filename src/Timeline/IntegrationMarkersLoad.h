// The day's connected-calendar picture: the timed events as markers, the all-day titles and the
// coverage warning. The calendars are read through CalendarDaySource; without one there are no
// markers and the day counts as read in full.
#pragma once

#include "Timeline/TimelineMarker.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

// One read of the day's calendars.
class CalendarDaySource {
public:
    struct Snapshot {
        QList<ExternalCalendarEvent> events;
        int failedSourceCount = 0;
        int failedCalendarCount = 0;
        int truncatedCalendarCount = 0;
        int truncatedSourceCount = 0;
        // No read of the range has landed yet: its events are not known, not absent.
        bool isPending = false;
    };

    virtual ~CalendarDaySource() = default;
    // False only when the desktop calendar is to be shown without full access.
    virtual bool configuredCalendarReadIsComplete() const = 0;
    virtual bool showsSystemCalendar() const = 0;
    virtual QList<SystemCalendarTimelineItem> todayEvents(const QDateTime& now) const = 0;
    virtual Snapshot todaySnapshot(const QDateTime& now) const = 0;
    // Calls `reread` in `context`'s thread whenever a newer read was kept, so that a reader
    // asks again; a source whose answers never change calls nothing.
    virtual void whenRead(QObject* context, std::function<void()> reread) const
    {
        Q_UNUSED(context);
        Q_UNUSED(reread);
    }
    // The events from `from` to `to`, for the upcoming planner; a source that reads only its
    // day gives none.
    virtual Snapshot snapshot(const QDateTime& from, const QDateTime& to) const
    {
        Q_UNUSED(from);
        Q_UNUSED(to);
        return {};
    }
};

struct IntegrationMarkers {
    static inline const QString loadingText = QStringLiteral("Carregando compromissos conectados…");
    static inline const QString incompleteText =
        QStringLiteral("Agenda incompleta. Atualize as conexões antes de planejar horários.");
    static inline const QString resetText = QStringLiteral(
        "A exclusão dos dados locais está em andamento. Aguarde a conclusão antes de fazer alterações.");

    QList<TimelineMarker> markers;
    QStringList allDayTitles;
    std::optional<QString> coverageWarning;

    // During a reset only the warning changes; isolated, or without a source, nothing is read.
    static IntegrationMarkers load(const CalendarDaySource* source, const QDateTime& now,
                                   bool isResetting, bool isIsolated,
                                   const IntegrationMarkers& previous);
};
