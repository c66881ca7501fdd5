/*
 * Pins the demo sample record by record: its texts, links, times and order. The tests build fresh
 * bundles from a fixed instant and a manual clock set later, then mostly reach records by
 * position, so they lean on the order checked in the first test. Times that belong to the sample's
 * story must follow the instant given, while the records' own stamps must come from the clock.
 * Pointers and references taken from a bundle are good only while that bundle lives, since it owns
 * the records.
 */
#include "Model/Demo/DemoDataFactory.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

// The zero point for the offsets in the tables below, which are in seconds, negative for the past.
const QDateTime demoNow = TestSupport::utc(2026, 3, 10, 14, 30);
// Later than every instant the tests give, so a stamp taken from one of those shows.
const Platform::ManualClock demoClock(TestSupport::utc(2026, 3, 12, 8));

// Turns an optional time into a signed offset from demoNow. A missing time fails the test here and
// gives 0, so the caller's comparison still runs without reading an empty optional; an expected
// offset of 0 therefore can't hide a missing time.
qint64 secondsFromDemoNow(const std::optional<QDateTime>& time)
{
    EXPECT_TRUE(time.has_value());
    return time ? demoNow.secsTo(*time) : 0;
}

// Gives the first task with that title, or null; the bundle keeps ownership.
IssueTask* demoTaskTitled(const DemoDataBundle& bundle, const QString& title)
{
    for (const auto& task : bundle.tasks) {
        if (task->title() == title)
            return task.get();
    }
    return nullptr;
}

} // namespace

// The positions matter as much as the contents: later tests take tasks[3] as the privacy task or
// activitySegments[8] as the oldest segment. Adding a record in the middle of the sample shifts
// those indexes and the expected tables with them.
TEST(DemoDataFactory, TheBundleHoldsTheWholeSampleInItsOrder)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    EXPECT_EQ(bundle.projects.size(), 3u);
    EXPECT_EQ(bundle.checklistItems.size(), 4u);
    EXPECT_EQ(bundle.activitySegments.size(), 9u);
    EXPECT_EQ(bundle.attributionRules.size(), 1u);
    EXPECT_EQ(bundle.attributionCorrections.size(), 2u);
    EXPECT_EQ(bundle.wellnessCheckIns.size(), 3u);

    QStringList projects;
    for (const auto& project : bundle.projects)
        projects << project->name();
    EXPECT_EQ(projects, QStringList({"Horavist", "Integrações", "Privacidade"}));

    // Title and status are joined in one text, so a single list comparison covers both along with
    // the order.
    QStringList tasks;
    for (const auto& task : bundle.tasks)
        tasks << task->title() + " | " + task->statusRawValue();
    EXPECT_EQ(tasks, QStringList({"Planejar tarefas do dia | Hoje",
                                  "Implementar captura em linguagem natural | Hoje",
                                  "Revisar sugestões de Gmail e calendário | Inbox",
                                  "Modelar regras de privacidade por domínio | Proximos",
                                  "Separar modelos de dados por arquivo | Concluidos"}));
    // The first two tasks both have today's status, so this also checks that the earlier one is
    // taken.
    EXPECT_EQ(bundle.primaryTask(), bundle.tasks[0].get());

    QStringList titles;
    for (const auto& segment : bundle.activitySegments)
        titles << segment->windowTitleSanitized();
    EXPECT_EQ(titles,
              QStringList({"Orv-Velmo", "Alinhamento com o time", "GitHub - orv-velmo",
                           "Google Docs - Privacidade", "Google Docs - Checklist de privacidade",
                           "GitHub - orv-velmo reviews", "Orv-Velmo - Dashboard",
                           "GitHub - orv-velmo", "Orv-Velmo - Activity"}));
}

