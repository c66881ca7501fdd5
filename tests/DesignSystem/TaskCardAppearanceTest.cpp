/*
 * Checks how a card's settings and a task's facts become a deadline chip, metadata chips and an
 * accent colour. The first two cases change the same two objects step by step, so each expectation
 * rests on the fields set before it. A fixed `now` and a formatter passed in make the expected
 * texts exact. The last case covers the stored setting words and what unknown ones fall back to.
 */
#include "DesignSystem/Controls/TaskCardAppearance.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <gtest/gtest.h>

using namespace DesignSystem;

namespace {

QString format(const QDateTime& date, bool includesDate)
{
    // The expected texts show which flag was passed: a deadline reads "02/03 11:59", a scheduled
    // time just "13:00".
    return includesDate ? date.toString("dd/MM HH:mm") : date.toString("HH:mm");
}

const QDateTime now(QDate(2026, 3, 2), QTime(12, 0));

} // namespace

TEST(TaskCardAppearanceTest, DeadlineChipPrefersTheDeadlineAndDropsColourWhenCompleted)
{
    TaskCardAppearance appearance;
    TaskCardFacts task;
    task.dueAt = now.addSecs(-60);
    task.scheduledAt = now.addSecs(3600);
    auto chip = appearance.deadlineChip(task, now, format);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->text, QStringLiteral("Prazo 02/03 11:59"));
    EXPECT_EQ(chip->color, DeadlineTint::overdue());

    // The deadline is still past, yet completion takes away the colour and keeps the chip.
    task.isCompleted = true;
    chip = appearance.deadlineChip(task, now, format);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->color, std::nullopt);

    task.dueAt.reset();
    task.isCompleted = false;
    EXPECT_EQ(appearance.deadlineChip(task, now, format)->text, QStringLiteral("Horário 13:00"));

    appearance.showDueDate = false;
    EXPECT_FALSE(appearance.deadlineChip(task, now, format));
    task.scheduledAt.reset();
    // Switched on again, so that the missing chip now comes from having neither date.
    appearance.showDueDate = true;
    EXPECT_FALSE(appearance.deadlineChip(task, now, format));
}

TEST(TaskCardAppearanceTest, MetadataChipsAndAccent)
{
    TaskCardAppearance appearance;
    TaskCardFacts task;
    task.hasProject = true;
    // `hasProject` decides whether there is a chip, so an unset name still gives an empty one.
    task.projectName = QString();
    task.checklist = {false, false, false};
    EXPECT_EQ(appearance.metadataChips(task), (QStringList{QString(), "0/3 subtarefas"}));
    task.checklist = {true, false, true, false, false};
    task.projectName = "Casa";
    EXPECT_EQ(appearance.metadataChips(task), (QStringList{"Casa", "2/5 subtarefas"}));
    // An empty checklist gives no chip at all, not "0/0".
    task.checklist.clear();
    EXPECT_EQ(appearance.metadataChips(task), QStringList{"Casa"});

    task.priority = PriorityLevel::low;
    EXPECT_EQ(appearance.accentColor(task), SystemColor::secondaryLabel());
    appearance.colorAccent = CardColorAccent::project;
    task.projectColorName = "teal";
    EXPECT_EQ(appearance.accentColor(task), SemanticColor::teal());
    // The colour name is still "teal", but without a project it counts for nothing.
    task.hasProject = false;
    EXPECT_EQ(appearance.accentColor(task), std::nullopt);
}

TEST(TaskCardAppearanceTest, SettingsStringsMapWithTheirFallbacks)
{
    EXPECT_EQ(
        TaskCardAppearance::fromSettings("comfortable", "priority", true, true, false, true, true),
        TaskCardAppearance::defaultAppearance());
    // Matching is case-sensitive: "Compact" is unknown and becomes comfortable, as "rainbow"
    // becomes priority.
    const auto odd =
        TaskCardAppearance::fromSettings("Compact", "rainbow", true, true, false, true, true);
    EXPECT_EQ(odd.density, CardDensity::comfortable);
    EXPECT_EQ(odd.colorAccent, CardColorAccent::priority);
    EXPECT_EQ(TaskCardAppearance::fromSettings("compact", "none", false, false, true, false, false)
                  .colorAccent,
              CardColorAccent::none);
    // The raw converters give nullopt for an unknown word, where `fromSettings` gives a fallback.
    EXPECT_EQ(cardColorAccentFromRaw("project"), CardColorAccent::project);
    EXPECT_EQ(cardDensityFromRaw("dense"), std::nullopt);
}
