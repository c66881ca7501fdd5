// A segmented picker as screen readers meet it: a tab list whose tabs are its options, each
// selectable and pressed to choose it.
#pragma once

namespace DesignSystem::SegmentedTabsAccessible {

// Once per process; every picker made after it is exposed.
void install();

} // namespace DesignSystem::SegmentedTabsAccessible
