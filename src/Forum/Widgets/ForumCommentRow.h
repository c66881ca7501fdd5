// One comment of a post's thread: the author with their badge and the time, the text (dimmed
// when the comment is a tombstone or moderated), the two reactions, "Responder" on a root that
// may be answered, and the comment's actions menu. A reply is indented by 14 points with a bar
// along its leading edge. It holds no forum logic: the detail hands it the comment and what it
// may offer, and it adds only the tests of the comment's own state.
#pragma once

#include "Forum/ForumPostDetailScreen.h"

#include <QWidget>

class ForumCommentActionsMenu;
class ForumReactionButton;
class ForumRichText;
class QHBoxLayout;
class QVBoxLayout;
namespace DesignSystem {
class StyledButton;
class TintedLabel;
} // namespace DesignSystem

class ForumCommentRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int replyIndent = 14;

    explicit ForumCommentRow(QWidget* parent = nullptr);

    void setComment(const ForumComment& comment, const ForumCommentRowFlags& flags);
    const ForumComment& comment() const { return m_comment; }
    bool isReply() const { return m_flags.isReply; }

    ForumReactionButton* reactionButton(ForumReactionType type) const;
    // Null while the row offers no reply.
    DesignSystem::StyledButton* replyButton() const;
    ForumCommentActionsMenu* actionsMenu() const { return m_actions; }
    ForumRichText* text() const { return m_text; }

signals:
    void react(ForumReactionType type);
    void reply();
    void edit();
    void remove();
    void report();
    void blockAuthor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ForumComment m_comment;
    ForumCommentRowFlags m_flags;
    QVBoxLayout* m_column;
    DesignSystem::TintedLabel* m_author;
    QHBoxLayout* m_header;
    QWidget* m_badge = nullptr;
    DesignSystem::TintedLabel* m_time;
    ForumRichText* m_text;
    ForumReactionButton* m_support;
    ForumReactionButton* m_useful;
    DesignSystem::StyledButton* m_reply;
    ForumCommentActionsMenu* m_actions;
};
