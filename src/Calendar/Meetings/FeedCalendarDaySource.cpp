/*
 * Answers calendar questions from memory and starts background reads for what is absent or out of
 * date. kept() serves feed snapshots, which age by the clock; desktopKept() serves desktop
 * answers, which go stale when the desktop calendar reports a change. snapshot() merges the two
 * for a range. A landing read stores its answer and emits readsChanged, on which readers
 * registered through whenRead() ask again and find it. Two generation counters let a landing read
 * see that it was begun before a drop or change, and so be ignored.
 */
#include "Calendar/Meetings/FeedCalendarDaySource.h"

#include "Calendar/Feed/ExternalCalendarFeed.h"
#include "Calendar/SystemCalendar/SystemCalendarClient.h"
#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Timeline/Creation/TimelineMeetingCalendars.h"

#include <algorithm>

namespace {

// Values go in by position: the failed counts run source then calendar, the truncated ones
// calendar then source. Keep this order in step with Snapshot.
CalendarDaySource::Snapshot daySnapshotOf(const ExternalCalendarFeedSnapshot& read)
{
    return {read.events, read.failedSourceCount, read.failedCalendarCount,
            read.truncatedCalendarCount, read.truncatedSourceCount};
}

} // namespace

FeedCalendarDaySource::FeedCalendarDaySource(ExternalCalendarFeed& feed,
                                             SystemCalendarClient* systemCalendar,
                                             const Platform::Clock& clock, QObject* parent)
    : QObject(parent), m_feed(feed), m_systemCalendar(systemCalendar), m_clock(clock)
{
    connect(&Platform::NotificationCenter::defaultCenter(), &Platform::NotificationCenter::posted,
            this, [this](const QString& name) {
                if (name == ConnectedAppLifecycle::didChangeNotification ||
                    name == LocalAccountLifecycle::didResetNotification ||
                    name == TimelineMeetingCalendars::didSaveNotification)
                    dropAll();
            });
    // The desktop reports its own changes, so its answers need no age limit like the feed's.
    if (m_systemCalendar)
        m_systemCalendar->whenEventsChanged(this, [this] { desktopChanged(); });
}

bool FeedCalendarDaySource::configuredCalendarReadIsComplete() const
{
    return !m_systemCalendar || m_systemCalendar->configuredCalendarReadIsComplete();
}

bool FeedCalendarDaySource::showsSystemCalendar() const
{
    return m_systemCalendar && m_systemCalendar->eventsAccess() == SystemCalendarAccess::full;
}

QList<SystemCalendarTimelineItem> FeedCalendarDaySource::todayEvents(const QDateTime& now) const
{
    if (!m_systemCalendar)
        return {};
    // The client reads the local day, so that is the day an answer is kept for.
    return desktopKept(m_desktopDays, now.toLocalTime().date().toString(Qt::ISODate),
                       [this, now] { return m_systemCalendar->todayEvents(now); })
        .value_or(QList<SystemCalendarTimelineItem>{});
}

// The "day:" prefix keeps a day's key apart from the range keys of snapshot(), which share m_kept.
CalendarDaySource::Snapshot FeedCalendarDaySource::todaySnapshot(const QDateTime& now) const
{
    // The feed reads the local day, so that is the day a read is kept for.
    return kept(QStringLiteral("day:") + now.toLocalTime().date().toString(Qt::ISODate),
                [this, now] { return m_feed.todaySnapshot(now); });
}

CalendarDaySource::Snapshot FeedCalendarDaySource::snapshot(const QDateTime& from,
                                                            const QDateTime& to) const
{
    const QString key =
        from.toString(Qt::ISODateWithMs) + QLatin1Char('/') + to.toString(Qt::ISODateWithMs);
    // A copy, so the desktop events added below never enter the kept feed snapshot and cannot pile
    // up over repeated calls.
    Snapshot merged = kept(key, [this, from, to] { return m_feed.snapshot(from, to); });
    if (!showsSystemCalendar())
        return merged;
    const std::optional<QList<CalendarEventSummary>> desktop =
        desktopKept(m_desktopRanges, key,
                    [this, from, to] { return m_systemCalendar->eventSummaries(from, to); });
    // Pending while either side is unread: with the feed landed and the desktop not, the feed's
    // events are given now and the answer still counts as pending.
    merged.isPending = merged.isPending || !desktop;
    for (const CalendarEventSummary& event : desktop.value_or(QList<CalendarEventSummary>{}))
        merged.events.append({event});
    // Events without a start go last. The sort is stable, so when a feed and a desktop event both
    // start at 9:00, the feed's stays first because it was appended first.
    std::stable_sort(merged.events.begin(), merged.events.end(),
                     [](const ExternalCalendarEvent& a, const ExternalCalendarEvent& b) {
                         if (!a.summary.start || !b.summary.start)
                             return a.summary.start && !b.summary.start;
                         return *a.summary.start < *b.summary.start;
                     });
    return merged;
}

