/*
 * Runs the actions of attribution rules directly on activity segments and checks both the changed
 * records and the result reported for each action. The fixture's run method passes the workbench's
 * store and notification scheduler to applyActions and collects the callback's reports in steps.
 * Triggers play no part, since no matching takes place here. The last test covers the opposite
 * path, where a wrong attribution is charged to the rule that made it.
 */
#include "Commands/RuleActions.h"
#include "AttributionWorkbench.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"

#include <gtest/gtest.h>

using namespace IssueCommands;
using TestSupport::AttributionWorkbench;

namespace {

// Holds what one callback reported by value, so the checks do not depend on the action object
// afterwards.
struct ReportedStep {
    RuleActionKind kind;
    bool succeeded;
    QString detail;
};

class RuleActionsTest : public ::testing::Test {
protected:
    // Returns the result of applyActions, which is true when some action succeeded even if another
    // failed, and false when the sole action fails.
    bool run(AttributionRule* rule, ActivitySegment* segment)
    {
        // Without this, indexes such as steps[0] would still point at reports of an earlier run in
        // the same test.
        steps.clear();
        return applyActions(*rule, *segment, bench.store.context(), runAt, *bench.notifications,
                            [&](const RuleAction& action, bool succeeded, const QString& detail) {
                                steps.append({action.kind(), succeeded, detail});
                            });
    }
    AttributionRule* ruleWith(const QList<RuleAction::Fields>& actions)
    {
        return bench.rule(QStringLiteral("regra ") + QString::number(++ruleCount), {}, actions);
    }
    // Recognises a task made by a rule by its tags being exactly "automação". It gives null for
    // none and also for more than one, so an accidental second task makes the caller fail.
    IssueTask* createdTask()
    {
        QList<IssueTask*> tasks = bench.store.context().fetch<IssueTask>();
        tasks.removeIf([](const IssueTask* t) { return t->tagsText() != "automação"; });
        return tasks.size() == 1 ? tasks.first() : nullptr;
    }

    AttributionWorkbench bench;
    // An hour after the time the segments carry, so a segment stamped by the run can be told from
    // an untouched one.
    const QDateTime runAt = AttributionWorkbench::workbenchStart.addSecs(3600);
    QList<ReportedStep> steps;
    int ruleCount = 0;
};

} // namespace

TEST_F(RuleActionsTest, ActionsRunInPositionOrderAndAFailureDoesNotStopTheNext)
{
    // With the style off the notification is not delivered, which gives a failing step next to two
    // that succeed.
    bench.defaults->setString(RuleNotificationScheduler::styleKey, QStringLiteral("off"));
    // Listed with positions 2, 0 and 1, so running them in list order would show up in the steps.
    AttributionRule* rule = ruleWith(
        {AttributionWorkbench::actionOf(RuleActionKind::notify, {}, 2),
         AttributionWorkbench::assignTo(bench.records.task(), nullptr, 0.95, 0),
         AttributionWorkbench::actionOf(RuleActionKind::addTag, QStringLiteral(" foco "), 1)});
    ActivitySegment* segment = bench.segment();

    EXPECT_TRUE(run(rule, segment));
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].kind, RuleActionKind::assign);
    EXPECT_EQ(steps[1].kind, RuleActionKind::addTag);
    // The segment starts without a task, so the tag can be added only because the assignment ran
    // before it. The blanks around the tag are trimmed.
    EXPECT_EQ(steps[1].detail, "Etiqueta foco adicionada.") << "the tag of the task just assigned";
    EXPECT_EQ(segment->task()->tagsText(), "foco");
    EXPECT_EQ(steps[2].kind, RuleActionKind::notify);
    EXPECT_FALSE(steps[2].succeeded);
    EXPECT_EQ(steps[2].detail, "A notificação não foi entregue; verifique a permissão do sistema.");
}

