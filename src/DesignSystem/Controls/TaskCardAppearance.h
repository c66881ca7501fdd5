// How task cards look, as the user chose it: density, which details show, and what colours the
// card's accent; with the rules that turn a task into its accent colour and chips.
#pragma once

#include "DesignSystem/Controls/PriorityBadge.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace DesignSystem {

enum class CardDensity { compact, comfortable };
enum class CardColorAccent { none, priority, project };

const std::array<CardDensity, 2>& allCardDensities();
const std::array<CardColorAccent, 3>& allCardColorAccents();
QString rawValue(CardDensity density);
QString rawValue(CardColorAccent accent);
std::optional<CardDensity> cardDensityFromRaw(const QString& raw);
std::optional<CardColorAccent> cardColorAccentFromRaw(const QString& raw);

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
};

struct DeadlineChip {
    QString text;
    std::optional<AdaptiveColor> color;
};

// Formats a date in pt-BR: with the abbreviated date and short time, or the short time alone.
using TaskDateFormatter = std::function<QString(const QDateTime& date, bool includesDate)>;

struct TaskCardAppearance {
    CardDensity density = CardDensity::comfortable;
    bool showDueDate = true;
    bool showProject = true;
    bool showTags = false;
    bool showChecklist = true;
    bool showTime = true;
    CardColorAccent colorAccent = CardColorAccent::priority;

    static TaskCardAppearance defaultAppearance() { return {}; }
    // From the settings record's fields: compact only for exactly "compact"; the accent is
    // none for "none", project for "project" and priority for anything else.
    static TaskCardAppearance fromSettings(const QString& densityRaw, const QString& accentRaw,
                                           bool showDueDate, bool showProject, bool showTags,
                                           bool showChecklist, bool showTime);

    std::optional<AdaptiveColor> accentColor(const TaskCardFacts& task) const;
    std::optional<DeadlineChip> deadlineChip(const TaskCardFacts& task, const QDateTime& now,
                                             const TaskDateFormatter& format) const;
    QStringList metadataChips(const TaskCardFacts& task) const;

    bool operator==(const TaskCardAppearance&) const = default;
};

} // namespace DesignSystem
