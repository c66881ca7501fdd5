#include "Calendar/Feed/ConnectedCalendarSourceCatalog.h"

#include "Calendar/Feed/ExternalCalendarFeedAccountLogic.h"
#include "Calendar/Feed/GoogleCalendarFeedSource.h"
#include "Calendar/Feed/MicrosoftCalendarFeedSource.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Microsoft/MicrosoftToken.h"

QFuture<QList<std::shared_ptr<ExternalCalendarSource>>>
ConnectedCalendarSourceCatalog::sources(ExternalCalendarProvider provider)
{
    using Sources = QList<std::shared_ptr<ExternalCalendarSource>>;
    const Services services = m_services;
    if (provider == ExternalCalendarProvider::google)
        return services.credentials.tokens<GoogleToken>(ConnectedAppFeature::calendar)
            .then([services](const QList<GoogleToken>& tokens) {
                Sources sources;
                for (const QString& account :
                     ExternalCalendarFeedAccountLogic::googleCalendarAccounts(tokens))
                    sources.append(std::make_shared<GoogleCalendarFeedSource>(
                        account, services.googleAuth, services.credentials, services.transport,
                        services.googleApiBase));
                return sources;
            });
    return services.credentials.tokens<MicrosoftToken>(ConnectedAppFeature::calendar)
        .then([services](const QList<MicrosoftToken>& tokens) {
            Sources sources;
            for (const MicrosoftToken& token : tokens)
                sources.append(std::make_shared<MicrosoftCalendarFeedSource>(
                    token.email, services.microsoftAuth, services.credentials, services.transport,
                    services.microsoftEndpoints));
            return sources;
        });
}
