// The event detail pane, the meeting notes sheet and the task review sheet as widgets: what
// their buttons do, and their pictures in both appearances.
#include "Assistant/VelmoSkillControl.h"
#include "Calendar/Screen/CalendarCardContent.h"
#include "Calendar/Widgets/CalendarCardPainter.h"
#include "Calendar/Widgets/CalendarEventCardPopovers.h"
#include "Calendar/Widgets/CalendarEventDetailView.h"
#include "Calendar/Widgets/CalendarTaskReviewSheet.h"
#include "Calendar/Widgets/MeetingNotesSheet.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Controls/TextLineCache.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/GenerationRequest.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "RecordingTaskCreator.h"
#include "TestTime.h"
#include "TestWait.h"
#include "UnnamedFocusStops.h"

#include "ScreenRenders.h"
#include <QPainter>

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using DesignSystem::ColorScheme;
using TestSupport::inSaoPaulo;
using TestSupport::saoPaulo;

// Refuses every request to open a page, so a sign-in can't leave the test. GoogleAuth is built
// with it, and the tests rely on the token the fixture saves instead.
class SheetsBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl&) override { return false; }
};

// Builds a new value on each call, so a test can change its own copy and still compare against the
// unchanged fields of another call. The meeting runs from 14:00 to 14:45 on 9 March 2026, one week
// after the day the fixture's clock is set to.
CalendarEventSummary sheetMeeting()
{
    CalendarEventSummary event;
    event.id = QStringLiteral("google:e1");
    event.title = QStringLiteral("Revisão de sprint com o time de produto");
    event.start = inSaoPaulo(2026, 3, 9, 14, 0);
    event.end = inSaoPaulo(2026, 3, 9, 14, 45);
    event.calendarName = QStringLiteral("Trabalho");
    event.location = QStringLiteral("Sala 2, terceiro andar");
    event.meetLink = QStringLiteral("https://meet.google.com/abc-defg-hij");
    event.eventLink = QStringLiteral("https://calendar.google.com/event?eid=1");
    // Must match the last part of the path the fixture's server answers, /v1/documents/notes; with
    // another id the notes text would not be found there.
    event.notesDocID = QStringLiteral("notes");
    event.notesDocTitle = QStringLiteral("Notas: Revisão de sprint");
    // The same address as in the token the fixture saves, which ties the event to a connected
    // account.
    event.sourceAccountID = QStringLiteral("ana@example.com");
    return event;
}

void renderSheet(QWidget& widget, const QString& name, ColorScheme scheme)
{
    TestSupport::saveScreenRender(widget, name, scheme);
}

// Members are built in the order they are declared, and later ones take earlier ones: credentials
// uses the keychain, defaults, clock and connections, and auth uses nearly everything above it.
// The constructor body runs last, when all of them are ready.
class CalendarEventSheetsTest : public ::testing::Test {
protected:
    CalendarEventSheetsTest()
    {
        // The token expires 3600 seconds after the fixture's clock, at 10:00 UTC on 2 March 2026.
        // No test here moves the clock, so the token stays valid however long a run takes.
        const GoogleToken token{QStringLiteral("ya29.calendar"),   QStringLiteral("1//r"),
                                QStringLiteral("ana@example.com"), clock.now().addSecs(3600),
                                ConnectedAppFeature::calendar,     {}};
        // Saving finishes asynchronously, so it is awaited here and each test starts with the
        // account in place. The check is an EXPECT because gtest's ASSERT macros return from the
        // function, which a constructor does not allow.
        EXPECT_TRUE(TestSupport::waitUntilFinished(credentials.save(token, std::nullopt, true)));
        // The raw literals join into one JSON body, and the \n inside them reach the parser as
        // JSON escapes, not as C++ newlines. The text begins with "Pauta", which the rendering
        // test looks for at the start of the loaded notes.
        server.replyTo("/v1/documents/notes", 200,
                       R"({"body":{"content":[{"paragraph":{"elements":[{"textRun":{"content":)"
                       R"("Pauta\nDecisões: publicar a versão 2.4 na sexta.\nPendências: )"
                       R"(revisar o texto do onboarding.\n"}}]}}]}})");
    }

    // Gathers what the detail view and the notes sheet need to fetch a document. The endpoints
    // lead to the local server, so loading takes the real HTTP transport without reaching Google.
    MeetingNotesModel::Services notes()
    {
        return {auth, credentials, transport, endpoints(), false};
    }
    GoogleEndpoints endpoints() const
    {
        // All five endpoints share one base, so only the path tells requests apart, and a reply
        // has to be registered under its path.
        const QUrl base = server.baseUrl();
        return {base, base, base, base, base};
    }

    // Has to stay above auth, whose initialiser calls endpoints() and so asks this server for its
    // address.
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    SheetsBrowser browser;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Starts at 09:00 UTC, which is 06:00 in São Paulo on the same day. A fixed time keeps token
    // expiry and the review sheet's starting values the same in each run.
    Platform::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    GoogleAuth auth{{transport, browser, credentials, *defaults, clock, endpoints()}};
    // Shared by every sheet a test opens with it, so requests and waiting replies add up across
    // them.
    Platform::ScriptedLanguageModel model;
    Assistant::VelmoSkillControl skills{*defaults, [] { return true; }};
};