// A confidence of 0.85 or more is accepted and 0.849 needs review. Values outside 0 to 1 are
// clamped: 1.7 becomes 1.0 and -0.2 becomes 0.0.
TEST_F(RuleActionsTest, AssignSetsTheDestinationAndReviewsByConfidence)
{
    Project* project = bench.records.project(QStringLiteral("Horavist"));
    IssueTask* task = bench.records.task(QStringLiteral("Privacidade"), project);
    IssueTask* deleted = bench.records.task(QStringLiteral("Apagada"));
    Project* otherProject = bench.records.project(QStringLiteral("Outro"));
    // Removed after creation but still named by an action below, which then falls back to its live
    // project instead of failing.
    bench.store.context().remove(deleted);
    const struct {
        const char* what;
        RuleAction::Fields action;
        IssueTask* task;
        // The expected project. When the action names none, the task's own project is used; when
        // it names one, as in "above one", that wins over the task's.
        Project* project;
        double confidence;
        ActivityReviewStatus status;
    } cases[] = {
        {"at the threshold", AttributionWorkbench::assignTo(task, nullptr, 0.85), task, project,
         0.85, ActivityReviewStatus::accepted},
        {"just below", AttributionWorkbench::assignTo(task, nullptr, 0.849), task, project, 0.849,
         ActivityReviewStatus::needsReview},
        {"above one", AttributionWorkbench::assignTo(task, otherProject, 1.7), task, otherProject,
         1.0, ActivityReviewStatus::accepted},
        {"below zero", AttributionWorkbench::assignTo(task, nullptr, -0.2), task, project, 0.0,
         ActivityReviewStatus::needsReview},
        {"deleted task, live project", AttributionWorkbench::assignTo(deleted, otherProject),
         nullptr, otherProject, 0.95, ActivityReviewStatus::accepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new segment per row, so no task or project from the previous row can hide a failed
        // assignment.
        ActivitySegment* segment = bench.segment();
        EXPECT_TRUE(run(ruleWith({c.action}), segment));
        EXPECT_EQ(steps.first().detail, "Atividade atribuída ao destino configurado.");
        EXPECT_EQ(segment->task(), c.task);
        EXPECT_EQ(segment->project(), c.project);
        EXPECT_DOUBLE_EQ(segment->confidence(), c.confidence);
        EXPECT_EQ(segment->typedReviewStatus(), c.status);
        EXPECT_EQ(segment->attributionMethod(), AttributionMethod::deterministicRule);
        EXPECT_EQ(segment->updatedAt(), runAt);
    }
}

TEST_F(RuleActionsTest, FailuresChangeNothingAndSayWhy)
{
    // Both are removed again, which leaves the assign action with no target; one live target would
    // have been enough for it to succeed.
    IssueTask* goneTask = bench.records.task(QStringLiteral("Some"));
    Project* goneProject = bench.records.project(QStringLiteral("Sumiu"));
    bench.store.context().remove(goneTask);
    bench.store.context().remove(goneProject);
    RuleAction::Fields unknownStatus =
        AttributionWorkbench::actionOf(RuleActionKind::setReviewStatus);
    // Not a raw value of the status type, where the accepted state is spelled "accepted". It is
    // reported in the same way as no value at all.
    unknownStatus.reviewStatusRawValue = QStringLiteral("aceito");
    RuleAction::Fields noStatus = AttributionWorkbench::actionOf(RuleActionKind::setReviewStatus);
    noStatus.reviewStatusRawValue = std::nullopt;
    const struct {
        const char* what;
        RuleAction::Fields action;
        const char* detail;
    } cases[] = {
        {"assign to deleted records", AttributionWorkbench::assignTo(goneTask, goneProject),
         "A tarefa ou o projeto configurado não existe mais."},
        {"unknown review status", unknownStatus, "Nenhum status de revisão foi configurado."},
        {"no review status", noStatus, "Nenhum status de revisão foi configurado."},
        {"blank tag", AttributionWorkbench::actionOf(RuleActionKind::addTag, QStringLiteral("  ")),
         "A etiqueta está vazia."},
        {"tag without a task",
         AttributionWorkbench::actionOf(RuleActionKind::addTag, QStringLiteral("foco")),
         "A atividade não tem tarefa ou já possui essa etiqueta."},
        {"unreadable create-task payload",
         AttributionWorkbench::actionOf(RuleActionKind::createTask,
                                        QStringLiteral(R"({"title": "Relatório", )")),
         "Os dados da tarefa a criar não puderam ser lidos."},
    };
    // The broken payload row matters because plain text is a valid task title: text that looks
    // like JSON but cannot be read is refused, not used as a title.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActivitySegment* segment = bench.segment();
        // Taken before the run, to show that a failed create-task action leaves no task behind.
        const qsizetype tasksBefore = bench.store.context().fetchCount<IssueTask>();
        EXPECT_FALSE(run(ruleWith({c.action}), segment)) << "a rule whose only action fails";
        ASSERT_EQ(steps.size(), 1);
        EXPECT_FALSE(steps.first().succeeded);
        EXPECT_EQ(steps.first().detail, QString::fromUtf8(c.detail));
        EXPECT_EQ(segment->task(), nullptr);
        EXPECT_EQ(segment->project(), nullptr);
        EXPECT_EQ(segment->typedReviewStatus(), ActivityReviewStatus::pending);
        // Still the segment's original time, so a failed action does not stamp it either.
        EXPECT_EQ(segment->updatedAt(), AttributionWorkbench::workbenchStart);
        EXPECT_EQ(bench.store.context().fetchCount<IssueTask>(), tasksBefore);
    }
}