TEST(DemoDataFactory, ProjectsAndTasksCarryTheirTextsAndLinks)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    const Project& horavist = *bundle.projects[0];
    EXPECT_EQ(horavist.detail(), "Monitoramento local de foco e atribuição");
    EXPECT_TRUE(horavist.isPinned());
    EXPECT_EQ(horavist.repositoryURL(), "https://github.com/empresa/orv-velmo");
    for (const auto& project : bundle.projects) {
        SCOPED_TRACE(project->name().toStdString());
        EXPECT_EQ(project->colorName(), "blue");
        EXPECT_EQ(project->repositoryInheritanceRawValue(), "inheritFromAncestors");
        EXPECT_EQ(project->parent(), nullptr);
        // Projects are compared by address, so exactly the first must be pinned, and likewise for
        // the repository address in the next line.
        EXPECT_EQ(project->isPinned(), project.get() == &horavist);
        EXPECT_EQ(project->repositoryURL().isEmpty(), project.get() != &horavist);
    }

    const IssueTask& planning = *bundle.tasks[0];
    EXPECT_EQ(planning.detail(), "Definir compromissos, blocos de foco e prioridades.");
    EXPECT_EQ(planning.priorityRawValue(), "Alta");
    EXPECT_EQ(planning.project(), &horavist);
    EXPECT_EQ(planning.tagsText(), "planejamento, foco");
    EXPECT_EQ(planning.branchName(), "feature/planejamento-diario");
    EXPECT_EQ(planning.pullRequestURL(), "https://github.com/empresa/orv-velmo/pull/42");
    EXPECT_EQ(planning.commitHash(), "a1b2c3d");
    EXPECT_EQ(planning.pullRequestState(), "open");
    EXPECT_EQ(planning.checksState(), "success");
    // Synced 15 minutes before the instant, due an hour after it and scheduled at the instant
    // itself, hence the 0 two lines down.
    EXPECT_EQ(secondsFromDemoNow(planning.lastSyncedAt()), -900);
    EXPECT_EQ(secondsFromDemoNow(planning.dueAt()), 3600);
    EXPECT_EQ(secondsFromDemoNow(planning.scheduledAt()), 0);
    // A task planned at a time of day leaves the day key empty.
    EXPECT_EQ(planning.scheduledDayKey(), "");
    EXPECT_EQ(planning.originalEstimateSeconds(), 1800);

    const IssueTask& inbox = *bundle.tasks[2];
    EXPECT_EQ(inbox.tagsText(), "integrações");
    EXPECT_EQ(inbox.project(), bundle.projects[1].get());
    // True if any of the three is set, so one check covers them all.
    EXPECT_FALSE(inbox.dueAt() || inbox.scheduledAt() || inbox.lastSyncedAt());
    EXPECT_EQ(inbox.pullRequestURL(), "");

    const IssueTask& done = *bundle.tasks[4];
    // The raw execution status and the one the task reports can differ: this finished task still
    // stores "A fazer" but reports done. Code that needs the effective status must not read the
    // raw text.
    EXPECT_EQ(done.executionStatusRawValue(), "A fazer");
    EXPECT_EQ(done.executionStatus(), ExecutionStatus::done);
    EXPECT_EQ(secondsFromDemoNow(done.completedAt()), -1800);
    EXPECT_EQ(done.actualSeconds(), 900);

    const IssueTask& inProgress = *bundle.tasks[1];
    EXPECT_EQ(inProgress.executionStatusRawValue(), "Em progresso");
    EXPECT_EQ(secondsFromDemoNow(inProgress.scheduledAt()), -1800);
    EXPECT_FALSE(inProgress.dueAt());
    EXPECT_EQ(inProgress.actualSeconds(), 1500);
    // Values the sample leaves alone, the same on all five tasks.
    for (const auto& task : bundle.tasks) {
        EXPECT_EQ(task->plannedDurationSeconds(), 0);
        EXPECT_EQ(task->boardOrder(), 0.0);
        EXPECT_FALSE(task->sourceLink());
    }
}

