// The provider's consent page for one connect: Atlassian's "/authorize" for Jira (no PKCE),
// Asana's "/-/oauth_authorize" with the S256 challenge. Only an https page is made, or plain
// http on this machine's loopback, where only the tests' servers listen.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskOAuthConfiguration.h"
#include "Integrations/ExternalTasks/ExternalTaskProviderEndpoints.h"

#include <optional>

namespace ExternalTaskOAuthAuthorizationURL {

// None for an empty state, an Asana consent without a challenge, or an endpoint that is not
// https.
std::optional<QUrl> make(const ExternalTaskOAuthProviderConfiguration& configuration,
                         const QString& state, const std::optional<QString>& codeChallenge,
                         const ExternalTaskProviderEndpoints& endpoints = {});

} // namespace ExternalTaskOAuthAuthorizationURL
