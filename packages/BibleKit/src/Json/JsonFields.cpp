/*
 * Converts single values, sets and count maps to and from JSON, and mixes sets and maps into
 * hashes. The readers share one contract: they return false on a wrong type or form, and assign
 * the output only once the value is accepted, save for the map reader, which fills as it goes.
 * Writers give the same order for equal contents.
 */
#include "BibleKit/Json/JsonFields.h"

#include <QRegularExpression>

#include <cmath>

namespace BibleKit::JsonCoding {

QString dateText(const QDateTime& date, JsonDateForm form)
{
    // Conversion to UTC comes first because the "Z" in both patterns is literal text. 12:30:05.250
    // at +02:00 becomes 10:30:05.250Z, or 10:30:05Z when whole seconds are asked for: the fraction
    // is cut, not rounded.
    const QDateTime utc = date.toUTC();
    if (form == JsonDateForm::wholeSeconds || utc.time().msec() == 0)
        return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
    return utc.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz'Z'"));
}

std::optional<QDateTime> dateFromText(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d{1,9})?(Z|[+-]\d{2}:\d{2})$)"));
    // The pattern insists on a zone, since Qt would read a time without one as local. It checks
    // shape only: a thirtieth of February passes here and is stopped by isValid().
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

QString joinedKey(const char* key, const QString& nested)
{
    const QString name = QLatin1String(key);
    if (nested.isEmpty())
        return name;
    // Builds the path to a failed field from the inside out: "a" with "[2]" gives "a[2]", and "a"
    // with "b" gives "a.b".
    return nested.startsWith(u'[') ? name + nested : name + u'.' + nested;
}

QJsonValue toValue(const QSet<QString>& values)
{
    QStringList sorted(values.cbegin(), values.cend());
    // A QSet has no fixed iteration order, so without the sort equal sets could be written
    // differently.
    sorted.sort();
    return QJsonArray::fromStringList(sorted);
}

QJsonValue toValue(const QMap<QString, qint64>& counts)
{
    QJsonObject object;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

bool fromValue(const QJsonValue& value, QString& out, QString&)
{
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool fromValue(const QJsonValue& value, qint64& out, QString&)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    // Whole numbers only, within what a double holds exactly.
    if (number != std::floor(number) || std::abs(number) > 9007199254740992.0)
        return false;
    out = static_cast<qint64>(number);
    return true;
}

bool fromValue(const QJsonValue& value, double& out, QString&)
{
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

bool fromValue(const QJsonValue& value, bool& out, QString&)
{
    if (!value.isBool())
        return false;
    out = value.toBool();
    return true;
}

bool fromValue(const QJsonValue& value, QUrl& out, QString&)
{
    if (!value.isString())
        return false;
    const QUrl url(value.toString(), QUrl::StrictMode);
    // No scheme is required, so a relative reference passes; an empty string does not.
    if (!url.isValid() || url.isEmpty())
        return false;
    out = url;
    return true;
}

bool fromValue(const QJsonValue& value, QDateTime& out, QString&)
{
    if (!value.isString())
        return false;
    const std::optional<QDateTime> date = dateFromText(value.toString());
    if (!date)
        return false;
    out = *date;
    return true;
}

bool fromValue(const QJsonValue& value, QSet<QString>& out, QString& failed)
{
    QList<QString> texts;
    if (!fromValue(value, texts, failed))
        return false;
    // Repeated texts in the array collapse into one and are not an error.
    out = QSet<QString>(texts.cbegin(), texts.cend());
    return true;
}

bool fromValue(const QJsonValue& value, QMap<QString, qint64>& out, QString& failed)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    out.clear();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        qint64 count = 0;
        QString nested;
        if (!fromValue(it.value(), count, nested)) {
            // Names the key at fault for the caller's path. By now the output has lost its old
            // contents and holds the entries read before this one.
            failed = it.key();
            return false;
        }
        out.insert(it.key(), count);
    }
    return true;
}

size_t hashPart(size_t seed, const QSet<QString>& values)
{
    // Order-independent, as the set's equality is.
    size_t combined = 0;
    for (const QString& value : values)
        combined ^= qHash(value);
    return qHashMulti(seed, values.size(), combined);
}

size_t hashPart(size_t seed, const QMap<QString, qint64>& counts)
{
    seed = qHashMulti(seed, counts.size());
    // A QMap iterates in key order, so equal maps chain to the same hash.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        seed = qHashMulti(seed, it.key(), it.value());
    return seed;
}

} // namespace BibleKit::JsonCoding
