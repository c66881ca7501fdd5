// The keyed JSON form of the Bible value records, and their equality-consistent hashing, from
// one list of fields per record: a record lists its keys and members once in `jsonFields()`,
// and encoding, strict decoding and hashing walk that list. Keys are the field names; an absent
// optional is left out on writing and read from a missing key or null; a missing, null or
// mistyped required key fails the whole record, naming the key; unknown keys are ignored.
#pragma once

#include "BibleKit/BibleResult.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <tuple>
#include <type_traits>

namespace BibleKit {

// How a point in time is written: as it is (milliseconds when it has them), or cut to the whole
// second, as the manifests write it.
enum class JsonDateForm { exact, wholeSeconds };

template <class T, class M> struct JsonField {
    const char* key;
    M T::*member;
    JsonDateForm dateForm = JsonDateForm::exact;
};
template <class T, class M> JsonField(const char*, M T::*) -> JsonField<T, M>;
template <class T, class M> JsonField(const char*, M T::*, JsonDateForm) -> JsonField<T, M>;

template <class T>
concept JsonRecord = requires
{
    T::jsonFields();
};

namespace JsonCoding {

template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
};

QString dateText(const QDateTime& date, JsonDateForm form);
// ISO 8601 date and time with "Z" or an offset, with or without fractional seconds.
std::optional<QDateTime> dateFromText(const QString& text);
QString joinedKey(const char* key, const QString& nested);

inline QJsonValue toValue(const QString& value)
{
    return value;
}
inline QJsonValue toValue(qint64 value)
{
    return value;
}
inline QJsonValue toValue(double value)
{
    return value;
}
inline QJsonValue toValue(bool value)
{
    return value;
}
inline QJsonValue toValue(const QUrl& value)
{
    return value.toString(QUrl::FullyEncoded);
}
inline QJsonValue toValue(const QDateTime& value)
{
    return dateText(value, JsonDateForm::exact);
}
QJsonValue toValue(const QSet<QString>& values);
QJsonValue toValue(const QMap<QString, qint64>& counts);

bool fromValue(const QJsonValue& value, QString& out, QString& failed);
bool fromValue(const QJsonValue& value, qint64& out, QString& failed);
bool fromValue(const QJsonValue& value, double& out, QString& failed);
bool fromValue(const QJsonValue& value, bool& out, QString& failed);
bool fromValue(const QJsonValue& value, QUrl& out, QString& failed);
bool fromValue(const QJsonValue& value, QDateTime& out, QString& failed);
bool fromValue(const QJsonValue& value, QSet<QString>& out, QString& failed);
bool fromValue(const QJsonValue& value, QMap<QString, qint64>& out, QString& failed);

inline size_t hashPart(size_t seed, const QString& value)
{
    return qHashMulti(seed, value);
}
inline size_t hashPart(size_t seed, qint64 value)
{
    return qHashMulti(seed, value);
}
inline size_t hashPart(size_t seed, double value)
{
    return qHashMulti(seed, value);
}
inline size_t hashPart(size_t seed, bool value)
{
    return qHashMulti(seed, value);
}
inline size_t hashPart(size_t seed, const QUrl& value)
{
    return qHashMulti(seed, value);
}
inline size_t hashPart(size_t seed, const QDateTime& value)
{
    return qHashMulti(seed, value);
}
size_t hashPart(size_t seed, const QSet<QString>& values);
size_t hashPart(size_t seed, const QMap<QString, qint64>& counts);
template <class E>
requires std::is_enum_v<E> size_t hashPart(size_t seed, E value)
{
    return qHashMulti(seed, static_cast<std::underlying_type_t<E>>(value));
}

template <JsonRecord T> QJsonValue toValue(const T& record);
template <JsonRecord T> bool fromValue(const QJsonValue& value, T& out, QString& failed);
template <JsonRecord T> size_t hashPart(size_t seed, const T& record);

template <class E> QJsonValue toValue(const QList<E>& values)
{
    QJsonArray array;
    for (const E& value : values)
        array.append(toValue(value));
    return array;
}

template <class E> bool fromValue(const QJsonValue& value, QList<E>& out, QString& failed)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    out.clear();
    out.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        E element{};
        QString nested;
        if (array.at(i).isNull() || !fromValue(array.at(i), element, nested)) {
            failed = QStringLiteral("[%1]").arg(i) +
                     (nested.isEmpty() || nested.startsWith(u'[') ? nested : u'.' + nested);
            return false;
        }
        out.append(std::move(element));
    }
    return true;
}

