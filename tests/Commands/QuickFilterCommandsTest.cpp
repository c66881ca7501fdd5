/*
 * Checks how quick filters are accepted, named and stamped when they are inserted. The command
 * returns the new record, or null when it refuses, and compares the name with the filters in the
 * list it is given.
 */
#include "Commands/QuickFilterCommands.h"
#include "Model/Tasks/SavedTaskFilter.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Platform/Core/Clock.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

TEST(QuickFilterCommands, NamesAreTrimmedAndUniqueIgnoringLetterCase)
{
    TestSupport::TestStore store;
    const QList<TaskFilterChip> chips{{TaskFilterParameter::tag, QStringLiteral("casa")},
                                      {TaskFilterParameter::priority, QStringLiteral("Alta")}};
    EXPECT_EQ(insertQuickFilter(QStringLiteral(" \n "), chips, {}, store.context()), nullptr);
    // A filter without chips is refused even if its name is good.
    EXPECT_EQ(insertQuickFilter(QStringLiteral("Urgentes"), {}, {}, store.context()), nullptr);

    SavedTaskFilter* urgent =
        insertQuickFilter(QStringLiteral("  Urgentes "), chips, {}, store.context());
    ASSERT_NE(urgent, nullptr);
    EXPECT_EQ(urgent->name(), "Urgentes");
    EXPECT_TRUE(urgent->baseFilterID().isEmpty() && urgent->searchText().isEmpty());
    EXPECT_EQ(TaskFilterChip::decode(urgent->chipsData()), chips);

    // Written straight to the store, because the command would trim the blank at the end of the
    // name.
    auto* trailing = store.insert<SavedTaskFilter>();
    trailing->setName(QStringLiteral("Casa "));
    const QList<SavedTaskFilter*> existing{urgent, trailing};
    for (const char* taken : {"urgentes", "URGENTES"})
        EXPECT_EQ(insertQuickFilter(QString::fromUtf8(taken), chips, existing, store.context()),
                  nullptr)
            << taken;
    // Letter case is ignored but accents are not, so this is a different name.
    EXPECT_NE(insertQuickFilter(QStringLiteral("Urgêntes"), chips, existing, store.context()),
              nullptr);
    // Accepted because existing names are compared as stored, and "Casa " with its blank differs
    // from "Casa".
    EXPECT_NE(insertQuickFilter(QStringLiteral("Casa"), chips, existing, store.context()), nullptr);
    // The two made above plus the two just accepted; refused calls store nothing.
    EXPECT_EQ(store.context().fetch<SavedTaskFilter>().size(), 4);
}

TEST(QuickFilterCommands, ANewFilterIsStampedByTheStoresClock)
{
    TestSupport::TestStore store;
    // A fixed date, so a stamp from the system clock would not match.
    const Platform::ManualClock clock(QDateTime(QDate(2031, 7, 1), QTime(8, 15), Qt::UTC));
    store.context().setClock(clock);
    const SavedTaskFilter* made = insertQuickFilter(
        QStringLiteral("Casa"), {{TaskFilterParameter::tag, QStringLiteral("casa")}}, {},
        store.context());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->createdAt(), clock.now());
    EXPECT_EQ(made->updatedAt(), clock.now());
}
