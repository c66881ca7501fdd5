/*
 * Places two digest cards side by side with equal stretch, each in a hover surface, and passes
 * their open requests on as its own signal. The array position ties a card to its kind, both for
 * setCards() and for card().
 */
#include "Inbox/Widgets/InboxVelmoBoard.h"

#include "DesignSystem/Controls/ModernHoverSurface.h"
#include "Inbox/Widgets/VelmoDigestCard.h"

#include <QHBoxLayout>

InboxVelmoBoard::InboxVelmoBoard(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (VelmoDigestCard*& card : m_cards) {
        card = new VelmoDigestCard;
        connect(card, &VelmoDigestCard::openRequested, this, &InboxVelmoBoard::openRequested);
        layout->addWidget(
            new DesignSystem::ModernHoverSurface(card, VelmoDigestCard::radius, true, this), 1,
            Qt::AlignTop);
    }
}

void InboxVelmoBoard::setCards(const std::array<VelmoDigestCardContent, 2>& cards)
{
    for (size_t i = 0; i < cards.size(); ++i)
        m_cards[i]->setContent(cards[i]);
}

VelmoDigestCard* InboxVelmoBoard::card(InboxSummaryKind kind) const
{
    // Newsletters are at 0 and any other kind is at 1, so setCards() must be given its contents in
    // that order.
    return m_cards[kind == InboxSummaryKind::newsletters ? 0 : 1];
}

#include "moc_InboxVelmoBoard.cpp"
