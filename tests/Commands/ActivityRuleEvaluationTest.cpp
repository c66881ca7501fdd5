/*
 * Runs attribution rules over activity segments and checks what they leave behind: the segment's
 * task and applied rule IDs, the rule's match count, and the audit rows of each execution. A
 * workbench supplies the store, the builders and the notification scheduler, and most tests go
 * through one helper that fixes the run time and time zone. Single triggers are also evaluated on
 * their own, without a run. The last test joins both levels: it predicts a large run from separate
 * trigger checks made beforehand, then compares the stored results.
 */
#include "Commands/ActivityRuleEvaluation.h"
#include "AttributionWorkbench.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace IssueCommands;
using TestSupport::AttributionWorkbench;

namespace {

// Each test gets a fresh fixture, and with it a fresh workbench, so audit rows and match counts
// start from nothing.
class RuleEvaluationTest : public ::testing::Test {
protected:
    // Returns the number of segments on which at least one rule succeeded, not the number of
    // executions. A segment where every tried rule failed adds nothing.
    int runRules(const QList<ActivitySegment*>& segments, const QList<AttributionRule*>& rules)
    {
        return applyAttributionRules(segments, rules, bench.store.context(), runAt,
                                     *bench.notifications, TestSupport::saoPaulo);
    }
    // Makes a rule that competes for the segment's task. Its default domain matches the
    // workbench's default segment, so a test needs no further setup for the trigger to hold.
    AttributionRule* assigning(const QString& name, IssueTask* task,
                               const QString& domain = QStringLiteral("docs.google.com"))
    {
        return bench.rule(name,
                          {AttributionWorkbench::textTrigger(AttributionRuleField::domain, domain)},
                          {AttributionWorkbench::assignTo(task)});
    }
    // Makes a rule without triggers, which holds on every considered segment under the workbench's
    // default logic. As it assigns no task, it does not compete with the assigning rules and runs
    // beside them.
    AttributionRule* reviewing(const QString& name)
    {
        return bench.rule(name, {},
                          {AttributionWorkbench::actionOf(RuleActionKind::setReviewStatus)});
    }
    // Reduces a rule's audit rows to "stage:outcome" texts. One execution with one action gives
    // three of them: trigger, action, result.
    QStringList stages(const AttributionRule* rule)
    {
        QStringList rows;
        for (const RuleExecutionEvent* row : bench.rowsOf(rule))
            rows.append(row->stageRawValue() + ':' + row->outcomeRawValue());
        return rows;
    }

    AttributionWorkbench bench;
    // Two hours after the workbench start, so an updatedAt equal to runAt proves that the run
    // changed the segment.
    const QDateTime runAt = AttributionWorkbench::workbenchStart.addSecs(7200);
};

} // namespace

