/*
 * Answers which provider makes a page or a detail, and lists what the areas registered.
 * Registration appends to vectors and lookups scan them from the front, so the order of adding
 * decides between equal claims. The sorted lists are copies, made anew on each call.
 */
#include "Screens/Widgets/ScreenAreas.h"

#include <algorithm>

ScreenAreas::~ScreenAreas()
{
    m_providers.clear();
    // Popped one by one from the back, because a vector does not promise the order in which
    // clear() destroys its elements, and a later part may refer to an earlier one.
    while (!m_kept.empty())
        m_kept.pop_back();
}

void ScreenAreas::addDetailKind(const DetailKind& kind, DetailTitleOf title)
{
    m_detailKinds.push_back({kind, std::move(title)});
}

void ScreenAreas::addSearchSubpages(std::span<const GlobalSearchSubpage::Row> rows)
{
    for (const GlobalSearchSubpage::Row& row : rows)
        addSearchSubpage(GlobalSearchSubpage(row));
}

void ScreenAreas::addPage(const PageDestination& page, ScreenProvider& provider)
{
    // Saved selections and the search find a page by its id alone, so a second claim would
    // open the first area's page under the second's row.
    if (std::ranges::any_of(m_pages,
                            [&](const auto& claimed) { return claimed.first->id == page.id; }))
        qFatal("Two areas claim the page id \"%s\": each page needs an id of its own.",
               qUtf8Printable(page.id.toString()));
    // Only addresses are stored, so the page and the provider must outlive their use here.
    m_pages.emplace_back(&page, &provider);
}

ScreenProvider* ScreenAreas::providerFor(const TaskFilter& destination) const
{
    if (const PageDestination* page = destination.page()) {
        for (const auto& [registered, provider] : m_pages)
            if (registered->id == page->id)
                return provider;
        // An unregistered page ends here with null and never falls through to the scan by kind.
        return nullptr;
    }
    for (const auto& provider : m_providers)
        if (provider->destinations().contains(destination.kind()))
            return provider.get();
    return nullptr;
}

std::vector<const PageDestination*> ScreenAreas::pages() const
{
    std::vector<const PageDestination*> pages;
    for (const auto& [page, provider] : m_pages)
        pages.push_back(page);
    return pages;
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

std::vector<GlobalSearchPage> ScreenAreas::searchPages() const
{
    std::vector<GlobalSearchPage> pages = m_searchPages;
    // Stable, so orders 200, 100, 100 give the two 100s as added, then the 200.
    std::ranges::stable_sort(pages, {}, &GlobalSearchPage::order);
    return pages;
}

std::vector<ScreenAreas::PalettePage> ScreenAreas::palettePages() const
{
    std::vector<PalettePage> pages = m_palettePages;
    std::ranges::stable_sort(pages, {}, &PalettePage::order);
    return pages;
}
