#include "Screens/ContentRoute.h"

#include <gtest/gtest.h>

TEST(ContentRoute, EachDestinationHostsItsScreen)
{
    using K = TaskFilter::Kind;
    using S = ContentRoute::Screen;
    const ContentRoute none = ContentRoute::forDestination(std::nullopt);
    EXPECT_EQ(none.screen, S::taskList);
    EXPECT_EQ(none.title, QStringLiteral("Hoje"));
    EXPECT_TRUE(none.allowsBoardView);

    const ContentRoute project = ContentRoute::forDestination(
        TaskFilter::project(QStringLiteral("P1"), QStringLiteral("Casa / Obra")));
    EXPECT_EQ(project.screen, S::taskList);
    EXPECT_EQ(project.title, QStringLiteral("Casa / Obra"));
    EXPECT_FALSE(project.allowsBoardView);
    EXPECT_FALSE(project.allowsProjectFilter);

    EXPECT_EQ(ContentRoute::forDestination(TaskFilter(K::inbox)).screen, S::inbox)
        << "the e-mail inbox, never a task list";
    EXPECT_EQ(ContentRoute::forDestination(TaskFilter::tag(QStringLiteral("casa"))).screen,
              S::tagOverview);
    EXPECT_EQ(ContentRoute::forDestination(TaskFilter(K::upcoming)).screen, S::upcomingPlanner);
    EXPECT_EQ(ContentRoute::forDestination(TaskFilter(K::settings)).title,
              QStringLiteral("Configurações"));
}
