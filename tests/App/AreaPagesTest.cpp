/*
 * Holds a table of the declared pages against the exact strings a TaskFilter reports for them.
 * Each page is wrapped in a filter, since that is where the id, title and icons are read, and the
 * ids are gathered in a set on the way. The set then shows that the pages share no id with one
 * another or with the listed built-in kinds.
 */
#include "ActivityScreens/ActivityPages.h"
#include "Admin/AdminPages.h"
#include "Calendar/CalendarPages.h"
#include "Forum/ForumPages.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Model/Tasks/TaskFilter.h"
#include "Notes/NotesPages.h"
#include "Routines/RoutinesPages.h"
#include "Tasks/TasksPages.h"

#include <QSet>
#include <gtest/gtest.h>

// The pages the areas declare keep the ids saved selections and the search stored under the
// window's kinds, and their titles and icons.
TEST(AreaPages, EachKeepsItsStoredIdTitleAndIcons)
{
    // The page is held by reference, so each row points at the declared object itself.
    struct Case {
        const PageDestination& page;
        QString id;
        QString title;
        QString icon;
        QString selectedIcon;
    };
    // Only the projects page changes its icon when selected, from folder to folder.fill; the other
    // rows name the same icon twice.
    const Case cases[] = {
        {TasksPages::projectsOverview, "projectsOverview", "Projetos", "folder", "folder.fill"},
        {TasksPages::tagsOverview, "tagsOverview", "Etiquetas", "list.bullet", "list.bullet"},
        {CalendarPages::agenda, "agenda", "Reuniões e Eventos", "calendar.badge.clock",
         "calendar.badge.clock"},
        {ActivityPages::dashboard, "dashboard", "Dashboard", "chart.bar.xaxis", "chart.bar.xaxis"},
        {ActivityPages::activity, "activity", "Atividade", "clock.arrow.circlepath",
         "clock.arrow.circlepath"},
        {ActivityPages::attributionRules, "attributionRules", "Automação",
         "point.3.connected.trianglepath.dotted", "point.3.connected.trianglepath.dotted"},
        {ConnectedAppsPages::connectedApps, "connectedApps", "Apps conectados",
         "app.connected.to.app.below.fill", "app.connected.to.app.below.fill"},
        {NotesPages::notes, "notes", "Anotações", "square.and.pencil", "square.and.pencil"},
        {RoutinesPages::routines, "routines", "Rotinas", "repeat", "repeat"},
        {ForumPages::forum, "forum", "Fórum dos Pelmar", "bubble.left.and.bubble.right",
         "bubble.left.and.bubble.right"},
        {AdminPages::ownerDirectory, "ownerDirectory", "Administração", "lock.shield",
         "lock.shield"},
    };
    QSet<QString> ids;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const TaskFilter filter(c.page);
        EXPECT_EQ(filter.id(), c.id);
        EXPECT_EQ(filter.title(), c.title);
        EXPECT_EQ(filter.iconName(), c.icon);
        EXPECT_EQ(filter.selectedIconName(), c.selectedIcon);
        EXPECT_TRUE(filter.isPage());
        ids.insert(filter.id());
    }
    // A page with the id of one of these kinds could not be told from it by id alone.
    for (const TaskFilter::Kind kind :
         {TaskFilter::Kind::inbox, TaskFilter::Kind::today, TaskFilter::Kind::upcoming,
          TaskFilter::Kind::completed, TaskFilter::Kind::bible, TaskFilter::Kind::settings})
        EXPECT_FALSE(ids.contains(TaskFilter(kind).id())) << "no page takes a kind's id";
    // A set drops duplicates: the table has eleven rows, so two pages sharing an id would leave
    // ten.
    EXPECT_EQ(ids.size(), qsizetype(std::size(cases)));
}
