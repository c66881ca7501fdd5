/*
 * Translates between Gmail's JSON and plain values, with no network access. Answers are read key
 * by key into local values that are handed out only when the whole reading succeeded, so a caller
 * gets a complete value or none. The payload is a tree and is read by recursion. Request bodies go
 * through QJsonDocument, which does the escaping.
 */
#include "Integrations/Google/GmailWire.h"

#include "Integrations/Google/GoogleJsonReading.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace GmailWire {

using namespace GoogleJsonReading;

namespace {

// Fills `part` as it goes, so after a false it may be half filled; both callers then drop it.
bool readPart(const QJsonObject& object, Part& part)
{
    if (!readText(object, "mimeType", part.mimeType))
        return false;
    const QJsonValue body = object.value(QStringLiteral("body"));
    // A part may lack a body, and a body may lack data, as containers do; a body that is no object
    // fails the part.
    if (!isMissing(body) && (!body.isObject() || !readText(body.toObject(), "data", part.data)))
        return false;
    const bool children = eachObject(object, "parts", [&part](const QJsonObject& child) {
        // Each child is read into its own value and joined to the parent only when its whole
        // subtree was readable, so one bad leaf fails the root.
        Part read;
        if (!readPart(child, read))
            return false;
        part.parts.push_back(std::move(read));
        return true;
    });
    return children && eachObject(object, "headers", [&part](const QJsonObject& header) {
               Header read;
               if (!readRequiredText(header, "name", read.name) ||
                   !readRequiredText(header, "value", read.value))
                   return false;
               part.headers.push_back(read);
               return true;
           });
}

} // namespace

// None means an unreadable answer, which differs from an empty list. The ids keep the answer's
// order.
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
    // A message without a payload is still readable; its payload stays unset, and
    // GmailMessageText::readableText gives empty text for that.
    if (!isMissing(payload)) {
        Part root;
        if (!payload.isObject() || !readPart(payload.toObject(), root))
            return std::nullopt;
        message.payload = std::move(root);
    }
    return message;
}

// Both keys are written even when a list is empty: removing UNREAD alone gives
// {"addLabelIds":[],"removeLabelIds":["UNREAD"]}.
QByteArray modifyBody(const QStringList& addLabelIds, const QStringList& removeLabelIds)
{
    return QJsonDocument(
               QJsonObject{
                   {QStringLiteral("addLabelIds"), QJsonArray::fromStringList(addLabelIds)},
                   {QStringLiteral("removeLabelIds"), QJsonArray::fromStringList(removeLabelIds)}})
        .toJson(QJsonDocument::Compact);
}

// `raw` has to be the encoded message already, as GmailReply::rawText makes it; the thread id goes
// beside it, not inside the message.
QByteArray sendBody(const QString& raw, const QString& threadId)
{
    return QJsonDocument(
               QJsonObject{{QStringLiteral("raw"), raw}, {QStringLiteral("threadId"), threadId}})
        .toJson(QJsonDocument::Compact);
}

} // namespace GmailWire
