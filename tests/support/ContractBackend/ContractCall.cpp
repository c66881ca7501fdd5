#include "ContractCall.h"

#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

#include <QUrl>

namespace ContractBackend {

Call Call::read(const TestSupport::RecordedRequest& request)
{
    Call call;
    call.method = request.method;
    for (const QByteArray& piece : request.path.split('/'))
        if (!piece.isEmpty())
            call.segments.append(QUrl::fromPercentEncoding(piece));
    if (!request.query.isEmpty())
        for (const QByteArray& item : request.query.split('&')) {
            const qsizetype equals = item.indexOf('=');
            const QByteArray name = equals < 0 ? item : item.left(equals);
            const QByteArray value = equals < 0 ? QByteArray() : item.mid(equals + 1);
            call.query.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
        }
    if (!request.body.isEmpty()) {
        auto parsed = Platform::parseJson(request.body);
        if (parsed) {
            call.body = std::move(parsed).value();
            call.bodyIsJson = true;
        }
    }
    if (request.headers.contains("idempotency-key"))
        call.idempotencyKey = QString::fromUtf8(request.headers.value("idempotency-key"));
    if (request.headers.contains("x-request-id"))
        call.requestID = QString::fromUtf8(request.headers.value("x-request-id"));
    const QByteArray authorization = request.headers.value("authorization");
    if (authorization.startsWith("Bearer "))
        call.bearer = QString::fromUtf8(authorization.mid(7));
    return call;
}

bool Call::is(const char* verb, std::initializer_list<const char*> pattern) const
{
    if (method != verb || segments.size() != qsizetype(pattern.size()))
        return false;
    qsizetype index = 0;
    for (const char* piece : pattern) {
        // "*" stands for any one segment.
        if (qstrcmp(piece, "*") != 0 && segments[index] != QLatin1String(piece))
            return false;
        ++index;
    }
    return true;
}

std::optional<QString> Call::queryValue(const QString& name) const
{
    for (const auto& [key, value] : query)
        if (key == name)
            return value;
    return std::nullopt;
}

const Platform::JsonValue& Call::field(QStringView key) const
{
    static const Platform::JsonValue null;
    const Platform::JsonValue* found = body.find(key);
    return found ? *found : null;
}

TestSupport::ScriptedReply json(int status, const Platform::JsonValue& value)
{
    return {status, Platform::writeJson(value).value()};
}

TestSupport::ScriptedReply errorReply(int status, const QString& code)
{
    return json(status, Platform::JsonValue::Object{
                            {QStringLiteral("error"),
                             Platform::JsonValue::Object{{QStringLiteral("code"), code}}}});
}

TestSupport::ScriptedReply noContent()
{
    return {204, {}};
}

Platform::JsonValue seconds(const QDateTime& instant)
{
    return double(instant.toMSecsSinceEpoch()) / 1000.0;
}

QString upperID(const QUuid& id)
{
    return Platform::JsonForms::uuidText(id);
}

std::optional<QUuid> parsedID(const QString& text)
{
    return Platform::JsonForms::uuidFromText(text);
}

} // namespace ContractBackend
