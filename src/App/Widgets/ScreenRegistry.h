// The providers of one window's screens, and which one answers a destination or a detail kind:
// the first provider added that claims it. A destination no provider claims shows the
// placeholder page that names it.
#pragma once

#include "Screens/Widgets/ScreenProvider.h"

#include <memory>
#include <vector>

class ScreenRegistry {
public:
    // Keeps `provider`, and returns it for the caller that composed it.
    template <class P> P* add(std::unique_ptr<P> provider)
    {
        P* raw = provider.get();
        m_providers.push_back(std::move(provider));
        return raw;
    }

    ScreenProvider* providerFor(TaskFilter::Kind destination) const;
    ScreenProvider* providerFor(DetailContent detail) const;
    const std::vector<std::unique_ptr<ScreenProvider>>& providers() const { return m_providers; }

private:
    std::vector<std::unique_ptr<ScreenProvider>> m_providers;
};
