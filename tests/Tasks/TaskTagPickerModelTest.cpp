/*
 * Exercises the tag picker of a task: which tags it lists, how toggling rewrites the task's tag
 * text, and how a new tag is defined. The model merges saved definitions with the tags in the
 * task's comma-separated text and compares names without regard to letter case. Adding runs from
 * startAdding through setNewName to create, which either saves the definition and puts the tag on
 * the task or leaves the form open with an error. The store lives in a file so that a test can
 * reopen it and see what was really saved.
 */
#include "Tasks/Editing/TaskTagPickerModel.h"
#include "DesignSystem/Tokens/ProjectPalette.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Platform/Core/Clock.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"
#include "TestScreenContext.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using DesignSystem::ProjectPalette;

namespace {

class TaskTagPickerModelTest : public ::testing::Test {
protected:
    // Each call makes a new task and replaces the picker, so a reference from an earlier call
    // dangles and must not be used again.
    TaskTagPickerModel& pickerFor(const QString& tagsText)
    {
        task = records.task();
        task->setTagsText(tagsText);
        store.context().setClock(laterClock);
        picker = std::make_unique<TaskTagPickerModel>(screen.context, *task);
        return *picker;
    }

    // The folder comes first because the store needs its path, and being destroyed last it
    // outlives the open database file.
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{folder.file(QStringLiteral("tags.sqlite"))};
    TestSupport::TestScreenContext screen{store.context()};
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 12)};
    const QDateTime later = TestSupport::utc(2026, 3, 11, 9);
    const Platform::ManualClock laterClock{later};
    IssueTask* task = nullptr;
    // Declared last and so destroyed first, while the task, context and store it works with still
    // exist.
    std::unique_ptr<TaskTagPickerModel> picker;
};

} // namespace

TEST_F(TaskTagPickerModelTest, OffersDefinitionsAndTaskTagsInNaturalOrder)
{
    records.tag(QStringLiteral("sprint 10"), QStringLiteral("green"));
    records.tag(QStringLiteral("Urgente"), QStringLiteral("red"));
    records.tag(QStringLiteral("ética"), QStringLiteral("purple"));
    // Splitting at commas drops the empty part, trims spaces and removes the leading #. URGENTE
    // repeats urgente in another case, so the first spelling stays and three tags remain.
    auto& model = pickerFor(QStringLiteral(" #urgente,, sprint 2 , URGENTE,#cliente"));
    EXPECT_EQ(model.taskTags(), (QStringList{"urgente", "sprint 2", "cliente"}));
    // A definition and a task tag that differ only in case are both listed, which gives six names.
    // Numbers compare by value, so sprint 2 precedes sprint 10, and é sorts with e instead of
    // after z.
    EXPECT_EQ(model.names(),
              (QStringList{"cliente", "ética", "sprint 2", "sprint 10", "Urgente", "urgente"}));
    EXPECT_TRUE(model.contains(QStringLiteral("Urgente")));
    EXPECT_TRUE(model.contains(QStringLiteral("urgente")));
    // The colour comes from the definition Urgente despite the different case. A tag with no
    // definition, such as cliente, falls back to blue.
    EXPECT_EQ(model.color(QStringLiteral("urgente")), ProjectPalette::color(QStringLiteral("red")));
    EXPECT_EQ(model.color(QStringLiteral("cliente")),
              ProjectPalette::color(QStringLiteral("blue")));
    // Six names at 36 each.
    EXPECT_EQ(model.listHeight(), 216);

    // Removes the tag the task spells urgente. The text is rebuilt from the parsed tags, so the
    // stray commas and # signs disappear too.
    model.toggle(QStringLiteral("Urgente"));
    EXPECT_EQ(task->tagsText(), QStringLiteral("sprint 2, cliente"));
    EXPECT_EQ(task->updatedAt(), later);
    model.toggle(QStringLiteral("ética"));
    EXPECT_EQ(task->tagsText(), QStringLiteral("sprint 2, cliente, ética"));
}

