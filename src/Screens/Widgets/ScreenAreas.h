// The screens of one window, as its areas register them: the providers (the first added that
// claims a destination or a detail kind answers it), the pages areas declare and who shows
// them, the destinations' places in the sidebar, the header of each detail kind, the pages'
// tabs the global search lists, the pages the command palette opens and the sections areas add
// to the settings page. Each area adds its part from its one registration
// (`AreaRegistration`); the window calls every registered area and never names a screen. A
// destination no provider claims shows the placeholder page that names it.
#pragma once

#include "Screens/DetailTitle.h"
#include "Screens/GlobalSearchPage.h"
#include "Screens/GlobalSearchSubpage.h"
#include "Screens/SidebarPlace.h"
#include "Screens/Widgets/ScreenProvider.h"

#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QWidget;
class ScreenHost;

class ScreenAreas {
public:
    // The header of a selected item of one kind, read from the host's selection of it.
    using DetailTitleOf = std::function<DetailTitle(const ScreenHost&)>;
    // A section an area adds to the settings page: the sidebar entry it joins, by its stored
    // key ("tracking", "data", ...), its place among that entry's sections (lower first; the
    // places in use are in Settings' SettingsSectionOrder.h) and its widget, made anew each time
    // the entry is shown, which reads and writes through the services the area gave it.
    struct SettingsSection {
        QString entry;
        int order = 0;
        std::function<QWidget*()> make;
    };
    // A page the command palette lists before the projects: its row's title, subtitle and icon,
    // the destination it opens and its place among the pages (lower first; the window's use the
    // hundreds from 100, "Abrir Inbox", to 1300, "Abrir Configurações").
    struct PalettePage {
        QString title;
        QString subtitle;
        QString icon;
        TaskFilter destination;
        int order = 0;
    };

    ScreenAreas() = default;
    // The providers go first, then what the areas kept for them, the last kept first.
    ~ScreenAreas();
    ScreenAreas(const ScreenAreas&) = delete;
    ScreenAreas& operator=(const ScreenAreas&) = delete;

    // Keeps `provider`, and returns it for the area that composed it.
    template <class P> P* add(std::unique_ptr<P> provider)
    {
        P* raw = provider.get();
        m_providers.push_back(std::move(provider));
        return raw;
    }
    // Keeps `part`, which an area made for its providers (a model its page draws), until after
    // the last provider goes, and returns it.
    template <class T> T& keep(std::unique_ptr<T> part)
    {
        T& kept = *part;
        m_kept.push_back(std::shared_ptr<void>(std::move(part)));
        return kept;
    }
    void addDetailKind(const DetailKind& kind, DetailTitleOf title);
    // A page the global search lists; the first added of two in one place comes first.
    void addSearchPage(GlobalSearchPage page) { m_searchPages.push_back(std::move(page)); }
    // A tab the global search lists, after those added before it.
    void addSearchSubpage(const GlobalSearchSubpage& subpage) { m_searchSubpages.append(subpage); }
    // Each of `rows` as a tab, in their order.
    void addSearchSubpages(std::span<const GlobalSearchSubpage::Row> rows);
    // Before the settings page is first shown; the first added of two in one place comes first.
    void addSettingsSection(SettingsSection section)
    {
        m_settingsSections.push_back(std::move(section));
    }

    // The first added of two in one place comes first.
    void addPalettePage(PalettePage page) { m_palettePages.push_back(std::move(page)); }
    // `provider`, added before, makes the page of `page`; a second claim of its id stops the
    // program with the id's name.
    void addPage(const PageDestination& page, ScreenProvider& provider);
    // A destination's row in the sidebar; the first added of two in one place comes first.
    void addSidebarPlace(SidebarPlace place) { m_sidebarPlaces.push_back(std::move(place)); }

    // Who makes the page of `destination`: the provider its area registered for it, or the
    // first that claims its kind.
    ScreenProvider* providerFor(const TaskFilter& destination) const;
    ScreenProvider* providerFor(const DetailKind& kind) const;
    // The header of the host's selection of `kind`; empty for a kind no area registered.
    DetailTitle detailTitle(const DetailKind& kind, const ScreenHost& host) const;
    const std::vector<std::unique_ptr<ScreenProvider>>& providers() const { return m_providers; }
    const QList<GlobalSearchSubpage>& searchSubpages() const { return m_searchSubpages; }
    // In their places.
    std::vector<GlobalSearchPage> searchPages() const;
    const std::vector<SettingsSection>& settingsSections() const { return m_settingsSections; }
    // In their places.
    std::vector<PalettePage> palettePages() const;
    // The sidebar rows, in the order they were added.
    const std::vector<SidebarPlace>& sidebarPlaces() const { return m_sidebarPlaces; }
    // Every page an area declared, in the order they were added.
    std::vector<const PageDestination*> pages() const;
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

    std::vector<std::shared_ptr<void>> m_kept;
    std::vector<std::unique_ptr<ScreenProvider>> m_providers;
    std::vector<RegisteredKind> m_detailKinds;
    std::vector<GlobalSearchPage> m_searchPages;
    QList<GlobalSearchSubpage> m_searchSubpages;
    std::vector<SettingsSection> m_settingsSections;
    std::vector<PalettePage> m_palettePages;
    std::vector<std::pair<const PageDestination*, ScreenProvider*>> m_pages;
    std::vector<SidebarPlace> m_sidebarPlaces;
};
