// One post of the feed as a selectable card: category, "Editado", the time since it was written,
// title, a three-line excerpt without links, the author with their badge and a lock notice;
// under a divider the two reactions, the comment count and the actions menu. It holds no forum
// logic: the feed hands it the post, what it may offer and the current time, and it says what
// the user asked for.
#pragma once

#include "Forum/ForumPostCardFlags.h"
#include "Integrations/Backend/ForumPost.h"

#include <QWidget>

class ForumCardButton;
class ForumCategoryBadge;
class ForumPostActionsMenu;
class ForumReactionButton;
class ForumRichText;
class QHBoxLayout;
class QLabel;
namespace DesignSystem {
class AppCardSurface;
class TintedLabel;
} // namespace DesignSystem

class ForumPostCard : public QWidget {
    Q_OBJECT

public:
    explicit ForumPostCard(QWidget* parent = nullptr);

    void setPost(const ForumPost& post, const ForumPostCardFlags& flags, const QDateTime& now);
    // The relative time alone, as it moves on.
    void setNow(const QDateTime& now);
    const ForumPost& post() const { return m_post; }

    ForumCardButton* mainButton() const { return m_main; }
    ForumReactionButton* reactionButton(ForumReactionType type) const;
    ForumPostActionsMenu* actionsMenu() const { return m_actions; }
    ForumRichText* excerpt() const { return m_excerpt; }

signals:
    void open();
    void edit();
    void remove();
    void report();
    void blockAuthor();
    void react(ForumReactionType type);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    ForumPost m_post;
    DesignSystem::AppCardSurface* m_surface;
    ForumCardButton* m_main;
    ForumCategoryBadge* m_category;
    DesignSystem::TintedLabel* m_edited;
    DesignSystem::TintedLabel* m_time;
    QLabel* m_title;
    ForumRichText* m_excerpt;
    DesignSystem::TintedLabel* m_author;
    QHBoxLayout* m_authorRow;
    QWidget* m_authorBadge = nullptr;
    QWidget* m_locked;
    ForumReactionButton* m_support;
    ForumReactionButton* m_useful;
    DesignSystem::TintedLabel* m_comments;
    ForumPostActionsMenu* m_actions;
};
