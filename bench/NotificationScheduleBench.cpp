// links: PlatformDesktop PlatformCore
// Decoding the notification schedule file of 870 task reminders (as many as the start-up
// benchmark's store plans, about 650 KB), from its text to the pending requests: what the
// notification centre's worker does once the main window has painted.
#include "BenchMain.h"
#include "Platform/Core/Result.h"
#include "Platform/Notifications/NotificationScheduleFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>
#include <benchmark/benchmark.h>

namespace {

using namespace Platform;

// Builds the encoded text that the decoding benchmark reads. Reminder i fires 1800 * (i + 1)
// seconds after a fixed base, so i = 0 falls at 09:30 UTC on 20 December 2026 and i = 869 at 12:00
// on 7 January 2027, past the change of year.
QByteArray scheduleOfTaskReminders(int count)
{
    const QDateTime now(QDate(2026, 12, 20), QTime(9, 0), Qt::UTC);
    NotificationScheduleDocument document;
    for (int i = 0; i < count; ++i) {
        // Random on each run, yet 36 characters long every time, so the size of the text stays
        // comparable between runs. The same id goes into the user info and the request's
        // identifier.
        const QString task = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const QDateTime fireDate = now.addSecs(1800 * (i + 1));
        NotificationContent content;
        content.title = QStringLiteral("Tarefa %1 do planejamento").arg(i);
        content.body = QStringLiteral("Hora planejada para começar.");
        content.sound = NotificationSound::Default;
        content.threadIdentifier = QStringLiteral("ovvelmo.task");
        content.categoryIdentifier = QStringLiteral("ovvelmo.task");
        content.userInfo = {
            {QStringLiteral("ovvelmo.category"), QStringLiteral("ovvelmo.task")},
            {QStringLiteral("ovvelmo.scheduled-at"), double(fireDate.toSecsSinceEpoch())},
            {QStringLiteral("ovvelmo.task.id"), task}};
        const QDate day = fireDate.date();
        // Year to minute come from the fire date itself, so the trigger and the date stored beside
        // it name the same UTC minute.
        const NotificationTrigger trigger = NotificationTrigger::calendar(
            {day.year(), day.month(), day.day(), fireDate.time().hour(), fireDate.time().minute()},
            false);
        document.pending.append(
            {{QStringLiteral("ovvelmo.task.%1.scheduled").arg(task), content, trigger},
             now,
             fireDate});
    }
    return NotificationScheduleFile::encode(document);
}

void BM_DecodeTheScheduleOf870TaskReminders(benchmark::State& state)
{
    // Encoded once, outside the loop, so only the decoding is timed.
    const QByteArray text = scheduleOfTaskReminders(870);
    for (auto _ : state) {
        auto decoded = NotificationScheduleFile::decode(text);
        // A failed or short decode would otherwise pass as a fast one. The 870 here must match the
        // count asked for above.
        if (!decoded.ok() || decoded.value().pending.size() != 870) {
            state.SkipWithError("the schedule did not decode");
            return;
        }
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["KB"] = double(text.size()) / 1024.0;
}
BENCHMARK(BM_DecodeTheScheduleOf870TaskReminders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