// A segment is open to rules when it has no project and its method is not the manual one. An
// unknown method text is treated like an unassigned segment instead of shutting the rules out.
// Segments that are passed over must keep their old updatedAt.
TEST_F(RuleEvaluationTest, OnlyUnassignedOrRuleAttributedSegmentsAreConsidered)
{
    AttributionRule* rule = reviewing(QStringLiteral("todas"));
    const struct {
        const char* what;
        const char* method;
        bool withProject;
        bool considered;
    } cases[] = {
        {"unassigned", "unassigned", false, true},
        {"by a rule with nothing assigned", "deterministic_rule", false, true},
        {"unknown method", "por_acaso", false, true},
        {"manual timer", "manual_timer", false, false},
        {"with a project", "unassigned", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ActivitySegment::Fields fields = bench.segmentFields();
        fields.attributionMethodRawValue = QString::fromUtf8(c.method);
        if (c.withProject)
            fields.project = bench.records.project(QStringLiteral("P"));
        // Each case needs a new segment, because the rule is shared and would be skipped on a
        // segment that already holds its ID.
        ActivitySegment* segment = bench.segment(fields);
        EXPECT_EQ(runRules({segment}, {rule}), c.considered ? 1 : 0);
        EXPECT_EQ(segment->appliedAttributionRuleIDs().contains(rule->stableID()), c.considered);
        EXPECT_EQ(segment->updatedAt(),
                  c.considered ? runAt : AttributionWorkbench::workbenchStart);
    }
}

// With an empty trigger list, "all" holds since nothing fails, and "any" does not since nothing
// matches. A rule whose triggers do not hold leaves no audit rows at all, so a missing row means
// "did not match", not "failed".
TEST_F(RuleEvaluationTest, NoTriggersMatchUnderAllAndNeverUnderAny)
{
    AttributionRule* all = reviewing(QStringLiteral("all"));
    AttributionRule* any = bench.rule(
        QStringLiteral("any"), {},
        {AttributionWorkbench::actionOf(RuleActionKind::setReviewStatus)}, RuleLogic::any);
    EXPECT_EQ(runRules({bench.segment()}, {all, any}), 1);
    EXPECT_EQ(stages(all), (QStringList{"trigger:success", "action:success", "result:success"}));
    EXPECT_EQ(bench.rowsOf(all).first()->detail(), "0 gatilhos corresponderam.");
    EXPECT_TRUE(bench.rowsOf(any).isEmpty());
}

// Four rules match the same segment. The first fails on its missing task, so the second is tried
// and wins; the third is then not tried and leaves no rows, though its trigger would hold. The
// fourth assigns nothing and runs regardless of who won.
TEST_F(RuleEvaluationTest, TheFirstSuccessfulAssigningRuleWinsAndSideRulesRunToo)
{
    Project* project = bench.records.project(QStringLiteral("Horavist"));
    IssueTask* gone = bench.records.task(QStringLiteral("Apagada"));
    IssueTask* target = bench.records.task(QStringLiteral("Privacidade"), project);
    IssueTask* later = bench.records.task(QStringLiteral("Depois"));
    AttributionRule* broken = assigning(QStringLiteral("a quebrada"), gone);
    AttributionRule* winner = assigning(QStringLiteral("b certa"), target);
    AttributionRule* unreached = assigning(QStringLiteral("c depois"), later);
    AttributionRule* side = reviewing(QStringLiteral("d revisão"));
    // The task has to be removed after the rule is built, since the action is made from the task.
    // This leaves a rule whose target no longer exists when the run reaches it.
    bench.store.context().remove(gone);
    ActivitySegment* segment = bench.segment();

    EXPECT_EQ(runRules({segment}, {broken, winner, unreached, side}), 1);
    EXPECT_EQ(segment->task(), target);
    // The rule names only a task; the segment takes the project from that task.
    EXPECT_EQ(segment->project(), project);
    EXPECT_EQ(stages(broken), (QStringList{"trigger:success", "action:failure", "result:failure"}));
    EXPECT_EQ(bench.rowsOf(broken).last()->detail(), "Nenhum destino válido recebeu a atividade.");
    // A failed execution is audited but leaves the rule's statistics untouched, so matchCount
    // counts successes and not trigger hits.
    EXPECT_EQ(broken->matchCount(), 0);
    EXPECT_EQ(broken->lastAppliedAt(), std::nullopt);
    EXPECT_EQ(stages(winner), (QStringList{"trigger:success", "action:success", "result:success"}));
    EXPECT_EQ(winner->matchCount(), 1);
    EXPECT_EQ(winner->lastAppliedAt(), runAt);
    EXPECT_TRUE(bench.rowsOf(unreached).isEmpty());
    EXPECT_EQ(side->matchCount(), 1);
    EXPECT_EQ(segment->appliedAttributionRuleIDs(),
              (QSet<QString>{winner->stableID(), side->stableID()}));

    // Only the successful assignment writes to the issue history. The failed attempt and the
    // review rule add no entry, which is why one entry is expected for three executions.
    const QList<IssueEventLog*> history = bench.store.context().fetch<IssueEventLog>();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.first()->task(), target);
    EXPECT_EQ(history.first()->kind(), IssueLogKind::trackedTime);
    EXPECT_EQ(history.first()->actor(), LogActor::aiAttribution);
    EXPECT_EQ(history.first()->detail(), "Google Chrome: 5m 0s (regra automática)");
    EXPECT_EQ(history.first()->occurredAt(), runAt);
}

