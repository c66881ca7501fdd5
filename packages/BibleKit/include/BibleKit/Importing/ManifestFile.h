// Reading a manifest from its file and writing its JSON: the shared half of the three manifest
// types. Pretty output is indented with sorted keys and unescaped slashes; compact output is one
// line, keys sorted as well.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Json/JsonFields.h"

#include <QByteArray>
#include <QString>

namespace BibleKit::ManifestFile {

BibleResult<QByteArray> readWhole(const QString& path);
QByteArray written(const QJsonObject& object, bool prettyPrinted);

template <JsonRecord T> BibleResult<T> decode(const QString& path)
{
    BibleResult<QByteArray> bytes = readWhole(path);
    if (!bytes)
        return bytes.error();
    return fromJsonText<T>(bytes.value());
}

} // namespace BibleKit::ManifestFile