TEST_F(CalendarEventSheetsTest, DetailJoinsThroughTheConfirmationAndAsksForTheReview)
{
    // The view gets its review callback and its link opener from the test, so a click shows up as
    // a count or a list entry and no browser starts.
    int reviews = 0;
    QList<QUrl> opened;
    CalendarEventDetailView detail(
        CalendarEventDetailContent(sheetMeeting(), saoPaulo, false), [&] { ++reviews; }, notes());
    detail.openURL = [&](const QUrl& url) { opened.append(url); };
    detail.resize(360, 560);
    detail.show();
    // The pointers are dereferenced from here on, so a missing button ends the test at this point.
    ASSERT_TRUE(detail.joinButton() && detail.openEventButton() && detail.notesButton());
    detail.joinButton()->click();
    ASSERT_TRUE(detail.joinConfirmation());
    EXPECT_TRUE(opened.isEmpty()) << "joining never opens the link itself";
    EXPECT_TRUE(detail.joinConfirmation()->isModal());
    // The key goes to the confirmation itself, not to the detail view beneath it. The pointer on
    // the view clears only after the event loop has run, hence the wait that follows.
    QTest::keyClick(detail.joinConfirmation(), Qt::Key_Escape);
    EXPECT_TRUE(TestSupport::waitFor([&] { return !detail.joinConfirmation(); }));
    detail.openEventButton()->click();
    // Comparing the whole list also proves that the meeting link was not opened earlier: one entry
    // is allowed, and it is the event's own page.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(sheetMeeting().eventLink)});
    detail.createTaskButton()->click();
    EXPECT_EQ(reviews, 1);

    // The third argument, true, makes the content isolated. The event link is then disabled and
    // gives its reason to assistive technology, while joining stays enabled, since that button
    // only leads to a confirmation.
    CalendarEventDetailView isolated(
        CalendarEventDetailContent(sheetMeeting(), saoPaulo, true), [] {}, notes());
    isolated.openURL = [&](const QUrl& url) { opened.append(url); };
    EXPECT_FALSE(isolated.openEventButton()->isEnabled());
    EXPECT_EQ(isolated.openEventButton()->accessibleDescription(),
              CalendarEventDetailContent::isolatedLinkReason);
    EXPECT_TRUE(isolated.joinButton()->isEnabled());
}

