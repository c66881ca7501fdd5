// The stored Jira and Asana sessions as the "Apps conectados" page lists them: every Asana
// session, then every Jira one (by the provider's raw value), each provider's by e-mail without
// case, in the user's locale; a provider whose sessions cannot be read counts as having none.
// Runs on the credentials' worker.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskOAuthSession.h"

#include <QList>

namespace Platform {
class Keychain;
}

namespace ConnectedExternalTaskState {

QList<ExternalTaskOAuthSession> sessions(Platform::Keychain& keychain);

} // namespace ConnectedExternalTaskState
