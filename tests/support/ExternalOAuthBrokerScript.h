// The maker's OAuth broker as the external-task tests play it on a local server: its exchange
// and refresh endpoints answer with a token envelope, or with what a test scripts instead.
#pragma once

#include "LocalHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <optional>

namespace TestSupport::ExternalOAuthBroker {

inline const QByteArray exchangePath = "/v1/external-oauth/exchange";
inline const QByteArray refreshPath = "/v1/external-oauth/refresh";

inline QByteArray tokenEnvelope(const QString& accessToken,
                                const std::optional<QString>& refreshToken, qint64 expiresIn,
                                const QStringList& scopes)
{
    QJsonObject envelope{{QStringLiteral("accessToken"), accessToken},
                         {QStringLiteral("expiresIn"), expiresIn},
                         {QStringLiteral("scopes"), QJsonArray::fromStringList(scopes)}};
    if (refreshToken)
        envelope.insert(QStringLiteral("refreshToken"), *refreshToken);
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// Every refresh answers with these tokens, valid for an hour.
inline void grantsOnRefresh(LocalHttpServer& server, const QString& accessToken,
                            const std::optional<QString>& refreshToken, const QStringList& scopes)
{
    server.replyTo("POST", refreshPath,
                   {.status = 200, .body = tokenEnvelope(accessToken, refreshToken, 3600, scopes)});
}

// The JSON body a broker call sent.
inline QJsonObject bodyOf(const RecordedRequest& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace TestSupport::ExternalOAuthBroker