TEST_F(CalendarEventSheetsTest, ReviewCreatesOnlyWithATitleAndClosesOnlyOnSuccess)
{
    // Starts out refusing. It records each draft before the outcome matters, so a refused attempt
    // counts in drafts as well: one after the first click, two after the accepted one.
    TestSupport::RecordingTaskCreator creator{false};
    CalendarTaskReviewSheet sheet(sheetMeeting(), creator, {model, skills}, clock.now(), saoPaulo);
    sheet.open();
    EXPECT_EQ(sheet.titleField()->text(), sheetMeeting().title);
    EXPECT_TRUE(sheet.suggestButton());
    sheet.titleField()->setText(QStringLiteral("   "));
    // QLineEdit emits textEdited for a user's typing but not for setText, so the signal is sent by
    // hand. Without it the sheet would not learn of the new text.
    emit sheet.titleField()->textEdited(sheet.titleField()->text());
    // A title of spaces alone counts as empty.
    EXPECT_FALSE(sheet.createButton()->isEnabled());
    sheet.titleField()->setText(QStringLiteral(" Publicar ata "));
    emit sheet.titleField()->textEdited(sheet.titleField()->text());
    // Date goes first, then time. With both switched, the draft takes its schedule from the
    // event's start, 14:00, and its due time from the event's end, 14:45.
    sheet.dateSwitch()->click();
    sheet.timeSwitch()->click();
    sheet.createButton()->click();
    ASSERT_EQ(creator.drafts.size(), 1);
    // The spaces typed around the title are gone by the time the draft reaches the creator.
    EXPECT_EQ(creator.drafts.front().title, QStringLiteral("Publicar ata"));
    EXPECT_EQ(creator.drafts.front().schedule, TaskSchedule::timed(inSaoPaulo(2026, 3, 9, 14, 0)));
    EXPECT_EQ(creator.drafts.front().dueAt, inSaoPaulo(2026, 3, 9, 14, 45));
    EXPECT_TRUE(sheet.isVisible()) << "a refused creation keeps the sheet open";
    // The same sheet is submitted again with its fields untouched, which shows that a refusal
    // leaves it usable.
    creator.accepts = true;
    sheet.createButton()->click();
    EXPECT_EQ(creator.drafts.size(), 2);
    EXPECT_FALSE(sheet.isVisible());

    // Availability is set before the sheet is built, because the button is left out altogether,
    // not shown disabled, when the model can't answer.
    Platform::ScriptedLanguageModel unavailable;
    unavailable.setAvailability(Platform::LanguageModelAvailability::unavailable(
        Platform::LanguageModelUnavailableReason::modelNotReady));
    CalendarTaskReviewSheet without(sheetMeeting(), creator, {unavailable, skills}, clock.now(),
                                    saoPaulo);
    EXPECT_FALSE(without.suggestButton());
    without.open();
    QTest::keyClick(&without, Qt::Key_Escape);
    EXPECT_FALSE(without.isVisible());
}

TEST_F(CalendarEventSheetsTest, SuggestionFillsTheDraftUnlessTheUserTypedMeanwhile)
{
    // The answer names the priority in Portuguese, and the sheet has to turn "Alta" into
    // TaskPriority::high.
    const Platform::JsonValue answer =
        Platform::JsonValue::Object{{QStringLiteral("title"), QStringLiteral("Enviar a ata")},
                                    {QStringLiteral("detail"), QStringLiteral("Com as decisões.")},
                                    {QStringLiteral("priority"), QStringLiteral("Alta")}};
    for (const bool typesMeanwhile : {false, true}) {
        SCOPED_TRACE(typesMeanwhile ? "typed meanwhile" : "untouched");
        // The sheet needs a creator to be built, but this test never presses the create button.
        TestSupport::RecordingTaskCreator refusing{false};
        CalendarTaskReviewSheet sheet(sheetMeeting(), refusing, {model, skills}, clock.now(),
                                      saoPaulo);
        sheet.open();
        // The button changes its text and turns itself off within the click, before the model has
        // received anything; that stops a second request while one is pending.
        sheet.suggestButton()->click();
        EXPECT_EQ(sheet.suggestButton()->text(), QStringLiteral("O Velmo pensando..."));
        EXPECT_FALSE(sheet.suggestButton()->isEnabled());
        // Both rounds use the same model. The first round's reply is consumed before the second
        // begins, so exactly one request waits each time.
        ASSERT_TRUE(TestSupport::waitFor([&] { return model.waitingCount() == 1; }));
        // The model is asked about the event itself, with the sheet's schedule line.
        EXPECT_TRUE(model.requests().back().prompt.contains(sheetMeeting().title));
        // The edit falls between the request and its reply, the only moment at which typing can
        // compete with the suggestion.
        if (typesMeanwhile) {
            sheet.titleField()->setText(QStringLiteral("Meu título"));
            emit sheet.titleField()->textEdited(sheet.titleField()->text());
        }
        ASSERT_TRUE(model.replyToWaiting(answer));
        // The reply travels back through the event loop, so the fields may be read only once the
        // model says it has stopped suggesting.
        ASSERT_TRUE(TestSupport::waitFor([&] { return !sheet.model().isSuggesting(); }));
        EXPECT_EQ(sheet.titleField()->text(),
                  typesMeanwhile ? QStringLiteral("Meu título") : QStringLiteral("Enviar a ata"));
        // Typing in the title discards the whole suggestion, not just its title: the priority
        // stays at medium and no status appears. Untouched, the draft takes "Enviar a ata" and
        // high, and a status is set.
        EXPECT_EQ(sheet.model().priority,
                  typesMeanwhile ? TaskPriority::medium : TaskPriority::high);
        EXPECT_EQ(sheet.model().status().has_value(), !typesMeanwhile);
        // Holds in both rounds, so the user can ask again even after a discarded suggestion.
        EXPECT_TRUE(sheet.suggestButton()->isEnabled());
    }
}

