/*
 * Writes export bytes to a chosen path and reads an import file back as decoded text, phrasing
 * each outcome for the user with the file's name, not its full path.
 */
#include "Sync/LocalDataFiles.h"

#include "Platform/Core/Result.h"
#include "Platform/Files/OwnerOnlyFile.h"
#include "Sync/ImportLimits.h"
#include "Sync/ImportTextDecoding.h"

#include <QFile>
#include <QFileInfo>

namespace LocalDataFiles {

QString writeExport(const QString& path, const QByteArray& bytes)
{
    const QString problem = Platform::OwnerOnlyFile::write(path, bytes);
    if (!problem.isEmpty())
        return QStringLiteral("Falha ao exportar: ") + problem;
    return QStringLiteral("Arquivo exportado: ") + QFileInfo(path).fileName();
}

Platform::Result<QString, QString> readImport(const QString& path)
{
    // Both arguments go into one arg call, so a file name that itself contains "%2" is not filled
    // in with the reason.
    const auto failure = [&](const QString& reason) {
        return Platform::failure(
            QStringLiteral("Falha ao ler %1: %2").arg(QFileInfo(path).fileName(), reason));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(file.errorString());
    // One byte past the limit is enough to know, whatever the file's size says.
    if (file.size() > LocalDataTransfer::maximumImportBytes)
        return failure(LocalDataTransfer::importTooLargeText());
    const QByteArray bytes = file.read(LocalDataTransfer::maximumImportBytes + 1);
    // A file of exactly the limit passes; the extra byte arrives only when there is more.
    if (bytes.size() > LocalDataTransfer::maximumImportBytes)
        return failure(LocalDataTransfer::importTooLargeText());
    // Checked before decoding, since a failed read can return fewer bytes that would otherwise
    // pass for the whole file.
    if (file.error() != QFileDevice::NoError)
        return failure(file.errorString());
    auto text = LocalDataTransfer::decodedImportText(bytes);
    if (!text)
        return failure(text.error());
    return std::move(text).value();
}

} // namespace LocalDataFiles
