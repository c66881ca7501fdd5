// Why a triage action or a body load gave no result: isolation, or the provider's failure as
// its client reported it (a cancellation among them, which shows nothing).
#pragma once

#include "Inbox/InboxResourceIsolationError.h"
#include "Integrations/Google/GoogleError.h"
#include "Integrations/Microsoft/MicrosoftError.h"
#include "Integrations/OAuth/ServiceFailure.h"

#include <variant>

using InboxMailError = std::variant<InboxResourceIsolationError, ServiceFailure<GoogleError>,
                                    ServiceFailure<MicrosoftError>>;

inline QString describe(const InboxMailError& error)
{
    return std::visit([](const auto& failure) { return failure.description(); }, error);
}
