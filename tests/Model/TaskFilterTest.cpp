/*
 * Describes the destinations a task list can be opened on: fixed kinds, a project, a tag, or a
 * page described by a PageDestination. Each filter answers for its id, title and icons, and for
 * whether it is a page rather than a list. Equality and hashing are checked together through sets,
 * since filters serve as keys.
 */
#include "Model/Tasks/TaskFilter.h"

#include <QSet>
#include <gtest/gtest.h>

using K = TaskFilter::Kind;

TEST(TaskFilter, FixedDestinationsHaveTheirIdsTitlesAndIcons)
{
    struct Case {
        K kind;
        QString id;
        QString title;
        QString icon;
        QString selectedIcon;
        bool isPage;
    };
    // "upcoming" has the same icon in both states. Only the last two fixed kinds are pages; the
    // others list tasks.
    const Case cases[] = {
        {K::inbox, "inbox", "Inbox", "tray", "tray.fill", false},
        {K::today, "today", "Hoje", "rectangle.split.3x1", "rectangle.split.3x1.fill", false},
        {K::upcoming, "upcoming", "Próximas", "calendar", "calendar", false},
        {K::completed, "completed", "Concluídas", "checkmark.circle", "checkmark.circle.fill",
         false},
        {K::bible, "bible", "Bíblia", "book.closed", "book.closed.fill", true},
        {K::settings, "settings", "Configurações", "gearshape", "gearshape.fill", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const TaskFilter filter(c.kind);
        EXPECT_EQ(filter.id(), c.id);
        EXPECT_EQ(filter.title(), c.title);
        EXPECT_EQ(filter.iconName(), c.icon);
        EXPECT_EQ(filter.selectedIconName(), c.selectedIcon);
        EXPECT_EQ(filter.isPage(), c.isPage);
    }
}

TEST(TaskFilter, ProjectAndTagDestinationsCarryTheirTextsUnchanged)
{
    struct Case {
        TaskFilter filter;
        QString id;
        QString title;
        QString icon;
        QString selectedIcon;
    };
    // The id is a prefix plus the carried text with nothing escaped, so a tag that itself holds a
    // colon stays whole: "a: b c" gives "tag:a: b c". A project uses its identifier for the id and
    // its name for the title, and an empty name stays empty.
    const Case cases[] = {
        {TaskFilter::tag("urgente"), "tag:urgente", "#urgente", "tag", "tag.fill"},
        {TaskFilter::tag("a: b c"), "tag:a: b c", "#a: b c", "tag", "tag.fill"},
        {TaskFilter::project("ABC-1", "Cliente"), "project:ABC-1", "Cliente", "folder",
         "folder.fill"},
        {TaskFilter::project("ABC-1", ""), "project:ABC-1", "", "folder", "folder.fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(c.filter.id(), c.id);
        EXPECT_EQ(c.filter.title(), c.title);
        EXPECT_EQ(c.filter.iconName(), c.icon);
        EXPECT_EQ(c.filter.selectedIconName(), c.selectedIcon);
        EXPECT_FALSE(c.filter.isPage());
    }
}

TEST(TaskFilter, EqualityComparesTheCarriedTextsExactly)
{
    // The name counts as well as the identifier, so a filter made before a project was renamed
    // differs from one made after.
    EXPECT_NE(TaskFilter::project("ABC-1", "Cliente"), TaskFilter::project("ABC-1", "Clientes"));
    EXPECT_EQ(TaskFilter::project("ABC-1", "Cliente"), TaskFilter::project("ABC-1", "Cliente"));
    EXPECT_NE(TaskFilter::tag("urgente"), TaskFilter::tag("Urgente"));
    // A tag that happens to be spelled like a fixed destination must not be taken for it.
    EXPECT_NE(TaskFilter::tag("inbox"), TaskFilter(K::inbox));
    EXPECT_EQ(TaskFilter(K::today), TaskFilter(K::today));

    // Five filters go in and the repeated tag falls away, which leaves four. This holds only if
    // equal filters also have equal hashes.
    const QSet<TaskFilter> set{TaskFilter::tag("urgente"), TaskFilter::tag("urgente"),
                               TaskFilter::project("ABC-1", "Cliente"),
                               TaskFilter::project("ABC-1", "Clientes"), TaskFilter(K::inbox)};
    EXPECT_EQ(set.size(), 4);
}

namespace {

// The filter hands back the address of its page description, so the description has to outlive it.
// Constants at namespace scope last for the whole program.
constexpr PageDestination journal{u"journal", u"Diário", u"book.closed", u"book.closed.fill"};
constexpr PageDestination plans{u"plans", u"Planos", u"calendar", u"calendar"};

} // namespace

TEST(TaskFilter, AnAreasPageCarriesItsOwnIdTitleAndIconsAndNeedsNoKind)
{
    const TaskFilter page(journal);
    EXPECT_EQ(page.kind(), K::page);
    // Compares addresses, not contents: the filter refers to this very object.
    EXPECT_EQ(page.page(), &journal);
    EXPECT_EQ(page.id(), "journal");
    EXPECT_EQ(page.pageID(), "journal");
    EXPECT_EQ(page.title(), "Diário");
    EXPECT_EQ(page.iconName(), "book.closed");
    EXPECT_EQ(page.selectedIconName(), "book.closed.fill");
    EXPECT_TRUE(page.isPage());
    EXPECT_EQ(page.projectID(), QString());

    EXPECT_EQ(page, TaskFilter(journal));
    EXPECT_NE(page, TaskFilter(plans));
    EXPECT_NE(page, TaskFilter(K::page)) << "the kind alone names no page";
    EXPECT_EQ(TaskFilter(K::page).id(), QString());
    // Two filters made from the same page collapse into one entry, so three become two.
    EXPECT_EQ(QSet<TaskFilter>({page, TaskFilter(journal), TaskFilter(plans)}).size(), 2);

    // For projects and tags the page id names only the sort of destination. The project's
    // identifier and the tag's text are left out, unlike in id().
    EXPECT_EQ(TaskFilter::project(QStringLiteral("p1"), QStringLiteral("Obra")).pageID(),
              "project");
    EXPECT_EQ(TaskFilter::tag(QStringLiteral("casa")).pageID(), "tag");
    EXPECT_EQ(TaskFilter(K::settings).pageID(), "settings");
}
