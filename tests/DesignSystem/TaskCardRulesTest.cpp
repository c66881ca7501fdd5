/*
 * Checks the card rules as free functions that take the appearance as an argument and return the
 * deadline chip, metadata chips and accent colour. Both cases alter one appearance and one task in
 * sequence, so moving a step changes what the later ones test. The clock is fixed and the date
 * wording comes from a local formatter.
 */
#include "DesignSystem/Rules/TaskCardRules.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <gtest/gtest.h>

using namespace DesignSystem;
using namespace DesignSystem::TaskCardRules;

namespace {

QString format(const QDateTime& date, bool includesDate)
{
    return includesDate ? date.toString("dd/MM HH:mm") : date.toString("HH:mm");
}

const QDateTime now(QDate(2026, 3, 2), QTime(12, 0));

} // namespace

TEST(TaskCardRulesTest, DeadlineChipPrefersTheDeadlineAndDropsColourWhenCompleted)
{
    ::TaskCardAppearance appearance;
    TaskCardFacts task;
    // One minute before noon is overdue at once, and it wins over the 13:00 schedule set next.
    task.dueAt = now.addSecs(-60);
    task.scheduledAt = now.addSecs(3600);
    auto chip = deadlineChip(appearance, task, now, format);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->text, QStringLiteral("Prazo 02/03 11:59"));
    EXPECT_EQ(chip->color, DeadlineTint::overdue());

    task.isCompleted = true;
    chip = deadlineChip(appearance, task, now, format);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->color, std::nullopt);

    // Without a deadline the schedule takes over: noon plus 3600 seconds reads "13:00", with no
    // date.
    task.dueAt.reset();
    task.isCompleted = false;
    EXPECT_EQ(deadlineChip(appearance, task, now, format)->text, QStringLiteral("Horário 13:00"));

    // The switch hides the scheduled time too, not just a deadline.
    appearance.showDueDate = false;
    EXPECT_FALSE(deadlineChip(appearance, task, now, format));
    task.scheduledAt.reset();
    appearance.showDueDate = true;
    EXPECT_FALSE(deadlineChip(appearance, task, now, format));
}

TEST(TaskCardRulesTest, MetadataChipsAndAccent)
{
    ::TaskCardAppearance appearance;
    TaskCardFacts task;
    task.hasProject = true;
    task.projectName = QString();
    task.checklist = {false, false, false};
    EXPECT_EQ(metadataChips(appearance, task), (QStringList{QString(), "0/3 subtarefas"}));
    // Two of the five entries are true, hence "2/5".
    task.checklist = {true, false, true, false, false};
    task.projectName = "Casa";
    EXPECT_EQ(metadataChips(appearance, task), (QStringList{"Casa", "2/5 subtarefas"}));
    task.checklist.clear();
    EXPECT_EQ(metadataChips(appearance, task), QStringList{"Casa"});

    // The accent setting is still at its default here, which follows the priority.
    task.priority = PriorityLevel::low;
    EXPECT_EQ(accentColor(appearance, task), SystemColor::secondaryLabel());
    appearance.colorAccent = CardColorAccent::project;
    task.projectColorName = "teal";
    EXPECT_EQ(accentColor(appearance, task), SemanticColor::teal());
    task.hasProject = false;
    EXPECT_EQ(accentColor(appearance, task), std::nullopt);
}
