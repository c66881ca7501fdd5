// The assistant board above the inbox list: the newsletters' card and the actions agent's,
// side by side, each on the shared hover surface. It shows what the screen hands it and asks
// for a summary when a card is pressed; it starts no generation itself.
#pragma once

#include "Inbox/VelmoDigestCardContent.h"

#include <QWidget>

#include <array>

class VelmoDigestCard;

class InboxVelmoBoard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;

    explicit InboxVelmoBoard(QWidget* parent = nullptr);

    void setCards(const std::array<VelmoDigestCardContent, 2>& cards);
    VelmoDigestCard* card(InboxSummaryKind kind) const;

signals:
    void openRequested(InboxSummaryKind kind);

private:
    std::array<VelmoDigestCard*, 2> m_cards;
};
