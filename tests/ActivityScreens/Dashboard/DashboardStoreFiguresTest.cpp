// The dashboard's figures over a store file against a plain sum of the same file's rows: a few
// days of back-to-back segments that cross local midnights and, in Auckland, the end of
// daylight saving time (5 April 2026, 03:00 becomes 02:00), in four zones, with one still
// running, some unassigned, some of the manual timer and some of a task since deleted. Each
// segment's time is its part inside the period and each day, weighted by its recorded duration
// over its length; the days are the zone's own, one of them 25 hours long in Auckland. The last
// 7 days are asked first, then the 30 days the page works out after them.
#include "ActivityScreens/Dashboard/DashboardStoreCalculation.h"
#include "Model/Activity/ActivitySegment.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestWait.h"

#include <QMap>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// The plain sums: every row read as it is stored, its weighted time added to its keys.
struct PlainSums {
    double seconds = 0;
    double assignedSeconds = 0;
    QMap<QString, double> apps;     // by bundle id
    QMap<QString, double> tasks;    // by stable id, "unassigned" without one
    QMap<QString, double> projects; // by stable id, the task's without one of its own
    QList<std::pair<QDateTime, double>> days;
};

PlainSums plainSums(Store::ReadOnlyConnection& connection, const QTimeZone& zone,
                    const QDateTime& start, const QDateTime& end)
{
    PlainSums sums;
    for (QDate day = start.toTimeZone(zone).date(); day.startOfDay(zone) < end;
         day = day.addDays(1))
        sums.days.append({day.startOfDay(zone), 0});
    Store::SqlStatement row(
        connection.handle(),
        QStringLiteral(R"(SELECT s."startedAt", s."endedAt", s."durationMilliseconds",
                                 s."attributionMethodRawValue", s."appBundleId",
                                 t."stableID", COALESCE(own."stableID", taskProject."stableID")
                          FROM "ActivitySegment" s
                          LEFT JOIN "IssueTask" t ON t."_pk" = s."task"
                          LEFT JOIN "Project" own ON own."_pk" = s."project"
                          LEFT JOIN "Project" taskProject ON taskProject."_pk" = t."project"
                          WHERE s."sourceRawValue" = 'auto')"));
    const qint64 from = start.toMSecsSinceEpoch();
    const qint64 to = end.toMSecsSinceEpoch();
    while (row.next()) {
        const qint64 began = row.integer(0);
        const qint64 ended = row.isNull(1) ? to : row.integer(1);
        const double fraction =
            row.isNull(1) ? 1.0
                          : std::clamp(double(row.integer(2)) / double(ended - began), 0.0, 1.0);
        const bool assigned =
            row.text(3) != QStringLiteral("unassigned") && (!row.isNull(5) || !row.isNull(6));
        for (qsizetype d = 0; d < sums.days.size(); ++d) {
            const qint64 dayStart = std::max(from, sums.days[d].first.toMSecsSinceEpoch());
            const qint64 dayEnd =
                d + 1 < sums.days.size() ? sums.days[d + 1].first.toMSecsSinceEpoch() : to;
            const qint64 inside = std::min(ended, dayEnd) - std::max(began, dayStart);
            if (inside <= 0)
                continue;
            const double weighted = fraction * double(inside) / 1000;
            sums.days[d].second += weighted;
            sums.seconds += weighted;
            sums.assignedSeconds += assigned ? weighted : 0;
            sums.apps[row.text(4)] += weighted;
            sums.tasks[row.isNull(5) ? QStringLiteral("unassigned") : row.text(5)] += weighted;
            sums.projects[row.isNull(6) ? QStringLiteral("unassigned") : row.text(6)] += weighted;
        }
    }
    EXPECT_FALSE(row.failed()) << row.errorMessage().toStdString();
    return sums;
}

QMap<QString, double> byID(const QList<DashboardMetrics::AppTime>& times)
{
    QMap<QString, double> seconds;
    for (const DashboardMetrics::AppTime& time : times)
        seconds[time.id] = time.seconds;
    return seconds;
}

void expectSameSums(const QMap<QString, double>& shown, const QMap<QString, double>& plain,
                    const char* what)
{
    EXPECT_EQ(shown.keys(), plain.keys()) << what;
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        EXPECT_NEAR(shown.value(it.key()), it.value(), 1e-6)
            << what << " " << it.key().toStdString();
}

} // namespace

class DashboardStoreFiguresTest : public testing::TestWithParam<const char*> {};

