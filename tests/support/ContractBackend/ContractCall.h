// One request as the contract backend reads it: method, decoded path segments, query items,
// the JSON body, the idempotency key and the calling member (none without a known bearer), and
// the replies it gives: JSON documents and the backend's error body {"error":{"code":...}}.
#pragma once

#include "ContractRecords.h"
#include "LocalHttpServer.h"

#include "Platform/Json/JsonValue.h"

#include <QStringList>
#include <optional>

namespace ContractBackend {

struct Call {
    QByteArray method;
    QStringList segments;
    QList<std::pair<QString, QString>> query;
    // Null when the body is empty or no JSON.
    Platform::JsonValue body;
    bool bodyIsJson = false;
    // The items of a form body ("application/x-www-form-urlencoded"), as Apple posts them.
    QList<std::pair<QString, QString>> form;
    bool bodyIsForm = false;
    std::optional<QString> idempotencyKey;
    std::optional<QString> requestID;
    QString bearer;
    Member* caller = nullptr;

    static Call read(const TestSupport::RecordedRequest& request);

    bool is(const char* verb, std::initializer_list<const char*> pattern) const;
    QString segment(qsizetype index) const { return segments.value(index); }
    std::optional<QString> queryValue(const QString& name) const;
    std::optional<QString> formValue(const QString& name) const;
    // A member of the body by key; null when absent.
    const Platform::JsonValue& field(QStringView key) const;
};

TestSupport::ScriptedReply json(int status, const Platform::JsonValue& value);
TestSupport::ScriptedReply errorReply(int status, const QString& code);
TestSupport::ScriptedReply noContent();

// Seconds since 1970, as every date goes out.
Platform::JsonValue seconds(const QDateTime& instant);
QString upperID(const QUuid& id);
std::optional<QUuid> parsedID(const QString& text);

} // namespace ContractBackend
