#include "Commands/AttributionRuleRun.h"
#include "AttributionWorkbench.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

using TestSupport::AttributionWorkbench;

namespace {

const QDateTime demoOpenedAt = TestSupport::utc(2026, 3, 10, 14);

template <class T> T* sampleRecordNamed(const QList<T*>& records, const QString& name)
{
    for (T* record : records) {
        if constexpr (std::is_same_v<T, IssueTask>) {
            if (record->title() == name)
                return record;
        } else if (record->name() == name) {
            return record;
        }
    }
    return nullptr;
}

} // namespace

TEST(AttributionRuleRun, TheSampleRuleAttributesTheSamplesPrivacyDocuments)
{
    AttributionWorkbench bench;
    Store::ModelContext& context = bench.store.context();
    (void)std::move(DemoDataFactory::makeFoundationSample(demoOpenedAt, context.clock()))
        .insertInto(context);
    ASSERT_TRUE(context.save().ok());
    AttributionRule* rule =
        sampleRecordNamed(context.fetch<AttributionRule>(), QStringLiteral("Docs de privacidade"));
    IssueTask* privacyTask = sampleRecordNamed(
        context.fetch<IssueTask>(), QStringLiteral("Modelar regras de privacidade por domínio"));
    Project* privacyProject =
        sampleRecordNamed(context.fetch<Project>(), QStringLiteral("Privacidade"));
    ASSERT_TRUE(rule && privacyTask && privacyProject);
    const QDateTime runAt = demoOpenedAt.addSecs(60);

    EXPECT_EQ(IssueCommands::runAttributionRules(context, *bench.notifications, runAt,
                                                 TestSupport::saoPaulo),
              2);

    QStringList attributed;
    for (const ActivitySegment* segment : context.fetch<ActivitySegment>()) {
        if (segment->task() != privacyTask)
            continue;
        attributed.append(segment->windowTitleSanitized());
        EXPECT_EQ(segment->project(), privacyProject);
        EXPECT_EQ(segment->attributionMethod(), AttributionMethod::deterministicRule);
        EXPECT_DOUBLE_EQ(segment->confidence(), 0.95);
        EXPECT_EQ(segment->typedReviewStatus(), ActivityReviewStatus::accepted);
        EXPECT_EQ(segment->appliedAttributionRuleIDs(), QSet<QString>{rule->stableID()});
    }
    attributed.sort();
    EXPECT_EQ(attributed,
              (QStringList{"Google Docs - Checklist de privacidade", "Google Docs - Privacidade"}));
    EXPECT_EQ(rule->matchCount(), 9) << "the sample's 7 and these 2";
    EXPECT_EQ(rule->lastAppliedAt(), runAt);

    QStringList steps;
    for (const RuleExecutionEvent* row : bench.rowsOf(rule))
        steps.append(row->title() + " | " + row->detail());
    const QStringList oneExecution{
        "Gatilhos reconhecidos | 2 gatilhos corresponderam.",
        "Atribuir tarefa/projeto | Atividade atribuída ao destino configurado.",
        "Definir status de revisão | Status definido como Aceito.",
        "Execução concluída | Todas as etapas aplicáveis foram processadas."};
    EXPECT_EQ(steps, oneExecution + oneExecution);

    QStringList history;
    for (const IssueEventLog* entry : context.fetch<IssueEventLog>()) {
        if (entry->task() == privacyTask && entry->kind() == IssueLogKind::trackedTime)
            history.append(entry->detail());
    }
    EXPECT_EQ(history, (QStringList{"Chrome: 5m 0s (regra automática)",
                                    "Chrome: 5m 0s (regra automática)"}));

    const QList<AppNotification*> notices = context.fetch<AppNotification>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first()->title(), "Regras atribuíram 2 atividades");
    EXPECT_EQ(notices.first()->body(),
              "O tempo rastreado foi atribuído automaticamente às tarefas correspondentes.");
    EXPECT_EQ(notices.first()->source(), AppNotificationSource::rule);
    EXPECT_EQ(notices.first()->createdAt(), runAt);
    ASSERT_TRUE(context.save().ok()) << "the run and its audit go out in one save";

    EXPECT_EQ(IssueCommands::runAttributionRules(context, *bench.notifications, runAt.addSecs(60),
                                                 TestSupport::saoPaulo),
              0);
    EXPECT_EQ(context.fetch<AppNotification>().size(), 1) << "no notice when nothing applied";
}

TEST(AttributionRuleRun, OneSegmentIsNoticedInTheSingular)
{
    AttributionWorkbench bench;
    bench.rule(
        QStringLiteral("Docs"),
        {AttributionWorkbench::textTrigger(AttributionRuleField::domain, QStringLiteral("docs"))},
        {AttributionWorkbench::assignTo(bench.records.task())});
    bench.segment();
    EXPECT_EQ(IssueCommands::runAttributionRules(bench.store.context(), *bench.notifications,
                                                 AttributionWorkbench::workbenchStart),
              1);
    const QList<AppNotification*> notices = bench.store.context().fetch<AppNotification>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices.first()->title(), "Regras atribuíram 1 atividade");
}
