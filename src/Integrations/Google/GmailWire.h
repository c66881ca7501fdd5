// The Gmail API's answers, decoded strictly (a missing required key or a value of the wrong
// JSON type makes the answer unreadable; keys not listed are ignored), and the bodies sent.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace GmailWire {

struct Header {
    QString name;
    QString value;
};

// One MIME part; the payload is the root part.
struct Part {
    std::optional<QString> mimeType;
    std::optional<QString> data; // URL-safe base64
    QList<Part> parts;
    QList<Header> headers;
};

struct Message {
    QString id;
    QString threadId;
    std::optional<QString> snippet;
    std::optional<QStringList> labelIds;
    std::optional<Part> payload;
};

// The message ids of a list answer; an empty list when "messages" is absent.
std::optional<QStringList> messageIDs(const QByteArray& body);
std::optional<Message> message(const QByteArray& body);

QByteArray modifyBody(const QStringList& addLabelIds, const QStringList& removeLabelIds);
QByteArray sendBody(const QString& raw, const QString& threadId);

} // namespace GmailWire
