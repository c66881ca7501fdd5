// The sections of the study sidebar, in their order.
#pragma once

#include <QList>

enum class BibleStudySidebarSection { originals, wordStudy, relatedPassages, notes, velmo };

namespace BibleStudySidebarSections {

inline const QList<BibleStudySidebarSection>& all()
{
    static const QList<BibleStudySidebarSection> sections{
        BibleStudySidebarSection::originals, BibleStudySidebarSection::wordStudy,
        BibleStudySidebarSection::relatedPassages, BibleStudySidebarSection::notes,
        BibleStudySidebarSection::velmo};
    return sections;
}

} // namespace BibleStudySidebarSections
