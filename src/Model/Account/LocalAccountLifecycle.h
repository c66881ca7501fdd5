// The process's one local-account reset state. Asynchronous work captures a snapshot before
// it starts and drops its result when the snapshot is no longer current, so nothing computed
// from the data before a reset lands after it. Main thread only.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace LocalAccountLifecycle {

inline const QString willResetNotification = QStringLiteral("OrvVelmoLocalAccountWillReset");
inline const QString didResetNotification = QStringLiteral("OrvVelmoLocalAccountDidReset");
// Why changes are refused while a reset runs.
inline const QString resetInProgressMessage = QStringLiteral(
    "A exclusão dos dados locais está em andamento. Aguarde a conclusão antes de fazer alterações.");

struct Snapshot {
    quint64 generation = 0;
    bool operator==(const Snapshot&) const = default;
};

// Held by the reset that began; only its holder finishes that reset.
struct ResetLease {
    quint64 generation = 0;
};

Snapshot snapshot();
bool isCurrent(const Snapshot& snapshot);
bool isResetting();
// None while a reset is already running.
std::optional<ResetLease> beginReset();
// True while the reset of `lease` runs.
bool isHeldBy(const ResetLease& lease);
// Ends the reset of `lease`; a lease of an earlier reset does nothing.
void finishReset(const ResetLease& lease);

} // namespace LocalAccountLifecycle