TEST_F(RuleActionsTest, ReviewStatusAndTagsAreWrittenOnce)
{
    ActivitySegment* segment = bench.segment();
    IssueTask* task = bench.records.task();
    // Tags are one comma-separated text. "FOCO" is compared with its entries without regard to
    // letter case, so it counts as present and the text stays as it was.
    task->setTagsText(QStringLiteral("Foco, cliente"));
    segment->setTask(task);
    RuleAction::Fields rejected = AttributionWorkbench::actionOf(RuleActionKind::setReviewStatus);
    rejected.reviewStatusRawValue = rawValue(ActivityReviewStatus::rejected);
    // A day after the start while runAt is an hour after it, so the two possible sources of the
    // stamp cannot be confused. Assigning, by contrast, stamps the segment with runAt.
    const Platform::ManualClock clock(AttributionWorkbench::workbenchStart.addDays(1));
    bench.store.context().setClock(clock);

    // True because the status change succeeded, although the tag step did not.
    EXPECT_TRUE(run(ruleWith({rejected, AttributionWorkbench::actionOf(RuleActionKind::addTag,
                                                                       QStringLiteral("FOCO"))}),
                    segment));
    EXPECT_EQ(steps[0].detail, "Status definido como Rejeitado.");
    EXPECT_EQ(segment->typedReviewStatus(), ActivityReviewStatus::rejected);
    EXPECT_EQ(segment->updatedAt(), clock.now()) << "stamped by the clock, not the run";
    EXPECT_FALSE(steps[1].succeeded) << "the tag is there in other letter case";
    EXPECT_EQ(task->tagsText(), "Foco, cliente");
}

