/*
 * Drives the form model that turns a typed sentence into a task draft, without any widget. Setting
 * a text gives a rule-based proposal at once and, while the capture skill is on, also asks a
 * scripted language model to refine it. The tests answer that request by hand and then run the
 * event loop, so they decide whether an edit or a newer text comes before the answer. Adding hands
 * the draft to a recording creator, whose list they inspect. The clock stands still, so words such
 * as amanhã and the default deadline give fixed results.
 */
#include "Tasks/Capture/AskVelmoTaskFormModel.h"
#include "Assistant/VelmoSkillControl.h"
#include "Model/Projects/Project.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "RecordingTaskCreator.h"
#include "TestStore.h"

#include "TestTime.h"
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using NLTaskParsing::ParsedPriority;
using Platform::JsonValue;

using TestSupport::saoPaulo;

namespace {

// The 42 seconds show which values are cut to the minute and which aren't: the default deadline an
// hour later keeps them and is 10:00:42.
const QDateTime modelNow(QDate(2026, 3, 10), QTime(9, 0, 42), saoPaulo);

// Builds a model reply in which everything but the title and the priority is empty or zero. It
// carries no date, so a schedule found after a refinement comes from the rule-based parse.
JsonValue draft(const QString& title, const QString& priority = QStringLiteral("media"))
{
    return JsonValue::Object{{"title", title},
                             {"detail", ""},
                             {"priority", priority},
                             {"estimateMinutes", 0},
                             {"tags", JsonValue::Array{}},
                             {"projectName", ""}};
}

class AskVelmoTaskFormModelTest : public ::testing::Test {
protected:
    // Tests refer to these by position: projects[0] is Onboarding, the one the sentences name.
    AskVelmoTaskFormModelTest()
    {
        auto* onboarding = store.insert<Project>();
        onboarding->setName(QStringLiteral("Onboarding"));
        auto* home = store.insert<Project>();
        home->setName(QStringLiteral("Casa"));
        projects = {onboarding, home};
    }

    std::unique_ptr<AskVelmoTaskFormModel> makeForm()
    {
        auto form = std::make_unique<AskVelmoTaskFormModel>(
            CaptureProjectOption::of(projects), creator, [this] { ++cancels; },
            AskVelmoTaskFormModel::Services{skills, model, formClock, saoPaulo});
        form->start();
        return form;
    }

