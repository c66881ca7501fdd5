#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardGrid.h"

#include "Integrations/Widgets/ConnectedApps/ConnectedAppCardView.h"

ConnectedAppCardGrid::ConnectedAppCardGrid(QWidget* parent)
    : AdaptiveGrid(
          300, 360, 12,
          [this](const QString& id) {
              return new ConnectedAppCardView(m_cards.value(id), m_isIsolated);
          },
          parent)
{
    setContentsMargins(0, 2, 0, 2);
}

// A card is known by its provider and title, the account it shows; a second card of the same
// account is told apart by its place among them.
void ConnectedAppCardGrid::setCards(const QList<ConnectedAppCard>& cards, bool isIsolated)
{
    m_isIsolated = isIsolated;
    m_cards.clear();
    QStringList ids;
    for (const ConnectedAppCard& card : cards) {
        const QString account = QString::number(int(card.provider)) + u'/' + card.title;
        QString id = account;
        for (int repeat = 2; m_cards.contains(id); ++repeat)
            id = account + u'#' + QString::number(repeat);
        m_cards.insert(id, card);
        ids << id;
    }
    setItems(ids);
    for (const QString& id : ids)
        static_cast<ConnectedAppCardView*>(cell(id))->setCard(m_cards.value(id), isIsolated);
}

QList<ConnectedAppCardView*> ConnectedAppCardGrid::cardViews() const
{
    QList<ConnectedAppCardView*> views;
    for (QWidget* cell : orderedCells())
        views << static_cast<ConnectedAppCardView*>(cell);
    return views;
}