void FeedCalendarDaySource::whenRead(QObject* context, std::function<void()> reread) const
{
    connect(this, &FeedCalendarDaySource::readsChanged, context, std::move(reread));
}

// Gives the kept snapshot, however old, and starts a read when it is absent or has reached
// freshSeconds. Read at 10:00:00, it is fresh at 10:01:59 and read again when asked for at
// 10:02:00.
template <class Read>
CalendarDaySource::Snapshot FeedCalendarDaySource::kept(const QString& key, Read read) const
{
    const auto found = m_kept.constFind(key);
    const bool isKept = found != m_kept.constEnd();
    Snapshot current = isKept ? found->snapshot : Snapshot{};
    current.isPending = !isKept;
    const QDateTime now = m_clock.now();
    // With no account found at 10:00:00, a new range asked for at 10:01:30 is answered without a
    // read, and is due again at 10:02:00 rather than 10:03:30.
    if (!isKept && m_noAccountReadAt && m_noAccountReadAt->secsTo(now) < freshSeconds) {
        // Kept as of that read, so that it is read again once that read is no longer fresh.
        m_kept.insert(key, {Snapshot{}, *m_noAccountReadAt});
        return Snapshot{};
    }
    const bool fresh = isKept && found->readAt.secsTo(now) < freshSeconds;
    // A key already in m_reading starts no second read, however often readers ask meanwhile.
    if (!fresh && !m_reading.contains(key)) {
        m_reading.insert(key);
        // m_reads is the context, so the answer lands in its thread and is discarded once this
        // object is gone.
        read().then(&m_reads, [this, key, generation = m_generation](
                                  const ExternalCalendarFeedSnapshot& snapshot) {
            // dropAll() has already cleared m_reading, and a newer read may hold this key again,
            // so an outdated answer must leave the set alone.
            if (generation != m_generation)
                return;
            m_reading.remove(key);
            const QDateTime readAt = m_clock.now();
            m_kept.insert(key, {daySnapshotOf(snapshot), readAt});
            // A failed source also rules this out: a read that failed does not prove that no
            // account is connected.
            const bool noAccount =
                snapshot.configuredSourceCount == 0 && snapshot.failedSourceCount == 0;
            m_noAccountReadAt = noAccount ? std::optional(readAt) : std::nullopt;
            emit readsChanged();
        });
        // A read that landed at once is the answer.
        if (const auto landed = m_kept.constFind(key); !isKept && landed != m_kept.constEnd())
            return landed->snapshot;
    }
    return current;
}

// Like kept(), but marked stale by desktopChanged() instead of by age. No value means that no
// answer has landed yet, which differs from an answer with no events; snapshot() needs that
// difference for isPending.
template <class Answer, class Read>
std::optional<Answer> FeedCalendarDaySource::desktopKept(DesktopKept<Answer>& kept,
                                                         const QString& key, Read read) const
{
    const auto found = kept.answers.constFind(key);
    const bool isKept = found != kept.answers.constEnd();
    if ((!isKept || kept.stale.contains(key)) && !kept.reading.contains(key)) {
        kept.reading.insert(key);
        read().then(&m_reads,
                    [this, &kept, key, generation = m_desktopGeneration](const Answer& answer) {
                        if (generation != m_desktopGeneration)
                            return;
                        kept.reading.remove(key);
                        kept.stale.remove(key);
                        kept.answers.insert(key, answer);
                        emit readsChanged();
                    });
    }
    if (!isKept)
        return std::nullopt;
    return *found;
}

void FeedCalendarDaySource::desktopChanged()
{
    // Raised before the signal, so reads that readers start in response carry the new number and
    // are accepted. The feed's generation stays, as its reads are still good.
    ++m_desktopGeneration;
    m_desktopDays.markStale();
    m_desktopRanges.markStale();
    emit readsChanged();
}

void FeedCalendarDaySource::dropAll()
{
    // Both counters rise as the reading sets are emptied. Reads under way then return without
    // removing their keys, so a key left behind would block that range from being read again.
    ++m_generation;
    ++m_desktopGeneration;
    m_kept.clear();
    m_reading.clear();
    m_noAccountReadAt.reset();
    m_desktopDays = {};
    m_desktopRanges = {};
    emit readsChanged();
}

#include "moc_FeedCalendarDaySource.cpp"
