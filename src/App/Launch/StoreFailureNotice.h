// What the start says when the local store cannot be opened without losing data: the reason,
// that the file stays as it is, the newest automatic backup, and the way back: the damaged
// store set aside whole (its journal files with it) and an empty one opened, into which that
// backup is restored from the settings.
#pragma once

#include <QString>
#include <optional>

class QDateTime;
namespace Platform {
template <class T, class E> class Result;
} // namespace Platform

namespace StoreFailureNotice {

inline const QString title = QStringLiteral("Não foi possível abrir os dados do Orv-Velmo");
inline const QString startAfreshTitle = QStringLiteral("Guardar à parte e começar de novo");
inline const QString closeTitle = QStringLiteral("Fechar");

// "default.store" in the application folder; none when the folder cannot be had.
std::optional<QString> storePath();

// `description` is the store's own; `latestBackup` the newest backup, if any.
QString text(const QString& description, const QString& storePath,
             const std::optional<QString>& latestBackup);

// Renames the store and its "-wal" and "-shm" files to "<name>.damaged-<UTC time>" beside them:
// the kept store's path, or why it could not be moved (then nothing was).
Platform::Result<QString, QString> setAside(const QString& storePath, const QDateTime& now);

} // namespace StoreFailureNotice
