#include "Bible/Widgets/Study/BibleWitnessesPanel.h"

#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace DesignSystem;
namespace Passage = BibleStudyPassagePresentation;

namespace {

QWidget* header()
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    line->addWidget(BibleSidebarLabels::label(Passage::witnessesTitle, TextStyle::headline));
    line->addWidget(new BibleContentLevelBadge(BibleStudyContentLevel::analysis), 0,
                    Qt::AlignVCenter);
    line->addStretch(1);
    return row;
}

TintedLabel* selectable(TintedLabel* label)
{
    BibleWrappedText::makeSelectable(label);
    return label;
}

QWidget* witness(const BibleWitnessLines& lines)
{
    auto* item = new QWidget;
    auto* stack = new QVBoxLayout(item);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(4);
    if (lines.reading)
        stack->addWidget(
            selectable(BibleWrappedText::label(*lines.reading, TextStyle::callout, QFont::DemiBold)));
    if (lines.note)
        stack->addWidget(selectable(BibleWrappedText::note(*lines.note, TextStyle::callout)));
    // The tertiary colour reads below 4.5:1 at this size: the line takes the secondary one.
    stack->addWidget(BibleWrappedText::note(lines.source, TextStyle::caption2));
    return item;
}

} // namespace

BibleWitnessesPanel::BibleWitnessesPanel(const QList<BibleWitnessLines>& witnesses,
                                         QWidget* parent)
    : QWidget(parent)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    stack->addWidget(new BrandSectionLabel(Passage::witnessesSectionTitle));
    auto* panel = new BiblePanel;
    panel->setAccessibleName(Passage::witnessesTitle);
    panel->addWidget(header());
    panel->addWidget(BibleWrappedText::note(Passage::witnessesSummary));
    for (qsizetype index = 0; index < witnesses.size(); ++index) {
        if (index > 0)
            panel->addWidget(new Divider);
        panel->addWidget(witness(witnesses[index]));
    }
    stack->addWidget(panel);
}
