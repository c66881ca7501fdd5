// One call to the backend as an endpoint describes it: the method, the path below the base
// address (each segment encoded on its own, so no value can reach another resource), the query
// in its order, an optional JSON body, and how it is authorised.
#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Http/HttpMethod.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <utility>

struct ForumBackendRequest {
    enum class Authorization {
        none,     // no header; the provider is not asked
        optional, // the bearer when there is one, else unauthenticated
        required, // without a bearer the call fails before anything is sent
    };
    using QueryItem = std::pair<QString, QString>;

    Platform::HttpMethod method = Platform::HttpMethod::get;
    QStringList path;
    QList<QueryItem> query;
    std::optional<QByteArray> body;
    Authorization authorization = Authorization::required;
    std::optional<QString> idempotencyKey;
    std::optional<QUuid> requestID;
    // A bearer the caller validated and passes itself; the provider is then not asked.
    std::optional<QString> explicitBearer;
    // Ends the request, sent or not, when its caller no longer wants it (an upload whose
    // consent was just withdrawn).
    Platform::CancellationToken cancellation;

    // The segments of a fixed path ("v1/forum/posts/"), with empty pieces dropped, then
    // `more`, each kept whole, then those of a fixed `tail` ("/comments").
    static QStringList segments(QStringView fixed, const QStringList& more = {},
                                QStringView tail = {});
};
