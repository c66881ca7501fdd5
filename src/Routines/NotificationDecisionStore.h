// The history of the user's answers to notifications, oldest first and at most 2000 (the
// oldest go first), kept as the data of one JSON array under
// "notification.decision-history.v1". A record that does not read is left out and the others
// are kept; before the next append writes the readable ones back, the damaged document is
// kept beside the preferences (as the routines' documents are). A list that cannot be encoded
// is not written. The action handler is its only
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
