// One connected calendar account as the feed reads it: the account, and a read of a window
// that first gets a valid access token, then asks the provider, both within the snapshots.
#pragma once

#include "Calendar/Feed/ExternalCalendarMoveError.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Timeline/CalendarEventSummary.h"
#include "Timeline/TimelineInterval.h"

#include <QFuture>
#include <QList>

#include <optional>

struct ExternalCalendarSourceRead {
    QList<CalendarEventSummary> events;
    int failedCalendarCount = 0;
    int truncatedCalendarCount = 0;
    bool calendarListWasTruncated = false;

    bool operator==(const ExternalCalendarSourceRead&) const = default;
};

class ExternalCalendarSource {
public:
    virtual ~ExternalCalendarSource() = default;

    virtual ExternalCalendarProvider provider() const = 0;
    // The account's e-mail as it is read.
    virtual QString account() const = 0;
    // None when no token could be had, the stored token was gone, the provider failed or the
    // snapshots went stale: the feed counts the account failed and does not ask why.
    virtual QFuture<std::optional<ExternalCalendarSourceRead>>
    read(const QDateTime& from, const QDateTime& to, LocalAccountLifecycle::Snapshot local,
         ConnectedAppLifecycle::Snapshot connection) = 0;
};

// The connected accounts of each provider, read afresh on every call, in the order to read
// them; and the move of one event through the client of the account that read it.
class ExternalCalendarSourceCatalog {
public:
    virtual ~ExternalCalendarSourceCatalog() = default;
    virtual QFuture<QList<std::shared_ptr<ExternalCalendarSource>>>
    sources(ExternalCalendarProvider provider) = 0;
    // None once the provider accepted the change.
    virtual QFuture<std::optional<ExternalCalendarMoveFailure>>
    reschedule(ExternalCalendarProvider provider, const CalendarEventSummary& event,
               const TimelineInterval& interval, LocalAccountLifecycle::Snapshot local,
               ConnectedAppLifecycle::Snapshot connection) = 0;
};
