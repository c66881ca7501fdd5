// Where the Jira and Asana sign-ins are kept, as far as deleting them needs: removing every
// session of a provider and reading back what is left.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"
#include "Platform/Keychain/KeychainError.h"

#include <QByteArray>
#include <QList>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskOAuthSessionStoring {
public:
    virtual ~ExternalTaskOAuthSessionStoring() = default;

    // Deletes every session of the provider, whatever its account; none found is success.
    virtual Platform::Result<void, Platform::KeychainError>
    removeAll(ExternalTaskProvider provider) = 0;
    // The stored sessions of the provider, one encoded session each.
    virtual Platform::Result<QList<QByteArray>, Platform::KeychainError>
    sessions(ExternalTaskProvider provider) = 0;
};
