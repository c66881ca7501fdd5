// The ellipsis button of a post and the menu of its actions, built from the card's flags each
// time it opens. A row closes the menu before its action runs.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Forum/ForumPostActions.h"

class QMenu;

class ForumPostActionsMenu : public DesignSystem::StyledButton {
    Q_OBJECT

public:
    explicit ForumPostActionsMenu(QWidget* parent = nullptr);

    void setFlags(const ForumPostActionFlags& flags) { m_flags = flags; }
    QMenu* menu() const { return m_menu; }
    // Fills the menu as it shows when it opens.
    void rebuild();

signals:
    void edit();
    void remove();
    void report();
    void blockAuthor();

private:
    ForumPostActionFlags m_flags;
    QMenu* m_menu;
};
