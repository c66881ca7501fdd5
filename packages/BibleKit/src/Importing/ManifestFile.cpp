/*
 * Reads a file's bytes whole and writes a JSON object as bytes, either indented or compact.
 */
#include "BibleKit/Importing/ManifestFile.h"

#include <QFile>

namespace BibleKit::ManifestFile {

BibleResult<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleError::file(path, file.errorString());
    const QByteArray bytes = file.readAll();
    // readAll() does not report a failure itself, so a read that broke off would otherwise pass as
    // the whole file.
    if (file.error() != QFileDevice::NoError)
        return BibleError::file(path, file.errorString());
    return bytes;
}

QByteArray written(const QJsonObject& object, bool prettyPrinted)
{
    return QJsonDocument(object).toJson(prettyPrinted ? QJsonDocument::Indented
                                                      : QJsonDocument::Compact);
}

} // namespace BibleKit::ManifestFile
