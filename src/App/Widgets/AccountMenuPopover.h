// The toolbar's account menu: the identity row, then "Configurações", the owner's
// "Administração", "Iniciar sessão…" and the sign-out item, as the menu's content gives them.
// At least 244 points wide, wider when an item's title needs it, so that no title is cut. It
// only reports the item pressed; the window acts on it and hands it new content as the session
// changes.
#pragma once

#include "App/MainWindow/AccountMenuContent.h"

#include <QWidget>

class QVBoxLayout;
namespace DesignSystem {
class AppPopoverSurface;
class StyledButton;
} // namespace DesignSystem

class AccountMenuPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int narrowestWidth = 244;
    static constexpr int padding = 8;

    explicit AccountMenuPopover(const AccountMenuContent& content, QWidget* parent = nullptr);

    // Draws the menu again from `content`, keeping the focus on the item that had it.
    void setContent(const AccountMenuContent& content);
    const AccountMenuContent& content() const { return m_content; }
    QWidget* identityRow() const { return m_identityRow; }
    DesignSystem::StyledButton* button(AccountMenuItem::Kind kind) const;

signals:
    void itemChosen(AccountMenuItem::Kind kind);

private:
    void build();

    AccountMenuContent m_content;
    QWidget* m_column;
    QVBoxLayout* m_stack;
    DesignSystem::AppPopoverSurface* m_surface;
    QWidget* m_identityRow = nullptr;
    QList<std::pair<AccountMenuItem::Kind, DesignSystem::StyledButton*>> m_buttons;
};
