// The exact OAuth scopes each provider is asked for and must grant: nothing missing, nothing
// extra.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QStringList>

namespace ExternalTaskOAuthScopePolicy {

// Sorted ascending.
QStringList requiredScopes(ExternalTaskProvider provider);
// The required scopes joined by single spaces, as the authorisation's "scope".
QString authorizationScope(ExternalTaskProvider provider);
// The granted scopes, trimmed and lower-cased, blank ones dropped, are exactly the required set.
bool accepts(const QStringList& granted, ExternalTaskProvider provider);

} // namespace ExternalTaskOAuthScopePolicy