TEST(DemoDataFactory, ThePrivacyTaskIsBlockedUntilThePlanningTaskIsDone)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    // The bundle is const, but its pointers still lead to mutable tasks, which lets the test
    // finish the planning task in place below.
    IssueTask& privacy = *bundle.tasks[3];
    EXPECT_EQ(privacy.blockedBy(), bundle.tasks[0].get());
    EXPECT_EQ(privacy.executionStatusRawValue(), "A fazer");
    // Blocked comes from the unfinished task it depends on, not from its own stored text, which
    // the line above shows to be "A fazer".
    EXPECT_EQ(privacy.executionStatus(), ExecutionStatus::blocked);
    bundle.tasks[0]->setStatusRawValue(rawValue(TaskStatus::completed));
    // Nothing was changed on the privacy task itself: finishing its blocker is enough, so the
    // status is worked out when asked for and not stored.
    EXPECT_EQ(privacy.executionStatus(), ExecutionStatus::todo);
}

TEST(DemoDataFactory, ChecklistItemsBelongToTheirTasks)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    const IssueTask* planning = bundle.tasks[0].get();
    // In bundle order. The sort order counts within a task, so it runs 0, 1 for the planning
    // task's items and starts again at 0 for each of the others.
    const struct {
        const char* title;
        const IssueTask* task;
        bool isCompleted;
        qint64 sortOrder;
    } expected[] = {
        {"Revisar calendário", planning, true, 0},
        {"Escolher bloco principal", planning, false, 1},
        {"Separar e-mails acionáveis", bundle.tasks[2].get(), false, 0},
        {"Listar domínios sensíveis", bundle.tasks[3].get(), false, 0},
    };
    for (size_t i = 0; i < 4; ++i) {
        const TaskChecklistItem& item = *bundle.checklistItems[i];
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(item.title(), expected[i].title);
        EXPECT_EQ(item.task(), expected[i].task);
        EXPECT_EQ(item.isCompleted(), expected[i].isCompleted);
        EXPECT_EQ(item.sortOrder(), expected[i].sortOrder);
        // A completion time must be present exactly when the item is completed.
        EXPECT_EQ(item.completedAt().has_value(), expected[i].isCompleted);
        EXPECT_EQ(item.originalEstimateSeconds(), 0);
    }
    EXPECT_EQ(secondsFromDemoNow(bundle.checklistItems[0]->completedAt()), -900);
}