TEST_F(RuleEvaluationTest, ASecondRunRetriesOnlyWhatFailed)
{
    // With the notification style off, the notify action cannot run, which gives a rule that
    // matches and then fails.
    bench.defaults->setString(RuleNotificationScheduler::styleKey, QStringLiteral("off"));
    AttributionRule* notifier = bench.rule(
        QStringLiteral("avisar"), {}, {AttributionWorkbench::actionOf(RuleActionKind::notify)});
    AttributionRule* side = reviewing(QStringLiteral("revisar"));
    ActivitySegment* segment = bench.segment();

    // The count is 1 although the notifier failed, because the other rule succeeded on the same
    // segment. On the second run that rule is skipped as already applied and the notifier fails
    // again, so the count is 0.
    EXPECT_EQ(runRules({segment}, {notifier, side}), 1);
    EXPECT_EQ(bench.rowsOf(notifier).last()->detail(), "Nenhuma ação pôde ser executada.");
    EXPECT_EQ(runRules({segment}, {notifier, side}), 0);
    EXPECT_EQ(bench.rowsOf(side).size(), 3) << "an applied rule does not run again";
    EXPECT_EQ(bench.rowsOf(notifier).size(), 6) << "a failed one runs again, with new rows";
    // Rows 0 and 3 open the first and second execution, as each takes three rows. A retry must get
    // its own execution ID, or the rows of both attempts would merge into one.
    EXPECT_NE(bench.rowsOf(notifier)[0]->executionID(), bench.rowsOf(notifier)[3]->executionID());
}

// The rules a run applies join those the segment already held, in the text such sets have
// always been stored in: sorted, "/" escaped.
TEST_F(RuleEvaluationTest, AppliedRulesJoinTheSetTheSegmentHeld)
{
    AttributionRule* first = reviewing(QStringLiteral("primeira"));
    AttributionRule* second = reviewing(QStringLiteral("segunda"));
    ActivitySegment::Fields fields = bench.segmentFields();
    // The held text has a plain "/", while the expected result has it escaped: the whole set is
    // written anew, not just extended. The two held IDs are chosen to fall on either side of the
    // added ones, so appending at the end would fail.
    fields.appliedAttributionRuleIDsRawValue = QStringLiteral(R"(["!antiga","zz/antiga"])");
    ActivitySegment* segment = bench.segment(fields);

    // The rules are passed in the reverse of their creation order; the stored text must follow the
    // sorted IDs and not the order of the run.
    EXPECT_EQ(runRules({segment}, {second, first}), 1);
    QStringList added{first->stableID(), second->stableID()};
    std::sort(added.begin(), added.end());
    EXPECT_EQ(segment->appliedAttributionRuleIDsRawValue(),
              QStringLiteral(R"(["!antiga","%1","%2","zz\/antiga"])").arg(added[0], added[1]));
    EXPECT_EQ(runRules({segment}, {second, first}), 0) << "a held rule does not run again";
    EXPECT_EQ(bench.rowsOf(first).size(), 3);
}

// Two segments and two enabled rules make four executions, yet the run returns 2. The per-rule
// matchCount is also 2, once for each segment.
TEST_F(RuleEvaluationTest, TheCountIsOfSegmentsAndDisabledRulesNeverRun)
{
    AttributionRule* first = reviewing(QStringLiteral("um"));
    AttributionRule* second = reviewing(QStringLiteral("dois"));
    AttributionRule* disabled = reviewing(QStringLiteral("desligada"));
    disabled->setIsEnabled(false);
    EXPECT_EQ(runRules({bench.segment(), bench.segment()}, {first, second, disabled}), 2);
    EXPECT_EQ(first->matchCount(), 2);
    EXPECT_TRUE(bench.rowsOf(disabled).isEmpty());
}

