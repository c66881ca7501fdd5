/*
 * Sorts service errors into those that end a connection and those that do not, by passing each
 * error type through one of two templates: one for sign-in services, one for stored tokens.
 */
#include "Integrations/ConnectedApps/ConnectedAppHealthLogic.h"

namespace {
namespace connectedAppHealthLogicParts {

// A template because Google's and Microsoft's errors each have their own `Kind`; both must offer
// these three cases.
template <class Error> std::optional<QString> oauthLostMessage(const Error& error)
{
    using Kind = typename Error::Kind;
    if (error.kind == Kind::noToken || error.kind == Kind::unauthorized ||
        error.kind == Kind::insufficientScope)
        return error.errorDescription();
    return std::nullopt;
}

// `forbidden` is not among these kinds, so a Bitbucket token refused for its scopes gives no
// message and its card stays connected.
template <class Error> std::optional<QString> tokenLostMessage(const Error& error)
{
    using Kind = typename Error::Kind;
    if (error.kind == Kind::noToken || error.kind == Kind::unauthorized)
        return error.errorDescription();
    return std::nullopt;
}

} // namespace connectedAppHealthLogicParts
using namespace connectedAppHealthLogicParts;
} // namespace

std::optional<QString> ConnectedAppHealthLogic::lostConnectionMessage(const GoogleError& error)
{
    return oauthLostMessage(error);
}

std::optional<QString> ConnectedAppHealthLogic::lostConnectionMessage(const MicrosoftError& error)
{
    return oauthLostMessage(error);
}

std::optional<QString> ConnectedAppHealthLogic::lostConnectionMessage(const GitHubError& error)
{
    return tokenLostMessage(error);
}

std::optional<QString> ConnectedAppHealthLogic::lostConnectionMessage(const BitbucketError& error)
{
    return tokenLostMessage(error);
}
