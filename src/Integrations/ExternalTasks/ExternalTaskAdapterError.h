// Why a provider read refused: a connection or cursor of another provider or account, a
// provider not configured, or a read past its page, task or cursor limits. The texts are
// written without accents.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QString>

struct ExternalTaskAdapterError {
    enum class Kind {
        notConfigured,
        providerMismatch,
        cursorProviderMismatch,
        cursorConnectionMismatch,
        invalidNextCursor,
        paginationCycle,
        paginationLimitExceeded,
        resultLimitExceeded,
        invalidLimits,
    };

    Kind kind = Kind::invalidNextCursor;
    // notConfigured: the provider; providerMismatch: the expected one.
    ExternalTaskProvider provider = ExternalTaskProvider::jira;
    // providerMismatch: the connection's provider.
    ExternalTaskProvider received = ExternalTaskProvider::jira;

    static ExternalTaskAdapterError of(Kind kind) { return {kind}; }
    static ExternalTaskAdapterError notConfigured(ExternalTaskProvider provider)
    {
        return {Kind::notConfigured, provider};
    }
    static ExternalTaskAdapterError providerMismatch(ExternalTaskProvider expected,
                                                     ExternalTaskProvider received)
    {
        return {Kind::providerMismatch, expected, received};
    }

    QString errorDescription() const;
    bool operator==(const ExternalTaskAdapterError& other) const;
};
