// One case of the moderation queue: what kind of content was reported and when, its title and
// excerpt, the reporter's private details when there are any, the reason and the reported
// author, and "Revisar ação", which opens the case's action sheet.
#pragma once

#include "Integrations/Backend/ForumModerationAction.h"
#include "Integrations/Backend/ForumModerationCase.h"

#include <QWidget>
#include <functional>

namespace DesignSystem {
class AppActionButton;
}

class ForumModerationCaseCard : public QWidget {

public:
    ForumModerationCaseCard(const ForumModerationCase& moderationCase,
                            std::function<void()> selectAction, QWidget* parent = nullptr);

    const ForumModerationCase& moderationCase() const { return m_case; }
    DesignSystem::AppActionButton* reviewButton() const { return m_review; }
    // The box of the reporter's private details; none when the report has none.
    QWidget* detailsBox() const { return m_details; }

private:
    ForumModerationCase m_case;
    DesignSystem::AppActionButton* m_review;
    QWidget* m_details = nullptr;
};

// One entry of the audit history: the kind of action, its justification, and who did it when.
class ForumModerationHistoryRow : public QWidget {

public:
    explicit ForumModerationHistoryRow(const ForumModerationAction& action,
                                       QWidget* parent = nullptr);
};
