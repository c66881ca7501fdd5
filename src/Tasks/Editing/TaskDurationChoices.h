// The estimate menu of a task or a checklist item: one entry per fixed duration, plus the
// stored value when it is none of them (shown, never changed); blocked for a reason, it may
// still let the user clear a value.
#pragma once

#include "DesignSystem/Rules/TaskMenuEntry.h"

#include <QList>
#include <optional>

struct TaskDurationChoices {
    QString title;
    qint64 seconds = 0;
    std::optional<QString> blockedReason;
    bool allowsClearingWhenBlocked = true;

    static inline const QString preservedReason =
        QStringLiteral("Valor preservado; escolha uma duração ou a opção vazia para alterar.");

    QList<DesignSystem::AppTaskMenuEntry> entries() const;
    QString selectedID() const { return QString::number(seconds); }
    // Blocked with nothing to clear, or blocked without clearing.
    bool isDisabled() const;
    // The seconds a chosen id writes; none when the choice is ignored.
    std::optional<qint64> choice(const QString& id) const;
};
