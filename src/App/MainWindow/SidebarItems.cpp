/*
 * Builds the sidebar as one flat list: fixed headers, spacers and a placeholder, with the areas'
 * places filled in between. For a listed section the places are filtered, sorted by their order
 * and turned into one destination row each. The footer differs, since it takes at most one place
 * and is a single row. Nothing is kept between calls, so the rows follow from the given places
 * alone.
 */
#include "App/MainWindow/SidebarItems.h"

#include <algorithm>
#include <iterator>

namespace {

using Kind = SidebarItem::Kind;
using Section = SidebarPlace::Section;

SidebarItem header(const char* title, bool showsDivider)
{
    return {Kind::sectionHeader, QString::fromUtf8(title), std::nullopt, showsDivider, {}, {}};
}

SidebarItem plain(Kind kind)
{
    return {kind, {}, std::nullopt, false, {}, {}};
}

std::vector<SidebarPlace> inSection(const std::vector<SidebarPlace>& places, Section section)
{
    std::vector<SidebarPlace> found;
    std::ranges::copy_if(places, std::back_inserter(found),
                         [section](const SidebarPlace& place) { return place.section == section; });
    // Stable, so places of equal order keep the sequence they came in: orders 2, 1, 2 give the 1,
    // then both 2s as they arrived.
    std::ranges::stable_sort(found, {}, &SidebarPlace::order);
    return found;
}

void addRows(QList<SidebarItem>& items, const std::vector<SidebarPlace>& places, Section section)
{
    for (const SidebarPlace& place : inSection(places, section))
        items.append({Kind::destination, place.title, place.destination, false, {}, place.hint});
}

} // namespace

namespace SidebarItems {

QList<SidebarItem> of(const std::vector<SidebarPlace>& places)
{
    QList<SidebarItem> items{header("Tarefas", false)};
    addRows(items, places, Section::tasks);
    items << plain(Kind::spacer) << header("Espiritual", true);
    addRows(items, places, Section::spiritual);
    items << SidebarItem{Kind::placeholder,
                         QStringLiteral("Mission Plan"),
                         std::nullopt,
                         false,
                         QStringLiteral("cross"),
                         {}}
          << plain(Kind::spacer) << header("Projetos", true) << plain(Kind::projectRows);
    addRows(items, places, Section::projects);
    items << plain(Kind::spacer) << header("Inteligência", true);
    addRows(items, places, Section::intelligence);
    items << plain(Kind::flexibleSpace);
    const std::vector<SidebarPlace> footer = inSection(places, Section::footer);
    SidebarItem footerItem = plain(Kind::footer);
    // Only the first footer place by order is used. With none, the row is still appended, with an
    // empty title and no filter.
    if (!footer.empty()) {
        footerItem.title = footer.front().title;
        footerItem.filter = footer.front().destination;
        footerItem.hint = footer.front().hint;
    }
    items << footerItem;
    return items;
}

} // namespace SidebarItems
