/*
 * Lays out a header button above a content widget and switches both between an open and a closed
 * look. A click on the header only emits toggleRequested; nothing changes until the owner answers
 * with setExpanded, which updates the spacing, the content's visibility, the chevron and what a
 * screen reader hears.
 */
#include "Bible/Widgets/Sidebar/BibleSidebarSection.h"

#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"

#include <QHBoxLayout>

BibleSidebarSection::BibleSidebarSection(const QString& title, const QString& systemImage,
                                         QWidget* content, QWidget* parent)
    : QWidget(parent), m_header(new BibleSidebarButton), m_content(content)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(8);
    row->addWidget(
        new DesignSystem::SymbolLabel(systemImage, DesignSystem::SystemColor::primaryLabel(), 15));
    auto* titleLabel =
        BibleSidebarLabels::label(title, DesignSystem::TextStyle::subheadline, QFont::DemiBold);
    titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(titleLabel);
    row->addStretch(1);
    row->addSpacing(8);
    m_chevron = new DesignSystem::SymbolLabel(QStringLiteral("chevron.right"),
                                              DesignSystem::SystemColor::secondaryLabel(), 12);
    row->addWidget(m_chevron);
    // The labels inside the button must let the mouse through, or a click on the title or chevron
    // would not reach the header. This runs after they were added to the row, which is what made
    // them the header's children.
    for (QWidget* child : m_header->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    DesignSystem::pointerCursor(m_header, true, false);
    m_layout->addWidget(m_header);
    m_layout->addWidget(m_content);
    connect(m_header, &QAbstractButton::clicked, this, &BibleSidebarSection::toggleRequested);
    m_header->setAccessibleName(title);
    // m_isExpanded starts as true, so this first call passes the equality check and really hides
    // the content. It comes after the accessible name is set, because setExpanded reads that name
    // back from the header.
    setExpanded(false);
}

void BibleSidebarSection::setExpanded(bool isExpanded)
{
    // Repeating the current state is a no-op, so the owner can call this on each of its updates.
    if (isExpanded == m_isExpanded)
        return;
    m_isExpanded = isExpanded;
    m_layout->setSpacing(isExpanded ? 10 : 0);
    m_content->setVisible(isExpanded);
    m_chevron->setSymbol(isExpanded ? QStringLiteral("chevron.down")
                                    : QStringLiteral("chevron.right"));
    m_header->setAccessibility(
        m_header->accessibleName(),
        isExpanded ? QStringLiteral("Expandido") : QStringLiteral("Recolhido"),
        isExpanded ? QStringLiteral("Recolhe esta seção") : QStringLiteral("Expande esta seção"));
}
