#include "Screens/Widgets/ScreenAreas.h"

#include <algorithm>

void ScreenAreas::addDetailKind(const DetailKind& kind, DetailTitleOf title)
{
    m_detailKinds.push_back({kind, std::move(title)});
}

void ScreenAreas::addSearchSubpages(std::span<const GlobalSearchSubpage::Row> rows)
{
    for (const GlobalSearchSubpage::Row& row : rows)
        addSearchSubpage(GlobalSearchSubpage(row));
}

ScreenProvider* ScreenAreas::providerFor(TaskFilter::Kind destination) const
{
    for (const auto& provider : m_providers)
        if (provider->destinations().contains(destination))
            return provider.get();
    return nullptr;
}

ScreenProvider* ScreenAreas::providerFor(const DetailKind& kind) const
{
    for (const auto& provider : m_providers)
        if (provider->detailKinds().contains(kind))
            return provider.get();
    return nullptr;
}

DetailTitle ScreenAreas::detailTitle(const DetailKind& kind, const ScreenHost& host) const
{
    const auto found = std::ranges::find_if(
        m_detailKinds, [&](const RegisteredKind& registered) { return registered.kind == kind; });
    return found == m_detailKinds.end() ? DetailTitle{} : found->title(host);
}

std::vector<ScreenAreas::PalettePage> ScreenAreas::palettePages() const
{
    std::vector<PalettePage> pages = m_palettePages;
    std::ranges::stable_sort(pages, {}, &PalettePage::order);
    return pages;
}