// The action's tag value is either plain text, used as the title after trimming, or a JSON
// payload. Absent or unknown priority and status become "Media" and "A fazer", and an absent title
// is taken from the segment's window title.
TEST_F(RuleActionsTest, CreateTaskMakesALinkedTaskFromThePayload)
{
    Project* project = bench.records.project(QStringLiteral("Horavist"));
    const struct {
        const char* what;
        QString tagValue;
        const char* title;
        const char* priority;
        const char* execution;
        // Follows from the execution status: "Concluido" puts the task in "Concluidos" and sets
        // its completion time to the run, while "A fazer" goes to "Inbox" with no completion time.
        const char* list;
    } cases[] = {
        {"plain text", QStringLiteral("  Revisar política \n"), "Revisar política", "Media",
         "A fazer", "Inbox"},
        {"full payload done",
         CreateTaskRulePayload{QStringLiteral("Fechar"), QStringLiteral("Alta"),
                               QStringLiteral("Concluido")}
             .encodedString(),
         "Fechar", "Alta", "Concluido", "Concluidos"},
        {"missing key takes defaults, not the JSON as title",
         QStringLiteral(R"({"title":"Relatório","priorityRawValue":"Urgente"})"), "Relatório",
         "Urgente", "A fazer", "Inbox"},
        {"unknown values",
         QStringLiteral(R"({"priorityRawValue":"x","executionStatusRawValue":"y"})"),
         "Google Docs - Privacidade", "Media", "A fazer", "Inbox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActivitySegment* segment = bench.segment();
        RuleAction::Fields action =
            AttributionWorkbench::actionOf(RuleActionKind::createTask, c.tagValue);
        action.project = project;
        // Would be accepted at once for an assign action, which makes it the telling value for the
        // review check below.
        action.confidence = 1.0;
        EXPECT_TRUE(run(ruleWith({action}), segment));
        EXPECT_EQ(steps.first().detail, "Tarefa criada e vinculada à atividade.");
        IssueTask* task = createdTask();
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(segment->task(), task);
        EXPECT_EQ(segment->project(), project);
        EXPECT_EQ(segment->typedReviewStatus(), ActivityReviewStatus::needsReview)
            << "whatever the confidence";
        EXPECT_EQ(task->title(), QString::fromUtf8(c.title));
        EXPECT_EQ(task->priorityRawValue(), c.priority);
        EXPECT_EQ(task->executionStatusRawValue(), c.execution);
        EXPECT_EQ(task->statusRawValue(), c.list);
        EXPECT_EQ(task->completedAt(),
                  QString(c.list) == "Concluidos" ? std::optional(runAt) : std::nullopt);
        EXPECT_EQ(task->project(), project);
        // The task is scheduled at the start of the activity, not at the time of the run, and its
        // day key stays empty.
        EXPECT_EQ(task->scheduledAt(), segment->startedAt());
        EXPECT_EQ(task->scheduledDayKey(), "");
        EXPECT_EQ(task->sourceLink(), "ov://activity/1773061200-com.google.Chrome");
        // The description is put together from the segment's own fields. The start goes through
        // the same formatter here, so the expected text does not fix a date format of its own.
        EXPECT_EQ(
            task->detail(),
            "Criada automaticamente por regra a partir de atividade.\nApp: Google Chrome\n"
            "Janela: Google Docs - Privacidade\nDomínio: docs.google.com\n"
            "Caminho: /document/d\nInício: " +
                formattedPTBR(segment->startedAt(), DateStyle::abbreviated, TimeStyle::shortened));
        EXPECT_EQ(task->createdAt(), runAt);
        // The next row's createdTask accepts just one automatic task, so this one has to go first.
        bench.store.context().remove(task);
    }
}

// With an empty window title the app name becomes the title, trimmed from " Zoom " to "Zoom".
// Fields without a value leave out their line in the description.
TEST_F(RuleActionsTest, CreateTaskTitlesFallBackAndRefuseATimedSegment)
{
    ActivitySegment::Fields fields = bench.segmentFields();
    fields.windowTitleSanitized = QString();
    fields.appName = QStringLiteral(" Zoom ");
    fields.domain = std::nullopt;
    fields.pathSanitized = std::nullopt;
    ActivitySegment* untitled = bench.segment(fields);
    EXPECT_TRUE(
        run(ruleWith({AttributionWorkbench::actionOf(RuleActionKind::createTask)}), untitled));
    ASSERT_NE(createdTask(), nullptr);
    EXPECT_EQ(createdTask()->title(), "Zoom");
    EXPECT_EQ(createdTask()->project(), nullptr);
    EXPECT_FALSE(createdTask()->detail().contains("Janela:"));
    EXPECT_FALSE(createdTask()->detail().contains("Domínio:"));

    // The same segment again, now linked to the task from the first run. The refusal keeps
    // repeated runs from creating a second task for one activity.
    EXPECT_FALSE(
        run(ruleWith({AttributionWorkbench::actionOf(RuleActionKind::createTask)}), untitled));
    EXPECT_EQ(steps.first().detail, "A atividade já possui uma tarefa.");
}

// The identifier joins the rule's stable ID, the action's position, here 3, and the segment's app
// and number. Two notify actions of one rule therefore stay apart by position.
TEST_F(RuleActionsTest, NotifyPostsUnderTheRuleActionAndSegmentIdentifier)
{
    AttributionRule* rule = ruleWith(
        {AttributionWorkbench::actionOf(RuleActionKind::notify, QStringLiteral(" Foco! "), 3)});
    EXPECT_TRUE(run(rule, bench.segment()));
    EXPECT_EQ(steps.first().detail, "Notificação entregue pelo sistema.");
    ASSERT_EQ(bench.center.pendingRequests().size(), 1);
    const Platform::NotificationRequest request = bench.center.pendingRequests().first();
    EXPECT_EQ(request.identifier,
              "ovvelmo.rule." + rule->stableID() + ".3.com.google.Chrome.1773061200");
    EXPECT_EQ(request.content.body, "Foco!");
}

// Builds its own scheduler around a centre that denies permission and calls applyActions directly,
// because run uses the workbench's scheduler.
TEST_F(RuleActionsTest, NotifyWithoutPermissionIsAuditedAsAFailure)
{
    Platform::RecordingNotificationCenter deniedCenter(bench.clock);
    deniedCenter.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Denied);
    RuleNotificationScheduler denied(deniedCenter, *bench.defaults);
    AttributionRule* rule = ruleWith({AttributionWorkbench::actionOf(RuleActionKind::notify)});
    QList<ReportedStep> reported;
    EXPECT_FALSE(applyActions(*rule, *bench.segment(), bench.store.context(), runAt, denied,
                              [&](const RuleAction& action, bool succeeded, const QString& detail) {
                                  reported.append({action.kind(), succeeded, detail});
                              }));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_FALSE(reported.first().succeeded);
    EXPECT_EQ(reported.first().detail,
              "A notificação não foi entregue; verifique a permissão do sistema.");
    // Nothing was handed to the centre, so the failure is decided before a request is added.
    EXPECT_TRUE(deniedCenter.addedRequests().isEmpty());
}

