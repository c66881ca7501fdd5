#include "Sync/LocalDataFiles.h"

#include "Platform/Files/OwnerOnlyFile.h"

#include <QFile>
#include <QFileInfo>

namespace LocalDataFiles {

QString writeExport(const QString& path, const QString& text)
{
    const QString problem = Platform::OwnerOnlyFile::write(path, text.toUtf8());
    if (!problem.isEmpty())
        return QStringLiteral("Falha ao exportar: ") + problem;
    return QStringLiteral("Arquivo exportado: ") + QFileInfo(path).fileName();
}

Platform::Result<QString, QString> readImport(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Platform::failure(QStringLiteral("Falha ao ler %1: %2")
                                     .arg(QFileInfo(path).fileName(), file.errorString()));
    return QString::fromUtf8(file.readAll());
}

} // namespace LocalDataFiles