TEST(DemoDataFactory, SegmentsCoverTheRecentHoursAndTheLastWeek)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    const IssueTask* planning = bundle.tasks[0].get();
    const IssueTask* models = bundle.tasks[4].get();
    const Project* horavist = bundle.projects[0].get();
    // Start and end are offsets from demoNow in seconds, and a null domain marks an app that is
    // not a browser. The first row runs from 60 to 45 minutes before the instant. Rows without a
    // task are the unassigned ones, with confidence 0 and a pending review.
    const struct {
        qint64 start;
        qint64 end;
        const char* appName;
        const char* domain;
        const char* method;
        double confidence;
        const char* reviewStatus;
        const IssueTask* task;
    } expected[] = {
        {-3600, -2700, "GNOME Builder", nullptr, "deterministic_rule", 0.96, "accepted", planning},
        {-7200, -5400, "Zoom", nullptr, "calendar_match", 0.88, "accepted", planning},
        {-2600, -2150, "Chrome", "github.com", "context_continuity", 0.78, "needs_review",
         planning},
        {-2000, -1700, "Chrome", "docs.google.com", "unassigned", 0, "pending", nullptr},
        {-1550, -1250, "Chrome", "docs.google.com", "unassigned", 0, "pending", nullptr},
        {-1150, -900, "Chrome", "github.com", "unassigned", 0, "pending", nullptr},
        {-90600, -89300, "GNOME Builder", nullptr, "deterministic_rule", 0.94, "accepted", models},
        {-177800, -176500, "Chrome", "github.com", "context_continuity", 0.82, "accepted", models},
        {-609600, -607800, "GNOME Builder", nullptr, "deterministic_rule", 0.91, "accepted",
         models},
    };
    for (size_t i = 0; i < 9; ++i) {
        const ActivitySegment& segment = *bundle.activitySegments[i];
        // Labels count from 1, so S7 is index 6.
        SCOPED_TRACE("S" + std::to_string(i + 1));
        EXPECT_EQ(demoNow.secsTo(segment.startedAt()), expected[i].start);
        EXPECT_EQ(secondsFromDemoNow(segment.endedAt()), expected[i].end);
        // The duration must agree with the two ends, in milliseconds: -7200 to -5400 is 1800
        // seconds, so 1800000.
        EXPECT_EQ(segment.durationMilliseconds(), (expected[i].end - expected[i].start) * 1000);
        EXPECT_EQ(segment.appName(), expected[i].appName);
        const bool isBrowser = expected[i].domain != nullptr;
        // The dash stands for no value, which keeps a missing domain distinct from an empty one.
        // The domain column also decides whether a profile name and a path are expected.
        EXPECT_EQ(segment.domain().value_or("-"), isBrowser ? expected[i].domain : "-");
        EXPECT_EQ(segment.browserProfileName().value_or("-"), isBrowser ? "Trabalho" : "-");
        EXPECT_EQ(segment.pathSanitized().has_value(), isBrowser);
        EXPECT_EQ(segment.attributionMethodRawValue(), expected[i].method);
        EXPECT_EQ(segment.confidence(), expected[i].confidence);
        EXPECT_EQ(segment.reviewStatus(), expected[i].reviewStatus);
        EXPECT_EQ(segment.task(), expected[i].task);
        // A segment with a task carries the first project as well; one without a task has no
        // project either.
        EXPECT_EQ(segment.project(), expected[i].task ? horavist : nullptr);
        EXPECT_EQ(segment.idleState(), "active");
        EXPECT_EQ(segment.sourceRawValue(), "auto");
        EXPECT_EQ(segment.appliedAttributionRuleIDsRawValue(), "[]");
        EXPECT_FALSE(segment.usageProfileID() || segment.userGroupingID());
    }
    // The last week counted back from now holds S7 and S8 but not S9.
    EXPECT_LT(secondsFromDemoNow(bundle.activitySegments[8]->endedAt()), -604800);
    // Seven days are 604800 seconds. S9 ends at -607800, which is 3000 seconds too early, while S8
    // starts at -177800. Checking the end of one and the start of the other shows that neither
    // crosses the edge of the week; S7 starts later than S8 and so needs no check.
    EXPECT_GT(demoNow.secsTo(bundle.activitySegments[7]->startedAt()), -604800);
}