// To be charged, a rule must be among the segment's applied rules and have an assign action that
// fits its current task or project. The first such rule takes the blame alone.
TEST_F(RuleActionsTest, ARuleFailureIsChargedToTheFirstRuleThatMadeTheAttribution)
{
    Project* project = bench.records.project(QStringLiteral("Horavist"));
    IssueTask* task = bench.records.task(QStringLiteral("Privacidade"), project);
    AttributionRule* tagger =
        ruleWith({AttributionWorkbench::actionOf(RuleActionKind::addTag, QStringLiteral("x"))});
    AttributionRule* firstAssigner = ruleWith({AttributionWorkbench::assignTo(task)});
    AttributionRule* secondAssigner = ruleWith({AttributionWorkbench::assignTo(task)});
    AttributionRule* projectOnly = ruleWith({AttributionWorkbench::assignTo(nullptr, project)});
    // Would assign the same task and comes first in the list, but is not among the applied rules,
    // so its count has to stay 0.
    AttributionRule* notApplied = ruleWith({AttributionWorkbench::assignTo(task)});
    const QList<AttributionRule*> rules{notApplied, tagger, firstAssigner, secondAssigner,
                                        projectOnly};
    // Reads the counts in the order of the rules list, so the third number belongs to
    // firstAssigner and the fifth to projectOnly.
    const auto failures = [&] {
        QList<qint64> counts;
        for (const AttributionRule* rule : rules)
            counts.append(rule->failureCount());
        return counts;
    };

    ActivitySegment* segment = bench.segment();
    segment->setTask(task);
    segment->setProject(project);
    segment->setAttributionMethodRawValue(rawValue(AttributionMethod::deterministicRule));
    // The tagger was applied first but assigned nothing, so the charge passes over it to
    // firstAssigner.
    segment->setAppliedAttributionRuleIDs(
        {tagger->stableID(), firstAssigner->stableID(), secondAssigner->stableID()});
    recordRuleFailure(*segment, rules);
    EXPECT_EQ(failures(), (QList<qint64>{0, 0, 1, 0, 0}));

    // The project stays set, leaving an attribution to a project without a task, which the rule
    // that assigns just that project accounts for.
    segment->setTask(nullptr);
    segment->setAppliedAttributionRuleIDs({projectOnly->stableID()});
    recordRuleFailure(*segment, rules);
    EXPECT_EQ(failures(), (QList<qint64>{0, 0, 1, 0, 1})) << "a project-only assignment";

    // The applied rule is still listed on the segment; the method alone is enough to stop the
    // charge.
    segment->setAttributionMethodRawValue(rawValue(AttributionMethod::manualTimer));
    recordRuleFailure(*segment, rules);
    EXPECT_EQ(failures(), (QList<qint64>{0, 0, 1, 0, 1})) << "not a rule's attribution";
    // Failures are counted apart from matches, so charging a rule leaves its match count alone.
    EXPECT_EQ(firstAssigner->matchCount(), 0);
}
