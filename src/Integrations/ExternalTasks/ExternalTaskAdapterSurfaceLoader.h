// The loader that reads each provider through a read-only adapter registered for it, all its
// pages into one snapshot under the read limits. With no registrations every provider answers
// "configuration missing" without the network or the keyring: what the application uses when
// it runs isolated (previews, tests, automation).
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskPagingWalk.h"
#include "Integrations/ExternalTasks/ExternalTaskSurfaceLoading.h"

#include <map>
#include <variant>

struct ExternalTaskReadConnection {
    ExternalTaskConnectionIdentity identity;
    ExternalTaskReadOnlyAdapter adapter;
};

namespace ExternalTaskProviderRegistrations {
struct ConfigurationMissing {};
struct Disconnected {};
} // namespace ExternalTaskProviderRegistrations

using ExternalTaskProviderRegistration =
    std::variant<ExternalTaskReadConnection,
                 ExternalTaskProviderRegistrations::ConfigurationMissing,
                 ExternalTaskProviderRegistrations::Disconnected>;

class ExternalTaskAdapterSurfaceLoader final : public ExternalTaskSurfaceLoading {
public:
    // `clock` must outlive the loader.
    ExternalTaskAdapterSurfaceLoader(
        std::map<ExternalTaskProvider, ExternalTaskProviderRegistration> registrations,
        ExternalTaskReadLimits limits, const Platform::Clock& clock);

    QFuture<Reply> load(ExternalTaskProvider provider) override;

private:
    std::map<ExternalTaskProvider, ExternalTaskProviderRegistration> m_registrations;
    ExternalTaskReadLimits m_limits;
    const Platform::Clock& m_clock;
};
