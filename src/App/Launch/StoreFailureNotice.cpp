/*
 * Words the notice for a store that cannot be opened, and moves that store out of the way.
 * `storePath` gives the path that `text` names and `setAside` renames. The move covers the store
 * and its journal files as a group: when one rename fails, the earlier ones are reversed before
 * the error is returned.
 */
#include "App/Launch/StoreFailureNotice.h"

#include "Model/Schema/PersistenceBootstrap.h"
#include "Platform/Core/Result.h"
#include "Platform/Files/AppPaths.h"
#include "Platform/Files/SetAsidePath.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace StoreFailureNotice {

std::optional<QString> storePath()
{
    const auto folder = Platform::AppPaths::applicationSupportFolder();
    if (!folder)
        return std::nullopt;
    return folder.value() + u'/' + QLatin1String(PersistenceBootstrap::storeFileName);
}

QString text(const QString& description, const QString& storePath,
             const std::optional<QString>& latestBackup)
{
    QString text = description + QStringLiteral("\n\nO arquivo %1 fica como está. ").arg(storePath);
    if (latestBackup) {
        const QFileInfo backup(*latestBackup);
        // Both arguments go in one `arg` call, so a "%2" inside the file name is not taken for the
        // folder's place.
        text += QStringLiteral("O backup mais recente é %1, na pasta %2. ")
                    .arg(backup.fileName(), backup.absolutePath());
    } else {
        text += QStringLiteral("Não há backups do Orv-Velmo nesta conta. ");
    }
    text +=
        QStringLiteral(
            "Para voltar a usar o Orv-Velmo, escolha \"%1\": o arquivo fica guardado ao lado, com \".damaged-\" e a data no nome, e o Orv-Velmo abre sem dados")
            .arg(startAfreshTitle);
    // The sentence begun above is left open so that it can end in the restore instructions, or in
    // a full stop when there is no backup.
    return text + (latestBackup ? QStringLiteral("; depois, em Configurações › Dados › Importar › "
                                                 "Restaurar de um backup…, escolha esse backup.")
                                : QStringLiteral("."));
}

Platform::Result<QString, QString> setAside(const QString& storePath, const QDateTime& now)
{
    // The same new name takes each suffix in turn, so the journals still match their store after
    // the move.
    const QString kept = Platform::SetAsidePath::unusedBeside(
        storePath, now, {QStringLiteral("-wal"), QStringLiteral("-shm")});
    // The store first: without it, journal files left behind are never read again.
    QStringList moved;
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString from = storePath + suffix;
        // `exists` follows links and is false for a dangling one; the second test lets such a link
        // be moved too.
        if (!QFileInfo::exists(from) && !QFileInfo(from).isSymLink())
            continue;
        if (std::rename(QFile::encodeName(from).constData(),
                        QFile::encodeName(kept + suffix).constData()) != 0) {
            // Read before the renames below, which can overwrite `errno`.
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            // With the store moved and "-wal" failing, `moved` holds just the empty suffix, so the
            // store alone is renamed back.
            for (const QString& back : moved)
                std::rename(QFile::encodeName(kept + back).constData(),
                            QFile::encodeName(storePath + back).constData());
            return Platform::failure(
                QStringLiteral("Não foi possível guardar %1 à parte: %2").arg(from, reason));
        }
        moved << suffix;
    }
    return kept;
}

} // namespace StoreFailureNotice
