// Making sure the one settings record exists, and putting its preferences back to defaults.
#pragma once

#include <QDateTime>
#include <QList>

class AppSettings;
namespace Store {
class ModelContext;
}

namespace IssueCommands {

// The first of `existingSettings` (callers pass them oldest first), or a new record with
// every default, inserted.
AppSettings* ensureSettings(const QList<AppSettings*>& existingSettings,
                            Store::ModelContext& modelContext);
// Resets the tracking, reminder, meal, notification and sync preferences; card appearance,
// pinned tags and createdAt stay.
void resetSettings(AppSettings& settings, const QDateTime& now);

} // namespace IssueCommands
