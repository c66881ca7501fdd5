// The forum model's moderation and the moderation console against the contract backend on
// 127.0.0.1, through the real backend client and transport, signed in on its member, moderator
// and owner seats.
#include "ContractServer.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "DesignSystem/Controls/AppMenuButtons.h"
#include "Forum/ForumFeedScreen.h"
#include "Forum/ForumPresentationModel.h"
#include "Forum/Widgets/ForumModerationCaseCard.h"
#include "Forum/Widgets/ForumModerationContextPanel.h"
#include "Forum/Widgets/ForumModerationFilterBar.h"
#include "Forum/Widgets/ForumModerationView.h"
#include "Forum/Widgets/ForumProblemLine.h"
#include "ForumContractClient.h"
#include "ForumViewFixture.h"
#include "FutureResult.h"
#include "Integrations/Backend/ForumAPIClient.h"
#include "Platform/Core/Clock.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "TestTime.h"
#include "TestWait.h"
#include "WindowWait.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QToolButton>

using ContractBackend::Seat;
using ModerationKind = ForumModerationPhase::Kind;
using ContextKind = ForumDetailPhase::Kind;
using ForumTesting::buttonTitled;

namespace {

// Runs the model against two reported posts, a suggestion and a bug report, because the seats
// differ in whether they may see the second.
class ForumModerationContractTest : public ::testing::Test {
protected:
    ForumModerationContractTest()
    {
        ContractBackend::Accounts& accounts = server.accounts();
        const ContractBackend::Member& member = accounts.memberOf(Seat::member);
        const ContractBackend::Member& developer = accounts.memberOf(Seat::developer);
        const ContractBackend::Post& offer = forum().seedPost(
            member, QStringLiteral("suggestion"), QStringLiteral("Oferta imperdível"),
            QStringLiteral("Clique no link para ganhar um prêmio agora."));
        const ContractBackend::Post& bug =
            forum().seedPost(developer, QStringLiteral("bug"), QStringLiteral("Falha ao salvar"),
                             QStringLiteral("A tarefa some ao salvar duas vezes."));
        // Each report is filed by the other post's author, so nobody reports their own post. The
        // ids are kept so that a test can ask for a case its queue does not list.
        offerCase = forum()
                        .seedReport(developer, QStringLiteral("post"), offer.id,
                                    QStringLiteral("scam"), QStringLiteral("Link suspeito"))
                        .id;
        bugCase = forum()
                      .seedReport(member, QStringLiteral("post"), bug.id,
                                  QStringLiteral("privateInformation"), QString())
                      .id;
    }

    // Direct access to the backend's state lets a test act as another moderator, or check what was
    // stored, without adding a request to the recorded ones.
    ContractBackend::Forum& forum() { return server.forum(); }

    // The client is built once with the bearer field, so changing seat means setting that string
    // and then reloading the model. The reload must come second, or it would ask for the session
    // of the previous seat.
    void signIn(Seat seat)
    {
        bearer = server.bearerOf(seat);
        ASSERT_TRUE(TestSupport::waitUntilFinished(model.reload()));
    }
    void awaited(const QFuture<void>& future)
    {
        // A failed ASSERT in a helper leaves only the helper. The test goes on, and its later
        // expectations may then fail for the same cause.
        ASSERT_TRUE(TestSupport::waitUntilFinished(future));
    }
    // Searches everything recorded since the server started, in the order recorded, so requests
    // made under an earlier seat count too. The prefix "/v1/admin/" takes in both reports and
    // audit, while "/v1/admin/reports/" with its last slash leaves out the queue itself.
    QList<TestSupport::RecordedRequest> requestsTo(const QByteArray& method,
                                                   const QByteArray& prefix)
    {
        QList<TestSupport::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.method == method && request.path.startsWith(prefix))
                found << request;
        return found;
    }
    QStringList caseTitles() const
    {
        QStringList titles;
        for (const ForumModerationCase& shown : model.moderationCases())
            titles << shown.targetTitle;
        return titles;
    }