TEST_P(DashboardStoreFiguresTest, AgreeWithAPlainSumOfTheFileAcrossMidnightsAndAClockChange)
{
    const QTimeZone zone(GetParam());
    ASSERT_TRUE(zone.isValid());
    const TaskCalendar calendar(zone, Qt::Sunday);
    const QDateTime now(QDate(2026, 4, 7), QTime(12, 0), zone);

    TestSupport::TempFolder folder;
    TestSupport::TestStore store(folder.file(QStringLiteral("store.sqlite")));
    TestSupport::TestRecords records(store, now);
    Project* obra = records.project(QStringLiteral("Obra"));
    Project* juridico = records.project(QStringLiteral("Jurídico"));
    IssueTask* revisar = records.task(QStringLiteral("Revisar"), obra);
    IssueTask* ligar = records.task(QStringLiteral("Ligar"));
    IssueTask* apagada = records.task(QStringLiteral("Apagada"), juridico);
    IssueTask* const tasks[] = {revisar, ligar, nullptr};
    const QString apps[] = {QStringLiteral("org.example.editor"),
                            QStringLiteral("org.example.browser"),
                            QStringLiteral("org.example.mail")};

    // From 20:00 on the 3rd to 04:00 on the 6th, local: 37 minutes each, 3 apart, so that
    // some run over a midnight and one over the clock's change.
    QDateTime cursor(QDate(2026, 4, 3), QTime(20, 0), zone);
    const QDateTime last(QDate(2026, 4, 6), QTime(4, 0), zone);
    for (int i = 0; cursor < last; ++i) {
        IssueTask* task = i % 6 == 5 ? apagada : tasks[i % 3];
        ActivitySegment* segment = records.segment(task, i % 5 == 0 ? juridico : nullptr);
        segment->setStartedAt(cursor);
        segment->setEndedAt(cursor.addSecs(37 * 60));
        segment->setDurationMilliseconds(i % 4 == 0 ? 37 * 60'000 : 30 * 60'000);
        segment->setAppBundleId(apps[i % 3]);
        segment->setAppName(apps[i % 3].section('.', -1));
        segment->setAttributionMethod(i % 7 == 0 ? AttributionMethod::unassigned
                                                 : AttributionMethod::deterministicRule);
        if (i % 11 == 0)
            segment->setSourceRawValue(QStringLiteral("manual"));
        cursor = cursor.addSecs(40 * 60);
    }
    // Running since this morning.
    ActivitySegment* running = records.segment(ligar);
    running->setStartedAt(now.addSecs(-3 * 3600));
    running->setAppBundleId(apps[0]);
    running->setAppName(QStringLiteral("editor"));
    ASSERT_TRUE(store.context().save());
    store.context().remove(apagada); // its segments keep the row id of a task no longer there
    ASSERT_TRUE(store.context().save());

    TestSupport::TestScreenContext screen(store.context());
    DashboardStoreCalculation calculation(screen);
    auto opened = store.context().openReadOnlyConnection();
    ASSERT_TRUE(opened.ok());
    for (const AppDateRangePreset preset :
         {AppDateRangePreset::last7Days, AppDateRangePreset::last30Days}) {
        SCOPED_TRACE(title(preset).toStdString());
        const DashboardInput input{.period = AppDateRange::preset(preset),
                                   .calendar = calendar,
                                   .now = DashboardInput::wholeMinute(now)};
        QFuture<std::optional<DashboardMetrics>> future = calculation.calculate(input, {});
        ASSERT_TRUE(TestSupport::waitUntilFinished(future));
        const std::optional<DashboardMetrics> shown = future.result();
        ASSERT_TRUE(shown.has_value());
        // Queued behind the work done ahead for the 30 days.
        ASSERT_TRUE(TestSupport::waitUntilFinished(calculation.readAhead(input)));

        const PlainSums plain = plainSums(*opened.value(), zone, shown->start, shown->end);
        EXPECT_EQ(shown->start, preset == AppDateRangePreset::last7Days
                                    ? QDate(2026, 4, 1).startOfDay(zone)
                                    : QDate(2026, 3, 9).startOfDay(zone));
        EXPECT_GT(plain.seconds, 40 * 3600.0) << "the scenario's days are in the period";
        EXPECT_TRUE(plain.tasks.contains(QStringLiteral("unassigned")));
        EXPECT_NEAR(shown->seconds, plain.seconds, 1e-6);
        EXPECT_NEAR(shown->assignedSeconds, plain.assignedSeconds, 1e-6);
        EXPECT_DOUBLE_EQ(shown->overlapSeconds, 0.0) << "back to back, nothing overlaps";
        expectSameSums(byID(shown->apps), plain.apps, "apps");
        expectSameSums(byID(shown->taskTimes), plain.tasks, "tasks");
        expectSameSums(byID(shown->projectTimes), plain.projects, "projects");
        ASSERT_EQ(shown->buckets.size(), plain.days.size());
        for (qsizetype d = 0; d < plain.days.size(); ++d) {
            EXPECT_EQ(shown->buckets[d].start, plain.days[d].first) << d;
            EXPECT_NEAR(shown->buckets[d].seconds, plain.days[d].second, 1e-6) << d;
        }
        const qsizetype fifthOfApril = shown->buckets.size() - 3;
        if (zone.id() == "Pacific/Auckland")
            EXPECT_EQ(shown->buckets[fifthOfApril].start.secsTo(shown->buckets[fifthOfApril].end),
                      25 * 3600)
                << "5 April has an hour more";
    }
}

INSTANTIATE_TEST_SUITE_P(FourZones, DashboardStoreFiguresTest,
                         testing::Values("UTC", "America/Sao_Paulo", "Asia/Tokyo",
                                         "Pacific/Auckland"));
