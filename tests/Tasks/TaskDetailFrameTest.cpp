/*
 * Checks three task widgets through what a user or a screen reader would notice: visibility,
 * accessible names and sizes. The collapsible section is shown and clicked, with a signal spy on
 * its expanded state, while the banner and the badge are only built and compared by their size
 * hints.
 */
#include "DesignSystem/Tokens/SemanticColor.h"
#include "Tasks/Widgets/List/RepoBadge.h"
#include "Tasks/Widgets/List/TaskDetailSection.h"
#include "Tasks/Widgets/List/TaskStateBanner.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(TaskDetailSectionTest, TheHeaderTogglesTheContentAndKeepsItsHeight)
{
    auto* content = new QLabel(QStringLiteral("Itens"));
    TaskDetailSection section(QStringLiteral("Checklist"), QStringLiteral("checklist"), true,
                              content);
    section.resize(360, 200);
    // QWidget::isVisible is true only when the parents are shown too, so without this the content
    // checks would fail even while expanded.
    section.show();
    QSignalSpy toggles(&section, &TaskDetailSection::expandedChanged);
    QAbstractButton* header = section.headerButton();
    // The name states what a click will do, so an expanded section offers to collapse.
    EXPECT_EQ(header->accessibleName(), QStringLiteral("Recolher Checklist"));
    EXPECT_TRUE(content->isVisible());

    header->click();
    // Stops the test here on a mismatch, since the next line reads the first recorded signal.
    ASSERT_EQ(toggles.count(), 1);
    EXPECT_FALSE(toggles.at(0).at(0).toBool());
    EXPECT_FALSE(content->isVisible());
    EXPECT_EQ(header->accessibleName(), QStringLiteral("Expandir Checklist"));
    EXPECT_EQ(header->height(), TaskDetailSection::headerHeight);

    section.setExpanded(true);
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(header->height(), TaskDetailSection::headerHeight);
    EXPECT_EQ(toggles.count(), 1) << "the caller's own change is not reported back";
}

TEST(TaskStateBannerTest, AnEmptyDetailShowsTheTitleAlone)
{
    const TaskStateBannerContent content{QStringLiteral("Tarefa concluída"), QString(),
                                         QStringLiteral("checkmark.circle.fill"),
                                         DesignSystem::SemanticColor::success()};
    const TaskStateBanner empty(content);
    EXPECT_FALSE(empty.showsDetail());
    // Copied from the first content so that the two banners differ in the detail alone, and the
    // extra height can come only from that line.
    TaskStateBannerContent detailed = content;
    detailed.detail = QStringLiteral("17 de dez. de 2026, 10:15");
    const TaskStateBanner withDetail(detailed);
    EXPECT_TRUE(withDetail.showsDetail());
    EXPECT_GT(withDetail.sizeHint().height(), empty.sizeHint().height());
}

TEST(RepoBadgeTest, TheBadgeIsAsWideAsItsText)
{
    const RepoBadge shortBadge(QStringLiteral("PR"), DesignSystem::SemanticColor::success());
    const RepoBadge longBadge(QStringLiteral("checks falharam"),
                              DesignSystem::SemanticColor::danger());
    EXPECT_GT(longBadge.sizeHint().width(), shortBadge.sizeHint().width());
    EXPECT_EQ(longBadge.accessibleName(), QStringLiteral("checks falharam"));
}
