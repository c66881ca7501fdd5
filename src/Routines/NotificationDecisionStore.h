// The history of the user's answers to notifications, oldest first and at most 2000 (the
// oldest go first), kept as the data of one JSON array under
// "notification.decision-history.v1". Unreadable data reads as empty and the next append
// replaces it; a list that cannot be encoded is not written. The action handler is its only
// writer, on the main thread; the settings reset removes it.
#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "Routines/NotificationDecisionRecord.h"

#include <QList>

namespace NotificationDecisionStore {

inline const QString storageKey = QStringLiteral("notification.decision-history.v1");
constexpr qsizetype maximumRecords = 2000;

QList<NotificationDecisionRecord>
all(const Platform::UserDefaults& defaults = Platform::UserDefaults::standard());
void append(const NotificationDecisionRecord& record,
            Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace NotificationDecisionStore
