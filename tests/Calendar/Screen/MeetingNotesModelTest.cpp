// The meeting notes load against a local server playing Drive and Docs, with a real keychain
// store of tokens: which notesDocument is read, what each failure says, and which changes clear
// notes already shown.
#include "Calendar/Screen/MeetingNotesModel.h"
#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Google/GoogleAuth.h"
#include "LocalHttpServer.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/NotificationCenter.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/WebAuth/WebAuthBrowser.h"
#include "TestWait.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Refuses to open a page, so no sign-in can start from a test. A load has to get by on the token
// that the fixture put in the keychain.
class NotesBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl&) override { return false; }
};

// The text run ends in a line break, while the tests expect "Decisões" without one, so the model
// has to trim what it reads.
const QByteArray notesDocument =
    R"({"body":{"content":[{"paragraph":{"elements":[{"textRun":{"content":"Decisões\n"}}]}}]}})";

class MeetingNotesModelTest : public ::testing::Test {
protected:
    // Runs before each test, once all the fields below are built. Saving is asynchronous, so the
    // constructor waits for it; otherwise a load could look for the token before it is stored and
    // fail with the wrong message.
    MeetingNotesModelTest()
    {
        const GoogleToken token{QStringLiteral("ya29.calendar"),   QStringLiteral("1//refresh"),
                                QStringLiteral("Ana@Example.com"), clock.now().addSecs(3600),
                                ConnectedAppFeature::calendar,     {}};
        const QFuture<bool> saved = credentials.save(token, std::nullopt, true);
        EXPECT_TRUE(TestSupport::waitUntilFinished(saved));
        EXPECT_TRUE(saved.result());
    }

    // An event whose notes can be loaded. It has no notesDocID, so the model must search for the
    // document; tests change one field at a time to reach the other outcomes.
    CalendarEventSummary googleEvent() const
    {
        CalendarEventSummary event;
        event.title = QStringLiteral("Revisão de sprint");
        event.provider = CalendarEventProvider::google;
        event.sourceAccountID = QStringLiteral("ana@example.com");
        return event;
    }

    // Isolation is off unless a case asks for it. The result is handed straight to a model, which
    // then works with the fixture's own auth, credentials and transport.
    MeetingNotesModel::Services services(bool isolated = false)
    {
        const QUrl base = server.baseUrl();
        // All five endpoints share one local server, so the request path is what tells a Drive
        // search from a Docs read.
        return {auth, credentials, transport, GoogleEndpoints{base, base, base, base, base},
                isolated};
    }

    // Loads and waits until the load settled.
    void settle(MeetingNotesModel& model)
    {
        model.load();
        // A load refused at once and one that goes over HTTP both end with isLoading() false, so
        // this wait suits either kind.
        EXPECT_TRUE(TestSupport::waitFor([&] { return !model.isLoading(); }));
    }

    // The order of these fields matters. They are built from top to bottom and destroyed in
    // reverse, and the later ones take the earlier ones: credentials needs keychain, defaults,
    // clock and connections, and auth needs those credentials, the transport, the browser and the
    // server's address.
    TestSupport::LocalHttpServer server;
    Platform::NetworkHttpTransport transport;
    NotesBrowser browser;
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Moves only when told to, which keeps the token's expiry independent of how long a test
    // takes.
    Platform::ManualClock clock{QDateTime(QDate(2026, 5, 4), QTime(9, 0), Qt::UTC)};
    ConnectedAppLifecycle connections;
    ConnectedAppCredentials credentials{keychain, *defaults, clock, connections};
    GoogleAuth auth{{transport, browser, credentials, *defaults, clock,
                     GoogleEndpoints{server.baseUrl(), server.baseUrl(), server.baseUrl(),
                                     server.baseUrl(), server.baseUrl()}}};
};

