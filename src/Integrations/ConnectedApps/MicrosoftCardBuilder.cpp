/*
 * Turns the signed-in Microsoft accounts the page model holds into cards, menu entries, removals
 * and health checks for the mail and agenda sections. A section is first mapped to a feature, mail
 * or calendar, and that feature then picks the accounts, the titles and what each button does. The
 * buttons only call back into the page model; a removal comes back through `disconnect`, which
 * hands the keyring work to the shared removal and supplies the cleanup. The callbacks hold the
 * model by reference, so it must outlive the cards and menu entries built here.
 */
#include "Integrations/ConnectedApps/MicrosoftCardBuilder.h"

#include "Assistant/VelmoDigestStore.h"
#include "Integrations/ConnectedApps/ConnectedAppHealthLogic.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/PendingSignInCard.h"
#include "Integrations/ConnectedApps/SignedInAccountRemoval.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"

QList<ConnectedAppCard> MicrosoftCardBuilder::cards(ConnectedAppsSection section) const
{
    using Provider = ConnectedAppProvider;
    // The other sections have no Microsoft feature, so they must leave before the mapping below,
    // which would take any section but mail for the calendar.
    if (section != ConnectedAppsSection::email && section != ConnectedAppsSection::agenda)
        return {};
    const ConnectedAppFeature feature = section == ConnectedAppsSection::email
                                            ? ConnectedAppFeature::email
                                            : ConnectedAppFeature::calendar;
    ConnectedAppsPageModel& model = m_model;
    QList<ConnectedAppCard> cards;
    // An account signed in for both features gets one card in each section, because the list is
    // read per feature.
    for (const MicrosoftToken& token : model.microsoftAccounts(feature)) {
        const QString email = token.email;
        ConnectedAppCard card;
        card.provider = Provider::outlook;
        card.title = feature == ConnectedAppFeature::calendar ? QStringLiteral("Microsoft Calendar")
                                                              : QStringLiteral("Outlook");
        card.detail = email;
        card.connectedAt =
            ConnectedAppMetadata::connectedAt(m_defaults, ConnectedAppID::microsoft, email);
        card.isConnected = true;
        card.connectionIssue = model.connectionIssue(Provider::outlook, email, feature);
        card.connectAction = [&model, feature] { model.connectMicrosoft(feature); };
        // The email is captured by value because the card is used after this loop's token
        // reference is gone. The feature goes with it, so the request names one connection and not
        // the whole account.
        card.disconnectAction = [&model, email, feature] {
            model.requestDisconnect(Provider::outlook, email, feature);
        };
        cards << card;
    }
    // The waiting card comes after the account cards and only in the section whose feature is
    // being signed in: a pending calendar sign-in adds nothing to the mail section.
    if (model.pendingSignIn(Provider::outlook) == feature)
        cards << PendingSignInCard::make(Provider::outlook,
                                         feature == ConnectedAppFeature::calendar
                                             ? QStringLiteral("Microsoft Calendar")
                                             : QStringLiteral("Outlook"),
                                         [&model] { model.cancelSignIn(Provider::outlook); });
    return cards;
}

QList<ConnectedAppMenuEntry> MicrosoftCardBuilder::menu(ConnectedAppsSection section) const
{
    ConnectedAppsPageModel& model = m_model;
    // Only the label depends on this. Both labels run the same connect call, so the case of an
    // empty client ID is left to the model.
    const bool configured = !MicrosoftOAuthConfig::clientID(m_defaults).isEmpty();
    switch (section) {
    case ConnectedAppsSection::email:
        return {{configured ? QStringLiteral("Outlook") : QStringLiteral("Outlook (configurar)"),
                 [&model] { model.connectMicrosoft(ConnectedAppFeature::email); }}};
    case ConnectedAppsSection::agenda:
        return {{configured ? QStringLiteral("Microsoft Calendar")
                            : QStringLiteral("Microsoft Calendar (configurar)"),
                 [&model] { model.connectMicrosoft(ConnectedAppFeature::calendar); }}};
    case ConnectedAppsSection::externalTasks:
    case ConnectedAppsSection::messaging:
    case ConnectedAppsSection::repositories:
        break;
    }
    return {};
}

std::optional<QFuture<bool>> MicrosoftCardBuilder::disconnect(const DisconnectRequest& request)
{
    if (request.provider != ConnectedAppProvider::outlook)
        return std::nullopt;
    // A request without a feature counts as mail, so it removes the mail credential and also
    // clears the digest below.
    const ConnectedAppFeature feature = request.feature.value_or(ConnectedAppFeature::email);
    const QString email = request.account;
    ConnectedAppsPageModel& model = m_model;
    Platform::UserDefaults& defaults = m_defaults;
    // The cleanup passed last runs only after the keyring has dropped the credential; on a refusal
    // the first text is shown and nothing is cleared. The status line is set after the cleanup,
    // hence after the reload is asked for.
    return SignedInAccountRemoval::remove<MicrosoftToken>(
        model, ConnectedAppsPageModel::StatusLine::microsoft,
        {QStringLiteral("Não foi possível remover as credenciais da Microsoft do chaveiro."),
         QStringLiteral("Microsoft desconectada de ")},
        email, feature, [&model, &defaults, email, feature] {
            // The digest belongs to mail, so disconnecting the calendar leaves it in place. Its
            // key is the prefix followed by the email, which keeps the clearing to this one
            // account.
            if (feature == ConnectedAppFeature::email)
                Assistant::VelmoDigestStore::clear({QStringLiteral("microsoft:") + email},
                                                   defaults);
            model.reload();
        });
}

std::optional<QString> MicrosoftCardBuilder::accountLabel(ConnectedAppProvider provider) const
{
    if (provider != ConnectedAppProvider::outlook)
        return std::nullopt;
    return QStringLiteral("Outlook");
}

QList<ConnectedAppsHealthValidator::Check> MicrosoftCardBuilder::healthChecks()
{
    ConnectedAppsPageModel& model = m_model;
    // The return type is spelled out so that the lambda hands back a reference; a deduced type
    // would copy the list.
    return ConnectedAppHealthLogic::accountChecks<MicrosoftToken>(
        &model, model.services().microsoft,
        [&model](ConnectedAppFeature feature) -> const QList<MicrosoftToken>& {
            return model.microsoftAccounts(feature);
        });
}
