/*
 * Fetches the segments and the rules in the orders the run needs, hands both lists to
 * applyAttributionRules and turns its count into one notice in the same context. The count goes
 * back to the caller unchanged.
 */
#include "Commands/AttributionRuleRun.h"

#include "Commands/ActivityRuleEvaluation.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Core/CountPhrase.h"
#include "Platform/Store/ModelContext.h"

namespace IssueCommands {

int runAttributionRules(Store::ModelContext& modelContext, RuleNotificationScheduler& notifications,
                        const QDateTime& now, const QTimeZone& timeZone)
{
    Store::FetchDescriptor<ActivitySegment> newestFirst;
    // The flag beside the key is the ascending one: false puts the latest start first, and true
    // below sorts names from A to Z.
    newestFirst.sortBy = {{QStringLiteral("startedAt"), false}};
    Store::FetchDescriptor<AttributionRule> byName;
    byName.sortBy = {{QStringLiteral("name"), true}};
    const int count =
        applyAttributionRules(modelContext.fetch(newestFirst), modelContext.fetch(byName),
                              modelContext, now, notifications, timeZone);
    if (count > 0) {
        const QString title =
            QStringLiteral("Regras atribuíram ") +
            CountPhrase::of(count, QStringLiteral("atividade"), QStringLiteral("atividades"));
        // A run that applied nothing leaves no notice, so repeated runs stay silent. The notice
        // carries the same `now` that the rules were run with.
        modelContext.insert(std::make_unique<AppNotification>(
            title,
            QStringLiteral(
                "O tempo rastreado foi atribuído automaticamente às tarefas correspondentes."),
            AppNotificationSource::rule, now, false));
    }
    return count;
}

} // namespace IssueCommands
