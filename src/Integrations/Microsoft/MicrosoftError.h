// The error of every Microsoft call of the sign-in and of the Graph clients.
#pragma once

#include "Integrations/OAuth/OAuthProviderError.h"

#include <array>

// The texts and markers that turn the shared OAuthProviderError into Microsoft's error type.
struct MicrosoftErrorTexts {
    // Ends inside an open bracket, so it is only a beginning and the status has to follow.
    static inline const QString httpLead = QStringLiteral("Erro da Microsoft (HTTP ");
    static inline const QString notConfigured =
        QStringLiteral("Configure o Client ID da Microsoft em Apps conectados antes de conectar.");
    static inline const QString noToken = QStringLiteral("Conta Microsoft não conectada.");
    static inline const QString unauthorized =
        QStringLiteral("Sessão Microsoft expirada — reconecte em Apps conectados.");
    static inline const QString insufficientScope =
        // clang-format off
        QStringLiteral("A conta não concedeu esta permissão. Reconecte em Apps conectados para conceder o acesso (Mail/Calendar).");
    // clang-format on
    static inline const QString forbidden =
        QStringLiteral("Acesso negado ou limite de requisições da Microsoft.");
    // The size is part of the type: a fourth marker needs a 4 here, while removing one without
    // lowering the 3 leaves a null pointer at the end.
    static constexpr std::array<const char*, 3> scopeMarkers{"accessdenied", "insufficient",
                                                             "scope"};
};

using MicrosoftError = OAuthProviderError<MicrosoftErrorTexts>;
