// links: Calendar Qt6::Core
// The external calendar feed merging 5,000 events of three accounts (two Google, one
// Microsoft) into one snapshot, the accounts answering at once.
#include "BenchMain.h"
#include "Calendar/Feed/ExternalCalendarFeed.h"

#include <QCoreApplication>
#include <QPromise>

#include <benchmark/benchmark.h>

namespace {

// The sources' sizes, the check on each snapshot and the item count are all derived from this
// number, so it can be changed here alone.
constexpr int totalEvents = 5'000;

// The future is already finished when it is returned. The call to `finish()` matters: a promise
// destroyed before it would cancel its future.
template <class T> QFuture<T> ready(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

// The events are built once, in the constructor, and each read hands out a copy of them, so making
// them stays outside the timed loop. A read ignores the range it is asked for, so the events
// themselves have to lie within the benchmark's week.
class ReadySource final : public ExternalCalendarSource {
public:
    ReadySource(ExternalCalendarProvider provider, QString account, int events)
        : m_provider(provider), m_account(std::move(account))
    {
        const QDateTime start(QDate(2026, 12, 18), QTime(8, 0), Qt::UTC);
        for (int i = 0; i < events; ++i) {
            CalendarEventSummary event;
            // The index alone repeats in the three accounts; the account before it keeps the ids
            // distinct once the lists are merged.
            event.id = QStringLiteral("%1:%2").arg(m_account).arg(i);
            event.sourceID = QString::number(i);
            event.title = QStringLiteral("Reunião %1").arg(i);
            // Starts are a minute apart and each event lasts 30, so neighbours overlap. The
            // highest index, 1667, starts 27 h 47 min after the first, at 11:47 on the 19th.
            event.start = start.addSecs(60 * i);
            event.end = start.addSecs(60 * i + 1800);
            event.location = QStringLiteral("Sala %1").arg(i % 12);
            event.meetLink = QStringLiteral("https://meet.example.com/%1").arg(i);
            event.sourceAccountID = m_account;
            event.sourceCalendarID = QStringLiteral("primary");
            m_read.events.append(event);
        }
    }

    ExternalCalendarProvider provider() const override { return m_provider; }
    QString account() const override { return m_account; }
    QFuture<std::optional<ExternalCalendarSourceRead>>
    read(const QDateTime&, const QDateTime&, LocalAccountLifecycle::Snapshot,
         ConnectedAppLifecycle::Snapshot) override
    {
        return ready(std::optional<ExternalCalendarSourceRead>(m_read));
    }

private:
    ExternalCalendarProvider m_provider;
    QString m_account;
    ExternalCalendarSourceRead m_read;
};

class ThreeAccounts final : public ExternalCalendarSourceCatalog {
public:
    QList<std::shared_ptr<ExternalCalendarSource>> google{
        std::make_shared<ReadySource>(ExternalCalendarProvider::google,
                                      QStringLiteral("ana@example.com"), totalEvents / 3),
        std::make_shared<ReadySource>(ExternalCalendarProvider::google,
                                      QStringLiteral("bia@example.com"), totalEvents / 3)};
    // Takes what the integer division leaves: 5,000 / 3 gives 1,666 for each Google account, and
    // 5,000 - 3,332 gives 1,668 here, so the sum is exact.
    QList<std::shared_ptr<ExternalCalendarSource>> microsoft{std::make_shared<ReadySource>(
        ExternalCalendarProvider::microsoft, QStringLiteral("bob@contoso.com"),
        totalEvents - 2 * (totalEvents / 3))};

    QFuture<QList<std::shared_ptr<ExternalCalendarSource>>>
    sources(ExternalCalendarProvider provider) override
    {
        return ready(provider == ExternalCalendarProvider::google ? google : microsoft);
    }
    QFuture<std::optional<ExternalCalendarMoveFailure>>
    reschedule(ExternalCalendarProvider, const CalendarEventSummary&, const TimelineInterval&,
               LocalAccountLifecycle::Snapshot, ConnectedAppLifecycle::Snapshot) override
    {
        return ready(std::optional(ExternalCalendarMoveFailure::cancelled()));
    }
};

void BM_FeedMergesThreeAccounts(benchmark::State& state)
{
    ThreeAccounts accounts;
    ConnectedAppLifecycle connections;
    // One feed over one range serves every iteration, so whatever it keeps between calls carries
    // over to the next.
    ExternalCalendarFeed feed(accounts, connections, {});
    const QDateTime from(QDate(2026, 12, 18), QTime(0, 0), Qt::UTC);
    const QDateTime to = from.addDays(7);
    for (auto _ : state) {
        QFuture<ExternalCalendarFeedSnapshot> snapshot = feed.snapshot(from, to);
        // Work queued to this thread runs only while its events are processed, so blocking on the
        // result instead could wait forever. The loop does not sleep, which would add to the
        // measured time.
        while (!snapshot.isFinished())
            QCoreApplication::processEvents();
        if (snapshot.result().events.size() != totalEvents)
            state.SkipWithError("the snapshot lost events");
        benchmark::DoNotOptimize(snapshot.result());
    }
    // Counted in events, so the reported rate is events merged per second.
    state.SetItemsProcessed(state.iterations() * totalEvents);
}
BENCHMARK(BM_FeedMergesThreeAccounts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