template <class E> size_t hashPart(size_t seed, const QList<E>& values)
{
    seed = qHashMulti(seed, values.size());
    for (const E& value : values)
        seed = hashPart(seed, value);
    return seed;
}

template <class E> size_t hashPart(size_t seed, const std::optional<E>& value)
{
    seed = qHashMulti(seed, value.has_value());
    return value ? hashPart(seed, *value) : seed;
}

template <class T, class M>
void encodeField(QJsonObject& object, const T& record, const JsonField<T, M>& field)
{
    const M& value = record.*(field.member);
    const auto encoded = [&field](const auto& present) {
        using V = std::decay_t<decltype(present)>;
        if constexpr (std::is_same_v<V, QDateTime>)
            return QJsonValue(dateText(present, field.dateForm));
        else
            return toValue(present);
    };
    if constexpr (IsOptional<M>::value) {
        if (value)
            object.insert(QLatin1String(field.key), encoded(*value));
    } else {
        object.insert(QLatin1String(field.key), encoded(value));
    }
}

template <class T, class M>
bool decodeField(const QJsonObject& object, T& record, const JsonField<T, M>& field,
                 QString& failed)
{
    const QJsonValue value = object.value(QLatin1String(field.key));
    M& out = record.*(field.member);
    QString nested;
    if constexpr (IsOptional<M>::value) {
        if (value.isUndefined() || value.isNull()) {
            out.reset();
            return true;
        }
        typename M::value_type present{};
        if (!fromValue(value, present, nested)) {
            failed = joinedKey(field.key, nested);
            return false;
        }
        out = std::move(present);
        return true;
    } else {
        if (value.isUndefined() || value.isNull() || !fromValue(value, out, nested)) {
            failed = joinedKey(field.key, nested);
            return false;
        }
        return true;
    }
}

template <JsonRecord T> QJsonObject toObject(const T& record)
{
    QJsonObject object;
    std::apply([&](const auto&... field) { (encodeField(object, record, field), ...); },
               T::jsonFields());
    return object;
}

template <JsonRecord T> QJsonValue toValue(const T& record)
{
    return toObject(record);
}

template <JsonRecord T> bool fromValue(const QJsonValue& value, T& out, QString& failed)
{
    if (!value.isObject())
        return false;
    const QJsonObject object = value.toObject();
    return std::apply(
        [&](const auto&... field) { return (decodeField(object, out, field, failed) && ...); },
        T::jsonFields());
}

template <JsonRecord T> size_t hashPart(size_t seed, const T& record)
{
    std::apply(
        [&](const auto&... field) { ((seed = hashPart(seed, record.*(field.member))), ...); },
        T::jsonFields());
    return seed;
}

} // namespace JsonCoding

template <JsonRecord T> QJsonObject toJson(const T& record)
{
    return JsonCoding::toObject(record);
}

template <JsonRecord T> BibleResult<T> fromJson(const QJsonObject& object)
{
    T record{};
    QString failed;
    if (!JsonCoding::fromValue(QJsonValue(object), record, failed))
        return BibleError::decoding(failed);
    return record;
}

// The whole text as one record: malformed JSON or a root that is no object fails too.
template <JsonRecord T> BibleResult<T> fromJsonText(const QByteArray& text)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return BibleError::decoding(QString(), parseError.errorString());
    if (!document.isObject())
        return BibleError::decoding(QString(), QStringLiteral("a raiz não é um objeto"));
    return fromJson<T>(document.object());
}

// The seed is not optional: with a one-argument form Qt's own two-argument template would match
// as well, and no QHash or QSet could take a record as its key.
template <JsonRecord T> size_t qHash(const T& record, size_t seed)
{
    return JsonCoding::hashPart(seed, record);
}

} // namespace BibleKit
