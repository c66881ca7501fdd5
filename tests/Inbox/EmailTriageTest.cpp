// Triage and body loading against a local server playing Gmail and Graph: what each action
// asks of each provider, which account's token it takes, errors passed through unchanged, and
// isolation refusing before any token or request.
#include "Inbox/EmailTriage.h"
#include "LocalHttpServer.h"
#include "LocalMailAccess.h"
#include "TestWait.h"

#include <gtest/gtest.h>

namespace {

// Only the id is filled in, since the id and the account are all that triage needs here. The value
// "g1" comes back in the request paths the tests expect, just as "o1" does for the Outlook
// message.
InboxMessage gmailMessage(const QString& account)
{
    GmailMessageSummary summary;
    summary.id = "g1";
    return InboxMessage(summary, account);
}

InboxMessage outlookMessage(const QString& account)
{
    OutlookMessageSummary summary;
    summary.id = "o1";
    return InboxMessage(summary, account);
}

// Turns the asynchronous outcome into a plain result, so that calls made one after another also
// reach the server one after another. The wait is checked with EXPECT_TRUE because the ASSERT
// macros need a function that returns void; a timeout therefore records a failure and still goes
// on to read the result.
template <class T>
Platform::Result<T, InboxMailError> resultOf(const EmailTriage::Outcome<T>& future)
{
    EXPECT_TRUE(TestSupport::waitUntilFinished(future));
    return future.result();
}

class EmailTriageTest : public ::testing::Test {
protected:
    // These three depend on their order: access is built from the server's address and the context
    // from access, and members are initialised in the order they are declared.
    TestSupport::LocalHttpServer server;
    LocalMailAccess access{server.baseUrl()};
    // Default flags mean no isolation, so the tests that use this context reach the local server.
    // The isolation test builds contexts of its own over the same access.
    EmailTriage::Context context{access, ProcessFlags{}};
};

TEST_F(EmailTriageTest, EachActionAsksEachProviderForItsChange)
{
    // One general reply serves both providers; an empty JSON object is enough for an action that
    // returns no value.
    server.reply(200, "{}");
    using Action = std::function<EmailTriage::Outcome<void>(const InboxMessage&)>;
    // Gmail gets each change as labels to add and remove, at one and the same path, so only its
    // body differs per row. Graph needs a method, target and body for each: archive, trash and
    // spam are moves to a named folder, while read and unread patch the message itself.
    const struct {
        const char* name;
        Action action;
        QByteArray gmailBody;
        QByteArray graphMethod;
        QByteArray graphTarget;
        QByteArray graphBody;
    } cases[] = {
        {"archive", [&](const InboxMessage& m) { return EmailTriage::archive(m, context); },
         R"({"addLabelIds":[],"removeLabelIds":["INBOX"]})", "POST", "/v1.0/me/messages/o1/move",
         R"({"destinationId":"archive"})"},
        {"trash", [&](const InboxMessage& m) { return EmailTriage::trash(m, context); },
         R"({"addLabelIds":["TRASH"],"removeLabelIds":["INBOX"]})", "POST",
         "/v1.0/me/messages/o1/move", R"({"destinationId":"deleteditems"})"},
        {"spam", [&](const InboxMessage& m) { return EmailTriage::reportSpam(m, context); },
         R"({"addLabelIds":["SPAM"],"removeLabelIds":["INBOX"]})", "POST",
         "/v1.0/me/messages/o1/move", R"({"destinationId":"junkemail"})"},
        {"read", [&](const InboxMessage& m) { return EmailTriage::setRead(m, true, context); },
         R"({"addLabelIds":[],"removeLabelIds":["UNREAD"]})", "PATCH", "/v1.0/me/messages/o1",
         R"({"isRead":true})"},
        {"unread", [&](const InboxMessage& m) { return EmailTriage::setRead(m, false, context); },
         R"({"addLabelIds":["UNREAD"],"removeLabelIds":[]})", "PATCH", "/v1.0/me/messages/o1",
         R"({"isRead":false})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its requests across rows, so each row reads from where the last one
        // ended. In the second row before is 2, which puts the Gmail request at index 2 and the
        // Graph one at index 3.
        const qsizetype before = server.requests().size();
        ASSERT_TRUE(resultOf(c.action(gmailMessage("ana@x.com"))).ok());
        ASSERT_TRUE(resultOf(c.action(outlookMessage("bia@y.com"))).ok());
        // Stops the test before the two lookups below could index past the end of the list, and
        // also catches an action that sends more than one request.
        ASSERT_EQ(server.requests().size(), before + 2);
        const auto& gmail = server.requests()[before];
        EXPECT_EQ(gmail.target, "/gmail/v1/users/me/messages/g1/modify");
        EXPECT_EQ(gmail.body, c.gmailBody);
        // The two messages belong to different accounts, so a token taken for the wrong one shows
        // up in the header.
        EXPECT_EQ(gmail.headers.value("authorization"), "Bearer token-ana@x.com");
        const auto& graph = server.requests()[before + 1];
        EXPECT_EQ(graph.method, c.graphMethod);
        EXPECT_EQ(graph.target, c.graphTarget);
        EXPECT_EQ(graph.body, c.graphBody);
        EXPECT_EQ(graph.headers.value("authorization"), "Bearer token-bia@y.com");
    }
}

TEST_F(EmailTriageTest, AMessageWithoutAccountUsesTheProvidersChoice)
{
    server.reply(200, "{}");
    // With an empty account on the message, the Google account chosen here is the one asked for;
    // once it is reset, the request goes out naming no account.
    access.chosenGoogle = "escolhida@x.com";
    ASSERT_TRUE(resultOf(EmailTriage::archive(gmailMessage(""), context)).ok());
    access.chosenGoogle.reset();
    ASSERT_TRUE(resultOf(EmailTriage::archive(gmailMessage(""), context)).ok());
    ASSERT_TRUE(resultOf(EmailTriage::archive(outlookMessage(""), context)).ok());
    // The list holds one entry per token request, in call order, with "-" where no account was
    // named. Comparing it whole also shows that no extra token was asked for.
    EXPECT_EQ(access.asked, (QStringList{"google:escolhida@x.com", "google:-", "microsoft:-"}));
}

TEST_F(EmailTriageTest, BodiesAndErrorsComeBackUnchanged)
{
    // Gmail delivers body data in base64url, so the plain "Oi" expected below can only come out
    // after decoding.
    server.replyTo(
        "GET", "/gmail/v1/users/me/messages/g1",
        {200,
         R"({"id":"g1","threadId":"t1","payload":{"mimeType":"text/plain","body":{"data":"IE9p"}}})"});
    // Both the content and the preview are empty: an empty body must count as a success with empty
    // text and not as an error.
    server.replyTo("GET", "/v1.0/me/messages/o1",
                   {200, R"({"body":{"contentType":"text","content":""},"bodyPreview":""})"});
    const auto gmailBody = resultOf(EmailTriage::body(gmailMessage("ana@x.com"), context));
    ASSERT_TRUE(gmailBody.ok()) << describe(gmailBody.error()).toStdString();
    EXPECT_EQ(gmailBody.value(), "Oi");
    const auto graphBody = resultOf(EmailTriage::body(outlookMessage("bia@y.com"), context));
    ASSERT_TRUE(graphBody.ok());
    EXPECT_EQ(graphBody.value(), "");

    // The replies above are tied to a GET and its path, so the POST requests from here on get this
    // general reply.
    server.reply(401, "{}");
    const auto expired = resultOf(EmailTriage::trash(gmailMessage("ana@x.com"), context));
    ASSERT_FALSE(expired.ok());
    EXPECT_EQ(describe(expired.error()), "Sessão Google expirada — reconecte em Apps conectados.");
    // Unlike the 401, which becomes a request to reconnect, this status is carried into the
    // message as a number.
    server.reply(500, "{}");
    const auto failed = resultOf(EmailTriage::archive(outlookMessage("bia@y.com"), context));
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(describe(failed.error()), "Erro da Microsoft (HTTP 500).");

    access.noToken = true;
    // Taken before the call, so that the comparison at the end proves the missing token stopped
    // the action before anything was sent.
    const qsizetype sent = server.requests().size();
    const auto noToken = resultOf(EmailTriage::setRead(outlookMessage("bia@y.com"), true, context));
    ASSERT_FALSE(noToken.ok());
    EXPECT_EQ(describe(noToken.error()), "Conta Microsoft não conectada.");
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(EmailTriageTest, IsolationRefusesBeforeAnyTokenOrRequest)
{
    // Each row sets just one of the three flags, so each must be enough to isolate by itself.
    const ProcessFlags flags[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const ProcessFlags& flag : flags) {
        const EmailTriage::Context isolated{access, flag};
        for (const InboxMessage& message :
             {gmailMessage("ana@x.com"), outlookMessage("bia@y.com")}) {
            const QList<Platform::Result<void, InboxMailError>> results{
                resultOf(EmailTriage::archive(message, isolated)),
                resultOf(EmailTriage::trash(message, isolated)),
                resultOf(EmailTriage::reportSpam(message, isolated)),
                resultOf(EmailTriage::setRead(message, true, isolated))};
            for (const auto& result : results) {
                ASSERT_FALSE(result.ok());
                EXPECT_EQ(describe(result.error()),
                          "Automação: a Inbox fica isolada de contas pessoais, navegador e rede.");
            }
            // The body is checked apart from the list because its result carries a text and so has
            // another type.
            EXPECT_FALSE(resultOf(EmailTriage::body(message, isolated)).ok());
        }
    }
    // Checked once after the loops: three flags, two messages and five calls each make 30
    // refusals, and not one may have left a trace.
    EXPECT_TRUE(access.asked.isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
