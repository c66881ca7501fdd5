// One connection card of the "Apps conectados" page, drawn from its values and their look:
// the logo, the title with its badge, the detail, the status line and the buttons, which run
// the card's actions. When the full row of buttons does not fit, the extra action becomes an
// icon with its title as a tooltip. A card given new values keeps its widgets when it looks the
// same, and otherwise keeps the keyboard focus on the button of the same role.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppCard.h"
#include "Integrations/ConnectedApps/ConnectedAppCardLook.h"

#include <QWidget>

namespace DesignSystem {
class AppActionButton;
}
class QLabel;

class ConnectedAppCardView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardHeight = 160;

    ConnectedAppCardView(ConnectedAppCard card, bool isIsolated, QWidget* parent = nullptr);

    void setCard(ConnectedAppCard card, bool isIsolated);

    const ConnectedAppCardLook& look() const { return m_look; }
    DesignSystem::AppActionButton* button(ConnectedAppCardButton::Role role) const;
    QLabel* badge() const { return m_badge; }
    QLabel* statusLine() const { return m_status; }
    // The card's buttons in the order Tab visits them.
    QList<QWidget*> focusOrder() const;
    bool showsCompactRow() const { return m_compact; }
    // Every card is as tall, whatever its texts.
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override { return {QWidget::sizeHint().width(), cardHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void runAction(ConnectedAppCardButton::Role role) const;
    void applyColors();
    QWidget* makeLogo() const;
    void fitActionRow();

    ConnectedAppCard m_card;
    ConnectedAppCardLook m_look;
    QWidget* m_body = nullptr;
    QLabel* m_badge = nullptr;
    QLabel* m_status = nullptr;
    QList<std::pair<ConnectedAppCardButton::Role, DesignSystem::AppActionButton*>> m_buttons;
    DesignSystem::AppActionButton* m_compactSecondary = nullptr;
    bool m_compact = false;
};