TEST_F(TaskTagPickerModelTest, ListHeightStaysBetweenOneAndSevenRows)
{
    auto& empty = pickerFor(QString());
    EXPECT_TRUE(empty.names().isEmpty());
    // An empty list keeps the height of one row instead of collapsing to zero.
    EXPECT_EQ(empty.listHeight(), 36);
    auto& many = pickerFor(QStringLiteral("a, b, c, d, e, f, g, h"));
    // Eight names at 36 each would need 288, but the height stops at 240.
    EXPECT_EQ(many.listHeight(), 240);
}

TEST_F(TaskTagPickerModelTest, CreatesADefinitionAndPutsItOnTheTask)
{
    auto& model = pickerFor(QStringLiteral("cliente"));
    model.startAdding();
    model.setNewName(QStringLiteral("  ##Revisão "));
    model.create();
    EXPECT_FALSE(model.isAdding());
    EXPECT_EQ(model.error(), std::nullopt);
    EXPECT_EQ(task->tagsText(), QStringLiteral("cliente, Revisão"));
    // Reopening reads the file again, so a definition that existed only in memory would not be
    // found.
    const auto saved = store.reopen().fetch<TagDefinition>();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0]->name(), QStringLiteral("Revisão"));
    EXPECT_EQ(saved[0]->colorName(), QStringLiteral("blue"));
}

TEST_F(TaskTagPickerModelTest, DefiningATagTheTaskCarriesKeepsIt)
{
    auto& model = pickerFor(QStringLiteral("cliente"));
    model.startAdding();
    model.setNewName(QStringLiteral("cliente"));
    model.create();
    // Creating must not act like toggle, which would take off a tag the task already has.
    EXPECT_EQ(task->tagsText(), QStringLiteral("cliente"));
    EXPECT_EQ(model.definitions().size(), 1);
}

TEST_F(TaskTagPickerModelTest, RefusesBadNamesAndFailedSaves)
{
    records.tag(QStringLiteral("Cliente"), QStringLiteral("green"));
    const struct {
        const char* name;
        QString typed;
        bool failSave;
        QString message;
    } cases[] = {
        {"empty after #", " ## ", false, TaskTagPickerModel::invalidNameMessage},
        {"another letter case", "cliente", false, TaskTagPickerModel::invalidNameMessage},
        {"longer than 20", "abcdefghijklmnopqrstu", false, TaskTagPickerModel::invalidNameMessage},
        {"the save fails", "nova", true, TaskTagPickerModel::saveFailedMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& model = pickerFor(QStringLiteral("x"));
        model.startAdding();
        model.setNewName(c.typed);
        // Set right before create, so that the save made by create is the one that fails.
        if (c.failSave)
            store.context().failNextSave(QStringLiteral("disco cheio"));
        model.create();
        EXPECT_EQ(model.error(), c.message);
        EXPECT_TRUE(model.isAdding());
        // The text stays exactly as typed, untrimmed, so the user can correct it. The definition
        // count and the task's tags also stay as they were, even after a failed save.
        EXPECT_EQ(model.newName(), c.typed);
        EXPECT_EQ(model.definitions().size(), 1);
        EXPECT_EQ(task->tagsText(), QStringLiteral("x"));
    }
}

TEST_F(TaskTagPickerModelTest, NewEtiquetaStartsEmptyAndCancelClearsTheError)
{
    auto& model = pickerFor(QString());
    model.startAdding();
    model.setNewName(QStringLiteral(" "));
    model.create();
    // Starting again empties the name but keeps the last error; only cancelAdding clears it here.
    model.startAdding();
    EXPECT_EQ(model.newName(), QString());
    EXPECT_EQ(model.error(), TaskTagPickerModel::invalidNameMessage);
    model.cancelAdding();
    EXPECT_FALSE(model.isAdding());
    EXPECT_EQ(model.error(), std::nullopt);
}
