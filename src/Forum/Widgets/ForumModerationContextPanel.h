// What a report is about, as the moderator chooses the action: the reason, the public author,
// the reporter's private details, and by the context load's phase a spinner, a message with
// "Tentar novamente", or the reported post with the comments the backend returned, the
// reported item marked. Texts are shown as they came.
#pragma once

#include "Forum/ForumDetailPhase.h"
#include "Integrations/Backend/ForumModerationCase.h"
#include "Integrations/Backend/ForumPostDetail.h"

#include <QGroupBox>
#include <functional>

class QVBoxLayout;

class ForumModerationContextPanel : public QGroupBox {

public:
    ForumModerationContextPanel(const ForumModerationCase& moderationCase,
                                std::function<void()> retry, QWidget* parent = nullptr);

    void show(const std::optional<ForumPostDetail>& context, const ForumDetailPhase& phase);

    // What the context display shows now, for the screen's tests: "loading", "offline",
    // "message", "missing" or "content".
    const QString& display() const { return m_display; }
    QWidget* displayWidget() const { return m_shown; }

private:
    QWidget* contentOf(const ForumPostDetail& context) const;

    ForumModerationCase m_case;
    std::function<void()> m_retry;
    QVBoxLayout* m_slot;
    QWidget* m_shown = nullptr;
    QString m_display;
    std::optional<std::pair<std::optional<ForumPostDetail>, ForumDetailPhase>> m_state;
};
