// A section's cards on the "Apps conectados" page. A card still shown after a change of the page
// keeps its widget and takes the new values, so a button the keyboard is on stays there.
#pragma once

#include "DesignSystem/Layout/AdaptiveGrid.h"
#include "Integrations/ConnectedApps/ConnectedAppCard.h"

#include <QHash>

class ConnectedAppCardView;

class ConnectedAppCardGrid final : public DesignSystem::AdaptiveGrid {
public:
    explicit ConnectedAppCardGrid(QWidget* parent = nullptr);

    void setCards(const QList<ConnectedAppCard>& cards, bool isIsolated);
    // The cards in grid order.
    QList<ConnectedAppCardView*> cardViews() const;

private:
    QHash<QString, ConnectedAppCard> m_cards;
    bool m_isIsolated = false;
};
