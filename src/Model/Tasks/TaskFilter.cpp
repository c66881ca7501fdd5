/*
 * Answers what a sidebar destination is called, which icons it has and whether it is a page, by
 * looking up one Destination row. Fixed kinds take their row from a compile-time table indexed by
 * the kind's number, while an area's page is turned into a row on each call. Projects and tags
 * carry their own texts, so id() and title() build the answer from those instead.
 */
#include "Model/Tasks/TaskFilter.h"

#include <QHashFunctions>
#include <array>

namespace {

struct Destination {
    TaskFilter::Kind kind;
    // The views own no text: they refer to literals or to a PageDestination, so the methods below
    // copy them with toString before returning.
    QStringView id;
    QStringView title;
    QStringView iconName;
    QStringView selectedIconName;
    bool isPage;
};

using K = TaskFilter::Kind;

// One row per kind, in the order of Kind, but an area's page, which carries its own; the project
// and tag rows lend only their icons.
constexpr auto destinations = std::to_array<Destination>({
    {K::project, u"project", u"", u"folder", u"folder.fill", false},
    {K::tag, u"tag", u"", u"tag", u"tag.fill", false},
    {K::inbox, u"inbox", u"Inbox", u"tray", u"tray.fill", false},
    {K::today, u"today", u"Hoje", u"rectangle.split.3x1", u"rectangle.split.3x1.fill", false},
    {K::upcoming, u"upcoming", u"Próximas", u"calendar", u"calendar", false},
    {K::completed, u"completed", u"Concluídas", u"checkmark.circle", u"checkmark.circle.fill",
     false},
    {K::bible, u"bible", u"Bíblia", u"book.closed", u"book.closed.fill", true},
    {K::settings, u"settings", u"Configurações", u"gearshape", u"gearshape.fill", true},
});
// Kind::page comes last, so its number, 8, is the count of kinds that need a row.
static_assert(destinations.size() == std::size_t(K::page), "one row per kind");

// The lookup uses a kind as an index, so a row out of place would give another kind's texts; this
// turns that into a compile error.
constexpr bool rowsFollowKinds()
{
    for (std::size_t i = 0; i < destinations.size(); ++i) {
        if (destinations[i].kind != K(i))
            return false;
    }
    return true;
}
static_assert(rowsFollowKinds());

// An area's page as a row of its own; the page kind made without one names nothing.
Destination destination(K kind, const PageDestination* page)
{
    if (page)
        return {kind, page->id, page->title, page->iconName, page->selectedIconName, true};
    // Kind::page would index one past the last row, so it must be caught before the lookup.
    if (kind == K::page)
        return {kind, u"", u"", u"", u"", true};
    return destinations[std::size_t(kind)];
}

} // namespace

TaskFilter TaskFilter::project(const QString& id, const QString& name)
{
    return TaskFilter(Kind::project, id, name);
}

TaskFilter TaskFilter::tag(const QString& name)
{
    return TaskFilter(Kind::tag, name, QString());
}

QString TaskFilter::id() const
{
    switch (m_kind) {
    case Kind::project:
        return QStringLiteral("project:") + m_first;
    case Kind::tag:
        return QStringLiteral("tag:") + m_first;
    default:
        return destination(m_kind, m_page).id.toString();
    }
}

QString TaskFilter::pageID() const
{
    // All projects share one page: where id() is "project:abc", this gives "project".
    return m_kind == Kind::project || m_kind == Kind::tag
               ? destination(m_kind, m_page).id.toString()
               : id();
}

QString TaskFilter::title() const
{
    switch (m_kind) {
    case Kind::project:
        return m_second;
    case Kind::tag:
        return u'#' + m_first;
    default:
        return destination(m_kind, m_page).title.toString();
    }
}

QString TaskFilter::iconName() const
{
    return destination(m_kind, m_page).iconName.toString();
}

QString TaskFilter::selectedIconName() const
{
    return destination(m_kind, m_page).selectedIconName.toString();
}

bool TaskFilter::isPage() const
{
    return destination(m_kind, m_page).isPage;
}

size_t qHash(const TaskFilter& filter, size_t seed)
{
    // Equal filters hold the same page pointer and so the same page id, which keeps their hashes
    // equal too.
    return qHashMulti(seed, int(filter.kind()), filter.projectID(), filter.projectName(),
                      filter.tagName(), filter.page() ? filter.page()->id : QStringView());
}