TEST_F(CalendarEventSheetsTest, EventCardOpensItsDetailsThenTheJoinConfirmation)
{
    // The popover's content is derived from the event alone, with the start and end written as one
    // line in the calendar's time zone.
    const MeetingDetailsContent content =
        CalendarEventCardContent::popoverContent(sheetMeeting(), saoPaulo);
    EXPECT_EQ(content.schedule, QStringLiteral("9 de mar. de 2026 · 14:00-14:45"));
    EXPECT_EQ(content.link, sheetMeeting().meetLink);
    EXPECT_EQ(content.calendarName, QStringLiteral("Trabalho"));

    QWidget grid;
    grid.resize(600, 400);
    grid.show();
    // The final argument, true, makes the popovers isolated, which is why the confirmation further
    // down can't be confirmed.
    CalendarEventCardPopovers popovers(grid, saoPaulo, true);
    // Has its own id and no meeting link, so it can be told apart from the first event and opens a
    // popover for an event without a call.
    CalendarEventSummary other = sheetMeeting();
    other.id = QStringLiteral("google:e2");
    other.meetLink.clear();
    int createTasks = 0;
    popovers.present(sheetMeeting(), QRect(10, 10, 120, 40), [&] { ++createTasks; });
    ASSERT_TRUE(popovers.popover());
    // A card is selected either because its popover is open or because its id is passed in. With
    // e1's popover open, e1 is selected even when e2's id is given, and e2 is selected only when
    // its own id is given.
    EXPECT_TRUE(popovers.isCardSelected(sheetMeeting(), other.id)) << "open popover wins";
    EXPECT_FALSE(popovers.isCardSelected(other, std::nullopt));
    EXPECT_TRUE(popovers.isCardSelected(other, other.id));

    popovers.popover()->joinButton()->click();
    // The popover gives way to the confirmation over the event loop, so the two are never expected
    // at once: when the confirmation exists, the popover pointer is already null.
    EXPECT_TRUE(TestSupport::waitFor([&] { return popovers.confirmation() != nullptr; }));
    EXPECT_FALSE(popovers.popover());
    // The card stays highlighted while its confirmation is open, without any id passed in, and
    // loses the highlight once the confirmation is gone.
    EXPECT_TRUE(popovers.isCardSelected(sheetMeeting(), std::nullopt));
    EXPECT_FALSE(popovers.confirmation()->confirmButton()->isEnabled()) << "isolated";
    popovers.confirmation()->reject();
    EXPECT_TRUE(TestSupport::waitFor([&] { return !popovers.confirmation(); }));
    EXPECT_FALSE(popovers.isCardSelected(sheetMeeting(), std::nullopt));

    // "Mais detalhes" closes the popover and hands the event to the grid.
    popovers.present(other, QRect(10, 60, 120, 40), [&] { ++createTasks; });
    // The button is found by its label among the popover's children. Both calls to present pass
    // the same counter, so a total of one shows that the join path above did not trigger the
    // callback.
    for (QAbstractButton* button : popovers.popover()->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("Mais detalhes"))
            button->click();
    EXPECT_EQ(createTasks, 1);
    EXPECT_TRUE(TestSupport::waitFor([&] { return !popovers.popover(); }));
}

