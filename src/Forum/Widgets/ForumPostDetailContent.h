// The scrolling content of a loaded post: the offline notice when an old copy shows, the
// category and the post's actions, title, author, dates, body, the versions and the link, the
// two reactions, then "Comentários" with the thread (rows made as the list scrolls to them) and
// the composer at the foot. It keeps no state of its own: the screen decides what each control
// offers and receives what the user asked for.
#pragma once

#include "Forum/ForumCommentThreads.h"
#include "Forum/ForumPostDetailScreen.h"

#include <QWidget>

class ForumCategoryBadge;
class ForumCommentComposer;
class ForumCommentRow;
class ForumPostActionsMenu;
class ForumReactionButton;
class ForumRichText;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
namespace DesignSystem {
class StyledButton;
class TintedLabel;
} // namespace DesignSystem

class ForumPostDetailContent : public QWidget {
    Q_OBJECT

public:
    explicit ForumPostDetailContent(ForumPostDetailScreen& screen, QWidget* parent = nullptr);

    void present(const ForumPostDetail& detail, bool offline, const QDateTime& now);

    QScrollArea* scrollArea() const { return m_scroll; }
    QWidget* offlineNotice() const { return m_offline; }
    ForumPostActionsMenu* actionsMenu() const { return m_actions; }
    ForumRichText* body() const { return m_body; }
    ForumReactionButton* reactionButton(ForumReactionType type) const;
    // Null when the post shows no link.
    DesignSystem::StyledButton* linkButton() const;
    QWidget* emptyNotice() const { return m_empty; }
    const std::vector<ForumCommentRow*>& rows() const { return m_rows; }
    ForumCommentComposer* composer() const { return m_composer; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void presentPost(const ForumPost& post, bool offline, const QDateTime& now);
    void presentComments();
    void makeRowsInView();
    void chainFocus();
    ForumCommentRow* makeRow();

    ForumPostDetailScreen& m_screen;
    ForumPost m_post;
    bool m_isOffline = false;
    QDateTime m_now;
    std::vector<ForumCommentThreads::Row> m_thread;

    QScrollArea* m_scroll;
    QWidget* m_offline;
    ForumCategoryBadge* m_category;
    ForumPostActionsMenu* m_actions;
    DesignSystem::TintedLabel* m_title;
    DesignSystem::TintedLabel* m_author;
    QHBoxLayout* m_authorRow;
    QWidget* m_authorBadge = nullptr;
    DesignSystem::TintedLabel* m_created;
    DesignSystem::TintedLabel* m_edited;
    ForumRichText* m_body;
    QWidget* m_appVersionRow;
    DesignSystem::TintedLabel* m_appVersion;
    QWidget* m_systemVersionRow;
    DesignSystem::TintedLabel* m_systemVersion;
    QWidget* m_linkRow;
    DesignSystem::StyledButton* m_link;
    QUrl m_shownLink;
    ForumReactionButton* m_support;
    ForumReactionButton* m_useful;
    QWidget* m_empty;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    std::vector<ForumCommentRow*> m_rows;
    ForumCommentComposer* m_composer;
};
