/*
 * Answers a load from the provider's registration: a missing or disconnected one gets a ready
 * outcome at once, and a connected one is read through the paging walk, whose snapshot or error
 * becomes the reply.
 */
#include "Integrations/ExternalTasks/ExternalTaskAdapterSurfaceLoader.h"

#include "Integrations/ExternalTasks/ExternalTaskFutures.h"

namespace Outcomes = ExternalTaskProviderLoadOutcomes;

ExternalTaskAdapterSurfaceLoader::ExternalTaskAdapterSurfaceLoader(
    std::map<ExternalTaskProvider, ExternalTaskProviderRegistration> registrations,
    ExternalTaskReadLimits limits, const Platform::Clock& clock)
    : m_registrations(std::move(registrations)), m_limits(limits), m_clock(clock)
{
}

QFuture<ExternalTaskSurfaceLoading::Reply>
ExternalTaskAdapterSurfaceLoader::load(ExternalTaskProvider provider)
{
    const auto found = m_registrations.find(provider);
    // A provider absent from the map is treated like one registered as not configured, which is
    // why an empty map is enough for isolated runs.
    if (found == m_registrations.cend() ||
        std::holds_alternative<ExternalTaskProviderRegistrations::ConfigurationMissing>(
            found->second))
        return ExternalTaskFutures::ready(Reply(Outcomes::ConfigurationMissing{}));
    const auto* connection = std::get_if<ExternalTaskReadConnection>(&found->second);
    // Disconnected is the only alternative left at this point.
    if (!connection)
        return ExternalTaskFutures::ready(Reply(Outcomes::Disconnected{}));
    // Checked before any page is read, so a registration filed under the wrong provider fails.
    if (connection->identity.provider != provider || connection->adapter.provider() != provider)
        return ExternalTaskFutures::failed<Reply>(
            ExternalTaskAdapterError::providerMismatch(provider, connection->identity.provider));
    return ExternalTaskPagingWalk::read(connection->adapter, connection->identity, m_limits,
                                        m_clock)
        .then(QtFuture::Launch::Sync, [](const ExternalTaskPagingWalk::Reply& snapshot) -> Reply {
            // The continuation captures nothing, so it does not itself depend on the loader still
            // existing.
            if (!snapshot)
                return Platform::failure(snapshot.error());
            return ExternalTaskProviderLoadOutcome(snapshot.value());
        });
}
