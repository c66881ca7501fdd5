#include "FuzzEntries.h"

#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Microsoft/MicrosoftToken.h"
#include "Integrations/OAuth/OAuthTokenResponse.h"

#include <QJsonDocument>
#include <QJsonObject>

bool Fuzz::oauthTokens(const QByteArray& input)
{
    (void)OAuthTokenResponse::decode(input);
    const QJsonObject stored = QJsonDocument::fromJson(input).object();
    (void)GoogleToken::fromJson(stored);
    (void)MicrosoftToken::fromJson(stored);
    return true;
}
