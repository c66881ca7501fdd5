#include "Model/Common/StableIDSetText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>

namespace StableIDSetText {

QString encode(const QSet<QString>& ids)
{
    QStringList sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    const QByteArray json =
        QJsonDocument(QJsonArray::fromStringList(sorted)).toJson(QJsonDocument::Compact);
    // The writer never escapes "/" itself, so every "/" in its output stands inside a string.
    return QString::fromUtf8(json).replace(QLatin1Char('/'), QLatin1String("\\/"));
}

QSet<QString> decode(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return {};
    QSet<QString> ids;
    for (const QJsonValue& element : document.array()) {
        if (!element.isString())
            return {};
        ids.insert(element.toString());
    }
    return ids;
}

} // namespace StableIDSetText