// Each sheet and popover of an event, opened as the user opens it, takes the keyboard, keeps
// Tab inside and names every place Tab stops at; so does the event's detail.
TEST_F(CalendarEventSheetsTest, EverySheetOfAnEventTakesTheKeyboardAndNamesItsStops)
{
    TestSupport::RecordingTaskCreator creator{true};
    CalendarEventDetailView detail(
        CalendarEventDetailContent(sheetMeeting(), saoPaulo, false), [] {}, notes());
    detail.resize(360, 560);
    QWidget grid;
    grid.resize(600, 400);
    CalendarEventCardPopovers popovers(grid, saoPaulo, false);
    // The sheet `shown` gives once it is there: some open an event-loop turn after the press.
    const auto opened = [](const auto& shown) -> QWidget* {
        // The wait's result is not checked. After a timeout this returns null, which goes on to
        // the keyboard check, and the loop guards against null before closing.
        TestSupport::waitFor([&] { return shown() != nullptr; });
        return shown();
    };
    // Each entry opens one place and returns its widget; the name labels a failure. The entries
    // run in order and share the same detail view and popovers, so each depends on the one before
    // having been closed.
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> places{
        {"detalhe", [&] { return &detail; }},
        {"notas da reunião",
         [&] {
             detail.notesButton()->click();
             return opened([&] { return detail.notesSheet(); });
         }},
        {"entrar na reunião",
         [&] {
             detail.joinButton()->click();
             return opened([&] { return detail.joinConfirmation(); });
         }},
        {"popover do evento",
         [&] {
             grid.show();
             popovers.present(sheetMeeting(), QRect(10, 10, 120, 40), [] {});
             return opened([&] { return popovers.popover(); });
         }},
        {"confirmação do popover",
         [&] {
             // The loop closed the popover of the previous entry, so it is presented again here.
             // It exists as soon as present returns, so its button can be pressed without a wait.
             popovers.present(sheetMeeting(), QRect(10, 10, 120, 40), [] {});
             popovers.popover()->joinButton()->click();
             return opened([&] { return popovers.confirmation(); });
         }},
    };
    for (const auto& [name, open] : places) {
        SCOPED_TRACE(name);
        if (!detail.isVisible())
            detail.show();
        // Keyboard focus follows the active window, so the detail view is made active again after
        // the previous sheet took over.
        QApplication::setActiveWindow(&detail);
        QWidget* sheet = open();
        // The detail view is already on screen and is checked as it stands; the others are checked
        // as something just opened on top.
        const QStringList faults = sheet == &detail ? TestSupport::keyboardFaultsOfShown(detail)
                                                    : TestSupport::keyboardFaultsOfOpened(sheet);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
        // The detail view stays open because later entries press its buttons.
        if (sheet && sheet != &detail)
            sheet->close();
        // Lets the events posted by closing run before the next entry opens, so a sheet on its way
        // out isn't mistaken for the new one.
        TestSupport::deliverPostedEvents();
    }

    CalendarTaskReviewSheet review(sheetMeeting(), creator, {model, skills}, clock.now(), saoPaulo);
    const QStringList faults = TestSupport::keyboardFaultsOfShown(review);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(CalendarEventSheetsTest, Renders)
{
    // One variant covers three differences at once: a declined reply, a Microsoft calendar and an
    // all-day event. It keeps the notes document id of the original.
    CalendarEventSummary declined = sheetMeeting();
    declined.participationStatus = CalendarParticipationStatus::declined;
    declined.provider = CalendarEventProvider::microsoft;
    declined.isAllDay = true;
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        SCOPED_TRACE(scheme == ColorScheme::dark ? "dark" : "light");
        const QPalette palette = DesignSystem::appPalette(scheme);
        for (const auto& [name, event] : {std::pair{"calendar-event-detail", sheetMeeting()},
                                          std::pair{"calendar-event-detail-declined", declined}}) {
            CalendarEventDetailView detail(
                CalendarEventDetailContent(event, saoPaulo, true), [] {}, notes());
            detail.setPalette(palette);
            detail.setAutoFillBackground(true);
            detail.resize(360, 560);
            detail.show();
            renderSheet(detail, QString::fromLatin1(name), scheme);
        }

        // The failure text is there right after show, with no wait, unlike the sheet below, which
        // has to load its document first.
        MeetingNotesSheet failed(declined, notes());
        failed.setPalette(palette);
        failed.show();
        EXPECT_EQ(failed.shownText(), QStringLiteral("Não foi possível abrir"));
        renderSheet(failed, QStringLiteral("calendar-meeting-notes-failed"), scheme);

        MeetingNotesSheet sheet(sheetMeeting(), notes());
        sheet.setPalette(palette);
        sheet.show();
        // Without this wait the picture and the text check would catch the sheet while it is still
        // loading.
        ASSERT_TRUE(TestSupport::waitFor([&] { return !sheet.model().isLoading(); }));
        EXPECT_TRUE(sheet.shownText().startsWith(QStringLiteral("Pauta")));
        renderSheet(sheet, QStringLiteral("calendar-meeting-notes"), scheme);
        // The sheet announces itself with the title of the notes document.
        EXPECT_EQ(sheet.accessibleName(), QStringLiteral("Notas: Revisão de sprint"));
        // Sent after the picture is saved, since it hides the sheet.
        QTest::keyClick(&sheet, Qt::Key_Escape);
        EXPECT_FALSE(sheet.isVisible()) << "Escape closes the sheet";

        TestSupport::RecordingTaskCreator refusing{false};
        CalendarTaskReviewSheet review(sheetMeeting(), refusing, {model, skills}, clock.now(),
                                       saoPaulo);
        review.setPalette(palette);
        review.show();
        // Switches date and time as the creation test does, so the picture shows the sheet with a
        // timed schedule.
        review.dateSwitch()->click();
        review.timeSwitch()->click();
        renderSheet(review, QStringLiteral("calendar-task-review"), scheme);
    }
}

