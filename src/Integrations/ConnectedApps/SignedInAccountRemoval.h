// The removal Google's and Microsoft's cards share of one account's credential for one feature:
// a keyring that keeps it is told on the provider's status line; once it is gone, `forget`
// clears what the provider kept of the account and reads the page again, and the line says which
// connection went.
#pragma once

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppFeature.h"

#include <QFuture>
#include <QString>
#include <functional>

namespace SignedInAccountRemoval {

struct Texts {
    // The keyring kept the credential.
    QString refused;
    // Before the feature and the account: "Google desconectado de ".
    QString disconnected;
};

template <class Token>
QFuture<bool> remove(ConnectedAppsPageModel& model, ConnectedAppsPageModel::StatusLine line,
                     Texts texts, const QString& email, ConnectedAppFeature feature,
                     std::function<void()> forget)
{
    return model.services()
        .credentials.template remove<Token>(email, feature)
        .then(&model, [&model, line, texts = std::move(texts), email, feature,
                       forget = std::move(forget)](bool removed) {
            if (!removed) {
                model.setMessage(line, texts.refused, feature);
                return false;
            }
            forget();
            model.setMessage(line,
                             texts.disconnected + featureTitle(feature) + QStringLiteral(": ") +
                                 email + QStringLiteral(". A outra conexão foi preservada."),
                             feature);
            return true;
        });
}

} // namespace SignedInAccountRemoval
