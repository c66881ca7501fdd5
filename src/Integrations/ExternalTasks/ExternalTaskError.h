// The error of every step of an external-task read or connection: a refusal of the adapter,
// of the transport, of the OAuth side, or a request that got no answer (cancelled included).
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskAdapterError.h"
#include "Integrations/ExternalTasks/ExternalTaskLiveSurfaceError.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthError.h"
#include "Integrations/ExternalTasks/ExternalTaskTransportError.h"
#include "Platform/Http/HttpError.h"

#include <variant>

struct ExternalTaskError {
    std::variant<ExternalTaskAdapterError, ExternalTaskTransportError, ExternalTaskOAuthError,
                 ExternalTaskLiveSurfaceError, Platform::HttpError>
        reason;

    // Only for holders that need a value before the error is known.
    ExternalTaskError() = default;
    ExternalTaskError(ExternalTaskAdapterError error) : reason(error) {}
    ExternalTaskError(ExternalTaskTransportError error) : reason(std::move(error)) {}
    ExternalTaskError(ExternalTaskOAuthError error) : reason(error) {}
    ExternalTaskError(ExternalTaskLiveSurfaceError error) : reason(error) {}
    ExternalTaskError(Platform::HttpError error) : reason(std::move(error)) {}

    static ExternalTaskError cancelled()
    {
        return Platform::HttpError::of(Platform::HttpError::Kind::cancelled);
    }
    bool isCancelled() const;

    // In Portuguese, as the provider's status line shows it.
    QString description() const;
    bool operator==(const ExternalTaskError&) const = default;
};
