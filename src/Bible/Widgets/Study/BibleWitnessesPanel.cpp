/*
 * Builds the panel of the translations' footnotes once, from lines already prepared for display.
 * It has no refresh: the passage column makes a new panel when the witnesses change. Each witness
 * becomes a small column of its own, set apart from the next by a divider.
 */
#include "Bible/Widgets/Study/BibleWitnessesPanel.h"

#include "Bible/Widgets/Components/BiblePanel.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Study/BibleStudyPanelHeader.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Layout/TightColumn.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QVBoxLayout>

using namespace DesignSystem;
namespace Passage = BibleStudyPassagePresentation;

namespace {

// Selectable, and kept at the leading edge like the rest of the card even when the text is a
// Hebrew word, which would otherwise start at the right.
TintedLabel* selectable(TintedLabel* label)
{
    BibleWrappedText::makeSelectable(label);
    // Qt mirrors a plain AlignLeft for right-to-left text; AlignAbsolute makes it mean the left
    // side whatever the text's direction.
    label->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    return label;
}

QWidget* witness(const BibleWitnessLines& lines)
{
    auto* item = new QWidget;
    QVBoxLayout* stack = tightColumn(item, 4);
    // The reading and the note are each optional, and a missing one leaves no gap. The source is
    // added in every case, so a witness with neither still says where it comes from.
    if (lines.reading)
        stack->addWidget(selectable(
            BibleWrappedText::label(*lines.reading, TextStyle::callout, QFont::DemiBold)));
    if (lines.note)
        stack->addWidget(selectable(BibleWrappedText::note(*lines.note, TextStyle::callout)));
    stack->addWidget(BibleWrappedText::label(lines.source, TextStyle::caption2, QFont::Normal,
                                             SystemColor::tertiaryLabel()));
    return item;
}

} // namespace

BibleWitnessesPanel::BibleWitnessesPanel(const QList<BibleWitnessLines>& witnesses, QWidget* parent)
    : QWidget(parent)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(10);
    stack->addWidget(new BrandSectionLabel(Passage::witnessesSectionTitle));
    auto* panel = new BiblePanel;
    panel->setAccessibleName(Passage::witnessesTitle);
    panel->addWidget(
        BibleStudyPanelHeader::make(Passage::witnessesTitle, BibleStudyContentLevel::analysis));
    panel->addWidget(BibleWrappedText::note(Passage::witnessesSummary));
    // Dividers go only between witnesses: three of them get two dividers, one gets none. An empty
    // list leaves just the header and the summary.
    for (qsizetype index = 0; index < witnesses.size(); ++index) {
        if (index > 0)
            panel->addWidget(new Divider);
        panel->addWidget(witness(witnesses[index]));
    }
    stack->addWidget(panel);
}
