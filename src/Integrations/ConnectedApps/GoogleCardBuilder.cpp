/*
 * Maps the e-mail and agenda sections to a Google feature and builds their cards, menu entries,
 * removals and sign-in checks for that feature. The feature travels with each action, so choosing
 * or disconnecting an account in one section names that section's feature to the page model. Cards
 * read the model's account lists and current selection; a removal then clears cached data and the
 * stored choice, reloads the model, and lets it settle the selection again.
 */
#include "Integrations/ConnectedApps/GoogleCardBuilder.h"

#include "Assistant/VelmoDigestStore.h"
#include "Integrations/ConnectedApps/ConnectedAppHealthLogic.h"
#include "Integrations/ConnectedApps/ConnectedAppsPageModel.h"
#include "Integrations/ConnectedApps/PendingSignInCard.h"
#include "Integrations/ConnectedApps/SignedInAccountRemoval.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppMetadata.h"
#include "Integrations/Connections/ConnectedAppPreferences.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Google/GoogleConfig.h"
#include "Integrations/Google/GoogleDataCache.h"
#include "Timeline/CalendarEventSummary.h"

QList<ConnectedAppCard> GoogleCardBuilder::cards(ConnectedAppsSection section) const
{
    // The mapping below treats whatever is not e-mail as calendar, so the other sections must be
    // turned away first.
    if (section != ConnectedAppsSection::email && section != ConnectedAppsSection::agenda)
        return {};
    const ConnectedAppFeature feature = section == ConnectedAppsSection::email
                                            ? ConnectedAppFeature::email
                                            : ConnectedAppFeature::calendar;
    QList<ConnectedAppCard> cards;
    for (const GoogleToken& token : m_model.googleAccounts(feature))
        cards << card(token, feature);
    // With no sign-in pending the optional is empty and equals neither feature. A pending calendar
    // sign-in therefore adds its card in the agenda and leaves the e-mail section alone.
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
    // Copied out of the token because the actions below can run after the token reference has
    // gone.
    const QString email = token.email;
    const auto selected = m_model.selectedGoogleAccount(feature);
    // The comparison ignores case, so an address stored with other capitals still counts as the
    // chosen account. Without a selection no card is marked as in use.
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
    // Being in use wins over the section: a chosen calendar account reads "Em uso", another
    // calendar account offers the agenda wording, and an e-mail account gets the feature's title
    // appended.
    card.secondaryActionTitle = chosen     ? QStringLiteral("Em uso")
                                : inAgenda ? QStringLiteral("Usar em Reuniões e Eventos")
                                           : QStringLiteral("Usar no ") + featureTitle(feature);
    card.secondaryActionSystemImage =
        chosen ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("arrow.turn.down.right");
    card.secondaryAction = [&model, email, feature] { model.selectGoogleAccount(email, feature); };
    // The action is set on the chosen card too, but disabled there, since selecting that account
    // again would change nothing.
    card.isSecondaryActionEnabled = !chosen;
    return card;
}

QList<ConnectedAppMenuEntry> GoogleCardBuilder::menu(ConnectedAppsSection section) const
{
    ConnectedAppsPageModel& model = m_model;
    // The suffix marks a missing client id without removing the entry, which still calls the
    // model's connect method.
    const QString unconfigured =
        GoogleConfig::clientID(m_defaults).isEmpty() ? QStringLiteral(" (configurar)") : QString();
    switch (section) {
    case ConnectedAppsSection::email:
        return {{QStringLiteral("Google Gmail") + unconfigured,
                 [&model] { model.connectGoogle(ConnectedAppFeature::email); }}};
    case ConnectedAppsSection::agenda:
        return {{QStringLiteral("Google Calendar") + unconfigured,
                 [&model] { model.connectGoogle(ConnectedAppFeature::calendar); }}};
    // These sections are listed instead of using a default label, so a compiler's switch warning
    // can point here when a section is added.
    case ConnectedAppsSection::externalTasks:
    case ConnectedAppsSection::messaging:
    case ConnectedAppsSection::repositories:
        break;
    }
    return {};
}

std::optional<QFuture<bool>> GoogleCardBuilder::disconnect(const DisconnectRequest& request)
{
    if (request.provider != ConnectedAppProvider::google)
        return std::nullopt;
    // A request that names no feature is handled as an e-mail removal.
    const ConnectedAppFeature feature = request.feature.value_or(ConnectedAppFeature::email);
    // The address, the feature and the references are taken as locals because the clean-up
    // callback may outlive both this call and the request.
    const QString email = request.account;
    ConnectedAppsPageModel& model = m_model;
    Platform::UserDefaults& defaults = m_defaults;
    GoogleDataCache<CalendarEventSummary>* calendarEvents = m_calendarEvents;
    // The helper receives the status line, the failure and success texts, the account with its
    // feature, and the clean-up that is specific to Google.
    return SignedInAccountRemoval::remove<GoogleToken>(
        model, ConnectedAppsPageModel::StatusLine::google,
        {QStringLiteral("Não foi possível remover as credenciais do Google do chaveiro."),
         QStringLiteral("Google desconectado de ")},
        email, feature, [&model, &defaults, calendarEvents, email, feature] {
            // The calendar's cached events may be this account's: the next load asks again.
            if (feature == ConnectedAppFeature::calendar) {
                // The reset drops the cached events as a whole, those of other accounts included.
                // The pointer is null when no calendar cache was supplied.
                if (calendarEvents)
                    calendarEvents->events.reset();
            } else
                Assistant::VelmoDigestStore::clear({QStringLiteral("google:") + email}, defaults);
            // The stored choice is dropped just when it names the removed account. With A chosen
            // and B removed, A remains the choice.
            const auto chosen = ConnectedAppPreferences::googleAccountEmail(defaults, feature);
            if (chosen && chosen->compare(email, Qt::CaseInsensitive) == 0)
                ConnectedAppPreferences::setGoogleAccountEmail(defaults, std::nullopt, feature);
            // Normalizing waits for the reload, because before it the model's lists could still
            // contain the removed account.
            model.reload().then(
                &model, [&model, feature] { model.normalizeGoogleFeatureSelection(feature); });
        });
}

// The account the features use, the first feature's first.
std::optional<QString> GoogleCardBuilder::accountLabel(ConnectedAppProvider provider) const
{
    if (provider != ConnectedAppProvider::google)
        return std::nullopt;
    // E-mail comes first: with A selected for e-mail and B for the calendar the label is A; with
    // just B selected it is B; with neither, the generic text below is used.
    for (const ConnectedAppFeature feature :
         {ConnectedAppFeature::email, ConnectedAppFeature::calendar})
        if (const auto email = m_model.selectedGoogleAccount(feature))
            return *email;
    return QStringLiteral("Conta Google");
}

QList<ConnectedAppsHealthValidator::Check> GoogleCardBuilder::healthChecks()
{
    ConnectedAppsPageModel& model = m_model;
    return ConnectedAppHealthLogic::accountChecks<GoogleToken>(
        &model, model.services().google,
        [&model](ConnectedAppFeature feature) -> const QList<GoogleToken>& {
            // The explicit return type keeps this a reference; a deduced one would copy the list
            // on each call.
            return model.googleAccounts(feature);
        });
}
