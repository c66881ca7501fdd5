/*
 * Folds a content widget away under a header button, in one of two looks that differ in chevron
 * position, spacing and spoken hints. The public constructor and sidebarSection() both lead to the
 * private constructor, which builds the header row. From then on setExpanded() alone changes the
 * state, and it moves the chevron, the content and the spoken texts along with it. A click applies
 * the change first when the disclosure keeps its own state; otherwise nothing moves until the
 * owner calls setExpanded().
 */
#include "Bible/Widgets/Components/BibleDisclosure.h"

#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sidebar/BibleSidebarLabels.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>

BibleDisclosure::BibleDisclosure(const QString& title, QWidget* header, QWidget* content,
                                 State state, QWidget* parent)
    : BibleDisclosure(title, header, content, state, Look::part, parent)
{
}

BibleDisclosure* BibleDisclosure::sidebarSection(const QString& title, const QString& systemImage,
                                                 QWidget* content)
{
    // Made without a parent, so the caller has to place it in a layout or own it in some other
    // way.
    return new BibleDisclosure(title,
                               symbolTitle(systemImage, title, DesignSystem::TextStyle::subheadline, 8),
                               content, State::keptByOwner, Look::sidebarSection, nullptr);
}

QWidget* BibleDisclosure::symbolTitle(const QString& systemImage, const QString& title,
                                      DesignSystem::TextStyle style, int spacing)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    row->addWidget(
        new DesignSystem::SymbolLabel(systemImage, DesignSystem::SystemColor::primaryLabel(), 15));
    row->addWidget(BibleSidebarLabels::label(title, style, QFont::DemiBold), 1);
    return line;
}

BibleDisclosure::BibleDisclosure(const QString& title, QWidget* header, QWidget* content,
                                 State state, Look look, QWidget* parent)
    : QWidget(parent), m_button(new BibleSidebarButton), m_content(content), m_look(look)
{
    const bool isSection = look == Look::sidebarSection;
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout(m_button);
    row->setContentsMargins(0, isSection ? 4 : 2, 0, isSection ? 4 : 2);
    row->setSpacing(isSection ? 8 : 6);
    m_chevron = new DesignSystem::SymbolLabel(QStringLiteral("chevron.right"),
                                              DesignSystem::SystemColor::secondaryLabel(), 12);
    if (!isSection) {
        // A fixed width keeps the header text from shifting sideways when the chevron changes
        // between right and down.
        m_chevron->setFixedWidth(12);
        row->addWidget(m_chevron);
    }
    row->addWidget(header);
    row->addStretch(1);
    if (isSection) {
        row->addSpacing(8);
        row->addWidget(m_chevron);
    }
    // Lets clicks and hovering anywhere on the header reach the button itself. The search covers
    // only the children present now, so it must come after the header and chevron have been added
    // to the row, which makes them the button's children.
    for (QWidget* child : m_button->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    DesignSystem::pointerCursor(m_button, true, false);
    m_button->setAccessibleName(title);
    m_layout->addWidget(m_button);
    m_layout->addWidget(m_content);
    connect(m_button, &QAbstractButton::clicked, this, [this, state] {
        // Worked out before setExpanded() flips the flag, so a click on a collapsed disclosure
        // reports true whoever keeps the state.
        const bool wanted = !m_isExpanded;
        if (state == State::ownState)
            setExpanded(wanted);
        emit toggleRequested(wanted);
    });
    // The flag starts out true, so this call gets past the early return and really hides the
    // content and sets the hint. It also has to come after the accessible name is set, because
    // setExpanded() reads that name back.
    setExpanded(false);
}

void BibleDisclosure::setExpanded(bool isExpanded)
{
    // Setting the same state again costs nothing. No signal is sent from this method, so an owner
    // that answers toggleRequested by calling it starts no loop.
    if (isExpanded == m_isExpanded)
        return;
    m_isExpanded = isExpanded;
    const bool isSection = m_look == Look::sidebarSection;
    m_layout->setSpacing(isExpanded ? (isSection ? 10 : 6) : 0);
    m_content->setVisible(isExpanded);
    m_chevron->setSymbol(isExpanded ? QStringLiteral("chevron.down")
                                    : QStringLiteral("chevron.right"));
    const QString hint =
        isSection ? (isExpanded ? QStringLiteral("Recolhe esta seção")
                                : QStringLiteral("Expande esta seção"))
                  : (isExpanded ? QStringLiteral("Recolhe esta parte")
                                : QStringLiteral("Mostra esta parte"));
    m_button->setAccessibility(m_button->accessibleName(),
                               isExpanded ? QStringLiteral("Expandido")
                                          : QStringLiteral("Recolhido"),
                               hint);
}

#include "moc_BibleDisclosure.cpp"
