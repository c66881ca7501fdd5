// The automation rule the quick-create popover makes in one step: a deterministic rule that,
// when a tracked field contains a text, creates a task. Inserts through the given context and
// never saves.
#pragma once

#include "Model/Rules/AttributionRuleField.h"

#include <QDateTime>
#include <QList>

class AttributionRule;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// Logic "all"; one trigger: the field "contains" the match text, hours 9 to 18; one
// create-task action: confidence 0.95, accepted, no tag text (a medium to-do task). The name
// is stored trimmed. Null, with nothing inserted, for an empty trimmed name or match text, or
// a name an existing rule has, letter case ignored.
AttributionRule* insertQuickRule(const QString& name, AttributionRuleField field,
                                 const QString& matchText,
                                 const QList<AttributionRule*>& existingRules,
                                 Store::ModelContext& modelContext, const QDateTime& now);

} // namespace IssueCommands
