// The broker's callback of a Jira or Asana consent, checked strictly before its ticket is
// taken: "ov-velmo-external-auth://callback/<provider>" with exactly the provider, the
// flow's state and one ticket, and nothing that looks like a token.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskOAuthError.h"
#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
}

namespace ExternalTaskOAuthCallbackValidator {

inline const QString callbackScheme = QStringLiteral("ov-velmo-external-auth");
inline constexpr qsizetype longestTicket = 61440;

Platform::Result<QString, ExternalTaskOAuthError>
ticket(const QUrl& callback, ExternalTaskProvider provider, const QString& expectedState);

} // namespace ExternalTaskOAuthCallbackValidator
