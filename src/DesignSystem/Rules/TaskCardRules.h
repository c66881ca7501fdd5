// The rules of task cards under the user's card settings (Model's TaskCardAppearance): the
// accent colour, the deadline chip and the metadata chips.
#pragma once

#include "DesignSystem/Rules/PriorityLevel.h"
#include "Model/Tasks/TaskCardAppearance.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <optional>

namespace DesignSystem {

// What the card rules read of a task; the task list fills it from the task record.
struct TaskCardFacts {
    PriorityLevel priority = PriorityLevel::medium;
    bool hasProject = false;
    QString projectName;
    QString projectColorName;
    std::optional<QDateTime> dueAt;
    std::optional<QDateTime> scheduledAt;
    bool isCompleted = false;
    // One flag per checklist item: whether it is done.
    QList<bool> checklist;

    bool operator==(const TaskCardFacts&) const = default;
};

struct DeadlineChip {
    QString text;
    std::optional<AdaptiveColor> color;
};

// Formats a date in pt-BR: with the abbreviated date and short time, or the short time alone.
using TaskDateFormatter = std::function<QString(const QDateTime& date, bool includesDate)>;

// The rules that turn a task into its card's accent colour and chips, under the user's
// card settings.
namespace TaskCardRules {

std::optional<AdaptiveColor> accentColor(const ::TaskCardAppearance& appearance,
                                         const TaskCardFacts& task);
std::optional<DeadlineChip> deadlineChip(const ::TaskCardAppearance& appearance,
                                         const TaskCardFacts& task, const QDateTime& now,
                                         const TaskDateFormatter& format);
QStringList metadataChips(const ::TaskCardAppearance& appearance, const TaskCardFacts& task);

} // namespace TaskCardRules

} // namespace DesignSystem
