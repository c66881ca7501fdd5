// The capture form stays open while the rest of the window changes the store: a project deleted
// from the projects screen, or every record dropped by a store reopened from its file.
#include "App/MainWindow/MainWindowState.h"
#include "Assistant/VelmoSkillControl.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "RecordingTaskCreator.h"
#include "Tasks/Actions/TaskActions.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "TestStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opens the capture form's model over a store holding two projects, then takes away the records
// behind it before the form adds its task. Each test types a sentence with an @ mention, changes
// the store and then calls add(), in that order. The deletion test uses the real TaskCreation, so
// the refusal, its message and the untouched store can be checked. The reopening test uses a
// recording creator instead and reads the draft the form hands over.
class CaptureFormProjectGoneTest : public ::testing::Test {
protected:
    // Saved up front so the projects are in the file when a test reopens the store. The insertion
    // order, Obra then Casa, is the order the menu is expected to show.
    CaptureFormProjectGoneTest()
    {
        for (const QString& name : {QStringLiteral("Obra"), QStringLiteral("Casa")})
            store.insert<Project>(Project::Fields{.name = name});
        EXPECT_TRUE(store.context().save().ok());
    }

    // The form as the new-item popover opens it over the window's projects.
    std::unique_ptr<AskVelmoTaskFormModel> openForm(TaskCreator& creator)
    {
        // The project options are built once here, from the records present at opening; a later
        // deletion does not shorten the form's list.
        auto form = std::make_unique<AskVelmoTaskFormModel>(
            CaptureProjectOption::of(store.context().fetch<Project>()), creator, [] {},
            AskVelmoTaskFormModel::Services{skills, languageModel, store.fixtureClock()});
        form->start();
        return form;
    }

    // Fetches anew on every call, so no record pointer is kept across a deletion or a reopen.
    // Returns null when no project has that name.
    Project* project(const QString& name)
    {
        for (Project* p : store.context().fetch<Project>())
            if (p->name() == name)
                return p;
        return nullptr;
    }

    QTemporaryDir folder;
    // Declared after the folder, so the store closes before the directory holding its file is
    // removed.
    TestSupport::TestStore store{QDir(folder.path()).filePath(QStringLiteral("tasks.store"))};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
    Platform::ScriptedLanguageModel languageModel;
};

} // namespace

TEST_F(CaptureFormProjectGoneTest, AChosenProjectDeletedMeanwhileIsRefusedAndTheSentenceKept)
{
    MainWindowState state{store.context(), nullptr};
    TaskCreation creation{state, true, {}};
    TaskActions actions{state, {}};
    const auto form = openForm(creation);
    const QString sentence = QStringLiteral("Comprar cimento amanhã @obra urgente");
    form->setText(sentence);
    // Copied as a string now, because the record cannot be asked for it after the deletion.
    const QString obraID = project(QStringLiteral("Obra"))->stableID();
    ASSERT_EQ(form->projectChoice().projectID, obraID);

    actions.deleteProject(project(QStringLiteral("Obra")));
    // Saving the deletion first means that unsaved changes seen later could come only from add().
    ASSERT_TRUE(store.context().save().ok());
    ASSERT_EQ(project(QStringLiteral("Obra")), nullptr);

    QSignalSpy added(form.get(), &AskVelmoTaskFormModel::added);
    form->add();
    EXPECT_EQ(added.size(), 0);
    EXPECT_EQ(state.infoMessage(), TaskCreation::missingProjectMessage);
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 0);
    EXPECT_FALSE(store.context().hasChanges());

    // The form still reads its choices and keeps what was typed.
    EXPECT_EQ(form->text(), sentence);
    EXPECT_EQ(form->priority(), NLTaskParsing::ParsedPriority::urgent);
    EXPECT_EQ(form->projectMenuID(), "project:" + obraID);
    EXPECT_TRUE(form->projectMenuEntries().contains(
        AskVelmoTaskFormModel::MenuEntry{"project:" + obraID, "Obra", "folder"}));

    // Another project, and the same sentence goes in.
    form->selectProjectEntry("project:" + project(QStringLiteral("Casa"))->stableID());
    form->add();
    ASSERT_EQ(added.size(), 1);
    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    // The date word, the mention and the priority word are taken out: "Comprar cimento amanhã
    // @obra urgente" leaves "Comprar cimento".
    EXPECT_EQ(tasks.first()->title(), QStringLiteral("Comprar cimento"));
    EXPECT_EQ(tasks.first()->project(), project(QStringLiteral("Casa")));
}

TEST_F(CaptureFormProjectGoneTest, TheChoicesOutliveTheRecordsOfAReopenedStore)
{
    TestSupport::RecordingTaskCreator creator;
    const auto form = openForm(creator);
    form->setText(QStringLiteral("Pintar a parede @casa"));
    const QString casaID = project(QStringLiteral("Casa"))->stableID();

    store.reopen(); // every record the form was opened with is freed

    QStringList titles;
    for (const auto& entry : form->projectMenuEntries())
        titles << entry.title;
    // "Nenhum", the entry for no project, comes ahead of the two stored ones.
    EXPECT_EQ(titles, (QStringList{"Nenhum", "Obra", "Casa"}));
    form->add();
    ASSERT_EQ(creator.drafts.size(), 1);
    EXPECT_EQ(creator.drafts.first().projectID, casaID);
    EXPECT_TRUE(creator.drafts.first().refusesMissingProject);
}
