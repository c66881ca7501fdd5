#include "Integrations/ConnectedApps/GoogleCardBuilder.h"

#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/PendingSignInCard.h"
#include "Integrations/Google/GoogleConfig.h"

QList<ConnectedAppCard> GoogleCardBuilder::cards(ConnectedAppsSection section) const
{
    if (section != ConnectedAppsSection::email && section != ConnectedAppsSection::agenda)
        return {};
    const ConnectedAppFeature feature = section == ConnectedAppsSection::email
                                            ? ConnectedAppFeature::email
                                            : ConnectedAppFeature::calendar;
    QList<ConnectedAppCard> cards;
    for (const GoogleToken& token : m_model.googleAccounts(feature))
        cards << card(token, feature);
    if (m_model.pendingSignIn(ConnectedAppProvider::google) == feature) {
        ConnectedAppsPageModel& model = m_model;
        cards << PendingSignInCard::make(
            ConnectedAppProvider::google,
            feature == ConnectedAppFeature::calendar ? QStringLiteral("Google Calendar")
                                                     : QStringLiteral("Google Gmail"),
            [&model] { model.cancelSignIn(ConnectedAppProvider::google); });
    }
    return cards;
}

ConnectedAppCard GoogleCardBuilder::card(const GoogleToken& token,
                                         ConnectedAppFeature feature) const
{
    using Provider = ConnectedAppProvider;
    const bool inAgenda = feature == ConnectedAppFeature::calendar;
    const QString email = token.email;
    const auto selected = m_model.selectedGoogleAccount(feature);
    const bool chosen = selected && selected->compare(email, Qt::CaseInsensitive) == 0;
    ConnectedAppsPageModel& model = m_model;
    ConnectedAppCard card;
    card.provider = Provider::google;
    card.title = inAgenda ? QStringLiteral("Google Calendar") : QStringLiteral("Google Gmail");
    card.detail = chosen ? email + QStringLiteral(" - usado nesta funcionalidade") : email;
    card.connectedAt = ConnectedAppMetadata::connectedAt(m_defaults, ConnectedAppID::google, email);
    card.isConnected = true;
    card.connectionIssue = model.connectionIssue(Provider::google, email, feature);
    card.connectAction = [&model, feature] { model.connectGoogle(feature); };
    card.disconnectAction = [&model, email, feature] {
        model.requestDisconnect(Provider::google, email, feature);
    };
    card.secondaryActionTitle = chosen     ? QStringLiteral("Em uso")
                                : inAgenda ? QStringLiteral("Usar em Reuniões e Eventos")
                                           : QStringLiteral("Usar no ") + featureTitle(feature);
    card.secondaryActionSystemImage =
        chosen ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("arrow.turn.down.right");
    card.secondaryAction = [&model, email, feature] { model.selectGoogleAccount(email, feature); };
    card.isSecondaryActionEnabled = !chosen;
    return card;
}

QList<ConnectedAppMenuEntry> GoogleCardBuilder::menu(ConnectedAppsSection section) const
{
    ConnectedAppsPageModel& model = m_model;
    const QString unconfigured =
        GoogleConfig::clientID(m_defaults).isEmpty() ? QStringLiteral(" (configurar)") : QString();
    switch (section) {
    case ConnectedAppsSection::email:
        return {{QStringLiteral("Google Gmail") + unconfigured,
                 [&model] { model.connectGoogle(ConnectedAppFeature::email); }}};
    case ConnectedAppsSection::agenda:
        return {{QStringLiteral("Google Calendar") + unconfigured,
                 [&model] { model.connectGoogle(ConnectedAppFeature::calendar); }}};
    case ConnectedAppsSection::messaging:
    case ConnectedAppsSection::repositories:
        break;
    }
    return {};
}
