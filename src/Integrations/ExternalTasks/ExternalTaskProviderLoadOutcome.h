// What a load of one provider found: every connected account's tasks, no usable configuration
// and no account, or a configuration and no account.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskSyncSnapshot.h"

#include <variant>

namespace ExternalTaskProviderLoadOutcomes {

struct ConfigurationMissing {
    bool operator==(const ConfigurationMissing&) const = default;
};
struct Disconnected {
    bool operator==(const Disconnected&) const = default;
};

} // namespace ExternalTaskProviderLoadOutcomes

using ExternalTaskProviderLoadOutcome =
    std::variant<ExternalTaskSyncSnapshot, ExternalTaskProviderLoadOutcomes::ConfigurationMissing,
                 ExternalTaskProviderLoadOutcomes::Disconnected>;
