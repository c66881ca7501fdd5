// The secrets of one consent, made fresh for every connect: the state the callback must carry
// back and, for Asana, the PKCE verifier and its S256 challenge.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QString>
#include <optional>

struct ExternalTaskOAuthFlowMaterial {
    QString state;
    std::optional<QString> codeVerifier;
    std::optional<QString> codeChallenge;

    // 32 bytes of the system's secure generator each, as URL-safe Base64 without padding.
    static ExternalTaskOAuthFlowMaterial make(ExternalTaskProvider provider);
    // The URL-safe Base64 of the verifier's SHA-256 digest, without padding.
    static QString challenge(const QString& verifier);
};