// Under "any", one of the three triggers holds, so the detail reports one match. The actions carry
// sort orders 2 and 0 and must run by that order, so the tag, listed second, is audited first. One
// trigger row, two action rows and one result row make four.
TEST_F(RuleEvaluationTest, AuditRowsCarryTheExecutionAndFollowTheSteps)
{
    AttributionRule* rule = bench.rule(
        QStringLiteral("três"),
        {AttributionWorkbench::textTrigger(AttributionRuleField::domain, QStringLiteral("docs")),
         AttributionWorkbench::textTrigger(AttributionRuleField::appName, QStringLiteral("Zoom")),
         AttributionWorkbench::textTrigger(AttributionRuleField::path, QStringLiteral("nada"))},
        {AttributionWorkbench::actionOf(RuleActionKind::setReviewStatus, {}, 2),
         AttributionWorkbench::actionOf(RuleActionKind::addTag, QStringLiteral("x"), 0)},
        RuleLogic::any);
    runRules({bench.segment()}, {rule});

    const QList<RuleExecutionEvent*> rows = bench.rowsOf(rule);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0]->title(), "Gatilhos reconhecidos");
    EXPECT_EQ(rows[0]->detail(), "1 gatilho correspondeu.");
    EXPECT_EQ(rows[1]->title(), "Adicionar etiqueta");
    EXPECT_EQ(rows[1]->actionKindRawValue(), "add_tag");
    EXPECT_EQ(rows[2]->title(), "Definir status de revisão");
    EXPECT_EQ(rows[3]->title(), "Execução concluída");
    EXPECT_EQ(rows[3]->detail(), "Todas as etapas aplicáveis foram processadas.");
    for (int step = 0; step < rows.size(); ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(rows[step]->sortOrder(), step);
        // Each step is dated one millisecond after the one before, so sorting by time keeps the
        // order of the steps: step 3 lies at runAt plus 3 ms.
        EXPECT_EQ(rows[step]->occurredAt(), runAt.addMSecs(step));
        EXPECT_EQ(rows[step]->executionID(), rows[0]->executionID());
        EXPECT_EQ(rows[step]->appName(), "Google Chrome");
        EXPECT_EQ(rows[step]->appBundleID(), "com.google.Chrome");
        // Step 0 checks that the first row has an ID at all; the later steps check that theirs
        // differ from it.
        EXPECT_NE(rows[step]->stableID(), step ? rows[0]->stableID() : QString());
    }
    EXPECT_FALSE(QUuid::fromString(rows[0]->executionID()).isNull());
}

