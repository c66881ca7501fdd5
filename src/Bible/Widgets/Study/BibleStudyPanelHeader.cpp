/*
 * Builds the heading of a study panel as a free-standing row without a parent, so the caller has
 * to add it to a layout, as the witnesses panel does, for it to be owned and shown.
 */
#include "Bible/Widgets/Study/BibleStudyPanelHeader.h"

#include "Bible/Presentation/BibleStudyPassagePresentation.h"
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"

#include <QHBoxLayout>

using namespace DesignSystem;

namespace BibleStudyPanelHeader {

QWidget* make(const QString& title, BibleStudyContentLevel level, bool isEnglish)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(BibleSidebarLabels::label(title, TextStyle::headline));
    line->addWidget(new BibleContentLevelBadge(level), 0, Qt::AlignVCenter);
    if (isEnglish)
        line->addWidget(
            new TintedLabel(BibleStudyPassagePresentation::englishMark,
                            BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Bold),
                            SystemColor::secondaryLabel()),
            0, Qt::AlignVCenter);
    // The stretch takes the spare width, so the title, badge and mark stay packed together at the
    // leading edge.
    line->addStretch(1);
    return row;
}

} // namespace BibleStudyPanelHeader
