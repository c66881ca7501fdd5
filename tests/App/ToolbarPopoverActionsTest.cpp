/*
 * Runs the tag and notification actions behind the toolbar popovers and checks the records,
 * filters and messages they leave. Name and palette refusals leave the data as it was, while a
 * failed save has to be undone and reported through the state. Checks that hasChanges() is false
 * show that an action either saved its edits or took them back. The account reset lease is shared
 * by the whole process, so a test that begins a reset also finishes it.
 */
#include "App/MainWindow/ToolbarPopoverActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Tasks/Actions/TagEditorDraft.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

class ToolbarPopoverActionsTest : public ::testing::Test {
protected:
    // Fetched anew on each call, so a count taken after an action includes its effect.
    QList<TagDefinition*> tags() { return store.context().fetch<TagDefinition>(); }

    TestSupport::TestStore store;
    // Built from the store and its clock, so it must be declared after the store.
    TestSupport::TestRecords records{store, store.context().clock().now()};
    MainWindowState state{store.context(), nullptr};
    ToolbarPopoverActions actions{state};
};

} // namespace

TEST_F(ToolbarPopoverActionsTest, ATagIsMadeOnlyForAFreeNameOfAtMostTwentyCharacters)
{
    records.tag(QStringLiteral("trabalho"), QStringLiteral("green"));
    ASSERT_TRUE(store.context().save());
    struct Case {
        const char* name;
        bool made;
    };
    // The first name differs from the saved tag only in case, the second is empty once the mark
    // and blanks are dropped, and the last two sit on either side of the limit with 21 and 20
    // letters.
    const Case cases[] = {
        {"Trabalho", false},
        {"#  ", false},
        {"abcdefghijklmnopqrstu", false},
        {"abcdefghijklmnopqrst", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(actions.createTagFromToolbar(QString::fromUtf8(c.name), QStringLiteral("red")),
                  c.made);
    }
    // The seeded tag plus the one accepted name.
    EXPECT_EQ(tags().size(), 2);
    EXPECT_EQ(state.saveErrorMessage(), std::nullopt) << "a refused name sets no message";

    // Creation lowers the case of the colour, so "Blue" is stored as "blue".
    ASSERT_TRUE(actions.createTagFromToolbar(QStringLiteral("casa"), QStringLiteral("Blue")));
    EXPECT_EQ(tags().last()->colorName(), QStringLiteral("blue"));
    EXPECT_FALSE(store.context().hasChanges());
}

// A tag that could not be saved is reported and leaves the context, instead of being
// reported as made while it stays unsaved in the popover.
TEST_F(ToolbarPopoverActionsTest, ATagThatCannotBeSavedIsReportedAndTakenBack)
{
    // Fails one save only, which is why the second attempt with the same name can succeed.
    store.context().failNextSave(QStringLiteral("disk I/O error"));
    EXPECT_FALSE(actions.createTagFromToolbar(QStringLiteral("casa"), QStringLiteral("red")));
    EXPECT_EQ(state.saveErrorMessage(), QStringLiteral("Não foi possível salvar: disk I/O error"));
    // The query list must be empty as well, or the popover would go on showing a tag that was
    // never stored.
    EXPECT_TRUE(state.queries().tagDefinitions().isEmpty());
    EXPECT_FALSE(store.context().hasChanges());
    ASSERT_TRUE(actions.createTagFromToolbar(QStringLiteral("casa"), QStringLiteral("red")))
        << "the same name is free again";
}

TEST_F(ToolbarPopoverActionsTest, AColourOutsideThePaletteChangesNothing)
{
    TagDefinition* tag = records.tag(QStringLiteral("casa"), QStringLiteral("green"));
    ASSERT_TRUE(store.context().save());
    // Recolouring compares the name exactly: "Blue" is ignored here, although creating a tag
    // accepts it.
    actions.changeTagColorFromToolbar(*tag, QStringLiteral("Blue"));
    EXPECT_EQ(tag->colorName(), QStringLiteral("green"));
    EXPECT_FALSE(store.context().hasChanges());
    actions.changeTagColorFromToolbar(*tag, QStringLiteral("teal"));
    EXPECT_EQ(tag->colorName(), QStringLiteral("teal"));
    EXPECT_FALSE(store.context().hasChanges()) << "saved";
}

TEST_F(ToolbarPopoverActionsTest, SelectingATagShowsItsListAndClosesThePopover)
{
    TagDefinition* tag = records.tag(QStringLiteral("Casa"), QStringLiteral("green"));
    ASSERT_TRUE(store.context().save());
    // Opened first, so that finding it closed below is the action's doing.
    state.setTagsPresented(true);
    state.setCreatingProject(true);
    actions.selectTagFromToolbar(*tag);
    EXPECT_EQ(state.selectedFilter(), TaskFilter::tag(QStringLiteral("Casa")));
    EXPECT_FALSE(state.isTagsPresented());
    EXPECT_FALSE(state.hasDetailSelection());
}

TEST_F(ToolbarPopoverActionsTest, DeletingTheShownTagReturnsToTodayAndDropsItsChip)
{
    TagDefinition* tag = records.tag(QStringLiteral("Casa"), QStringLiteral("green"));
    IssueTask::Fields fields = records.taskFields();
    fields.tagsText = QStringLiteral("casa, obra");
    IssueTask* task = records.task(fields);
    ASSERT_TRUE(store.context().save());
    // The tag is Casa, the filter CASA, and the chip and task text casa. Deletion has to ignore
    // case in each place, or a filter or chip for a missing tag would remain.
    state.setSelectedFilter(TaskFilter::tag(QStringLiteral("CASA")));
    const TaskFilterChip obra{TaskFilterParameter::tag, QStringLiteral("obra")};
    state.setActiveChips({TaskFilterChip{TaskFilterParameter::tag, QStringLiteral("casa")}, obra});
    state.setSelectedTag(tag);

    actions.deleteTag(*tag);
    EXPECT_EQ(state.selectedFilter(), TaskFilter(TaskFilter::Kind::today));
    EXPECT_EQ(state.activeChips(), QList<TaskFilterChip>{obra});
    // The selection is a raw pointer to the deleted record, so it must be cleared with it.
    EXPECT_EQ(state.selectedTag(), nullptr);
    EXPECT_TRUE(tags().isEmpty());
    // Only the matching entry leaves the comma-separated text, along with its separator: "casa,
    // obra" becomes "obra".
    EXPECT_EQ(task->tagsText(), QStringLiteral("obra"));
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(ToolbarPopoverActionsTest, ClosingTheNoticesMarksThemReadAndARefusalSaysWhy)
{
    for (int i = 0; i < 3; ++i)
        store.insert<AppNotification>(AppNotification::Fields{.title = QStringLiteral("Aviso")});
    ASSERT_TRUE(store.context().save());
    ASSERT_EQ(state.unreadNotificationCount(), 3);
    actions.markNotificationsReadAfterDismissal();
    EXPECT_EQ(state.unreadNotificationCount(), 0);
    EXPECT_FALSE(store.context().hasChanges());

    store.insert<AppNotification>(AppNotification::Fields{.title = QStringLiteral("Novo")});
    ASSERT_TRUE(store.context().save());
    // The three earlier notices are already saved as read, so only the new one is at stake. The
    // count returns to 1 because the failed marking is undone.
    store.context().failNextSave(QStringLiteral("disk I/O error"));
    actions.markNotificationsReadAfterDismissal();
    EXPECT_EQ(state.unreadNotificationCount(), 1) << "left unread";
    EXPECT_EQ(state.saveErrorMessage(),
              QStringLiteral("Não foi possível marcar as notificações como lidas: disk I/O error"));

    // While the lease is held, creation is refused through the info message, not the save error.
    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    EXPECT_FALSE(actions.createTagFromToolbar(QStringLiteral("casa"), QStringLiteral("red")));
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_TRUE(tags().isEmpty());
    // The checks since the lease was confirmed are EXPECTs, so a failure still reaches this line.
    // A lease left open would make later tests in the same process fail.
    LocalAccountLifecycle::finishReset(*lease);
}

// The popover used to answer every refusal with the duplicate-name message: each refusal now
// carries its own reason, and a made tag none.
TEST_F(ToolbarPopoverActionsTest, EachRefusedTagSaysItsOwnReason)
{
    records.tag(QStringLiteral("trabalho"), QStringLiteral("green"));
    ASSERT_TRUE(store.context().save());
    // createTag() returns the reason for a refusal, and no value means the tag was made.
    const struct Case {
        const char* name;
        std::optional<QString> reason;
    } cases[] = {
        {"Trabalho", QStringLiteral("Use um nome diferente de uma etiqueta existente.")},
        {"abcdefghijklmnopqrstu", QStringLiteral("Use no máximo 20 caracteres.")},
        {"#", QStringLiteral("Informe um nome para salvar a etiqueta")},
        {"casa", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            actions.createTag(TagEditorDraft{QString::fromUtf8(c.name), QStringLiteral("red")}),
            c.reason);
    }

    const auto lease = LocalAccountLifecycle::beginReset();
    ASSERT_TRUE(lease);
    // The name is free and short enough, so the reset is the only thing that can refuse it.
    EXPECT_EQ(actions.createTag(TagEditorDraft{QStringLiteral("obra"), QStringLiteral("red")}),
              LocalAccountLifecycle::resetInProgressMessage)
        << "during a reset, the reset is the reason";
    LocalAccountLifecycle::finishReset(*lease);
    // The seeded tag and "casa"; the attempt during the reset added nothing.
    EXPECT_EQ(tags().size(), 2);
}