// Checks evaluateTrigger alone, with no rule or run involved. Text is trimmed and compared without
// regard to case, but accents count: "SAFARÍ" does not equal "Safari". A blank value matches
// nothing instead of matching everything, and an operator that does not fit the field, such as
// atLeast on text, gives false and not an error.
TEST(RuleTriggerEvaluation, TextsWindowsAndDurationsMatchAsTheyShould)
{
    using F = AttributionRuleField;
    using O = MatchOperator;
    ActivitySegment::Fields fields = AttributionWorkbench().segmentFields();
    fields.appName = QStringLiteral("Safari");
    fields.windowTitleSanitized = QStringLiteral("Relatório de VENDAS");
    fields.browserProfileName = std::nullopt;
    // The hours serve the time window cases; the others leave them at their defaults.
    const auto trigger = [](F field, O op, const QString& value, int start = 9, int end = 18) {
        return RuleTrigger(
            RuleTrigger::Fields{rawValue(field), rawValue(op), value, start, end, 0});
    };
    // Sets the start as local time in the same zone that is later passed to evaluateTrigger, since
    // windows are tested against the local hour. The default duration is five minutes. Durations
    // compare in milliseconds, so 599,999 is still below "10" under atLeast, while 300,000 meets
    // "+5" under atMost.
    const auto startingAt = [&](int hour, int minute, qint64 duration = 300'000) {
        ActivitySegment::Fields at = fields;
        at.startedAt = TestSupport::inSaoPauloMarch2026(9, hour, minute);
        at.durationMilliseconds = duration;
        return at;
    };
    ActivitySegment::Fields kelvin = fields;
    kelvin.appName = QChar(0x212A) + QStringLiteral("ELVIN"); // the Kelvin sign folds to "k"
    ActivitySegment::Fields plainKelvin = fields;
    plainKelvin.appName = QStringLiteral("Kelvin");
    // Windows work on whole hours and include the end hour, so 9 to 17 still holds at 17:59. A
    // start later than the end wraps over midnight: 22 to 6 holds at 23:30 and 5:10 but not at
    // noon. Hours out of range are pulled to the nearest valid one, so 30 acts as 23 and -1 as 0;
    // the window 0 to -1 therefore covers 0:30 but not 1:00.
    const struct {
        const char* what;
        RuleTrigger trigger;
        ActivitySegment::Fields segment;
        bool holds;
    } cases[] = {
        {"contains, trimmed, other case", trigger(F::windowTitle, O::contains, "  vendas "), fields,
         true},
        {"equals in other case", trigger(F::appName, O::equals, "safari"), fields, true},
        {"contains, accents in other case", trigger(F::windowTitle, O::contains, "RELATÓRIO"),
         fields, true},
        {"contains, plain value in a title with accents",
         trigger(F::windowTitle, O::contains, "de vendas"), fields, true},
        {"equals, a sign that folds into a plain letter", trigger(F::appName, O::equals, "kelvin"),
         kelvin, true},
        {"contains, plain letters that are no sign", trigger(F::appName, O::contains, "elvix"),
         kelvin, false},
        {"equals, a value with a sign, a plain name",
         trigger(F::appName, O::equals, QChar(0x212A) + QStringLiteral("elvin")), plainKelvin,
         true},
        {"contains, an accent a plain name lacks", trigger(F::appName, O::contains, "sáfari"),
         fields, false},
        {"equals, an accent a plain name lacks", trigger(F::appName, O::equals, "SAFARÍ"), fields,
         false},
        {"equals is not contains", trigger(F::appName, O::equals, "Safar"), fields, false},
        {"blank value", trigger(F::appName, O::contains, "  "), fields, false},
        {"text by minutes", trigger(F::appName, O::atLeast, "Safari"), fields, false},
        {"absent profile reads empty", trigger(F::browserProfile, O::contains, "Pessoal"), fields,
         false},
        {"bundle", trigger(F::bundleID, O::contains, "google"), fields, true},
        {"path", trigger(F::path, O::equals, "/DOCUMENT/D"), fields, true},
        {"window over midnight, late", trigger(F::timeWindow, O::equals, "x", 22, 6),
         startingAt(23, 30), true},
        {"window over midnight, early", trigger(F::timeWindow, O::contains, "", 22, 6),
         startingAt(5, 10), true},
        {"window over midnight, noon", trigger(F::timeWindow, O::contains, "", 22, 6),
         startingAt(12, 0), false},
        {"window end hour inclusive", trigger(F::timeWindow, O::contains, "", 9, 17),
         startingAt(17, 59), true},
        {"start hour above 23", trigger(F::timeWindow, O::contains, "", 30, 23), startingAt(23, 0),
         true},
        {"end hour below 0", trigger(F::timeWindow, O::contains, "", 0, -1), startingAt(0, 30),
         true},
        {"end hour below 0, later", trigger(F::timeWindow, O::contains, "", 0, -1),
         startingAt(1, 0), false},
        {"nine minutes", trigger(F::duration, O::atLeast, "10"), startingAt(10, 0, 599'999), false},
        {"ten minutes", trigger(F::duration, O::atLeast, " 10 "), startingAt(10, 0, 600'000), true},
        {"at most", trigger(F::duration, O::atMost, "+5"), startingAt(10, 0, 300'000), true},
        {"not a number", trigger(F::duration, O::atLeast, "abc"), startingAt(10, 0, 600'000),
         false},
        {"duration by equals", trigger(F::duration, O::equals, "5"), startingAt(10, 0, 300'000),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(evaluateTrigger(c.trigger, ActivitySegment(c.segment), TestSupport::saoPaulo),
                  c.holds);
    }
}

TEST_F(RuleEvaluationTest, ANotificationThatMayNotBePostedIsAuditedAsFailed)
{
    Platform::RecordingNotificationCenter deniedCenter(bench.clock);
    deniedCenter.setAuthorizationStatus(Platform::NotificationAuthorizationStatus::Denied);
    // A second scheduler over the denied center replaces the workbench's own for this run, while
    // the settings stay shared.
    RuleNotificationScheduler denied(deniedCenter, *bench.defaults);
    AttributionRule* rule = bench.rule(QStringLiteral("avisar"), {},
                                       {AttributionWorkbench::actionOf(RuleActionKind::notify)});
    ActivitySegment* segment = bench.segment();

    EXPECT_EQ(applyAttributionRules({segment}, {rule}, bench.store.context(), runAt, denied,
                                    TestSupport::saoPaulo),
              0);
    QStringList rows;
    for (const RuleExecutionEvent* row : bench.rowsOf(rule))
        rows.append(row->outcomeRawValue() + " | " + row->detail());
    // The trigger row still succeeds, because matching and acting are audited apart. The failed
    // action then makes the result fail, as no other action succeeded.
    EXPECT_EQ(rows, (QStringList{"success | 0 gatilhos corresponderam.",
                                 "failure | A notificação não foi entregue; verifique a "
                                 "permissão do sistema.",
                                 "failure | Nenhuma ação pôde ser executada."}));
    EXPECT_TRUE(deniedCenter.addedRequests().isEmpty());
    EXPECT_EQ(rule->matchCount(), 0);
    EXPECT_TRUE(segment->appliedAttributionRuleIDs().isEmpty()) << "it is tried again next run";
}

// A run over many varied segments and rules (every field and operator, time windows over
// midnight, rules without triggers, disabled rules, rules that can match nothing, overlapping
// rules tried in order, one assigning to a removed task, segments already holding a rule or
// already assigned) gives each segment what checking every rule's triggers on that segment
// one by one gives: the same task, applied set and executions with their audit steps.
TEST_F(RuleEvaluationTest, ARunMatchesEveryRuleAsCheckingItsTriggersOneByOneDoes)
{
    using F = AttributionRuleField;
    using O = MatchOperator;
    const auto text = [](F field, const char* value, O op = O::contains) {
        return AttributionWorkbench::textTrigger(field, QString::fromUtf8(value), op);
    };
    const auto window = [](int start, int end) {
        return RuleTrigger::Fields{
            rawValue(F::timeWindow), rawValue(O::contains), {}, start, end, 0};
    };
    IssueTask* removed = bench.records.task(QStringLiteral("Removida"));
    const auto review = AttributionWorkbench::actionOf(RuleActionKind::setReviewStatus);
    // One row per rule, kept in the same order as the rules built from it, so that one index
    // serves both lists.
    struct RuleCase {
        const char* name;
        QList<RuleTrigger::Fields> triggers;
        RuleLogic logic;
        bool assigns; // to a task of its own name, or to the removed one when `toRemoved`
        bool enabled = true;
        bool toRemoved = false;
    };
    // The order matters twice: assigning rules are tried from the top, and the segments below take
    // the IDs at positions 0 and 6 as already applied. Inserting a row before either one changes
    // which rules those segments hold.
    const QList<RuleCase> ruleCases{
        {"docs", {text(F::domain, "docs.google.com", O::equals)}, RuleLogic::all, true},
        {"chrome de dia", {text(F::appName, "chrome"), window(9, 18)}, RuleLogic::all, true},
        {"relatório ou editor",
         {text(F::windowTitle, "relatório"), text(F::bundleID, "EDITOR")},
         RuleLogic::any,
         true},
        {"longas, desligada", {text(F::duration, "30", O::atLeast)}, RuleLogic::all, true, false},
        {"caminho curto, removida",
         {text(F::path, " /DOCUMENT/D ", O::equals), text(F::duration, "10", O::atMost)},
         RuleLogic::all,
         true,
         true,
         true},
        {"perfil pessoal", {text(F::browserProfile, "pessoal")}, RuleLogic::all, true},
        {"madrugada", {window(22, 6)}, RuleLogic::any, false},
        {"kelvin", {text(F::appName, "kelvin", O::equals)}, RuleLogic::all, false},
        {"todas sem gatilhos", {}, RuleLogic::all, false},
        {"nenhuma sem gatilhos", {}, RuleLogic::any, false},
        {"título inexistente", {text(F::windowTitle, "inexistente")}, RuleLogic::all, true},
        {"planilha de exemplo",
         {text(F::domain, "example"), text(F::windowTitle, "PLANILHA", O::equals)},
         RuleLogic::all,
         true},
        {"minutos ilegíveis", {text(F::duration, "abc", O::atLeast)}, RuleLogic::any, true},
        {"valor em branco", {text(F::appName, "  ")}, RuleLogic::any, false},
        {"acento maiúsculo", {text(F::windowTitle, "RELATÓRIO")}, RuleLogic::all, false},
        {"curtas ou almoço",
         {text(F::duration, "5", O::atMost), window(12, 13), text(F::appName, "safari")},
         RuleLogic::any,
         true},
        {"chrome outra vez",
         {text(F::appName, "Chrome"), text(F::domain, "docs")},
         RuleLogic::any,
         true},
        {"fim de tarde",
         {window(17, 17), text(F::duration, "20", O::atLeast)},
         RuleLogic::all,
         false},
    };
    QList<AttributionRule*> rules;
    // Audit rows carry only the rule's ID, so this map turns it back into the name used in the
    // expected texts.
    QHash<QString, QString> nameOfRule; // by stable ID
    for (const RuleCase& c : ruleCases) {
        const QString name = QString::fromUtf8(c.name);
        // Every rule gets exactly one action, either the review or an assignment. The expected
        // texts rely on this: one execution always has three steps.
        QList<RuleAction::Fields> actions{review};
        if (c.assigns)
            actions = {
                AttributionWorkbench::assignTo(c.toRemoved ? removed : bench.records.task(name))};
        AttributionRule* rule = bench.rule(name, c.triggers, actions, c.logic);
        rule->setIsEnabled(c.enabled);
        rules << rule;
        nameOfRule.insert(rule->stableID(), name);
    }
    // Removed only after the rules are built, so the rule aimed at it stays in the run and fails
    // when it acts.
    bench.store.context().remove(removed);

    const QStringList apps{QStringLiteral("Google Chrome"), QStringLiteral("Safari"),
                           QStringLiteral("Editor"), QChar(0x212A) + QStringLiteral("ELVIN"),
                           QStringLiteral("Terminal")};
    const QStringList titles{QStringLiteral("Relatório de VENDAS"), QStringLiteral("planilha"),
                             QStringLiteral("Documento 3 - rascunho"), QString()};
    const QList<std::optional<QString>> domains{QStringLiteral("docs.google.com"),
                                                QStringLiteral("site1.example.com"), std::nullopt};
    const QList<std::optional<QString>> paths{QStringLiteral("/document/d"), std::nullopt};
    const QList<std::optional<QString>> profiles{std::nullopt, QStringLiteral("Pessoal")};
    QList<ActivitySegment*> segments;
    // Different multipliers and divisors vary the fields out of step, so the segments mix many
    // combinations while each run stays repeatable. For i = 3 the start is 15:21 and the duration
    // 39 minutes plus 59,999 ms, just short of 40 minutes.
    for (int i = 0; i < 120; ++i) {
        ActivitySegment::Fields fields =
            bench.segmentFields(TestSupport::inSaoPauloMarch2026(9, (i * 5) % 24, (i * 7) % 60));
        fields.durationMilliseconds = qint64((i * 13) % 45) * 60'000 + (i % 2) * 59'999;
        fields.appName = apps[i % apps.size()];
        // The index makes the bundle ID unique to its segment. The audit rows copy it, and the
        // comparison below uses it to find which segment an execution belongs to.
        fields.appBundleId = QStringLiteral("org.exemplo.%1.%2").arg(i).arg(apps[i % 3].toLower());
        fields.windowTitleSanitized = titles[(i / 2) % titles.size()];
        fields.domain = domains[(i / 3) % domains.size()];
        fields.pathSanitized = paths[(i / 5) % paths.size()];
        fields.browserProfileName = profiles[(i / 7) % profiles.size()];
        // These segments already hold two rules, which must be skipped even where their triggers
        // hold. For i = 4 this applies; for i = 5 the next condition assigns a task, which keeps
        // the whole segment out of the run.
        if (i % 9 == 4)
            fields.appliedAttributionRuleIDsRawValue =
                StableIDSetText::encode({rules[0]->stableID(), rules[6]->stableID()});
        if (i % 11 == 5)
            fields.task = bench.records.task(QStringLiteral("Já atribuída"));
        segments << bench.segment(fields);
    }

    // The plain reading: every trigger of every rule checked on its own, before any rule runs.
    struct Outcome {
        QString task;
        QSet<QString> applied;
        QStringList executions; // "rule | outcome of each step | trigger detail"
    };
    // Has to be filled before the run, as the run changes the tasks and applied sets read here.
    QList<Outcome> expected;
    for (ActivitySegment* segment : segments) {
        Outcome outcome{segment->task() ? segment->task()->title() : QString(),
                        segment->appliedAttributionRuleIDs(),
                        {}};
        expected << outcome;
        // An assigned segment is not considered, so its starting task and applied set are also the
        // expected end state, with no executions.
        if (segment->task())
            continue;
        QList<std::pair<int, int>> assigning, side; // rule and how many triggers held
        for (int r = 0; r < rules.size(); ++r) {
            if (!ruleCases[r].enabled || outcome.applied.contains(rules[r]->stableID()))
                continue;
            int held = 0;
            for (const RuleTrigger::Fields& trigger : ruleCases[r].triggers)
                held += evaluateTrigger(RuleTrigger(trigger), *segment, TestSupport::saoPaulo);
            // Rules without triggers need no special case: under "all" 0 equals the list size of
            // 0, and under "any" 0 is not above 0.
            const bool matches = ruleCases[r].logic == RuleLogic::all
                                     ? held == ruleCases[r].triggers.size()
                                     : held > 0;
            if (matches)
                (ruleCases[r].assigns ? assigning : side).append({r, held});
        }
        // Writes to the last expected outcome, so it must be called while its segment is the
        // newest entry. Failed executions are recorded too, but only successful ones join the
        // applied set.
        const auto execution = [&](int r, int held, bool succeeded) {
            const QString steps = succeeded ? QStringLiteral("success success success")
                                            : QStringLiteral("success failure failure");
            const QString detail = held == 1
                                       ? QStringLiteral("1 gatilho correspondeu.")
                                       : QStringLiteral("%1 gatilhos corresponderam.").arg(held);
            expected.last().executions
                << QString::fromUtf8(ruleCases[r].name) + " | " + steps + " | " + detail;
            if (succeeded)
                expected.last().applied.insert(rules[r]->stableID());
        };
        // Tries the assigning rules in list order and stops at the first that succeeds. The rule
        // aimed at the removed task leaves a failed execution and lets the next match have its
        // turn.
        for (const auto& [r, held] : assigning) {
            const bool succeeded = !ruleCases[r].toRemoved;
            execution(r, held, succeeded);
            if (succeeded) {
                expected.last().task = QString::fromUtf8(ruleCases[r].name);
                break;
            }
        }
        for (const auto& [r, held] : side)
            execution(r, held, true);
    }

    // Counts the segments with at least one fully successful execution, whether it assigned a task
    // or only set the review status. This is the number the run has to return.
    const auto attributed = std::count_if(expected.cbegin(), expected.cend(), [](const Outcome& o) {
        return std::any_of(o.executions.cbegin(), o.executions.cend(),
                           [](const QString& e) { return e.contains("success success success"); });
    });
    EXPECT_EQ(runRules(segments, rules), attributed);

    QHash<QString, QList<RuleExecutionEvent*>> rowsByExecution;
    for (RuleExecutionEvent* row : bench.store.context().fetch<RuleExecutionEvent>())
        rowsByExecution[row->executionID()] << row;
    QHash<QString, QStringList> executionsByBundle;
    for (QList<RuleExecutionEvent*>& rows : rowsByExecution) {
        // Rows come back in no order this test relies on, so the steps are put in sequence first.
        // After that the first row is the trigger step, whose detail holds the number of matched
        // triggers.
        std::sort(rows.begin(), rows.end(),
                  [](const auto* a, const auto* b) { return a->sortOrder() < b->sortOrder(); });
        QStringList outcomes;
        for (const RuleExecutionEvent* row : rows)
            outcomes << row->outcomeRawValue();
        executionsByBundle[rows.first()->appBundleID()]
            << nameOfRule.value(rows.first()->ruleStableID()) + " | " + outcomes.join(u' ') +
                   " | " + rows.first()->detail();
    }
    for (int i = 0; i < segments.size(); ++i) {
        SCOPED_TRACE(i);
        const ActivitySegment* segment = segments[i];
        EXPECT_EQ((segment->task() ? segment->task()->title() : QString()).toStdString(),
                  expected[i].task.toStdString());
        EXPECT_EQ(segment->appliedAttributionRuleIDs(), expected[i].applied);
        QStringList executions = executionsByBundle.value(segment->appBundleId());
        QStringList wanted = expected[i].executions;
        // Executions were gathered from a hash, whose iteration order is not defined, so both
        // lists are sorted. The comparison still catches missing, extra and repeated executions,
        // but not the order in which the rules ran.
        executions.sort();
        wanted.sort();
        EXPECT_EQ(executions.join(u'\n').toStdString(), wanted.join(u'\n').toStdString());
    }
}