// Both documents answer with the same text, so the text alone cannot show which one was read. The
// list of request paths proves it.
TEST_F(MeetingNotesModelTest, ReadsTheLinkedDocumentOrTheNewestMatch)
{
    // Two matches come back, and the model is expected to take the first in the server's order.
    // "older" has no reply set up, and its path would also break the comparison below.
    server.replyTo("/drive/v3/files", 200, R"({"files":[{"id":"newest"},{"id":"older"}]})");
    server.replyTo("/v1/documents/newest", 200, notesDocument);
    server.replyTo("/v1/documents/linked", 200, notesDocument);
    struct Case {
        const char* name;
        std::optional<QString> notesDocID;
        // The paths in the order they must be requested, with nothing extra allowed.
        QByteArrayList paths;
    };
    const Case cases[] = {
        {"searched", std::nullopt, {"/drive/v3/files", "/v1/documents/newest"}},
        {"linked: no search", QStringLiteral("linked"), {"/v1/documents/linked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its requests from one case to the next. The search case makes two, so
        // the linked case starts at 2 and looks only at what follows.
        const qsizetype before = server.requests().size();
        CalendarEventSummary event = googleEvent();
        event.notesDocID = c.notesDocID;
        // The stored token's e-mail differs in case only.
        MeetingNotesModel model(event, services());
        settle(model);
        EXPECT_EQ(model.errorMessage(), std::nullopt);
        EXPECT_EQ(model.text(), QStringLiteral("Decisões"));
        QByteArrayList paths;
        for (const auto& request : server.requests().mid(before)) {
            paths.append(request.path);
            // The search and the document read must both carry the stored access token.
            EXPECT_EQ(request.headers.value("authorization"), "Bearer ya29.calendar");
        }
        EXPECT_EQ(paths, c.paths);
    }
}

// Each case spoils one thing about a loadable event or its services. Besides the message, it
// checks whether the model gave up before the network or after an answer from the server.
TEST_F(MeetingNotesModelTest, FailuresAndTheirMessages)
{
    // An empty list is a successful answer, so "nothing found" comes from the lack of matches and
    // not from an HTTP error.
    server.replyTo("/drive/v3/files", 200, R"({"files":[]})");
    CalendarEventSummary outlook = googleEvent();
    outlook.provider = CalendarEventProvider::microsoft;
    CalendarEventSummary noAccount = googleEvent();
    noAccount.sourceAccountID.reset();
    CalendarEventSummary otherAccount = googleEvent();
    otherAccount.sourceAccountID = QStringLiteral("bia@example.com");
    CalendarEventSummary blankTitle = googleEvent();
    // Two spaces, which must count as no title at all: the message equals that of a search without
    // matches, but no request goes out.
    blankTitle.title = QStringLiteral("  ");
    CalendarEventSummary expired = googleEvent();
    expired.notesDocID = QStringLiteral("gone");
    // The linked document skips the search, so this 401 is what leads to the message about the
    // expired session.
    server.replyTo("/v1/documents/gone", 401, {});
    CalendarEventSummary empty = googleEvent();
    empty.notesDocID = QStringLiteral("blank");
    // The body holds a table and no paragraph, so there is no text to extract. That is not a
    // failure: the case expects empty text and no message.
    server.replyTo("/v1/documents/blank", 200, R"({"body":{"content":[{"table":{}}]}})");
    struct Case {
        const char* name;
        CalendarEventSummary event;
        bool isolated;
        // No value means that the load must end without an error, even though there is no text.
        std::optional<QString> message;
        bool makesRequests;
    };
    // The isolated case uses an event that would otherwise load, so the flag alone must stop it.
    const Case cases[] = {
        {"isolated", googleEvent(), true,
         QStringLiteral("Notas externas indisponíveis durante automação."), false},
        {"outlook", outlook, false,
         QStringLiteral("As notas do Gemini estão disponíveis apenas para eventos do Google."),
         false},
        {"no source account", noAccount, false, QStringLiteral("Conta Google não conectada."),
         false},
        {"no stored token", otherAccount, false, MeetingNotesModel::changedDuringLoad, false},
        {"blank title: no search", blankTitle, false,
         QStringLiteral("Nenhuma nota do Gemini encontrada para esta reunião."), false},
        {"nothing found", googleEvent(), false,
         QStringLiteral("Nenhuma nota do Gemini encontrada para esta reunião."), true},
        {"expired", expired, false,
         QStringLiteral("Sessão Google expirada — reconecte em Apps conectados."), true},
        {"empty notesDocument", empty, false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = server.requests().size();
        MeetingNotesModel model(c.event, services(c.isolated));
        settle(model);
        EXPECT_EQ(model.errorMessage(), c.message);
        EXPECT_EQ(model.text(), QString());
        // Compares whether the count grew, not by how much, so a case need not state how many
        // requests its failure takes.
        EXPECT_EQ(server.requests().size() > before, c.makesRequests);
    }
}

// Each case shows the notes first and then announces one change. The checks follow without a wait,
// so the model has to react while the announcement is being delivered.
TEST_F(MeetingNotesModelTest, ChangesThatClearTheNotes)
{
    server.replyTo("/drive/v3/files", 200, R"({"files":[{"id":"newest"}]})");
    server.replyTo("/v1/documents/newest", 200, notesDocument);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::optional<QString> message;
    };
    // The first case has the same address and feature as the second and differs in the app alone.
    // It must leave the notes in place, which shows that the model compares the app as well.
    const Case cases[] = {
        {"a microsoft connection changes",
         [this] {
             connections.didConnect(ConnectedAppConnectionKey::of(ConnectedAppID::microsoft,
                                                                  QStringLiteral("ana@example.com"),
                                                                  ConnectedAppFeature::calendar));
         },
         std::nullopt},
        {"the google calendar account reconnects",
         [this] {
             connections.didConnect(ConnectedAppConnectionKey::of(ConnectedAppID::google,
                                                                  QStringLiteral("ana@example.com"),
                                                                  ConnectedAppFeature::calendar));
         },
         QStringLiteral("A conexão do Google Agenda foi alterada.")},
        {"a reset is announced",
         [] {
             // Goes through the process-wide centre, not through a fixture object, so this change
             // needs no capture.
             Platform::NotificationCenter::defaultCenter().post(
                 LocalAccountLifecycle::willResetNotification);
         },
         QStringLiteral("A conta local foi redefinida.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeetingNotesModel model(googleEvent(), services());
        settle(model);
        // Stops here if the notes never appeared, since the emptiness check below would then prove
        // nothing.
        ASSERT_EQ(model.text(), QStringLiteral("Decisões"));
        c.change();
        EXPECT_EQ(model.errorMessage(), c.message);
        // Text and message exclude each other: a change with a message empties the text, and one
        // without leaves it.
        EXPECT_EQ(model.text().isEmpty(), c.message.has_value());
    }
}

// Covers a reset that arrives between the search request and its answer. The late answer must
// neither start the document read nor disturb what the model already says.
TEST_F(MeetingNotesModelTest, AResetDuringTheSearchDropsItsResult)
{
    // The held reply keeps the search open until release(), which gives the test a fixed point in
    // the middle of the load.
    server.replyTo("GET", "/drive/v3/files",
                   {.body = R"({"files":[{"id":"newest"}]})", .held = true});
    server.replyTo("/v1/documents/newest", 200, notesDocument);
    MeetingNotesModel model(googleEvent(), services());
    model.load();
    // Without this wait the reset could be posted before the search had reached the server, and
    // the test would cover another case.
    ASSERT_TRUE(server.waitForRequests(1));
    Platform::NotificationCenter::defaultCenter().post(
        LocalAccountLifecycle::willResetNotification);
    // The message is there while the search is still unanswered, so the model does not wait for
    // the network to report a reset.
    EXPECT_EQ(model.errorMessage(), QStringLiteral("A conta local foi redefinida."));
    server.release();
    // A later load over the same server ends after the held answer reached the first.
    server.replyTo("GET", "/drive/v3/files", {.body = R"({"files":[{"id":"newest"}]})"});
    MeetingNotesModel later(googleEvent(), services());
    settle(later);
    EXPECT_EQ(later.text(), QStringLiteral("Decisões"));
    EXPECT_EQ(server.requestsTo("/v1/documents/newest").size(), 1) << "only the later load read";
    // Looks at the first model again after its answer has arrived: the reset message stands, no
    // text appeared, and the load did not stay open.
    EXPECT_EQ(model.errorMessage(), QStringLiteral("A conta local foi redefinida."));
    EXPECT_EQ(model.text(), QString());
    EXPECT_FALSE(model.isLoading());
}

} // namespace
