/*
 * Checks the bounds of a token answer's lifetime, then reads the same input as a stored token of
 * each provider and compares it with its written and reread form.
 */
#include "FuzzEntries.h"

#include "Integrations/Google/GoogleToken.h"
#include "Integrations/Microsoft/MicrosoftToken.h"
#include "Integrations/OAuth/OAuthTokenResponse.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

template <class Token> bool tokenReadsBack(const QJsonObject& stored)
{
    const auto token = Token::fromJson(stored);
    if (!token)
        return true;
    const auto again = Token::fromJson(token->toJson());
    return again && *again == *token;
}

} // namespace

// An answer's lifetime is within its bounds; a kept token that reads writes back the same.
bool Fuzz::oauthTokens(const QByteArray& input)
{
    // Both ends are allowed: a lifetime of 0 or of exactly the longest passes, as does an answer
    // that doesn't decode.
    if (const auto answer = OAuthTokenResponse::decode(input);
        answer &&
        (answer->expiresIn < 0 || answer->expiresIn > OAuthTokenResponse::longestLifetime.count()))
        return false;
    const QJsonObject stored = QJsonDocument::fromJson(input).object();
    return tokenReadsBack<GoogleToken>(stored) && tokenReadsBack<MicrosoftToken>(stored);
}
