// The review that turns a meeting into a task: prefilled texts, the draft's schedule and
// deadline, and which suggestions may still write.
#include "Calendar/Screen/CalendarTaskReviewModel.h"
#include "Assistant/VelmoSkillControl.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestTime.h"

#include <functional>

namespace {

using Assistant::EmailTaskSuggestionResult;
using Assistant::VelmoSkill;
using TestSupport::inSaoPaulo;
using TestSupport::saoPaulo;

// A week before the meeting of March 9, so a date that falls back to now cannot be taken for the
// event's start.
const QDateTime reviewNow = inSaoPaulo(2026, 3, 2, 8, 15);

// A complete meeting of 45 minutes that the tests copy and change. The length matters, because the
// deadline checks add it to the chosen time, and the Meet link has no scheme, so a test can see
// that it is carried over as it is.
CalendarEventSummary reviewMeeting()
{
    CalendarEventSummary event;
    event.id = QStringLiteral("google:e1");
    event.title = QStringLiteral("Revisão de sprint");
    event.start = inSaoPaulo(2026, 3, 9, 14, 0);
    event.end = inSaoPaulo(2026, 3, 9, 14, 45);
    event.calendarName = QStringLiteral("Trabalho");
    event.location = QStringLiteral("Sala 2");
    event.meetLink = QStringLiteral("meet.google.com/abc");
    event.eventLink = QStringLiteral("https://calendar.google.com/e/1");
    return event;
}

// The word on Gemini's notes is for a Google meeting that has them; a desktop-calendar event
// has none.
TEST(CalendarTaskReviewModelTest, TheNotesAreNamedOnlyForAMeetingThatHasThem)
{
    CalendarEventSummary google = reviewMeeting();
    // The two copies differ in nothing but the provider, so the provider alone decides between the
    // texts.
    google.provider = CalendarEventProvider::google;
    CalendarEventSummary desktop = reviewMeeting();
    desktop.provider = CalendarEventProvider::systemCalendar;
    EXPECT_EQ(
        CalendarTaskReviewModel::subheading(google),
        QStringLiteral("Revise antes de criar. Notas do Gemini continuam em leitura separada."));
    EXPECT_EQ(CalendarTaskReviewModel::subheading(desktop),
              QStringLiteral("Revise antes de criar."));
}

TEST(CalendarTaskReviewModelTest, PrefillsFromTheEvent)
{
    CalendarEventSummary full = reviewMeeting();
    full.notesDocTitle = QString();
    // Neither this event nor the untitled one has a start, a calendar, a place or a link, so their
    // detail is just the first line and their date falls back to now. They differ in the title:
    // blanks here, none at all in the other.
    CalendarEventSummary bare;
    bare.title = QStringLiteral("   ");
    CalendarEventSummary untitled;
    struct Case {
        const char* name;
        CalendarEventSummary event;
        QString title, detail;
        QDateTime scheduled;
        bool canCreate;
    };
    // A title of blanks is kept as it is but does not count as one, so the task cannot be created.
    // A missing title gets a placeholder, which is text enough to create the task; the placeholder
    // goes into the title only, and the detail ends after "Reunião: ".
    const Case cases[] = {
        // The meet link goes in unchecked; a present notes title goes in even empty.
        {"full", full, QStringLiteral("Revisão de sprint"),
         QStringLiteral("Reunião: Revisão de sprint\nCalendário: Trabalho\nLocal: Sala 2\n"
                        "Meet: meet.google.com/abc\nNotas: "),
         *full.start, true},
        {"blank title kept", bare, QStringLiteral("   "), QStringLiteral("Reunião:    "), reviewNow,
         false},
        {"untitled", untitled, QStringLiteral("(reunião sem título)"), QStringLiteral("Reunião: "),
         reviewNow, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarTaskReviewModel model(c.event, reviewNow, saoPaulo);
        EXPECT_EQ(model.title, c.title);
        EXPECT_EQ(model.detail, c.detail);
        EXPECT_EQ(model.scheduledDate, c.scheduled);
        EXPECT_EQ(model.priority, TaskPriority::medium);
        // The date is filled in but switched off: it is only a proposal until the user turns
        // scheduling on.
        EXPECT_FALSE(model.hasScheduledDate());
        EXPECT_EQ(model.canCreate(), c.canCreate);
    }
    EXPECT_EQ(CalendarTaskReviewModel(untitled, reviewNow, saoPaulo).scheduleText(),
              QStringLiteral("Sem horário"));
}

TEST(CalendarTaskReviewModelTest, DraftScheduleAndDeadline)
{
    // Ten minutes and 37 seconds after the meeting's start, so the checks can tell the chosen time
    // from the event's own and see the seconds dropped.
    const QDateTime picked = inSaoPaulo(2026, 3, 9, 14, 10, 37);
    CalendarEventSummary instant = reviewMeeting();
    instant.end = instant.start;
    CalendarEventSummary open = reviewMeeting();
    open.end.reset();
    CalendarEventSummary backwards = reviewMeeting();
    backwards.end = backwards.start->addSecs(-60);
    struct Case {
        const char* name;
        CalendarEventSummary event;
        bool date, time;
        TaskSchedule schedule;
        std::optional<QDateTime> due;
        QString explanation;
    };
    // The deadline is the chosen time plus the meeting's length: 14:10 plus 45 minutes is 14:55. A
    // length of zero still gives a deadline, 14:10 itself, but a missing end or one 60 seconds
    // before the start gives none. The date-only row has no deadline either, although its meeting
    // has a length. With the date off, the time switch counts for nothing.
    const Case cases[] = {
        {"date off", reviewMeeting(), false, true, TaskSchedule::none(), std::nullopt,
         QStringLiteral("Sem data, a tarefa será criada em Próximas, na seção Sem data definida.")},
        {"date only", reviewMeeting(), true, false,
         TaskSchedule::dateOnly(TaskScheduleDay(2026, 3, 9)), std::nullopt,
         QStringLiteral("Somente a data será gravada; nenhum horário será inferido da reunião.")},
        {"timed: seconds dropped, due after the meeting's length", reviewMeeting(), true, true,
         TaskSchedule::timed(inSaoPaulo(2026, 3, 9, 14, 10)), inSaoPaulo(2026, 3, 9, 14, 55),
         QStringLiteral("A data e o horário escolhidos serão gravados na tarefa.")},
        {"end equals start", instant, true, true,
         TaskSchedule::timed(inSaoPaulo(2026, 3, 9, 14, 10)), inSaoPaulo(2026, 3, 9, 14, 10),
         QStringLiteral("A data e o horário escolhidos serão gravados na tarefa.")},
        {"no end", open, true, true, TaskSchedule::timed(inSaoPaulo(2026, 3, 9, 14, 10)),
         std::nullopt, QStringLiteral("A data e o horário escolhidos serão gravados na tarefa.")},
        {"end before start", backwards, true, true,
         TaskSchedule::timed(inSaoPaulo(2026, 3, 9, 14, 10)), std::nullopt,
         QStringLiteral("A data e o horário escolhidos serão gravados na tarefa.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarTaskReviewModel model(c.event, reviewNow, saoPaulo);
        model.scheduledDate = picked;
        // The date goes on first because the time switch is ignored without it. The row's own date
        // value comes last, so in the "date off" row it also takes away a time that was really
        // set.
        model.setHasScheduledDate(true);
        model.setHasScheduledTime(c.time);
        model.setHasScheduledDate(c.date);
        // The draft trims the texts: the title loses its outer blanks and line break, and a detail
        // made of white space alone becomes empty.
        model.title = QStringLiteral("  Preparar demo \n");
        model.detail = QStringLiteral(" \n\t ");
        model.priority = TaskPriority::high;
        const TaskDraft draft = model.draft();
        // The origin is taken from the event's two links, so it stays the same whatever the user
        // types into the title or the detail.
        EXPECT_EQ(draft.origin, TaskOrigin::meeting(c.event.eventLink, c.event.meetLink));
        EXPECT_EQ(draft.title, QStringLiteral("Preparar demo"));
        EXPECT_EQ(draft.detail, QString());
        EXPECT_EQ(draft.priority, TaskPriority::high);
        EXPECT_EQ(draft.schedule, c.schedule);
        EXPECT_EQ(draft.dueAt, c.due);
        EXPECT_EQ(model.scheduleExplanation(), c.explanation);
    }
}

TEST(CalendarTaskReviewModelTest, TurningTheDateOffTurnsTheTimeOff)
{
    CalendarTaskReviewModel model(reviewMeeting(), reviewNow, saoPaulo);
    model.setHasScheduledTime(true);
    EXPECT_FALSE(model.hasScheduledTime()) << "no time without a date";
    model.setHasScheduledDate(true);
    model.setHasScheduledTime(true);
    model.setHasScheduledDate(false);
    // Turning the date back on does not bring the earlier time back; the user has to choose it
    // again.
    model.setHasScheduledDate(true);
    EXPECT_FALSE(model.hasScheduledTime());
}

// The skill control works on the defaults, so the defaults are declared first. The skills are
// shared by all rows of a test, and the model here serves the second test, while the first builds
// its own for each row.
class CalendarTaskReviewSuggestionTest : public ::testing::Test {
protected:
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl skills{*defaults, [] { return true; }};
    CalendarTaskReviewModel model{reviewMeeting(), reviewNow, saoPaulo};
};

TEST_F(CalendarTaskReviewSuggestionTest, AppliesOnlyWhileNothingChanged)
{
    // All three values differ from what the meeting fills in, such as urgent against medium, so
    // each field shows by itself whether the answer was written.
    const EmailTaskSuggestionResult answer{
        QStringLiteral("Enviar ata"), QStringLiteral("Resumo da revisão"), TaskPriority::urgent};
    // What happens between the start of a request and its answer, and whether the answer may still
    // be written. A change to any one of the three texts or values the answer would replace is
    // enough to void it.
    struct Case {
        const char* name;
        std::function<void(CalendarTaskReviewModel&, Assistant::VelmoSkillControl&)> meanwhile;
        bool applied;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&) {}, true},
        {"title edited", [](auto& m, auto&) { m.title += u'!'; }, false},
        {"detail edited", [](auto& m, auto&) { m.detail.clear(); }, false},
        {"priority changed", [](auto& m, auto&) { m.priority = TaskPriority::low; }, false},
        {"skill switched off", [](auto&, auto& s) { s.setEnabled(false, VelmoSkill::meetingTask); },
         false},
        {"skill runs cancelled", [](auto&, auto& s) { s.cancel(VelmoSkill::meetingTask); }, false},
        {"local account reset",
         [](auto&, auto&) {
             // The reset is finished before the answer arrives, so a reset that is already over
             // voids the request as much as one still running would. It goes through static calls
             // and touches neither the model nor the skills passed in.
             const auto lease = LocalAccountLifecycle::beginReset();
             LocalAccountLifecycle::finishReset(*lease);
         },
         false},
        {"sheet closed", [](auto& m, auto&) { m.abandonSuggestion(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarTaskReviewModel review(reviewMeeting(), reviewNow, saoPaulo);
        // An earlier row switches the skill off in the shared control, so it has to be on again
        // before a request can start.
        skills.setEnabled(true, VelmoSkill::meetingTask);
        const auto request = review.beginSuggestion(skills);
        ASSERT_TRUE(request);
        EXPECT_TRUE(review.isSuggesting());
        c.meanwhile(review, skills);
        // Copied after the change and before the answer: what must survive is the user's edit,
        // such as "Revisão de sprint!", not the text first filled in.
        const CalendarTaskReviewModel before = review;
        review.finishSuggestion(*request, answer, skills);
        // The request is over either way; a discarded answer must not leave the model waiting.
        EXPECT_FALSE(review.isSuggesting());
        if (c.applied) {
            EXPECT_EQ(review.title, answer.title);
            EXPECT_EQ(review.detail, answer.detail);
            EXPECT_EQ(review.priority, answer.priority);
            EXPECT_EQ(review.status(), CalendarTaskReviewModel::suggestionApplied);
        } else {
            EXPECT_EQ(review.title, before.title);
            EXPECT_EQ(review.detail, before.detail);
            EXPECT_EQ(review.priority, before.priority);
            // An answer dropped because something changed is no failure, so no message is shown.
            EXPECT_EQ(review.status(), std::nullopt);
        }
        EXPECT_FALSE(review.hasScheduledDate()) << "a suggestion never touches the schedule";
    }
}

TEST_F(CalendarTaskReviewSuggestionTest, EmptyDetailNoAnswerAndSwitchedOffSkill)
{
    auto request = model.beginSuggestion(skills);
    ASSERT_TRUE(request);
    const QString prefilled = model.detail;
    // An empty detail in the answer does not wipe the text already there, while the title and the
    // priority are still taken.
    model.finishSuggestion(
        *request, EmailTaskSuggestionResult{QStringLiteral("Ata"), {}, TaskPriority::low}, skills);
    EXPECT_EQ(model.title, QStringLiteral("Ata"));
    EXPECT_EQ(model.detail, prefilled);
    EXPECT_EQ(model.priority, TaskPriority::low);

    // The same model can ask again after a suggestion was applied. This time there is no answer at
    // all, and unlike a discarded one that does set the failure status.
    request = model.beginSuggestion(skills);
    model.finishSuggestion(*request, std::nullopt, skills);
    EXPECT_EQ(model.status(), CalendarTaskReviewModel::suggestionFailed);
    EXPECT_FALSE(model.isSuggesting());

    // A superseded request that gives nothing says nothing over the one still running.
    const auto older = model.beginSuggestion(skills);
    // A second request may start while the first is still running, and it takes the first one's
    // place.
    const auto newer = model.beginSuggestion(skills);
    model.finishSuggestion(*older, std::nullopt, skills);
    EXPECT_TRUE(model.isSuggesting());
    // The failure set earlier is gone as well, so starting a request clears the old status.
    EXPECT_EQ(model.status(), std::nullopt);
    // Ends the running request, so the check after the refusal below starts from an idle model.
    model.finishSuggestion(*newer, std::nullopt, skills);

    skills.setEnabled(false, VelmoSkill::meetingTask);
    // With the skill off no request is handed out. The reason shown is the skill's own message,
    // and the model does not start waiting for an answer that cannot come.
    EXPECT_FALSE(model.beginSuggestion(skills));
    EXPECT_EQ(model.status(), skills.state(VelmoSkill::meetingTask).message());
    EXPECT_FALSE(model.isSuggesting());
}

} // namespace
