// Which failures of a health check mean the service no longer accepts the stored credential
// (a lost connection), with the message its card shows; every other failure means nothing. And
// the check of a repository service's stored token, which GitHub and Bitbucket share.
#pragma once

#include "Integrations/Bitbucket/BitbucketError.h"
#include "Integrations/ConnectedApps/ConnectedAppsHealthValidator.h"
#include "Integrations/Connections/ConnectedAppFeature.h"
#include "Integrations/GitHub/GitHubError.h"
#include "Integrations/Google/GoogleError.h"
#include "Integrations/Microsoft/MicrosoftError.h"
#include "Platform/Core/Result.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ConnectedAppHealthLogic {

using Outcome = ConnectedAppsHealthValidator::CheckOutcome;

std::optional<QString> lostConnectionMessage(const GoogleError& error);
std::optional<QString> lostConnectionMessage(const MicrosoftError& error);
std::optional<QString> lostConnectionMessage(const GitHubError& error);
std::optional<QString> lostConnectionMessage(const BitbucketError& error);

// A sign-in's failure: cancelled, lost when the service refused the credential, else nothing.
template <class Failure> Outcome checkOutcome(const Failure& failure)
{
    if (failure.isCancellation())
        return Outcome::cancelled();
    if (failure.kind != Failure::Kind::service)
        return Outcome::ignored();
    if (auto message = lostConnectionMessage(failure.error))
        return Outcome::lost(*message);
    return Outcome::ignored();
}

template <class Error> Outcome checkOutcome(const Platform::Result<void, Error>& result)
{
    if (result)
        return Outcome::healthy();
    if (auto message = lostConnectionMessage(result.error()))
        return Outcome::lost(*message);
    return Outcome::ignored();
}

// One check per stored account of a provider that signs in, feature by feature: what `auth`
// answers of the account's sign-in. Its continuations run on `context`'s thread.
template <class Token, class Auth>
QList<ConnectedAppsHealthValidator::Check>
accountChecks(QObject* context, Auth& auth,
              const std::function<const QList<Token>&(ConnectedAppFeature)>& accounts)
{
    QList<ConnectedAppsHealthValidator::Check> checks;
    for (const ConnectedAppFeature feature :
         {ConnectedAppFeature::email, ConnectedAppFeature::calendar})
        for (const Token& token : accounts(feature))
            checks.push_back(
                {token.connectionIdentity(),
                 [context, &auth, email = token.email, feature](auto local, auto snapshot) {
                     return auth.validateConnection(email, feature, local, snapshot)
                         .then(context,
                               [](const Platform::Result<bool, typename Auth::Failure>& result) {
                                   return result ? Outcome::healthy()
                                                 : checkOutcome(result.error());
                               });
                 }});
    return checks;
}

// The check of the token `storedToken` reads: healthy while none is stored, else what the
// service answers `validate` for it. Its continuations run on `context`'s thread.
template <class Reply, class Error>
ConnectedAppsHealthValidator::Check repositoryTokenCheck(
    ConnectedAppID app, QObject* context,
    std::function<QFuture<std::optional<QString>>()> storedToken,
    std::function<QFuture<Platform::Result<Reply, Error>>(const QString&)> validate)
{
    return {ConnectedAppConnectionKey::of(app, QString(), std::nullopt),
            [context, storedToken, validate](auto, auto) {
                auto promise = std::make_shared<QPromise<Outcome>>();
                promise->start();
                const auto settle = [promise](const Outcome& outcome) {
                    promise->addResult(outcome);
                    promise->finish();
                };
                storedToken().then(
                    context, [context, validate, settle](const std::optional<QString>& token) {
                        if (!token)
                            return settle(Outcome::healthy());
                        validate(*token).then(
                            context, [settle](const Platform::Result<Reply, Error>& reply) {
                                settle(reply ? Outcome::healthy()
                                             : checkOutcome(Platform::Result<void, Error>(
                                                   Platform::failure(reply.error()))));
                            });
                    });
                return promise->future();
            }};
}

} // namespace ConnectedAppHealthLogic
