/*
 * Saves bytes through QSaveFile, with one entry point that first turns away a path that is a link
 * and then uses the plain write.
 */
#include "Platform/Files/OwnerOnlyFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace Platform::OwnerOnlyFile {

QString write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Permissions are narrowed before any byte is written, and a failed step skips commit(), so
    // the old file stays as it was.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(bytes) >= 0 && file.commit();
    return written ? QString() : file.errorString();
}

QString writeRefusingLink(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo(path).isSymLink())
        return QStringLiteral("o caminho é um link simbólico e não foi seguido");
    return write(path, bytes);
}

} // namespace Platform::OwnerOnlyFile