    // The order of these members matters: the server takes the clock, the client takes the server,
    // the transport and the bearer, and the model takes the client. Destruction runs the other
    // way, so the model goes before what it was built from.
    Platform::ManualClock clock{TestSupport::utc(2026, 10, 1, 9, 0)};
    ContractBackend::ContractServer server{clock};
    Platform::NetworkHttpTransport transport;
    QString bearer;
    std::shared_ptr<ForumAPIClient> client =
        ForumTesting::contractClient(server, transport, bearer);
    ForumPresentationModel model{*client, clock};
    // Only the status is set. The three unset filters must leave no parameter in the request's
    // address.
    const ForumModerationQuery open{ForumReportStatus::open, std::nullopt, std::nullopt,
                                    std::nullopt};
    QUuid offerCase;
    QUuid bugCase;
};

TEST_F(ForumModerationContractTest, AMemberIsRefusedByTheModelAndByTheBackend)
{
    signIn(Seat::member);
    awaited(model.loadModeration(open));
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::failure(QStringLiteral(
                                           "Sua sessão não possui capacidade de moderação.")));
    // This has to stand before the direct call below, which puts a request of its own under the
    // same prefix.
    EXPECT_TRUE(requestsTo("GET", "/v1/admin/").isEmpty());
    // The backend refuses the queue to a member asked directly too.
    const auto refused = resultOf(client->fetchModerationQueue(open));
    // The error can be read only from a result that failed, so the test stops here if the backend
    // let the member in.
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind(), ForumRepositoryError::Kind::forbidden);
}

TEST_F(ForumModerationContractTest, ABugReportsCaseIsHiddenFromAModeratorWhoMayNotReadBugs)
{
    signIn(Seat::moderator);
    awaited(model.loadModeration(open));
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::loaded));
    // Two cases were seeded and one comes back. The phase is an ordinary loaded one, with no sign
    // that something was held back.
    EXPECT_EQ(caseTitles(), QStringList{QStringLiteral("Oferta imperdível")});
    const auto queues = requestsTo("GET", "/v1/admin/reports");
    ASSERT_EQ(queues.size(), 1);
    EXPECT_EQ(queues.front().target, "/v1/admin/reports?status=open&limit=100");
    // Asked for the bug report's context anyway, the backend answers that it does not exist.
    awaited(model.loadModerationContext(bugCase));
    // The answer is "not found" and not "forbidden", so a moderator does not learn from it that
    // the case exists.
    EXPECT_EQ(model.moderationContextPhase(),
              ForumDetailPhase::failure(
                  ForumRepositoryError::of(ForumRepositoryError::Kind::notFound).description()));
    EXPECT_FALSE(model.moderationContext());
    // A failed context leaves the queue as it was: the two have separate phases.
    EXPECT_EQ(model.moderationCases().size(), 1u);

    signIn(Seat::owner);
    awaited(model.loadModeration(open));
    // Under the owner's seat the same model and query give both cases, in the order they were
    // seeded.
    EXPECT_EQ(caseTitles(), (QStringList{QStringLiteral("Oferta imperdível"),
                                         QStringLiteral("Falha ao salvar")}));
    awaited(model.loadModerationContext(bugCase));
    EXPECT_EQ(model.moderationContextPhase(), ForumDetailPhase::of(ContextKind::loaded));
    ASSERT_TRUE(model.moderationContext());
    EXPECT_EQ(model.moderationContext()->post.title, QStringLiteral("Falha ao salvar"));
}

