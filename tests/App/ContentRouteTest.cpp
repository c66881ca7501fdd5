/*
 * Checks the title and the two task-list controls that a route gives for no destination, a
 * project, a tag and the settings page.
 */
#include "Screens/ContentRoute.h"

#include <gtest/gtest.h>

TEST(ContentRoute, EachDestinationGivesItsTitleAndTheTaskListItsControls)
{
    using K = TaskFilter::Kind;
    const ContentRoute none = ContentRoute::forDestination(std::nullopt);
    EXPECT_EQ(none.title, QStringLiteral("Hoje"));
    EXPECT_TRUE(none.allowsBoardView);
    EXPECT_TRUE(none.allowsProjectFilter);

    // The project's name holds a slash, so this also shows that the title is the whole name and
    // not its last part.
    const ContentRoute project = ContentRoute::forDestination(
        TaskFilter::project(QStringLiteral("P1"), QStringLiteral("Casa / Obra")));
    EXPECT_EQ(project.title, QStringLiteral("Casa / Obra"));
    EXPECT_FALSE(project.allowsBoardView);
    EXPECT_FALSE(project.allowsProjectFilter);

    EXPECT_EQ(ContentRoute::forDestination(TaskFilter::tag(QStringLiteral("casa"))).title,
              QStringLiteral("casa"));
    const ContentRoute settings = ContentRoute::forDestination(TaskFilter(K::settings));
    EXPECT_EQ(settings.title, QStringLiteral("Configurações"));
    EXPECT_FALSE(settings.allowsBoardView);
}
