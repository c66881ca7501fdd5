/*
 * Checks which durations a picker offers and which it accepts, given the current value, a blocking
 * reason and whether clearing is allowed. An entry's ID is its number of seconds as text, and
 * choice() turns an ID into seconds, or into nullopt when that choice is refused.
 */
#include "Tasks/Editing/TaskDurationChoices.h"

#include <gtest/gtest.h>

namespace {

const QString blockedByItems =
    QStringLiteral("Remova as estimativas das subtarefas para estimar a tarefa principal.");

} // namespace

TEST(TaskDurationChoices, ListsTheDurationsAndPreservesAnOutsideValue)
{
    const TaskDurationChoices plain{QStringLiteral("Tempo de execução estimado"), 0, {}, true};
    const auto entries = plain.entries();
    ASSERT_EQ(entries.size(), 10);
    EXPECT_EQ(plain.selectedID(), QStringLiteral("0"));
    EXPECT_EQ(entries[0].title, QString());
    EXPECT_EQ(entries[0].accessibilityLabel, QStringLiteral("Limpar Tempo de execução estimado"));
    EXPECT_EQ(entries[3].title, QStringLiteral("0h15"));
    EXPECT_EQ(entries[3].accessibilityLabel, QStringLiteral("0h15"));

    // 1500 seconds is 25 minutes, which is not among the ten entries, so it is added as an
    // eleventh at the end. It is shown but cannot be picked, while the listed 1800 can.
    const TaskDurationChoices preserved{QStringLiteral("Tempo"), 1500, {}, true};
    const auto withPreserved = preserved.entries();
    ASSERT_EQ(withPreserved.size(), 11);
    EXPECT_EQ(withPreserved.last().title, QStringLiteral("0h25 (existente)"));
    EXPECT_EQ(withPreserved.last().disabledReason, TaskDurationChoices::preservedReason);
    EXPECT_EQ(withPreserved.last().accessibilityLabel, std::nullopt);
    EXPECT_EQ(preserved.choice(QStringLiteral("1500")), std::nullopt);
    EXPECT_EQ(preserved.choice(QStringLiteral("1800")), 1800);
}

TEST(TaskDurationChoices, BlockedPickersMayOnlyClear)
{
    // A blocked picker stays usable only with a value to clear and permission to clear it: 900
    // with clearing accepts \"0\" and refuses \"600\".
    const struct {
        const char* name;
        qint64 seconds;
        bool allowsClearing;
        bool disabled;
        std::optional<qint64> clearing;
        std::optional<qint64> other;
    } cases[] = {
        {"a value to clear", 900, true, false, 0, std::nullopt},
        {"nothing to clear", 0, true, true, std::nullopt, std::nullopt},
        {"clearing not allowed", 900, false, true, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskDurationChoices blocked{QStringLiteral("Tempo"), c.seconds, blockedByItems,
                                          c.allowsClearing};
        EXPECT_EQ(blocked.isDisabled(), c.disabled);
        EXPECT_EQ(blocked.choice(QStringLiteral("0")), c.clearing);
        EXPECT_EQ(blocked.choice(QStringLiteral("600")), c.other);
        const auto entries = blocked.entries();
        // The clearing entry carries no reason even in the rows where it is refused.
        EXPECT_EQ(entries[0].disabledReason, std::nullopt);
        EXPECT_EQ(entries[1].disabledReason, blockedByItems);
    }
    const TaskDurationChoices open{QStringLiteral("Tempo"), 0, {}, true};
    EXPECT_FALSE(open.isDisabled());
    // Text that is no number is refused, not read as 0, which would mean clearing.
    EXPECT_EQ(open.choice(QStringLiteral("abc")), std::nullopt);
}
