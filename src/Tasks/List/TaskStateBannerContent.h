// The notice at the top of a task's inspector: the open dependency that holds the task, or
// its completion. A task that is neither held nor done has none.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QString>
#include <optional>

class IssueTask;

struct TaskStateBannerContent {
    QString title;
    std::optional<QString> detail;
    QString icon;
    DesignSystem::AdaptiveColor color;

    // The held banner first, while the blocking task is still open; then the completion one,
    // with the completion time abbreviated when there is one.
    static std::optional<TaskStateBannerContent> forTask(const IssueTask& task);
};
