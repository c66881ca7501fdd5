// The error of every Google call. "notConfigured" is this build's own: Google's client id is a
// setting here, and a build may leave it empty.
#pragma once

#include "Integrations/OAuth/OAuthProviderError.h"

#include <array>

struct GoogleErrorTexts {
    static inline const QString httpLead = QStringLiteral("Erro do Google (HTTP ");
    static inline const QString notConfigured =
        QStringLiteral("Configure o Client ID do Google em Apps conectados antes de conectar.");
    static inline const QString noToken = QStringLiteral("Conta Google não conectada.");
    static inline const QString unauthorized =
        QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.");
    static inline const QString insufficientScope =
        // clang-format off
        QStringLiteral("A conta não concedeu esta permissão. Reconecte em Apps conectados para conceder o acesso (Gmail/Calendar/Drive).");
    // clang-format on
    static inline const QString forbidden =
        QStringLiteral("Acesso negado ou limite de requisições do Google.");
    static constexpr std::array<const char*, 3> scopeMarkers{"insufficient", "scope_insufficient",
                                                             "permission_denied"};
};

using GoogleError = OAuthProviderError<GoogleErrorTexts>;