TEST(DemoDataFactory, TheRuleMatchesTheUnassignedDocumentPages)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    const AttributionRule& rule = *bundle.attributionRules[0];
    EXPECT_EQ(rule.name(), "Docs de privacidade");
    EXPECT_TRUE(rule.isEnabled());
    EXPECT_EQ(rule.logicRawValue(), "all");
    EXPECT_EQ(rule.matchCount(), 7);
    EXPECT_EQ(rule.failureCount(), 2);
    EXPECT_EQ(secondsFromDemoNow(rule.lastAppliedAt()), -3600);

    const QList<RuleTrigger*> triggers = rule.triggers();
    // An assertion, because the indexing below needs both triggers to exist.
    ASSERT_EQ(triggers.size(), 2);
    EXPECT_EQ(triggers[0]->fieldRawValue(), "domain");
    // Compared with the domain of an unassigned page in the same bundle instead of a literal, so
    // the rule and the pages it is meant to match can't drift apart. A missing domain becomes an
    // empty text here.
    EXPECT_EQ(triggers[0]->value(), bundle.activitySegments[3]->domain().value_or(""));
    EXPECT_EQ(triggers[1]->fieldRawValue(), "app_name");
    EXPECT_EQ(triggers[1]->value(), "Chrome");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(triggers[i]->operatorRawValue(), "contains");
        EXPECT_EQ(triggers[i]->startHour(), 9);
        EXPECT_EQ(triggers[i]->endHour(), 18);
        // The stored order must equal the position in the list, so triggers() has to give them in
        // that order.
        EXPECT_EQ(triggers[i]->sortOrder(), i);
    }

    const QList<RuleAction*> actions = rule.actions();
    ASSERT_EQ(actions.size(), 2);
    // The two kinds of action fill different fields: the assigning one names a task and a project
    // but no review status, while the other carries a review status and leaves both links null.
    EXPECT_EQ(actions[0]->kindRawValue(), "assign");
    EXPECT_EQ(actions[0]->task(), bundle.tasks[3].get());
    EXPECT_EQ(actions[0]->project(), bundle.projects[2].get());
    EXPECT_FALSE(actions[0]->reviewStatusRawValue());
    EXPECT_EQ(actions[1]->kindRawValue(), "set_review_status");
    EXPECT_EQ(actions[1]->task(), nullptr);
    EXPECT_EQ(actions[1]->project(), nullptr);
    // An absent status becomes an empty text, which fails the comparison without throwing.
    EXPECT_EQ(actions[1]->reviewStatusRawValue().value_or(""), "accepted");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(actions[i]->confidence(), 0.95);
        EXPECT_EQ(actions[i]->tagValue(), "");
        EXPECT_EQ(actions[i]->sortOrder(), i);
    }
}

TEST(DemoDataFactory, CorrectionsRecordManualAssignmentsWithoutChangingTheirSegments)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    // Each corrected segment with the offset at which its correction was made, in seconds: 25 and
    // 20 minutes before the instant.
    const std::pair<const ActivitySegment*, qint64> expected[] = {
        {bundle.activitySegments[2].get(), -1500}, {bundle.activitySegments[5].get(), -1200}};
    for (size_t i = 0; i < 2; ++i) {
        const AttributionCorrection& correction = *bundle.attributionCorrections[i];
        EXPECT_EQ(correction.segment(), expected[i].first);
        EXPECT_EQ(demoNow.secsTo(correction.createdAt()), expected[i].second);
        // The previous values are those stored in the correction itself; they are not read from
        // the segment.
        EXPECT_EQ(correction.previousTask(), nullptr);
        EXPECT_EQ(correction.previousProject(), nullptr);
        EXPECT_EQ(correction.previousMethodRawValue(), "unassigned");
        EXPECT_EQ(correction.previousReviewStatus(), "pending");
        EXPECT_EQ(correction.previousConfidence(), 0);
        EXPECT_EQ(correction.newTask(), bundle.tasks[0].get());
        EXPECT_EQ(correction.newProject(), bundle.projects[0].get());
        EXPECT_EQ(correction.newMethodRawValue(), "manual_timer");
        EXPECT_EQ(correction.newReviewStatus(), "accepted");
        EXPECT_EQ(correction.newConfidence(), 1.0);
        EXPECT_EQ(correction.reason(), "manual_assignment");
    }
    // The corrections say accepted and manual_timer, yet the segments keep their own values.
    // Building the sample records a correction without applying it.
    EXPECT_EQ(bundle.activitySegments[2]->reviewStatus(), "needs_review");
    EXPECT_EQ(bundle.activitySegments[5]->attributionMethodRawValue(), "unassigned");
}

