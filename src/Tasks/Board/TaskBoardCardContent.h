// Everything one kanban card shows, worked out from its task, its checklist, the running timer
// and the card settings: the status and title, up to three metadata rows (date, project,
// checklist) and the footer (three tags, the lock, the focus timer and the tracked time).
// Emphasis only changes the colours the card is painted in, never what it holds.
#pragma once

#include "DesignSystem/Tokens/AdaptiveColor.h"
#include "Model/Tasks/ExecutionStatus.h"
#include "Model/Tasks/TaskCardAppearance.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <optional>

class IssueTask;
class TaskChecklistItem;

struct TaskBoardCardContent {
    static inline const QString openDetailsHint = QStringLiteral("Abrir detalhes da tarefa");
    static inline const QString lockLabel = QStringLiteral("Bloqueada");
    static inline const QString focusLabel = QStringLiteral("Em foco");
    static constexpr int shownTagCount = 3;

    struct DateChip {
        QString icon;
        QDateTime date;
        // A deadline shows its day and time, a schedule its time alone.
        bool includesDay = true;
        // The tinted capsule's colour; none draws the plain row.
        std::optional<DesignSystem::AdaptiveColor> tint;

        // Formatted when drawn: only the cards on screen pay for it.
        QString text() const;
    };
    struct Tag {
        QString text; // "#" and the tag
        QString colorName;
    };

    ExecutionStatus status = ExecutionStatus::todo;
    QString title;
    bool isDone = false;
    std::optional<DesignSystem::AdaptiveColor> accentColor;
    qreal padding = 12;
    std::optional<DateChip> date;
    std::optional<QString> projectName;
    QString projectColorName;
    std::optional<QString> checklistText;
    QList<Tag> tags;
    bool showsLock = false;
    bool showsFocus = false;
    std::optional<QString> trackedTime;

    bool hasFooter() const { return !tags.isEmpty() || showsLock || showsFocus || trackedTime; }

    struct Inputs {
        TaskCardAppearance appearance;
        bool isTimerActive = false;
        // Lower-cased tag name to palette name.
        QHash<QString, QString> tagColorNames;
        QDateTime now;
    };
    static TaskBoardCardContent make(const IssueTask& task,
                                     const QList<TaskChecklistItem*>& checklistItems,
                                     const Inputs& inputs);
};
