// The one check of every answer of the broker and the providers before it is decoded: a body
// over 8 MiB is refused, 2xx passes, and 429, 403, 401, 5xx and the rest are distinct errors.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskTransportError.h"
#include "Platform/Http/HttpResponse.h"

namespace ExternalTaskHttpValidation {

inline constexpr qint64 bodyLimit = 8 * 1024 * 1024;

// None when the answer may be decoded.
std::optional<ExternalTaskTransportError> validate(const Platform::HttpResponse& response,
                                                   const QDateTime& now);

} // namespace ExternalTaskHttpValidation
