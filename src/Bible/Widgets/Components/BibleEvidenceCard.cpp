/*
 * Builds a card from one evidence record as three stacked parts: a heading line, the evidence's
 * text and a footer. The record is read only in the constructor and not kept, so other evidence
 * needs a new card. The frame and the layout come from BiblePanel.
 */
#include "Bible/Widgets/Components/BibleEvidenceCard.h"

#include "Bible/Presentation/BibleEvidencePresentation.h"
#include "Bible/Widgets/Components/BibleWrappedText.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using DesignSystem::TextStyle;

BibleEvidenceCard::BibleEvidenceCard(const BibleKit::BibleStudyEvidence& evidence,
                                     int evidenceNumber, QWidget* parent)
    : BiblePanel(parent)
{
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(new DesignSystem::BrandSectionLabel(
        BibleEvidencePresentation::header(evidenceNumber, evidence.kind)));
    header->addStretch(1);
    // The reference is optional. When there is one, the stretch before it pushes it to the far
    // end; without it the heading stands alone.
    if (evidence.reference) {
        auto* reference = BibleSidebarLabels::label(evidence.reference->compactLabel(),
                                                    TextStyle::caption2, QFont::Normal,
                                                    DesignSystem::SystemColor::secondaryLabel());
        reference->setFont(BibleSidebarLabels::monospacedCaption(TextStyle::caption2, QFont::Normal));
        reference->setObjectName(QStringLiteral("evidenceReference"));
        header->addWidget(reference);
    }
    // The header is a layout rather than a widget, so it goes in through contentLayout() and not
    // through addWidget().
    contentLayout()->addLayout(header);
    auto* content = BibleWrappedText::label(evidence.content, TextStyle::body, QFont::Normal,
                                              DesignSystem::SystemColor::primaryLabel());
    // A label left to itself guesses whether its text is markup. As plain text, a stored "<b>" is
    // shown as those three characters.
    content->setTextFormat(Qt::PlainText);
    BibleWrappedText::makeSelectable(content);
    addWidget(content);
    auto* footer = BibleSidebarLabels::label(BibleEvidencePresentation::footer(evidence),
                                             TextStyle::caption2, QFont::Normal,
                                             DesignSystem::SystemColor::secondaryLabel());
    footer->setTextFormat(Qt::PlainText);
    addWidget(footer);
}