TEST(DemoDataFactory, CheckInsAreAPauseWaterAndLunch)
{
    const DemoDataBundle bundle = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    // Kind, offset in seconds and note, in bundle order, which here runs from the earliest
    // check-in, 90 minutes before the instant, to the latest.
    const std::tuple<const char*, qint64, const char*> expected[] = {
        {"break", -5400, "Pausa curta"}, {"hydration", -4500, ""}, {"lunch", -3900, ""}};
    for (size_t i = 0; i < 3; ++i) {
        const WellnessCheckIn& checkIn = *bundle.wellnessCheckIns[i];
        EXPECT_EQ(checkIn.kindRawValue(), std::get<0>(expected[i]));
        EXPECT_EQ(demoNow.secsTo(checkIn.happenedAt()), std::get<1>(expected[i]));
        EXPECT_EQ(checkIn.note(), std::get<2>(expected[i]));
    }
}

TEST(DemoDataFactory, ALaterInstantMovesOnlyTheStatedTimes)
{
    // The clock stands at 08:00 on 12 March, while the later of the two instants below is 14:30 on
    // 11 March. A stamp wrongly taken from either instant would thus fall before this value and
    // fail the checks that use it.
    const QDateTime before = demoClock.now();
    const DemoDataBundle first = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    const DemoDataBundle later =
        DemoDataFactory::makeFoundationSample(demoNow.addDays(1), demoClock);
    for (size_t i = 0; i < first.activitySegments.size(); ++i) {
        // Moving the instant by one day must move each start by exactly 86400 seconds.
        EXPECT_EQ(
            first.activitySegments[i]->startedAt().secsTo(later.activitySegments[i]->startedAt()),
            86400);
        // The same segment has both kinds of time: its start follows the instant, its creation
        // stamp follows the clock.
        EXPECT_GE(later.activitySegments[i]->createdAt(), before);
    }
    EXPECT_EQ(first.tasks[0]->dueAt()->secsTo(*later.tasks[0]->dueAt()), 86400);
    EXPECT_EQ(first.attributionRules[0]->lastAppliedAt()->secsTo(
                  *later.attributionRules[0]->lastAppliedAt()),
              86400);
    // Unlike the creation stamps checked at the end, a correction's is part of the story, as it
    // says when the assignment was made, so it moves with the instant.
    EXPECT_EQ(first.attributionCorrections[0]->createdAt().secsTo(
                  later.attributionCorrections[0]->createdAt()),
              86400);
    EXPECT_EQ(
        first.wellnessCheckIns[0]->happenedAt().secsTo(later.wellnessCheckIns[0]->happenedAt()),
        86400);
    // The records' own stamps come from the clock, not from the instant given.
    for (const QDateTime& stamp :
         {later.projects[0]->createdAt(), later.tasks[0]->updatedAt(),
          later.checklistItems[0]->createdAt(), later.attributionRules[0]->createdAt(),
          later.wellnessCheckIns[0]->updatedAt()})
        EXPECT_GE(stamp, before);
}

TEST(DemoDataFactory, EveryCallMakesNewIdentities)
{
    // Both calls get the same instant and the same unmoving clock, so identities made from the
    // time alone would come out equal.
    const DemoDataBundle first = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    const DemoDataBundle second = DemoDataFactory::makeFoundationSample(demoNow, demoClock);
    for (size_t i = 0; i < first.tasks.size(); ++i) {
        // The content repeats from call to call; the identity must not.
        EXPECT_EQ(first.tasks[i]->title(), second.tasks[i]->title());
        EXPECT_NE(first.tasks[i]->stableID(), second.tasks[i]->stableID());
    }
    for (size_t i = 0; i < first.projects.size(); ++i)
        EXPECT_NE(first.projects[i]->stableID(), second.projects[i]->stableID());
    EXPECT_NE(first.attributionRules[0]->stableID(), second.attributionRules[0]->stableID());
    EXPECT_EQ(first.attributionRules[0]->name(), second.attributionRules[0]->name());
    // These are addresses, so each bundle must own a task of its own. If the title were found in
    // neither bundle, both would be null and the check would fail.
    EXPECT_NE(demoTaskTitled(first, "Planejar tarefas do dia"),
              demoTaskTitled(second, "Planejar tarefas do dia"));
}
