// Which failures of a health check mean the service no longer accepts the stored credential
// (a lost connection), with the message its card shows; every other failure means nothing.
#pragma once

#include "Integrations/Bitbucket/BitbucketError.h"
#include "Integrations/GitHub/GitHubError.h"
#include "Integrations/Google/GoogleError.h"
#include "Integrations/Microsoft/MicrosoftError.h"

#include <QString>
#include <optional>

namespace ConnectedAppHealthLogic {

std::optional<QString> lostConnectionMessage(const GoogleError& error);
std::optional<QString> lostConnectionMessage(const MicrosoftError& error);
std::optional<QString> lostConnectionMessage(const GitHubError& error);
std::optional<QString> lostConnectionMessage(const BitbucketError& error);

} // namespace ConnectedAppHealthLogic
