/*
 * Follows an assistant reply from request to saved comment, with a generator that the test answers
 * by hand. A request reaches the fake generate, which records the question and hands back a job;
 * running the job parks an unfinished promise in answers, and answer() completes the one at a
 * given index. In between, a test can edit the task, close the inspector, switch the skill off or
 * ask again, then check whether the late answer still becomes a comment and a notice.
 */
#include "Tasks/Detail/TaskAssistantReply.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Tasks/TaskComment.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestRecords.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QPromise>
#include <QTest>
#include <gtest/gtest.h>

using Assistant::VelmoSkillResult;

namespace {

class TaskAssistantReplyTest : public ::testing::Test {
protected:
    TaskAssistantReplyTest()
    {
        task = records.task(QStringLiteral("Planejar a viagem"));
        TaskAssistantReply::Services services;
        services.skills = &skills;
        services.generate = [this](const TaskAssistantReply::Question& question) {
            questions.push_back(question);
            return [this](Platform::CancellationToken) {
                // A QPromise cannot be copied, so a shared pointer lets the list hold it. The list
                // also keeps it alive after this call: a started promise destroyed unfinished
                // would cancel its future.
                auto promise = std::make_shared<QPromise<VelmoSkillResult<QString>>>();
                promise->start();
                answers.push_back(promise);
                return promise->future();
            };
        };
        reply = std::make_unique<TaskAssistantReply>(screen.context, services);
    }

    void answer(qsizetype index, const QString& text)
    {
        answers[index]->addResult(VelmoSkillResult<QString>(std::optional<QString>(text)));
        answers[index]->finish();
        // The result may reach the reply through queued events, so the event loop runs before the
        // caller checks anything.
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    QList<TaskComment*> assistantComments()
    {
        QList<TaskComment*> found;
        for (TaskComment* comment : task->comments())
            if (comment->author() == LogActor::assistant)
                found.push_back(comment);
        return found;
    }

    // Members are built top down and destroyed bottom up: the store comes before the screen and
    // records that use it, defaults before skills, and reply last, so it goes before the skills it
    // points to.
    TestSupport::TestStore store;
    TestSupport::TestScreenContext screen{store.context()};
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 10, 9, 0)};
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl skills{*defaults, [] { return true; }};
    IssueTask* task = nullptr;
    bool presented = true;
    QList<TaskAssistantReply::Question> questions;
    QList<std::shared_ptr<QPromise<VelmoSkillResult<QString>>>> answers;
    std::unique_ptr<TaskAssistantReply> reply;
};

// The question keeps its outer spaces as typed, while the answer loses its spaces and line break
// before it is stored. The last check wants both records already saved, not just pending in the
// context.
TEST_F(TaskAssistantReplyTest, AReplyBecomesACommentAndAnUnreadNotice)
{
    reply->request(*task, QStringLiteral(" e o hotel? "), [this] { return presented; });
    EXPECT_TRUE(reply->isThinking());
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].status, QStringLiteral("A fazer"));
    EXPECT_EQ(questions[0].comment, QStringLiteral(" e o hotel? "));
    answer(0, QStringLiteral("  Reserve perto do centro.\n"));
    EXPECT_FALSE(reply->isThinking());
    ASSERT_EQ(assistantComments().size(), 1);
    EXPECT_EQ(assistantComments()[0]->text(), QStringLiteral("Reserve perto do centro."));
    const auto notices = store.context().fetch<AppNotification>();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0]->title(), QStringLiteral("O Velmo respondeu em \"Planejar a viagem\""));
    EXPECT_FALSE(notices[0]->read());
    EXPECT_FALSE(store.context().hasChanges());
}

TEST_F(TaskAssistantReplyTest, AReplyAboutAnOlderTaskOrAClosedInspectorIsDropped)
{
    const struct {
        const char* name;
        std::function<void()> meanwhile;
    } cases[] = {
        {"title edited", [this] { task->setTitle(QStringLiteral("Planejar as férias")); }},
        {"inspector closed", [this] { presented = false; }},
        {"skill off", [this] { skills.setEnabled(false, Assistant::VelmoSkill::taskComments); }},
    };
    // Answers pile up over the rows, one promise per request, so row 0 completes answers[0] and
    // row 2 answers[2].
    qsizetype index = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Undoes what the previous row's meanwhile changed, so that each row fails for its own
        // reason alone.
        task->setTitle(QStringLiteral("Planejar a viagem"));
        presented = true;
        skills.setEnabled(true, Assistant::VelmoSkill::taskComments);
        reply->request(*task, QStringLiteral("pergunta"), [this] { return presented; });
        row.meanwhile();
        answer(index++, QStringLiteral("resposta"));
        EXPECT_FALSE(reply->isThinking());
        EXPECT_TRUE(assistantComments().isEmpty());
        EXPECT_TRUE(store.context().fetch<AppNotification>().isEmpty());
    }
}

TEST_F(TaskAssistantReplyTest, ANewerCommentOvertakesTheFirstAndKeepsTheIndicator)
{
    reply->request(*task, QStringLiteral("primeira"), [this] { return presented; });
    reply->request(*task, QStringLiteral("segunda"), [this] { return presented; });
    // The overtaken answer arrives while the second is still pending: it must neither add a
    // comment nor switch the indicator off.
    answer(0, QStringLiteral("antiga"));
    EXPECT_TRUE(reply->isThinking());
    answer(1, QStringLiteral("nova"));
    EXPECT_FALSE(reply->isThinking());
    ASSERT_EQ(assistantComments().size(), 1);
    EXPECT_EQ(assistantComments()[0]->text(), QStringLiteral("nova"));
}

TEST_F(TaskAssistantReplyTest, WithoutAModelNoRequestStarts)
{
    // The empty second service is the missing generator. The skills are the same and the inspector
    // counts as open, so nothing else holds the request back.
    TaskAssistantReply unavailable(screen.context, {&skills, {}});
    EXPECT_FALSE(unavailable.canReply());
    unavailable.request(*task, QStringLiteral("oi"), [] { return true; });
    EXPECT_FALSE(unavailable.isThinking());
    // The comment box offers no talk with the assistant that would not answer.
    EXPECT_EQ(unavailable.commentPlaceholder(), QStringLiteral("Comente para salvar infos..."));
    EXPECT_EQ(reply->commentPlaceholder(),
              QStringLiteral("Comente para salvar infos ou falar com a IA..."));
}

} // namespace
