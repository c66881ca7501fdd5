// The ellipsis button of a post or comment and the menu of its actions, built from the rows its
// owner gives each time it opens; with no row, the menu says nothing is available. A row closes
// the menu before its action runs.
#pragma once

#include "DesignSystem/Controls/StyledButton.h"
#include "Forum/ForumPostActions.h"

class QMenu;

class ForumMoreActionsMenu : public DesignSystem::StyledButton {
    Q_OBJECT

public:
    // `label`: the button's and the menu's accessible name; `side`: the button's square.
    ForumMoreActionsMenu(const QString& label, int side, QWidget* parent = nullptr);

    QMenu* menu() const { return m_menu; }
    // Fills the menu as it shows when it opens.
    void rebuild();

signals:
    void edit();
    void remove();
    void report();
    void blockAuthor();

protected:
    virtual std::vector<ForumActionRow> rows() const = 0;

private:
    QMenu* m_menu;
};
