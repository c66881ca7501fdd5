// Readers of the JSON answers of Google's APIs: a missing or null key is absent, a key of
// another type refuses the whole answer.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace GoogleJsonReading {

inline bool isMissing(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

// Each reader answers false when the key holds a value of another type.
inline bool readText(const QJsonObject& object, const char* key, std::optional<QString>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isMissing(value))
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

inline bool readFlag(const QJsonObject& object, const char* key, std::optional<bool>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isMissing(value))
        return true;
    if (!value.isBool())
        return false;
    out = value.toBool();
    return true;
}

inline bool readRequiredText(const QJsonObject& object, const char* key, QString& out)
{
    std::optional<QString> text;
    if (!readText(object, key, text) || !text)
        return false;
    out = *text;
    return true;
}

template <class T, class Read>
inline bool readList(const QJsonObject& object, const char* key, std::optional<QList<T>>& out,
                     Read read)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isMissing(value))
        return true;
    if (!value.isArray())
        return false;
    QList<T> items;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isObject())
            return false;
        T item;
        if (!read(element.toObject(), item))
            return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

inline std::optional<QJsonObject> documentObject(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

inline bool readTexts(const QJsonObject& object, const char* key, std::optional<QStringList>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isMissing(value))
        return true;
    if (!value.isArray())
        return false;
    QStringList texts;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString())
            return false;
        texts.push_back(element.toString());
    }
    out = texts;
    return true;
}

// Calls `read` on each object of the list under `key`; false when the list or an element has
// the wrong type or `read` refuses one.
template <class Read> bool eachObject(const QJsonObject& object, const char* key, Read read)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isMissing(value))
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& element : value.toArray())
        if (!element.isObject() || !read(element.toObject()))
            return false;
    return true;
}

} // namespace GoogleJsonReading
