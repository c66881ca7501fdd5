// The refusal of every connection action while the process isolates itself (previews, tests,
// UI automation): nothing touches the keyring, a sign-in, the browser or the network then.
#pragma once

#include <QString>

struct ConnectedAppsIsolationError {
    static inline const QString text =
        // clang-format off
        QStringLiteral("Automação: Apps conectados ficam isolados, sem chaveiro, OAuth, navegador, permissões do sistema ou rede.");
    // clang-format on

    QString errorDescription() const { return text; }
    bool operator==(const ConnectedAppsIsolationError&) const = default;
};
