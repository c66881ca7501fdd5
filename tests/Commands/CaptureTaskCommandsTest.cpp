#include "Commands/CaptureTaskCommands.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskSchedule.h"
#include "NLTaskParsing/ParsedTask.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;
using NLTaskParsing::ParsedPriority;
using NLTaskParsing::ParsedStatus;
using NLTaskParsing::ParsedTask;

namespace {

const QDateTime captureNow = QDateTime(QDate(2026, 6, 10), QTime(14, 0), Qt::UTC);

ParsedTask parsed(const QString& title)
{
    return ParsedTask(title, QString(), ParsedPriority::medium, ParsedStatus::inbox, std::nullopt,
                      std::nullopt, std::nullopt, 0, {}, std::nullopt, std::nullopt, std::nullopt,
                      {});
}

Project* projectNamed(TestSupport::TestStore& store, const QString& name)
{
    return TestSupport::TestRecords(store, captureNow).project(name);
}

} // namespace

TEST(CaptureTaskCommands, ProjectsAreFoundByNameLetterCaseIgnored)
{
    TestSupport::TestStore store;
    auto* first = projectNamed(store, QStringLiteral("Casa"));
    auto* second = projectNamed(store, QStringLiteral("CASA"));
    auto* accented = projectNamed(store, QStringLiteral("Éden"));
    const QList<Project*> projects{first, second, accented};
    EXPECT_EQ(resolvedProject(QStringLiteral("  casa \n"), projects), first);
    EXPECT_EQ(resolvedProject(QStringLiteral("éDEN"), projects), accented);
    EXPECT_EQ(resolvedProject(QStringLiteral("Eden"), projects), nullptr) << "accents count";
    EXPECT_EQ(resolvedProject(QStringLiteral("  "), projects), nullptr);
    EXPECT_EQ(resolvedProject(std::nullopt, projects), nullptr);
}

TEST(CaptureTaskCommands, EveryParsedFieldReachesTheTask)
{
    TestSupport::TestStore store;
    auto* work = projectNamed(store, QStringLiteral("Trabalho"));
    auto* other = projectNamed(store, QStringLiteral("Outro"));
    ParsedTask p = parsed(QStringLiteral("  Enviar relatório "));
    p.detail = QStringLiteral(" com gráficos ");
    p.priority = ParsedPriority::urgent;
    p.status = ParsedStatus::completed;
    p.dueAt = captureNow.addDays(1);
    p.scheduledDayKey = QStringLiteral("2026-06-11");
    p.scheduledAt = captureNow.addSecs(3600);
    p.estimateSeconds = -30;
    p.tags = {QStringLiteral(" foco "), QStringLiteral(" "), QStringLiteral("#Casa")};
    p.projectName = QStringLiteral("Outro");
    p.projectStableID = work->stableID();
    p.sourceLink = QStringLiteral("https://exemplo.com");

    auto task = makeTask(p, {work, other}, captureNow);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->title(), "Enviar relatório");
    EXPECT_EQ(task->detail(), " com gráficos ");
    EXPECT_EQ(task->priorityRawValue(), "Urgente");
    EXPECT_EQ(task->statusRawValue(), "Concluidos");
    EXPECT_EQ(task->executionStatusRawValue(), "A fazer");
    EXPECT_FALSE(task->completedAt().has_value());
    EXPECT_EQ(task->executionStatus(), ExecutionStatus::done);
    EXPECT_EQ(task->project(), work) << "a matching stable ID wins over the name";
    EXPECT_EQ(task->scheduledAt(), captureNow.addSecs(3600));
    EXPECT_EQ(task->scheduledDayKey(), "");
    EXPECT_EQ(task->originalEstimateSeconds(), 0);
    EXPECT_EQ(task->tagsText(), "foco, #Casa");
    EXPECT_EQ(task->sourceLink(), p.sourceLink);
    EXPECT_EQ(task->createdAt(), captureNow);
    EXPECT_EQ(task->updatedAt(), captureNow);
}

TEST(CaptureTaskCommands, RefusalsAndListStatuses)
{
    TestSupport::TestStore store;
    auto* work = projectNamed(store, QStringLiteral("Trabalho"));
    EXPECT_EQ(makeTask(parsed(QStringLiteral("   ")), {work}, captureNow), nullptr);
    ParsedTask unknownID = parsed(QStringLiteral("ok"));
    unknownID.projectStableID = QStringLiteral("missing");
    EXPECT_EQ(makeTask(unknownID, {work}, captureNow), nullptr);

    for (const ParsedStatus status :
         {ParsedStatus::today, ParsedStatus::upcoming, ParsedStatus::inbox}) {
        ParsedTask p = parsed(QStringLiteral("ok"));
        p.status = status;
        p.scheduledDayKey = QStringLiteral("2026-6-11");
        p.projectName = QStringLiteral("nada");
        auto task = makeTask(p, {work}, captureNow);
        ASSERT_TRUE(task);
        EXPECT_EQ(task->statusRawValue(), "Inbox");
        EXPECT_EQ(task->taskSchedule(), TaskSchedule::none()) << "an invalid key is dropped";
        EXPECT_EQ(task->project(), nullptr);
        EXPECT_EQ(task->tagsText(), "");
    }
}
