#include "Platform/Files/OwnerOnlyFile.h"

#include <QSaveFile>

namespace Platform::OwnerOnlyFile {

QString write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(bytes) >= 0 && file.commit();
    return written ? QString() : file.errorString();
}

} // namespace Platform::OwnerOnlyFile
