// Which sections of the study sidebar are expanded. The window keeps one for as long as it
// runs (all collapsed at first), so the disclosure survives leaving the Bible page; the page
// collapses every section when the last verse is deselected.
#pragma once

#include "Bible/Workspace/BibleStudySidebarSection.h"

#include <set>

struct BibleStudySidebarDisclosureState {
    std::set<BibleStudySidebarSection> expandedSections;

    bool isExpanded(BibleStudySidebarSection section) const
    {
        return expandedSections.contains(section);
    }

    bool operator==(const BibleStudySidebarDisclosureState&) const = default;
};