TEST_F(ForumModerationContractTest, AStaleActionIsRefusedWithoutLosingTheQueueThenAppliedOnRetry)
{
    signIn(Seat::moderator);
    awaited(model.loadModeration(open));
    ASSERT_EQ(model.moderationCases().size(), 1u);
    // A copy, because the reload after a successful action replaces the model's list while the
    // test still needs the id, the target and the version.
    const ForumModerationCase shown = model.moderationCases().front();
    // Someone else acted first: the post's version moved on.
    forum().post(shown.report.target.id)->version += 1;
    ForumModerationRequest request{shown.id(), ForumModerationCommand::hideContent,
                                   QStringLiteral("Golpe evidente"), shown.targetVersion,
                                   QUuid::createUuid()};
    // The query goes along with the action so that the model can load the same queue again once
    // the action succeeds. After a refusal the loaded queue stays in place.
    EXPECT_FALSE(resultOf(model.performModeration(request, open)));
    EXPECT_EQ(model.transientMessage(),
              ForumRepositoryError::of(ForumRepositoryError::Kind::conflict).description());
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::loaded));
    EXPECT_EQ(model.moderationCases().size(), 1u);

    // Only the expected version changes; the key stays the same. The backend still applies the
    // second attempt, so a refused one does not use up its key.
    request.expectedTargetVersion = shown.targetVersion + 1;
    EXPECT_TRUE(resultOf(model.performModeration(request, open)));
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("Ação de moderação registrada no histórico."));
    // The handled case is no longer open, so the reloaded queue is empty while the history has
    // gained its entry.
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::empty));
    ASSERT_EQ(model.moderationHistory().size(), 1u);
    EXPECT_EQ(model.moderationHistory().front().reason, QStringLiteral("Golpe evidente"));
    const auto actions = requestsTo("POST", "/v1/admin/reports/");
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].headers.value("idempotency-key"),
              actions[1].headers.value("idempotency-key"));
    const QJsonObject body = QJsonDocument::fromJson(actions[1].body).object();
    EXPECT_EQ(body.value(u"command").toString(), QStringLiteral("hideContent"));
    EXPECT_EQ(body.value(u"expectedTargetVersion").toInteger(), shown.targetVersion + 1);
    // Read from the backend's own store, so the test does not rely on the model's word that the
    // post was hidden.
    EXPECT_EQ(forum().post(shown.report.target.id)->status, QStringLiteral("hiddenByModeration"));
}

// The console as the moderator meets it, against the backend.
class ForumModerationConsoleContractTest : public ForumModerationContractTest {
protected:
    // Signing in comes first, since showing the view starts the load under the current seat.
    // Opening again replaces the view, so references from an earlier call, and to its cards or
    // sheet, are no longer valid.
    ForumModerationView& openConsole(Seat seat)
    {
        signIn(seat);
        console = std::make_unique<ForumModerationView>(model, clock);
        console->resize(1024, 900);
        console->show();
        EXPECT_TRUE(TestSupport::waitForExposed(console.get()));
        EXPECT_TRUE(TestSupport::waitFor([&] { return !isLoading(); }, TestSupport::patienceMs));
        return *console;
    }
    // Idle counts as loading too. Without it a wait could end before the first load had even
    // begun.
    bool isLoading() const
    {
        const ForumModerationPhase& phase = model.moderationPhase();
        return phase.is(ModerationKind::idle) || phase.is(ModerationKind::loading);
    }
    // Opens the sheet by the card's title, so the title must be on show. The wait ends when the
    // context has loaded or failed alike; the caller checks which. The returned sheet lasts only
    // until an action succeeds, since that closes it.
    ForumModerationActionSheet& review(const QString& title)
    {
        for (ForumModerationCaseCard* card : console->cards())
            if (card->moderationCase().targetTitle == title)
                card->reviewButton()->click();
        EXPECT_NE(console->actionSheet(), nullptr);
        EXPECT_TRUE(TestSupport::waitFor(
            [&] { return model.moderationContextPhase().kind != ContextKind::loading; },
            TestSupport::patienceMs));
        return *console->actionSheet();
    }
    // Fits attempts that are refused. A successful one closes the sheet, and the reference would
    // then outlive it; such a test waits for actionSheet() to become null.
    void waitForSheetToSettle(ForumModerationActionSheet& sheet)
    {
        EXPECT_TRUE(TestSupport::waitFor([&] { return !sheet.form().isApplying(); },
                                         TestSupport::patienceMs));
    }

    // Held by the derived fixture, so the view is destroyed before the model it shows.
    std::unique_ptr<ForumModerationView> console;
};

TEST_F(ForumModerationConsoleContractTest, TheConsoleOpensOnTheOpenReportsWithItsExactRequest)
{
    ForumModerationView& shown = openConsole(Seat::moderator);
    EXPECT_EQ(shown.filterBar()->statusMenu()->labelText(), QStringLiteral("Status (Aberta)"));
    const auto queues = requestsTo("GET", "/v1/admin/reports");
    // Exactly one request: building, resizing and showing the view must not load the queue twice.
    ASSERT_EQ(queues.size(), 1);
    EXPECT_EQ(queues.front().target, "/v1/admin/reports?status=open&limit=100");
    ASSERT_EQ(shown.cards().size(), 1u) << "the bug report's case is not the moderator's to see";
    EXPECT_EQ(shown.cards().front()->moderationCase().targetTitle,
              QStringLiteral("Oferta imperdível"));

    // The owner sees the private bug report's case, and its context in the sheet.
    console.reset();
    openConsole(Seat::owner);
    ASSERT_EQ(console->cards().size(), 2u);
    ForumModerationActionSheet& sheet = review(QStringLiteral("Falha ao salvar"));
    EXPECT_EQ(sheet.contextPanel()->display(), QStringLiteral("content"));
}

