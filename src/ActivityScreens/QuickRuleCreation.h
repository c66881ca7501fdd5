// The window's action behind the quick-create popover's automation form: the rule is made as
// a global action (refused during a local-account reset or a meeting save, which say why),
// then the automation rules page shows with "Regra criada.". The automatic save stores it.
#pragma once

#include "Model/Rules/AttributionRuleField.h"

#include <QString>

class ScreenHost;

namespace QuickRuleCreation {

inline const QString createdMessage = QStringLiteral("Regra criada.");

// True when a rule was made; false, with no message of its own, when it was refused.
bool createRuleFromPopover(ScreenHost& state, const QString& name, AttributionRuleField field,
                           const QString& matchText);

} // namespace QuickRuleCreation
