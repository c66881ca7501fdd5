/*
 * Reads calendar accounts as a chain of continuations over one shared Run. snapshot() creates the
 * Run, listSources() fills its queue for one provider, and readNext() takes one source at a time,
 * moves on to the second provider when the first queue is used up, and ends in finish(). Since
 * only one read is under way per Run, its counters and batches are changed one step at a time.
 * reschedule() needs no Run: it vets the event and hands the move to the catalog.
 */
#include "Calendar/Feed/ExternalCalendarFeed.h"

#include <QPromise>

namespace {

ConnectedAppID appOf(ExternalCalendarProvider provider)
{
    return provider == ExternalCalendarProvider::google ? ConnectedAppID::google
                                                        : ConnectedAppID::microsoft;
}

// Wraps a value known at once in a finished future, so early answers have the same type as those
// that wait for a read.
template <class T> QFuture<T> settled(const T& value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(value);
    promise.finish();
    return promise.future();
}

QFuture<std::optional<ExternalCalendarMoveFailure>> refused(ExternalCalendarMoveError::Kind kind)
{
    return settled(std::optional(ExternalCalendarMoveFailure::refused(kind)));
}

} // namespace

// State of one snapshot() call, kept alive by the shared pointers its pending continuations
// capture. Concurrent calls each have their own. If the last reference goes before finish(), the
// promise's destructor cancels the future, so a waiter is not left pending.
struct ExternalCalendarFeed::Run {
    QDateTime from;
    QDateTime to;
    LocalAccountLifecycle::Snapshot local;
    Platform::CancellationToken cancellation;
    ExternalCalendarProvider provider = ExternalCalendarProvider::google;
    QList<std::shared_ptr<ExternalCalendarSource>> sources;
    qsizetype next = 0;
    // Each account's events stay beside the connection snapshot they were read under, because
    // currency is judged once more when all accounts are done.
    QList<ConnectedAppLifecycle::ResultBatch<ExternalCalendarEvent>> batches;
    ExternalCalendarFeedSnapshot counts;
    QPromise<ExternalCalendarFeedSnapshot> promise;

    bool localAccountIsCurrent() const
    {
        return !cancellation.isCancelled() && LocalAccountLifecycle::isCurrent(local);
    }
};

ExternalCalendarFeed::ExternalCalendarFeed(ExternalCalendarSourceCatalog& catalog,
                                           const ConnectedAppLifecycle& connections,
                                           const ProcessFlags& flags, QObject* parent)
    : QObject(parent), m_catalog(catalog), m_connections(connections), m_flags(flags)
{
}

ConnectedAppConnectionKey ExternalCalendarFeed::connectionKey(ExternalCalendarProvider provider,
                                                              const QString& account)
{
    return ConnectedAppConnectionKey::of(appOf(provider), account, ConnectedAppFeature::calendar);
}

QFuture<ExternalCalendarFeedSnapshot>
ExternalCalendarFeed::snapshot(const QDateTime& from, const QDateTime& to,
                               Platform::CancellationToken cancellation)
{
    // An empty or reversed window gives an empty result with all counts zero, which reads as
    // complete. A reset in progress gives the interrupted result below, which counts one failure.
    if (m_flags.isIsolated() || to <= from)
        return settled(ExternalCalendarFeedSnapshot());
    if (LocalAccountLifecycle::isResetting())
        return settled(ExternalCalendarFeedSnapshot::interrupted());
    auto run = std::make_shared<Run>();
    run->from = from;
    run->to = to;
    // Taken once and handed to every source, so the whole run is measured against the account
    // state it started with.
    run->local = LocalAccountLifecycle::snapshot();
    run->cancellation = std::move(cancellation);
    run->promise.start();
    QFuture<ExternalCalendarFeedSnapshot> result = run->promise.future();
    listSources(run, ExternalCalendarProvider::google);
    return result;
}

QFuture<ExternalCalendarFeedSnapshot>
ExternalCalendarFeed::todaySnapshot(const QDateTime& now, Platform::CancellationToken cancellation)
{
    const QDateTime start = now.toLocalTime().date().startOfDay();
    // Adds a calendar day and not 24 hours, so a local day in which the clock changes is covered
    // at its real length, for example 23 or 25 hours.
    const QDateTime end = start.addDays(1);
    return snapshot(start, end.isValid() ? end : now, std::move(cancellation))
        .then(
            [](const ExternalCalendarFeedSnapshot& day) { return day.excludingDeclinedEvents(); });
}