TEST_F(ForumModerationConsoleContractTest, TheHistoryStopsOnARepeatedCursorWithinTenPages)
{
    using Object = Platform::JsonValue::Object;
    using Array = Platform::JsonValue::Array;
    // Builds one page of the audit with a single entry and the cursor of the next page. The entry
    // is written by the model's own encode, so the client can read it back as a real one.
    const auto page = [](const QString& reason, const QString& next) {
        ForumModerationAction entry;
        entry.id = QUuid::createUuid();
        entry.target = {ForumTargetKind::post, QUuid::createUuid()};
        entry.moderator = {QUuid::createUuid(), QStringLiteral("Mara Moderadora"),
                           ForumRole::moderator, std::nullopt};
        entry.command = ForumModerationActionKind::hideContent;
        entry.reason = reason;
        entry.timestamp = TestSupport::utc(2026, 9, 30, 12);
        entry.previousState = QStringLiteral("active");
        entry.resultingState = QStringLiteral("hiddenByModeration");
        entry.audit = {QUuid::createUuid(), QStringLiteral("moderationConsole")};
        return ContractBackend::json(
            200, Object{{QStringLiteral("actions"), Array{entry.encode()}},
                        {QStringLiteral("nextCursor"), Object{{QStringLiteral("value"), next}}}});
    };
    // The chain is: no cursor gives c1, c1 gives c2, and c2 gives c2 again. Following it without
    // remembering the last cursor would ask for c2 over and over.
    const QByteArray first = "/v1/admin/audit?limit=100";
    server.http().replyTo("GET", first, page(QStringLiteral("primeira"), QStringLiteral("c1")));
    server.http().replyTo("GET", first + "&cursor=c1",
                          page(QStringLiteral("segunda"), QStringLiteral("c2")));
    // The third page offers its own cursor again: the history ends there.
    server.http().replyTo("GET", first + "&cursor=c2",
                          page(QStringLiteral("terceira"), QStringLiteral("c2")));
    ForumModerationView& shown = openConsole(Seat::moderator);
    // Three requests, so the repeated cursor ended the history and not a limit on pages. The entry
    // of that last page is still kept, as the reasons below show.
    EXPECT_EQ(requestsTo("GET", "/v1/admin/audit").size(), 3);
    QStringList reasons;
    for (const ForumModerationAction& entry : model.moderationHistory())
        reasons << entry.reason;
    EXPECT_EQ(reasons, (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda"),
                                    QStringLiteral("terceira")}));
    EXPECT_TRUE(shown.historyToggle()->isVisible());
    EXPECT_FALSE(shown.historyRows()->isVisible()) << "collapsed at first";
}

