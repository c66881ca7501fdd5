/*
 * Reads Gmail JSON answers into plain values and writes the bodies of modify and send requests.
 * The readers share small helpers that return false on a wrong type, and one such refusal anywhere
 * drops the whole document, so a caller gets a full value or none. Absent and null fields are
 * treated alike, and fail only where the field is required.
 */
#include "Calendar/Google/GmailWire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace GmailWire {

namespace {

bool isMissing(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

// True means nothing was wrong, not that a text was found: for an absent or null field `out` is
// left untouched. A number or object under the key gives false.
bool readText(const QJsonObject& object, const char* key, std::optional<QString>& out)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (isMissing(value))
        return true;
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

// Here an absent field fails too, but an empty string passes, since only presence and type are
// tested.
bool readRequiredText(const QJsonObject& object, const char* key, QString& out)
{
    std::optional<QString> text;
    if (!readText(object, key, text) || !text)
        return false;
    out = *text;
    return true;
}

bool readTexts(const QJsonObject& object, const char* key, std::optional<QStringList>& out)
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
    // Set only once all elements have proved to be strings, so a refused list leaves `out` as it
    // was. An empty array gives an empty list, which stays distinct from an absent one.
    out = texts;
    return true;
}

// Calls `read` on each object of the list under `key`; false when the list or an element has
// the wrong type or `read` refuses one.
template <class Read> bool eachObject(const QJsonObject& object, const char* key, Read read)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // An absent list reads as an empty one: `read` is not called and the field counts as fine.
    if (isMissing(value))
        return true;
    if (!value.isArray())
        return false;
    // Elements before a bad one have already been passed to `read` when this returns false, so
    // callers must discard what they gathered.
    for (const QJsonValue& element : value.toArray())
        if (!element.isObject() || !read(element.toObject()))
            return false;
    return true;
}

// Calls itself for nested parts, so a multipart message becomes a tree of the same shape. On false
// `part` may be half filled and must not be used.
bool readPart(const QJsonObject& object, Part& part)
{
    if (!readText(object, "mimeType", part.mimeType))
        return false;
    const QJsonValue body = object.value(QStringLiteral("body"));
    // The body may be absent, but if present it must be an object. Its data is kept as the text
    // received, with no decoding here.
    if (!isMissing(body) && (!body.isObject() || !readText(body.toObject(), "data", part.data)))
        return false;
    const bool children = eachObject(object, "parts", [&part](const QJsonObject& child) {
        Part read;
        if (!readPart(child, read))
            return false;
        part.parts.push_back(std::move(read));
        return true;
    });
    // Headers are read only after the children succeeded. A header without a name or a value
    // refuses the part and, through the recursion, the whole message.
    return children && eachObject(object, "headers", [&part](const QJsonObject& header) {
               Header read;
               if (!readRequiredText(header, "name", read.name) ||
                   !readRequiredText(header, "value", read.value))
                   return false;
               part.headers.push_back(read);
               return true;
           });
}

std::optional<QJsonObject> documentObject(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // Empty or broken input ends here as a parse error, and a valid document whose top level is an
    // array is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

// An answer without "messages" gives an empty list, meaning no matches, while none means the
// answer could not be read. {"messages":[{"id":"a"},{"id":"b"}]} gives a and b in that order.
std::optional<QStringList> messageIDs(const QByteArray& body)
{
    const auto object = documentObject(body);
    if (!object)
        return std::nullopt;
    QStringList ids;
    const bool read = eachObject(*object, "messages", [&ids](const QJsonObject& ref) {
        QString id;
        if (!readRequiredText(ref, "id", id))
            return false;
        ids.push_back(id);
        return true;
    });
    if (!read)
        return std::nullopt;
    return ids;
}

std::optional<Message> message(const QByteArray& body)
{
    const auto object = documentObject(body);
    if (!object)
        return std::nullopt;
    Message message;
    if (!readRequiredText(*object, "id", message.id) ||
        !readRequiredText(*object, "threadId", message.threadId) ||
        !readText(*object, "snippet", message.snippet) ||
        !readTexts(*object, "labelIds", message.labelIds))
        return std::nullopt;
    const QJsonValue payload = object->value(QStringLiteral("payload"));
    // A message without a payload is still valid and leaves the field unset; a payload of the
    // wrong shape refuses the message.
    if (!isMissing(payload)) {
        Part root;
        if (!payload.isObject() || !readPart(payload.toObject(), root))
            return std::nullopt;
        message.payload = std::move(root);
    }
    return message;
}

// Both lists are written even when empty: removing only UNREAD gives
// {"addLabelIds":[],"removeLabelIds":["UNREAD"]}.
QByteArray modifyBody(const QStringList& addLabelIds, const QStringList& removeLabelIds)
{
    return QJsonDocument(
               QJsonObject{
                   {QStringLiteral("addLabelIds"), QJsonArray::fromStringList(addLabelIds)},
                   {QStringLiteral("removeLabelIds"), QJsonArray::fromStringList(removeLabelIds)}})
        .toJson(QJsonDocument::Compact);
}

// `raw` goes in unchanged, so it must already be in the encoded form Gmail expects.
QByteArray sendBody(const QString& raw, const QString& threadId)
{
    return QJsonDocument(
               QJsonObject{{QStringLiteral("raw"), raw}, {QStringLiteral("threadId"), threadId}})
        .toJson(QJsonDocument::Compact);
}

} // namespace GmailWire
