#include "Bible/Widgets/Components/BibleDisclosure.h"

#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>

BibleDisclosure::BibleDisclosure(const QString& title, QWidget* header, QWidget* content,
                                 State state, QWidget* parent)
    : QWidget(parent), m_button(new BibleSidebarButton), m_content(content)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(m_button);
    row->setContentsMargins(0, 2, 0, 2);
    row->setSpacing(6);
    m_chevron = new DesignSystem::SymbolLabel(QStringLiteral("chevron.right"),
                                              DesignSystem::SystemColor::secondaryLabel(), 12);
    m_chevron->setFixedWidth(12);
    row->addWidget(m_chevron);
    row->addWidget(header);
    row->addStretch(1);
    for (QWidget* child : m_button->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    DesignSystem::pointerCursor(m_button, true, false);
    m_button->setAccessibleName(title);
    m_layout->addWidget(m_button);
    m_layout->addWidget(m_content);
    connect(m_button, &QAbstractButton::clicked, this, [this, state] {
        const bool wanted = !m_isExpanded;
        if (state == State::ownState)
            setExpanded(wanted);
        emit toggleRequested(wanted);
    });
    setExpanded(false);
}

void BibleDisclosure::setExpanded(bool isExpanded)
{
    if (isExpanded == m_isExpanded)
        return;
    m_isExpanded = isExpanded;
    m_layout->setSpacing(isExpanded ? 6 : 0);
    m_content->setVisible(isExpanded);
    m_chevron->setSymbol(isExpanded ? QStringLiteral("chevron.down")
                                    : QStringLiteral("chevron.right"));
    m_button->setAccessibility(
        m_button->accessibleName(),
        isExpanded ? QStringLiteral("Expandido") : QStringLiteral("Recolhido"),
        isExpanded ? QStringLiteral("Recolhe esta parte") : QStringLiteral("Mostra esta parte"));
}
