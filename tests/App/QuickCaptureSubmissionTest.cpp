/*
 * Submits parsed proposals to QuickCaptureSubmission and checks what reaches the store. A
 * successful submission returns the saved task, while a refused or failed one returns a message
 * and leaves no task behind. The submission works on the same context as the rest of the test, so
 * edits pending there must survive its failure. Its clock is a fixed function, which makes the
 * creation time exact.
 */
#include "App/QuickCapture/QuickCaptureSubmission.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "NLTaskParsing/ParsedTask.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using NLTaskParsing::ParsedPriority;
using NLTaskParsing::ParsedStatus;
using NLTaskParsing::ParsedTask;

namespace {

const QDateTime addedAt(QDate(2026, 3, 10), QTime(9, 15), Qt::UTC);

// Title and project vary by test; the rest is fixed, so the expected high priority, the day
// 2026-03-11 and the 3600 second estimate all come from here.
ParsedTask proposal(const QString& title, std::optional<QString> projectStableID = std::nullopt,
                    std::optional<QString> projectName = std::nullopt)
{
    return ParsedTask(title, QString(), ParsedPriority::high, ParsedStatus::inbox, std::nullopt,
                      QStringLiteral("2026-03-11"), std::nullopt, 3600, {QStringLiteral("obra")},
                      std::move(projectName), std::move(projectStableID), std::nullopt, {});
}

class QuickCaptureSubmissionTest : public ::testing::Test {
protected:
    // Saves at once, so a later check for pending changes speaks of the submission and not of this
    // setup.
    Project* savedProject(const QString& name, qint64 sortOrder = 0, Project* parent = nullptr)
    {
        auto* project = store.insert<Project>(
            Project::Fields{.name = name, .sortOrder = sortOrder, .parent = parent});
        EXPECT_TRUE(store.context().save().ok());
        return project;
    }

    // Must stay declared before the submission, which takes this store's context when it is
    // constructed.
    TestSupport::TestStore store;
    QuickCaptureSubmission submission{store.context(), [] { return addedAt; }};
};

} // namespace

TEST_F(QuickCaptureSubmissionTest, OffersTheProjectsInTreeOrder)
{
    Project* later = savedProject(QStringLiteral("Casa"), 2);
    Project* first = savedProject(QStringLiteral("Obra"), 1);
    Project* child = savedProject(QStringLiteral("Fundação"), 0, first);
    // Roots go by sort order, 1 before 2, and a child follows its parent: "Fundação" has the
    // lowest number, 0, but still comes after "Obra".
    EXPECT_EQ(submission.projects(), (QList<Project*>{first, child, later}));
}

TEST_F(QuickCaptureSubmissionTest, SavesTheProposalAsATaskInItsProject)
{
    Project* project = savedProject(QStringLiteral("Obra"));
    const auto submitted =
        submission.submit(proposal(QStringLiteral(" Comprar cimento "), project->stableID()));
    ASSERT_TRUE(submitted.ok()) << submitted.error().toStdString();
    EXPECT_FALSE(store.context().hasChanges()) << "saved at once";

    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks, QList<IssueTask*>{submitted.value()});
    const IssueTask* task = tasks.first();
    EXPECT_EQ(task->title(), QStringLiteral("Comprar cimento"));
    EXPECT_EQ(task->project(), project);
    EXPECT_EQ(task->priority(), TaskPriority::high);
    EXPECT_EQ(task->scheduledDayKey(), QStringLiteral("2026-03-11"));
    EXPECT_EQ(task->originalEstimateSeconds(), 3600);
    EXPECT_EQ(task->createdAt(), addedAt);
}

TEST_F(QuickCaptureSubmissionTest, AFailedSaveTakesBackOnlyTheNewTask)
{
    auto* other = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Antiga")});
    ASSERT_TRUE(store.context().save().ok());
    other->setTitle(QStringLiteral("Antiga, revista noutra tela")); // pending elsewhere

    store.context().failNextSave(QStringLiteral("disk I/O error"));
    const auto submitted = submission.submit(proposal(QStringLiteral("Comprar cimento")));
    ASSERT_FALSE(submitted.ok());
    EXPECT_EQ(submitted.error(),
              QStringLiteral("Não foi possível salvar a tarefa: disk I/O error"));
    // The failed task is gone from the context while the other task keeps its unsaved title.
    // Rolling back the whole context would also pass the first check but lose that title.
    EXPECT_EQ(store.context().fetch<IssueTask>(), QList<IssueTask*>{other});
    EXPECT_EQ(other->title(), QStringLiteral("Antiga, revista noutra tela"));

    // The other screen's edit is still pending and reaches the store with its own save.
    ASSERT_TRUE(store.context().hasChanges());
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.context().fetchCount<IssueTask>(), 1);
}

TEST_F(QuickCaptureSubmissionTest, RefusesWhatCannotBecomeATaskAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        bool projectGoes;
        QString title;
        QString message;
    };
    const Case cases[] = {
        {"project went away", true, QStringLiteral("Comprar cimento"),
         QuickCaptureSubmission::projectGoneText},
        {"blank title", false, QStringLiteral(" \n "), QuickCaptureSubmission::untitledText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A store per case keeps the deleted project of the first from affecting the second.
        TestSupport::TestStore fresh;
        QuickCaptureSubmission submitting(fresh.context(), [] { return addedAt; });
        auto* project = fresh.insert<Project>(Project::Fields{.name = QStringLiteral("Obra")});
        ASSERT_TRUE(fresh.context().save().ok());
        // Copied while the project still exists, because the first case deletes it before
        // submitting.
        const QString stableID = project->stableID();
        if (c.projectGoes) {
            fresh.context().remove(project); // deleted while the form was open
            ASSERT_TRUE(fresh.context().save().ok());
        }

        // In the blank title case the project is still there, so the title of spaces and a line
        // break is the sole reason to refuse.
        const auto submitted = submitting.submit(proposal(c.title, stableID));
        ASSERT_FALSE(submitted.ok());
        EXPECT_EQ(submitted.error(), c.message);
        EXPECT_TRUE(fresh.context().fetch<IssueTask>().isEmpty());
        EXPECT_FALSE(fresh.context().hasChanges());
    }
}
