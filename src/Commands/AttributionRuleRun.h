// One run of the automation rules over everything tracked, as the user's "Aplicar regras"
// and the tracker's closed segments ask for it: every segment, newest start first, under
// every rule in ascending order of name. When rules applied to any segment, an in-app notice
// says how many. Nothing here saves.
#pragma once

#include <QDateTime>
#include <QTimeZone>

class RuleNotificationScheduler;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// The number of segments rules applied to.
int runAttributionRules(Store::ModelContext& modelContext, RuleNotificationScheduler& notifications,
                        const QDateTime& now,
                        const QTimeZone& timeZone = QTimeZone::systemTimeZone());

} // namespace IssueCommands
