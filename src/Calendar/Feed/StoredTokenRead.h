// The steps every connected calendar account takes before its provider is asked: a valid
// access token through the account services (refreshed when it is about to expire), then the
// stored token read back, whose access token and e-mail make the client. Any failure on the
// way gives no read.
#pragma once

#include "Calendar/Feed/ExternalCalendarSource.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"

#include <QPromise>

#include <memory>

template <class Token, class Auth, class Read>
QFuture<std::optional<ExternalCalendarSourceRead>>
readWithStoredToken(Auth& auth, ConnectedAppCredentials& credentials, const QString& account,
                    LocalAccountLifecycle::Snapshot local,
                    ConnectedAppLifecycle::Snapshot connection, Read read)
{
    using Answer = std::optional<ExternalCalendarSourceRead>;
    auto promise = std::make_shared<QPromise<Answer>>();
    promise->start();
    const auto settle = [promise](const Answer& answer) {
        promise->addResult(answer);
        promise->finish();
    };
    auth.validAccessToken(account, ConnectedAppFeature::calendar, local, connection)
        .then(&auth,
              [&auth, &credentials, account, settle,
               read](const Platform::Result<QString, typename Auth::Failure>& token) {
                  if (!token)
                      return settle(std::nullopt);
                  credentials.template token<Token>(account, ConnectedAppFeature::calendar)
                      .then(&auth,
                            [&auth, settle, read](const std::optional<Token>& stored) {
                                if (!stored)
                                    return settle(std::nullopt);
                                read(*stored).then(&auth, settle).onCanceled([settle] {
                                    settle(std::nullopt);
                                });
                            })
                      .onCanceled([settle] { settle(std::nullopt); });
              })
        .onCanceled([settle] { settle(std::nullopt); });
    return promise->future();
}
