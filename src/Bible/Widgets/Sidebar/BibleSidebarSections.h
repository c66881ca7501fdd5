// The sidebar's sections and which of them are open, until the workspace's own types exist.
#pragma once

#include <set>

enum class BibleSidebarSectionKind { originals, wordStudy, relatedPassages, notes, velmo };

struct BibleSidebarDisclosure {
    std::set<BibleSidebarSectionKind> expandedSections;
    bool isExpanded(BibleSidebarSectionKind section) const
    {
        return expandedSections.contains(section);
    }
};