    // Lets the continuations of a refinement run.
    static void settle()
    {
        // Several passes, because work handled in one of them can queue more for the next.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    TestSupport::TestStore store;
    QList<Project*> projects;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::ScriptedLanguageModel model;
    Assistant::VelmoSkillControl skills{*defaults, [] { return true; }};
    const Platform::ManualClock formClock{modelNow};
    TestSupport::RecordingTaskCreator creator;
    // A reference to the creator's own list, so it shows each draft as it arrives. It has to be
    // declared after creator.
    const QList<TaskDraft>& added = creator.drafts;
    int cancels = 0;
};

} // namespace

TEST_F(AskVelmoTaskFormModelTest, TheRuleBasedProposalShowsAtOnceAndARefinementFollows)
{
    auto form = makeForm();
    EXPECT_TRUE(form->isEmptyInput());
    EXPECT_FALSE(form->canAdd());

    // Tomorrow is 11 March, so the schedule becomes that day at 15:00. The tag and the estimate
    // can't be changed in the form and show as preview rows.
    form->setText(QStringLiteral("revisar PR amanhã 15h #backend @onboarding urgente ~2h"));
    EXPECT_EQ(form->parsed().title, "revisar PR");
    EXPECT_EQ(form->priority(), ParsedPriority::urgent);
    EXPECT_TRUE(form->hasScheduledDate() && form->hasScheduledTime());
    EXPECT_EQ(form->projectChoice(),
              CaptureProjectChoice::existing({projects[0]->stableID(), "Onboarding"}));
    EXPECT_EQ(form->projectMenuID(), "project:" + projects[0]->stableID());
    // The three entries are the one for no project and the two projects of the store.
    EXPECT_EQ(form->projectMenuEntries().size(), 3) << "no «Criar» entry for a known project";
    EXPECT_EQ(form->scheduleDestinationText(), "Destino: Próximas");
    EXPECT_EQ(form->readOnlyPreviewRows(),
              (QList<AskVelmoTaskFormModel::PreviewRow>{{"timer", "Estimativa: 2h"},
                                                        {"number", "#backend"}}));

    // The result is true only if a request was waiting, so this also proves that the text was sent
    // to the model.
    ASSERT_TRUE(model.replyToWaiting(draft(QStringLiteral("Revisar o PR"))));
    settle();
    EXPECT_EQ(form->parsed().title, "Revisar o PR");

    QSignalSpy addedSignal(form.get(), &AskVelmoTaskFormModel::added);
    form->add();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(addedSignal.size(), 1);
    const TaskDraft& sent = added.first();
    EXPECT_EQ(sent.title, "Revisar o PR");
    EXPECT_EQ(sent.projectID, projects[0]->stableID());
    EXPECT_EQ(sent.projectName, std::nullopt) << "the chosen project goes by its stable ID";
    EXPECT_EQ(sent.schedule,
              TaskSchedule::timed(QDateTime(QDate(2026, 3, 11), QTime(15, 0), saoPaulo)));
}

TEST_F(AskVelmoTaskFormModelTest, AnEditOrNewTextDropsTheRefinementInFlight)
{
    auto form = makeForm();
    form->setText(QStringLiteral("ligar para o banco"));
    // The edit comes while the request is still open, so the reply below is delivered but must
    // change neither the title nor the priority.
    form->setPriority(ParsedPriority::high);
    ASSERT_TRUE(model.replyToWaiting(draft(QStringLiteral("Ligar para o banco hoje"), "urgente")));
    settle();
    EXPECT_EQ(form->parsed().title, "ligar para o banco") << "a user edit drops the refinement";
    form->add();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().priority, TaskPriority::high);

    form->setText(QStringLiteral("ligar para o banco!"));
    EXPECT_EQ(form->priority(), ParsedPriority::medium) << "the new text's parse replaces the edit";

    // A model that answers a request after it was cancelled: the answer for the older text
    // must not land on the newer one.
    model.setIgnoresCancellation(true);
    // The second text follows before any reply, so the request for the first is out of date when
    // the answer comes.
    form->setText(QStringLiteral("ligar para a loja"));
    form->setText(QStringLiteral("ligar para a escola"));
    EXPECT_TRUE(model.replyToWaiting(draft(QStringLiteral("Título velho"))));
    settle();
    EXPECT_EQ(form->parsed().title, "ligar para a escola");
}

TEST_F(AskVelmoTaskFormModelTest, WithTheSkillOffOnlyRuleBasedProposalsShow)
{
    skills.setEnabled(false, Assistant::VelmoSkill::capture);
    auto form = makeForm();
    form->setText(QStringLiteral("pagar conta"));
    // False here means that no request was waiting: with the skill off the model isn't asked at
    // all.
    EXPECT_FALSE(model.replyToWaiting(draft(QStringLiteral("Outra coisa"))));
    settle();
    EXPECT_EQ(form->parsed().title, "pagar conta");
    EXPECT_EQ(form->skillStatusText(), "Desligada");
}

TEST_F(AskVelmoTaskFormModelTest, AnUnknownProjectIsOfferedForCreation)
{
    skills.setEnabled(false, Assistant::VelmoSkill::capture);
    auto form = makeForm();
    // Neither Onboarding nor Casa matches, so creating Reforma is selected from the start and
    // stands second in the menu, after the entry for no project.
    form->setText(QStringLiteral("comprar tinta @Reforma"));
    EXPECT_EQ(form->projectMenuID(), "create");
    EXPECT_EQ(form->projectMenuEntries()[1].title, "Criar \"Reforma\"");

    form->selectProjectEntry(QStringLiteral("none"));
    EXPECT_EQ(form->projectMenuEntries()[1].id, "create") << "the offer stays";
    form->add();
    ASSERT_EQ(added.size(), 1);
    EXPECT_FALSE(added.first().projectName.has_value());
    EXPECT_FALSE(added.first().projectID.has_value());

    // Adding leaves the form as it was, so the same sentence can be sent again with another
    // choice. A project to be created goes by name, as it has no ID yet.
    form->selectProjectEntry(QStringLiteral("create"));
    form->add();
    EXPECT_EQ(added.last().projectName, "Reforma");
    EXPECT_FALSE(added.last().projectID.has_value());
    form->selectProjectEntry(QStringLiteral("project:nope"));
    EXPECT_EQ(form->projectMenuID(), "create") << "an unknown entry changes nothing";
}

