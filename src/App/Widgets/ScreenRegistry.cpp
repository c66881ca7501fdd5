/*
 * Asks the providers in the order they were added and returns a pointer the registry still owns,
 * or null when no provider claims the value.
 */
#include "App/Widgets/ScreenRegistry.h"

ScreenProvider* ScreenRegistry::providerFor(TaskFilter::Kind destination) const
{
    for (const auto& provider : m_providers)
        if (provider->destinations().contains(destination))
            return provider.get();
    return nullptr;
}

ScreenProvider* ScreenRegistry::providerFor(DetailContent detail) const
{
    for (const auto& provider : m_providers)
        if (provider->detailKinds().contains(detail))
            return provider.get();
    return nullptr;
}
