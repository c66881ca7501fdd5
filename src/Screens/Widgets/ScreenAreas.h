// The screens of one window, as its areas register them: the providers (the first added that
// claims a destination or a detail kind answers it), the header of each detail kind and the
// pages' tabs the global search lists. Each area adds its part from one function of its widgets
// library (`addTasksScreens`, `addInboxScreens`, ...); the window calls those and never names a
// screen. A destination no provider claims shows the placeholder page that names it.
#pragma once

#include "Screens/DetailTitle.h"
#include "Screens/GlobalSearchSubpage.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class ScreenHost;

class ScreenAreas {
public:
    // The header of a selected item of one kind, read from the host's selection of it.
    using DetailTitleOf = std::function<DetailTitle(const ScreenHost&)>;

    ScreenAreas() = default;
    ScreenAreas(const ScreenAreas&) = delete;
    ScreenAreas& operator=(const ScreenAreas&) = delete;

    // Keeps `provider`, and returns it for the area that composed it.
    template <class P> P* add(std::unique_ptr<P> provider)
    {
        P* raw = provider.get();
        m_providers.push_back(std::move(provider));
        return raw;
    }
    void addDetailKind(const DetailKind& kind, DetailTitleOf title);
    // A tab the global search lists, after those added before it.
    void addSearchSubpage(const GlobalSearchSubpage& subpage) { m_searchSubpages.append(subpage); }
    // Each of `rows` as a tab, in their order.
    void addSearchSubpages(std::span<const GlobalSearchSubpage::Row> rows);

    ScreenProvider* providerFor(TaskFilter::Kind destination) const;
    ScreenProvider* providerFor(const DetailKind& kind) const;
    // The header of the host's selection of `kind`; empty for a kind no area registered.
    DetailTitle detailTitle(const DetailKind& kind, const ScreenHost& host) const;
    const std::vector<std::unique_ptr<ScreenProvider>>& providers() const { return m_providers; }
    const QList<GlobalSearchSubpage>& searchSubpages() const { return m_searchSubpages; }
    // The first provider of type `P`, for the window's accessors; null when none was added.
    template <class P> P* find() const
    {
        for (const auto& provider : m_providers)
            if (auto* found = dynamic_cast<P*>(provider.get()))
                return found;
        return nullptr;
    }

private:
    struct RegisteredKind {
        DetailKind kind;
        DetailTitleOf title;
    };

    std::vector<std::unique_ptr<ScreenProvider>> m_providers;
    std::vector<RegisteredKind> m_detailKinds;
    QList<GlobalSearchSubpage> m_searchSubpages;
};
