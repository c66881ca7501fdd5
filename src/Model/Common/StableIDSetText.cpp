#include "Model/Common/StableIDSetText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>

namespace StableIDSetText {

namespace {

// Printable ASCII but the quote and the backslash: the JSON writer copies such a text as it is.
bool isPlain(const QString& id)
{
    return std::all_of(id.cbegin(), id.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\';
    });
}

} // namespace

QString encode(const QSet<QString>& ids)
{
    QStringList sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    // Stable IDs are plain: their text is written here, as the writer would, without a document.
    if (std::all_of(sorted.cbegin(), sorted.cend(), isPlain)) {
        qsizetype length = 2;
        for (const QString& id : sorted)
            length += id.size() + 3;
        QString text;
        text.reserve(length);
        text += u'[';
        for (const QString& id : sorted) {
            if (text.size() > 1)
                text += u',';
            text += u'"';
            if (id.contains(u'/'))
                text += QString(id).replace(QLatin1Char('/'), QLatin1String("\\/"));
            else
                text += id;
            text += u'"';
        }
        text += u']';
        return text;
    }
    const QByteArray json =
        QJsonDocument(QJsonArray::fromStringList(sorted)).toJson(QJsonDocument::Compact);
    // The writer never escapes "/" itself, so every "/" in its output stands inside a string.
    return QString::fromUtf8(json).replace(QLatin1Char('/'), QLatin1String("\\/"));
}

QSet<QString> decode(const QString& text)
{
    if (text == u"[]")
        return {}; // what most segments hold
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
