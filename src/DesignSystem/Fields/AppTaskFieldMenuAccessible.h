// A task field's menu as screen readers meet it: a combo box named by its title whose value is
// the shown choice, with its entries as list items, the chosen one selected, each pressed to
// choose it; "show menu" opens the menu.
#pragma once

namespace DesignSystem::AppTaskFieldMenuAccessible {

// Once per process; every menu made after it is exposed.
void install();

} // namespace DesignSystem::AppTaskFieldMenuAccessible
