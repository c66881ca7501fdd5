#include "Model/Common/StableIDSetText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>

namespace StableIDSetText {

namespace {

// Printable ASCII but the quote and the backslash, which the JSON writer copies as it is.
bool isPlain(char16_t c)
{
    return c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\';
}

// What the JSON writer makes of the sorted IDs, with every "/" escaped.
QString writtenByJson(const IDs& sorted)
{
    QStringList texts;
    texts.reserve(sorted.size());
    for (QStringView id : sorted)
        texts.append(id.toString());
    const QByteArray json =
        QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact);
    // The writer never escapes "/" itself, so every "/" in its output stands inside a string.
    return QString::fromUtf8(json).replace(QLatin1Char('/'), QLatin1String("\\/"));
}

} // namespace

QString encode(const QSet<QString>& ids)
{
    IDs views;
    views.reserve(ids.size());
    for (const QString& id : ids)
        views.append(id);
    return encodeUnsorted(std::move(views));
}

QString encodeUnsorted(IDs ids)
{
    if (ids.isEmpty())
        return QStringLiteral("[]");
    // In UTF-16 code unit order, as QString sorts.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // Stable IDs are plain: their text is written here, as the writer would, straight into
    // one string of the right length.
    qsizetype length = 1 + ids.size() * 3; // the brackets, the quotes and the commas
    for (QStringView id : ids) {
        for (const QChar c : id) {
            if (!isPlain(c.unicode()))
                return writtenByJson(ids);
            length += c == u'/' ? 2 : 1;
        }
    }
    QString text(length, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    *out++ = u'[';
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            *out++ = u',';
        *out++ = u'"';
        for (const QChar c : ids[i]) {
            if (c == u'/')
                *out++ = u'\\';
            *out++ = c.unicode();
        }
        *out++ = u'"';
    }
    *out = u']';
    return text;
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
