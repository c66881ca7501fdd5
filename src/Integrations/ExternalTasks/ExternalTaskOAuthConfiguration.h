// The maker's OAuth broker and, per provider, the public client id and the https redirect on
// the broker's origin: resolved strictly into a configuration, or "missing" when nothing is
// given, or "invalid" when anything given breaks a rule. No client secret exists here.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QUrl>
#include <optional>
#include <variant>

struct ExternalTaskOAuthProviderConfiguration {
    ExternalTaskProvider provider = ExternalTaskProvider::jira;
    QUrl brokerBaseURL;
    QString clientID;
    QUrl providerRedirectURI;

    bool operator==(const ExternalTaskOAuthProviderConfiguration&) const = default;
};

// The three values as the build or a test gives them, unchecked.
struct ExternalTaskOAuthValues {
    std::optional<QString> brokerBaseURL;
    std::optional<QString> clientID;
    std::optional<QString> redirectURI;

    // The values built into this program for the provider: none in a build that carries no
    // broker, which leaves the provider unconfigured.
    static ExternalTaskOAuthValues ofBuild(ExternalTaskProvider provider);
};

namespace ExternalTaskOAuthConfiguration {

struct Missing {
    bool operator==(const Missing&) const = default;
};
struct Invalid {
    bool operator==(const Invalid&) const = default;
};
using Resolution = std::variant<ExternalTaskOAuthProviderConfiguration, Missing, Invalid>;

Resolution resolve(ExternalTaskProvider provider, const ExternalTaskOAuthValues& values);
const ExternalTaskOAuthProviderConfiguration* configured(const Resolution& resolution);

} // namespace ExternalTaskOAuthConfiguration