QFuture<std::optional<ExternalCalendarMoveFailure>>
ExternalCalendarFeed::reschedule(const CalendarEventSummary& event,
                                 const TimelineInterval& interval,
                                 Platform::CancellationToken cancellation)
{
    using Kind = ExternalCalendarMoveError::Kind;
    if (m_flags.isIsolated() || LocalAccountLifecycle::isResetting())
        return refused(Kind::unavailable);
    // The order of the checks decides the answer: a system calendar event without an account is
    // reported as unidentifiedAccount, and only one with an account reaches the unavailable
    // refusal further down.
    if (!event.sourceAccountID)
        return refused(Kind::unidentifiedAccount);
    const LocalAccountLifecycle::Snapshot local = LocalAccountLifecycle::snapshot();
    if (cancellation.isCancelled())
        return settled(std::optional(ExternalCalendarMoveFailure::cancelled()));
    if (event.provider == CalendarEventProvider::systemCalendar)
        return refused(Kind::unavailable);
    const ExternalCalendarProvider provider = event.provider == CalendarEventProvider::google
                                                  ? ExternalCalendarProvider::google
                                                  : ExternalCalendarProvider::microsoft;
    return m_catalog.reschedule(
        provider, event, interval, local,
        m_connections.snapshot(connectionKey(provider, *event.sourceAccountID)));
}

void ExternalCalendarFeed::listSources(const std::shared_ptr<Run>& run,
                                       ExternalCalendarProvider provider)
{
    // Recorded so that readNext() knows which provider's queue has run out and whether another one
    // follows.
    run->provider = provider;
    m_catalog.sources(provider).then(
        this, [this, run](const QList<std::shared_ptr<ExternalCalendarSource>>& sources) {
            run->sources = sources;
            run->next = 0;
            readNext(run);
        });
}

void ExternalCalendarFeed::readNext(const std::shared_ptr<Run>& run)
{
    // Checked before each source and again after each read, so a reset or cancellation stops the
    // chain at the next step. The events gathered so far are discarded.
    if (!run->localAccountIsCurrent())
        return finish(run, ExternalCalendarFeedSnapshot::interrupted());
    // Also true at once for a provider without accounts. With no Google accounts and two Microsoft
    // ones, the first call goes straight on to the Microsoft list.
    if (run->next == run->sources.size()) {
        if (run->provider == ExternalCalendarProvider::google)
            return listSources(run, ExternalCalendarProvider::microsoft);
        ExternalCalendarFeedSnapshot result = run->counts;
        // Values of a connection that changed after its read are left out here, without raising
        // failedSourceCount.
        result.events = m_connections.currentValues(run->batches);
        return finish(run, result);
    }
    const std::shared_ptr<ExternalCalendarSource> source = run->sources[run->next++];
    // Counted before the outcome is known, so a failed account appears in both counts: three
    // accounts with one failure give 3 configured and 1 failed.
    ++run->counts.configuredSourceCount;
    // Has to be taken before the read starts. A snapshot taken afterwards would already include a
    // change made during the read, and the check below could not notice it.
    const ConnectedAppLifecycle::Snapshot connection =
        m_connections.snapshot(connectionKey(source->provider(), source->account()));
    source->read(run->from, run->to, run->local, connection)
        .then(
            this,
            [this, run, source, connection](const std::optional<ExternalCalendarSourceRead>& read) {
                if (!run->localAccountIsCurrent())
                    return finish(run, ExternalCalendarFeedSnapshot::interrupted());
                // A read that succeeded is still dropped if the connection changed meanwhile. One
                // failed account does not end the run; the next one is read.
                if (!read || !connection.isCurrent()) {
                    ++run->counts.failedSourceCount;
                    return readNext(run);
                }
                run->counts.failedCalendarCount += read->failedCalendarCount;
                run->counts.truncatedCalendarCount += read->truncatedCalendarCount;
                if (read->calendarListWasTruncated)
                    ++run->counts.truncatedSourceCount;
                ConnectedAppLifecycle::ResultBatch<ExternalCalendarEvent> batch{connection, {}};
                batch.values.reserve(read->events.size());
                for (const CalendarEventSummary& event : read->events)
                    batch.values.append({event, source->provider()});
                run->batches.append(std::move(batch));
                readNext(run);
            })
        .onCanceled(this, [this, run] {
            // A read that ended without an answer failed like any other.
            if (!run->localAccountIsCurrent())
                return finish(run, ExternalCalendarFeedSnapshot::interrupted());
            // When the read's future is cancelled Qt skips the continuation above, so the failure
            // is counted once, here, and the chain goes on.
            ++run->counts.failedSourceCount;
            readNext(run);
        });
}

void ExternalCalendarFeed::finish(const std::shared_ptr<Run>& run,
                                  const ExternalCalendarFeedSnapshot& result)
{
    // The result has to be added before finish(), since QPromise ignores results added later.
    run->promise.addResult(result);
    run->promise.finish();
}
