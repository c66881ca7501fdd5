// What the feed says above its posts: the community disclosure, always; the request to accept
// the policies in force while that is due; the invitation to sign in; and the label of a local
// demonstration session. Which of them show is the screen's decision.
#pragma once

#include <QWidget>

class ForumFeedScreen;

class ForumFeedNotices : public QWidget {

public:
    explicit ForumFeedNotices(ForumFeedScreen& screen, QWidget* parent = nullptr);

    void refresh();

    QWidget* policyNotice() const { return m_policy; }
    QWidget* signInPrompt() const { return m_signIn; }
    QWidget* demonstrationLabel() const { return m_demonstration; }

private:
    ForumFeedScreen& m_screen;
    QWidget* m_policy;
    QWidget* m_signIn;
    QWidget* m_demonstration;
};
