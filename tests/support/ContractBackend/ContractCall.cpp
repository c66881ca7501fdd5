/*
 * Turns a recorded HTTP request into a Call that handlers can match and query, and builds the
 * replies they send back. Call::read does the parsing once; the matching and lookup methods
 * afterwards only read what it stored. It leaves caller null, so the member has to be filled in
 * from bearer before a handler relies on it.
 */
#include "ContractCall.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

#include <QUrl>

namespace ContractBackend {

namespace {

// The name-value items of a query or a form; a form also writes spaces as "+".
QList<std::pair<QString, QString>> items(const QByteArray& text, bool isForm)
{
    QList<std::pair<QString, QString>> found;
    const auto decoded = [isForm](QByteArray piece) {
        // Pluses go before the percent escapes are decoded, so "a+b%2Bc" becomes "a b+c".
        if (isForm)
            piece.replace('+', ' ');
        return QUrl::fromPercentEncoding(piece);
    };
    for (const QByteArray& item : text.split('&')) {
        if (item.isEmpty())
            continue;
        // Only the first equals sign separates, so "a=b=c" gives "b=c" for "a"; an item without
        // one gets an empty value.
        const qsizetype equals = item.indexOf('=');
        found.append({decoded(equals < 0 ? item : item.left(equals)),
                      decoded(equals < 0 ? QByteArray() : item.mid(equals + 1))});
    }
    return found;
}

// The first of duplicate names wins. A name present without a value gives an empty string, which
// differs from none.
std::optional<QString> valueIn(const QList<std::pair<QString, QString>>& items,
                               const QString& name)
{
    for (const auto& [key, value] : items)
        if (key == name)
            return value;
    return std::nullopt;
}

} // namespace

Call Call::read(const TestSupport::RecordedRequest& request)
{
    Call call;
    call.method = request.method;
    // Split first, decode afterwards: an escaped slash (%2F) stays inside its segment. Empty
    // pieces are dropped, so a leading, doubled or trailing slash changes nothing.
    for (const QByteArray& piece : request.path.split('/'))
        if (!piece.isEmpty())
            call.segments.append(QUrl::fromPercentEncoding(piece));
    call.query = items(request.query, false);
    if (request.headers.value("content-type").startsWith("application/x-www-form-urlencoded")) {
        call.form = items(request.body, true);
        call.bodyIsForm = true;
    } else if (!request.body.isEmpty()) {
        // A body that fails to parse is not refused here: body stays null and bodyIsJson false,
        // which leaves the answer to the handler.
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
    // Equal length is checked first, which keeps the index below within the segments.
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
    return valueIn(query, name);
}

std::optional<QString> Call::formValue(const QString& name) const
{
    return valueIn(form, name);
}

const Platform::JsonValue& Call::field(QStringView key) const
{
    // Static, since the caller gets a reference that must outlive this call.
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
    // Milliseconds survive as the fraction: 1500 ms goes out as 1.5.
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
