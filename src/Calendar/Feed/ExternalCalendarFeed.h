// Reads every connected Google account, then every Microsoft account, one after another, for
// a window, and merges their events into one snapshot. Nothing is cached: each call lists the
// accounts afresh. A local-account reset or a cancellation during the read abandons it (the
// interrupted snapshot); an account whose connection changed while it was read counts failed,
// and one that changes before the end is left out. Isolated processes read and move nothing.
// Main thread only.
#pragma once

#include "Calendar/Feed/ExternalCalendarFeedSnapshot.h"
#include "Calendar/Feed/ExternalCalendarSource.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Core/ProcessFlags.h"

#include <QFuture>
#include <QObject>

class ExternalCalendarFeed final : public QObject {
public:
    // `connections` are the revisions every source's read is checked against.
    ExternalCalendarFeed(ExternalCalendarSourceCatalog& catalog,
                         const ConnectedAppLifecycle& connections, const ProcessFlags& flags,
                         QObject* parent = nullptr);

    QFuture<ExternalCalendarFeedSnapshot> snapshot(const QDateTime& from, const QDateTime& to,
                                                   Platform::CancellationToken cancellation = {});
    // The local day of `now`, without declined events.
    QFuture<ExternalCalendarFeedSnapshot>
    todaySnapshot(const QDateTime& now, Platform::CancellationToken cancellation = {});

    // Moves a Google or Microsoft event through the client of the account that read it; none
    // once the provider accepted the change.
    QFuture<std::optional<ExternalCalendarMoveFailure>>
    reschedule(const CalendarEventSummary& event, const TimelineInterval& interval,
               Platform::CancellationToken cancellation = {});

    // The account's connection key: the provider, the e-mail normalised, the calendar feature.
    static ConnectedAppConnectionKey connectionKey(ExternalCalendarProvider provider,
                                                   const QString& account);

private:
    struct Run;
    void listSources(const std::shared_ptr<Run>& run, ExternalCalendarProvider provider);
    void readNext(const std::shared_ptr<Run>& run);
    static void finish(const std::shared_ptr<Run>& run, const ExternalCalendarFeedSnapshot& result);

    ExternalCalendarSourceCatalog& m_catalog;
    const ConnectedAppLifecycle& m_connections;
    ProcessFlags m_flags;
};