TEST_F(ForumModerationConsoleContractTest, AJustifiedDestructiveActionIsConfirmedAndRecorded)
{
    openConsole(Seat::moderator);
    ForumModerationActionSheet& sheet = review(QStringLiteral("Oferta imperdível"));
    EXPECT_EQ(sheet.contextPanel()->display(), QStringLiteral("content"));
    // The apply button follows the text at each change: "Gol" is one character short of the
    // minimum and "Golp" just reaches it.
    sheet.justification()->setPlainText(QStringLiteral("Gol"));
    EXPECT_FALSE(sheet.applyButton()->isEnabled()) << "three characters";
    sheet.justification()->setPlainText(QStringLiteral("Golp"));
    EXPECT_TRUE(sheet.applyButton()->isEnabled()) << "four characters";
    sheet.justification()->setPlainText(QStringLiteral("Golpe com link externo"));
    // findText gives -1 for a title that is not in the list, which would leave the picker with no
    // command. The title must therefore match the label exactly.
    sheet.commandPicker()->setCurrentIndex(
        sheet.commandPicker()->findText(QStringLiteral("Ocultar conteúdo")));
    sheet.applyButton()->click();
    // Hiding content is one of the destructive commands, so the click opens a question and sends
    // nothing until its button, named after the command, is pressed.
    ASSERT_NE(sheet.confirmation(), nullptr);
    EXPECT_TRUE(requestsTo("POST", "/v1/admin/reports/").isEmpty()) << "asked first";
    buttonTitled(*sheet.confirmation(), QStringLiteral("Ocultar conteúdo"))->click();
    ASSERT_TRUE(TestSupport::waitFor([&] { return console->actionSheet() == nullptr; },
                                     TestSupport::patienceMs));
    EXPECT_EQ(model.transientMessage(),
              QStringLiteral("Ação de moderação registrada no histórico."));
    const auto sent = requestsTo("POST", "/v1/admin/reports/");
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(sent.front().body).object();
    EXPECT_EQ(body.value(u"command").toString(), QStringLiteral("hideContent"));
    EXPECT_EQ(body.value(u"reason").toString(), QStringLiteral("Golpe com link externo"));
    // A newly seeded post is at version 1, and nobody has touched it since.
    EXPECT_EQ(body.value(u"expectedTargetVersion").toInteger(), 1);
    // The sheet closes when the action succeeds, but the queue may still be reloading then, so the
    // phase and the history need a wait of their own.
    ASSERT_TRUE(TestSupport::waitFor([&] { return !isLoading(); }, TestSupport::patienceMs));
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::of(ModerationKind::empty));
    ASSERT_EQ(model.moderationHistory().size(), 1u);
    EXPECT_EQ(model.moderationHistory().front().command, ForumModerationActionKind::hideContent);
}

TEST_F(ForumModerationConsoleContractTest, AConflictKeepsTheSheetAndItsTextForTheRetry)
{
    openConsole(Seat::moderator);
    ForumModerationActionSheet& sheet = review(QStringLiteral("Oferta imperdível"));
    // Another moderator acted first.
    forum().post(sheet.form().moderationCase().report.target.id)->version += 1;
    sheet.justification()->setPlainText(QStringLiteral("Aviso pelo link"));
    // A warning is not destructive, so the click on apply sends it at once, with no confirmation
    // to answer.
    sheet.commandPicker()->setCurrentIndex(
        sheet.commandPicker()->findText(QStringLiteral("Advertir")));
    sheet.applyButton()->click();
    waitForSheetToSettle(sheet);
    ASSERT_EQ(console->actionSheet(), &sheet) << "the 409 keeps the sheet";
    EXPECT_EQ(sheet.problemLine()->text(),
              QStringLiteral("A ação não foi aplicada. Recarregue a fila para tratar conflitos."));
    EXPECT_EQ(sheet.justification()->toPlainText(), QStringLiteral("Aviso pelo link"));
    EXPECT_EQ(sheet.commandPicker()->currentText(), QStringLiteral("Advertir"));
    EXPECT_EQ(model.transientMessage(),
              ForumRepositoryError::of(ForumRepositoryError::Kind::conflict).description());
    EXPECT_EQ(console->cards().size(), 1u);
    // The queue was not reloaded, so the sheet still holds the old version and this attempt meets
    // the same conflict. That keeps the sheet open and lets the two requests be compared byte for
    // byte.
    sheet.applyButton()->click();
    waitForSheetToSettle(sheet);
    const auto sent = requestsTo("POST", "/v1/admin/reports/");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].headers.value("idempotency-key"), sent[1].headers.value("idempotency-key"));
    EXPECT_EQ(sent[0].body, sent[1].body) << "the same command, text and version";
}

TEST_F(ForumModerationConsoleContractTest, AMemberIsNeitherOfferedTheConsoleNorServedItsQueue)
{
    TestSupport::SteppedTimers timers;
    ForumFeedScreen screen(model, clock, timers);
    signIn(Seat::member);
    EXPECT_FALSE(screen.offersModeration());
    // Opens the view directly, past the screen that would not offer it, to show that the model
    // refuses by itself.
    ForumModerationView& shown = openConsole(Seat::member);
    EXPECT_EQ(shown.placeholder(), QStringLiteral("failure"));
    EXPECT_EQ(model.moderationPhase(), ForumModerationPhase::failure(QStringLiteral(
                                           "Sua sessão não possui capacidade de moderação.")));
    // The prefix covers the queue and the history, so the refused member caused neither request.
    EXPECT_TRUE(requestsTo("GET", "/v1/admin/").isEmpty());
}

} // namespace
