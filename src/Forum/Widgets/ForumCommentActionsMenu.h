// The actions menu of a comment, from its row's flags.
#pragma once

#include "Forum/ForumCommentActions.h"
#include "Forum/Widgets/ForumMoreActionsMenu.h"

class ForumCommentActionsMenu : public ForumMoreActionsMenu {
    Q_OBJECT

public:
    explicit ForumCommentActionsMenu(QWidget* parent = nullptr);

    void setFlags(const ForumCommentActionFlags& flags) { m_flags = flags; }

protected:
    std::vector<ForumActionRow> rows() const override;

private:
    ForumCommentActionFlags m_flags;
};
