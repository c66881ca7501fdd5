// The foot of a post's detail, in one of four states: the lock notice of a post closed by the
// moderation, the notice of content that takes no comments, the composer of a new top-level
// comment (its text growing from two to six lines, the counter and "Comentar"), or the notice of
// why this session cannot comment. The text and its key live in the screen, so they outlast a
// failed send and every redraw.
#pragma once

#include "Forum/ForumPostDetailScreen.h"

#include <QWidget>

class ForumPermissionNotice;
class ForumTextCounterLabel;
class QPlainTextEdit;
namespace DesignSystem {
class AppActionButton;
}

class ForumCommentComposer : public QWidget {
    Q_OBJECT

public:
    explicit ForumCommentComposer(ForumPostDetailScreen& screen, QWidget* parent = nullptr);

    void present(const ForumPost& post, bool offline);
    ForumPostDetailScreen::ComposerArea area() const { return m_area; }
    QPlainTextEdit* field() const { return m_field; }
    ForumTextCounterLabel* counter() const { return m_counter; }
    DesignSystem::AppActionButton* sendButton() const { return m_send; }
    ForumPermissionNotice* notice() const { return m_notice; }

private:
    void fitField();

    ForumPostDetailScreen& m_screen;
    ForumPostDetailScreen::ComposerArea m_area = ForumPostDetailScreen::ComposerArea::composer;
    QUuid m_postID;
    QWidget* m_locked;
    QWidget* m_closed;
    QWidget* m_composer;
    QPlainTextEdit* m_field;
    ForumTextCounterLabel* m_counter;
    DesignSystem::AppActionButton* m_send;
    ForumPermissionNotice* m_notice;
    // The send began with the focus in the composer; it goes back to the field at its end.
    bool m_returnsFocus = false;
};