TEST_F(AskVelmoTaskFormModelTest, ScheduleAndDeadlineSwitches)
{
    skills.setEnabled(false, Assistant::VelmoSkill::capture);
    auto form = makeForm();
    form->setText(QStringLiteral("treino"));
    EXPECT_EQ(form->scheduleDestinationText(), "Destino: Próximas · sem data definida");

    form->setHasScheduledDate(true);
    form->setHasScheduledTime(true);
    form->setScheduledDate(QDateTime(QDate(2026, 3, 10), QTime(18, 30, 59), saoPaulo));
    EXPECT_EQ(form->scheduleDestinationText(), "Destino: Hoje");
    EXPECT_EQ(form->draft().schedule,
              TaskSchedule::timed(QDateTime(QDate(2026, 3, 10), QTime(18, 30), saoPaulo)))
        << "sent cut to the minute";

    // Switching the date off also clears the time, and switching it on again doesn't bring the
    // time back.
    form->setHasScheduledDate(false);
    EXPECT_FALSE(form->hasScheduledTime());
    form->setHasScheduledDate(true);
    EXPECT_FALSE(form->hasScheduledTime());
    // The day before the clock's date is accepted. It isn't today, so the destination is no longer
    // Hoje, and without a time only the day is sent.
    form->setScheduledDate(modelNow.addDays(-1));
    EXPECT_EQ(form->scheduleDestinationText(), "Destino: Próximas");
    EXPECT_EQ(form->draft().schedule,
              TaskSchedule::dateOnly(*TaskScheduleDay::fromRaw(QStringLiteral("2026-03-09"))));

    form->setHasDue(true);
    EXPECT_EQ(form->dueAt(), modelNow.addSecs(3600));
    form->setDue(modelNow.addDays(3));
    form->setHasDue(false);
    form->setHasDue(true);
    EXPECT_EQ(form->dueAt(), modelNow.addSecs(3600)) << "nothing of the earlier deadline is kept";
    // Each of the ten setter calls above counts once, the switches included; setting the text adds
    // nothing. A call added to this test changes the number.
    EXPECT_EQ(form->manualEditRevision(), 10);
}

TEST_F(AskVelmoTaskFormModelTest, EmptyTitlesCannotBeAddedAndCancelGoesBack)
{
    skills.setEnabled(false, Assistant::VelmoSkill::capture);
    auto form = makeForm();
    form->setText(QStringLiteral("   \n"));
    EXPECT_TRUE(form->isEmptyInput());
    // Called directly, as no disabled button stands in the way here; add itself must refuse an
    // empty title.
    form->add();
    // The input isn't empty, but once the tag and the date are taken out no title is left.
    form->setText(QStringLiteral("#casa amanhã"));
    EXPECT_FALSE(form->isEmptyInput());
    EXPECT_FALSE(form->canAdd());
    form->add();
    EXPECT_TRUE(added.isEmpty());
    form->cancel();
    EXPECT_EQ(cancels, 1);
}

TEST(AskVelmoTaskFormDurations, WholeMinutesAndHours)
{
    // Leftover seconds are dropped, so 3659 is 1h and 59 is 0min. Minutes after an hour aren't
    // padded: 7260 gives 2h1.
    for (const auto& [seconds, text] : {std::pair<qint64, const char*>{30, "0min"},
                                        {59, "0min"},
                                        {2700, "45min"},
                                        {3600, "1h"},
                                        {7200, "2h"},
                                        {5400, "1h30"},
                                        {7260, "2h1"},
                                        {3659, "1h"}})
        EXPECT_EQ(AskVelmoTaskFormModel::durationText(seconds), QString::fromLatin1(text))
            << seconds;
}