// The four cards, idle and selected, drawn for a person to look at.
TEST(CalendarCardPainterTest, Renders)
{
    using namespace CalendarCardPainter;
    using Kind = CalendarGridScene::CardKind;
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        QImage image(560, 200, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is filled before anything translucent or
        // rounded is drawn on it.
        image.fill(DesignSystem::appPalette(scheme).color(QPalette::Window));
        QPainter painter(&image);
        // Declared before the style that is built with it, so it outlives the style, and its lines
        // serve all eight cards of the image.
        DesignSystem::TextLineCache lines;
        const Style style(scheme, lines);
        for (const bool selected : {false, true}) {
            // The idle cards form the row starting at 8 and the selected ones the row starting at
            // 100. Within a row the task pill sits 30 below the event pill, at 38 and 130, and so
            // clears its height of 22.
            const double y = selected ? 100 : 8;
            paint(painter, QRectF(8, y, 160, 44),
                  {Kind::eventBlock, QStringLiteral("Revisão de sprint"),
                   QStringLiteral("14:00-14:45"), false, selected},
                  style);
            paint(painter, QRectF(184, y, 150, 22),
                  {Kind::eventPill, QStringLiteral("Recusada"), {}, true, selected}, style);
            paint(painter, QRectF(350, y, 160, 44),
                  {Kind::taskBlock, QStringLiteral("Enviar ata"), QStringLiteral("09:00-09:30"),
                   false, selected, TaskPriority::urgent},
                  style);
            paint(painter, QRectF(184, y + 30, 150, 22),
                  {Kind::taskPill,
                   QStringLiteral("Pagar contas"),
                   {},
                   false,
                   selected,
                   TaskPriority::low},
                  style);
        }
        // The painter would otherwise stay active until the end of the loop body, while the image
        // is already being saved.
        painter.end();
        TestSupport::saveScreenRender(
            image,
            TestSupport::screenRenderFile(QStringLiteral("calendar-cards"), scheme, image.width()));
    }
}

} // namespace
