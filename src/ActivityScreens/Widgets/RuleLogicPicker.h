// How a rule's triggers combine, as the rule editor and the new-rule sheet both offer it: a
// segmented picker of "Todos (E)" and "Qualquer (OU)".
#pragma once

#include "Model/Rules/RuleLogic.h"

#include <functional>

class QString;
namespace DesignSystem {
class AppSegmentedTabs;
}

namespace RuleLogicPicker {

// `title` names the picker for screen readers; `picked` hears each change.
DesignSystem::AppSegmentedTabs* make(const QString& title, RuleLogic current,
                                     std::function<void(RuleLogic)> picked);

// Shows `logic` without announcing a change.
void show(DesignSystem::AppSegmentedTabs& picker, RuleLogic logic);

} // namespace RuleLogicPicker
