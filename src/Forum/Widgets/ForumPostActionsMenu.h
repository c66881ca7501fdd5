// The actions menu of a post, from the card's or the detail's flags.
#pragma once

#include "Forum/Widgets/ForumMoreActionsMenu.h"

class ForumPostActionsMenu : public ForumMoreActionsMenu {
    Q_OBJECT

public:
    explicit ForumPostActionsMenu(QWidget* parent = nullptr);

    void setFlags(const ForumPostActionFlags& flags) { m_flags = flags; }

protected:
    std::vector<ForumActionRow> rows() const override;

private:
    ForumPostActionFlags m_flags;
};
