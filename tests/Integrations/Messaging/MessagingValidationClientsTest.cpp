// The WhatsApp Business and Discord credential checks against a local server playing Graph
// v23.0 and Discord v10: the requests each sends, in order and in their fixed form, and every
// way a check ends, as the text the setup sheet shows; a value that fails its local rule sends
// nothing.
#include "../SignInFixture.h"
#include "Integrations/Messaging/DiscordBotClient.h"
#include "Integrations/Messaging/MessagingRequest.h"
#include "Integrations/Messaging/WhatsAppBusinessClient.h"
#include "MessagingSamples.h"

namespace {

using namespace MessagingSamples;

// The digits repeat those inside numbersPath and phonePath. A client that puts either id in the
// wrong place of its URL therefore asks for a path the server was not given.
const QString account = QStringLiteral("102290129340398");
const QString phone = QStringLiteral("106540352242922");
const QString application = QStringLiteral("998877665544332211");
// Its last segment is the server id that the tests pass as the third credential, so the two must
// change together.
const QByteArray guildPath = "/api/v10/guilds/445566";

// The id has to equal `phone`, because the check compares it with the id it asked for and stops
// when they differ.
const QByteArray phoneReply =
    R"({"id":"106540352242922","display_phone_number":"+55 11 4000-0000","verified_name":"Loja"})";
// The wanted number stands second on purpose: a check that looked at the first entry alone would
// fail here.
const QByteArray numbersReply = R"({"data":[{"id":"1"},{"id":"106540352242922"}],"paging":{}})";
// The bot's own id differs from the Application ID. A check that compared the credential with this
// answer instead of the application's would report a mismatch.
const QByteArray botReply = R"({"id":"1100223344556677","username":"orv-bot","bot":true})";
// This id must equal `application` for a Discord check to get past its second request.
const QByteArray applicationReply = R"({"id":"998877665544332211","name":"Orv"})";

// The helpers reduce a whole check to one string and the replies to a few arguments, so that a
// table row can state a case completely. Transport and server come from the fixture, and the
// server keeps its request log for the length of one test.
class MessagingValidationClientsTest : public SignInFixture {
protected:
    // Returns "ok" or the error text. Inside the tests this member hides the function of the same
    // name from MessagingSamples, which the using directive would otherwise bring in.
    std::string whatsApp(const WhatsAppBusinessCredentials& credentials)
    {
        // The client is a temporary that lives until the end of the full expression, so it still
        // exists while resultOf obtains the outcome of validate().
        const auto checked =
            resultOf(WhatsAppBusinessClient(credentials, transport, server.baseUrl()).validate());
        return checked ? std::string("ok") : checked.error().errorDescription().toStdString();
    }
    // Same shape as the WhatsApp helper: success loses its Identity here, so the tests that look
    // at the identity call the client directly.
    std::string discord(const DiscordBotCredentials& credentials)
    {
        const auto checked =
            resultOf(DiscordBotClient(credentials, transport, server.baseUrl()).validate());
        return checked ? std::string("ok") : checked.error().errorDescription().toStdString();
    }
    // Sets both replies even when a check should stop after the first. A later call must take the
    // place of an earlier one for the same path, since the table serves new statuses and bodies
    // for each row.
    void serveWhatsApp(int phoneStatus, const QByteArray& phoneBody, int numbersStatus,
                       const QByteArray& numbersBody)
    {
        server.replyTo("GET", phonePath, {phoneStatus, phoneBody});
        server.replyTo("GET", numbersPath, {numbersStatus, numbersBody});
    }
    // The server lookup has a status but a constant body, "{}", which a successful check accepts.
    // Its path is served even for credentials without a server id, so a needless third request
    // would show up in the log, not as an error.
    void serveDiscord(int meStatus, const QByteArray& me, int appStatus, const QByteArray& app,
                      int guildStatus = 200)
    {
        server.replyTo("GET", mePath, {meStatus, me});
        server.replyTo("GET", applicationPath, {appStatus, app});
        server.replyTo("GET", guildPath, {guildStatus, "{}"});
    }
    // Gives the log in order of arrival. `path` leaves out the query that `target` carries, which
    // lets the result be compared with the bare path constants.
    QList<QByteArray> paths() const
    {
        QList<QByteArray> sent;
        for (const auto& request : server.requests())
            sent << request.path;
        return sent;
    }
};

// The happy path calls the client directly to see the decoded identity and the exact form of both
// requests.
TEST_F(MessagingValidationClientsTest, WhatsAppReadsTheNumberThenTheAccountsNumbers)
{
    serveWhatsApp(200, phoneReply, 200, numbersReply);
    const auto checked =
        resultOf(WhatsAppBusinessClient({account, phone, QStringLiteral("EAAG-token")}, transport,
                                        server.baseUrl())
                     .validate());
    ASSERT_TRUE(checked.ok());
    // The identity joins the id with display_phone_number and verified_name from the first answer;
    // the list of numbers adds nothing to it.
    EXPECT_EQ(checked.value(),
              (WhatsAppBusinessClient::Identity{phone, QStringLiteral("+55 11 4000-0000"),
                                                QStringLiteral("Loja")}));
    ASSERT_EQ(server.requests().size(), 2);
    const auto& number = server.requests().at(0);
    EXPECT_EQ(number.method, "GET");
    // `target` is the raw request line, so the order of the fields and the unescaped comma are
    // both fixed here.
    EXPECT_EQ(number.target, phonePath + "?fields=display_phone_number,verified_name");
    EXPECT_EQ(number.headers.value("authorization"), "Bearer EAAG-token");
    EXPECT_TRUE(number.body.isEmpty());
    // Ids are enough to look for membership. One page of up to 100 is asked for, and the table
    // below shows that a "next" link in the answer leads to no further request.
    EXPECT_EQ(server.requests().at(1).target, numbersPath + "?fields=id&limit=100");
    EXPECT_EQ(server.requests().at(1).headers.value("authorization"), "Bearer EAAG-token");
}

// Each row runs one complete check. The rows go from local rules through the first answer to the
// second, which is also the order in which a check can end.
TEST_F(MessagingValidationClientsTest, WhatsAppEndsWithTheTextOfWhatWentWrong)
{
    // Reads like a local field error but comes only after both requests, when the account's list
    // lacks the number.
    const std::string membership =
        "Revise o campo: o Phone Number ID não pertence ao WhatsApp Business Account informado.";
    const std::string unexpected = "O provedor respondeu em um formato inesperado.";
    // Rows whose check ends early still carry good replies for the later steps. An empty or short
    // `sent` thus proves that the client stopped by itself.
    const struct {
        const char* what;
        // Local rules come before any request. With both ids empty the text names the account, so
        // that field is judged before the phone id. In the token, a line feed and the invisible
        // U+200B are refused alike.
        WhatsAppBusinessCredentials credentials;
        // 401 and 403 have texts of their own, while 500 is named by number. The 500 row has a
        // body that is no JSON and still gets the HTTP text, so the status is judged before the
        // body.
        int phoneStatus;
        // An id other than the one asked for and a body that is no JSON end the same way. The
        // names are optional: an answer with the id alone passes.
        QByteArray phoneBody;
        int numbersStatus;
        // A readable list without the number is a membership error, whereas a body without "data"
        // is a format error. Keeping these apart decides whether the user is told to correct the
        // ids.
        QByteArray numbersBody;
        std::string text;
        // The paths this row alone adds to the log, in order; empty for a value refused locally.
        QList<QByteArray> sent;
    } cases[] = {
        {"a phone id with a dot",
         {account, QStringLiteral("1065.4"), QStringLiteral("t")},
         200,
         phoneReply,
         200,
         numbersReply,
         "Revise o campo: Phone Number ID.",
         {}},
        {"an account id with a space",
         {QStringLiteral("1022 90"), phone, QStringLiteral("t")},
         200,
         phoneReply,
         200,
         numbersReply,
         "Revise o campo: WhatsApp Business Account ID.",
         {}},
        {"empty ids",
         {QString(), QString(), QStringLiteral("t")},
         200,
         phoneReply,
         200,
         numbersReply,
         "Revise o campo: WhatsApp Business Account ID.",
         {}},
        {"a token with a line feed",
         {account, phone, QStringLiteral("EAAG\nx")},
         200,
         phoneReply,
         200,
         numbersReply,
         "Revise o campo: Access Token.",
         {}},
        {"a token with a zero-width space",
         {account, phone, QStringLiteral("EAAG\u200Bx")},
         200,
         phoneReply,
         200,
         numbersReply,
         "Revise o campo: Access Token.",
         {}},
        {"a refused token",
         {account, phone, QStringLiteral("t")},
         401,
         "{}",
         200,
         numbersReply,
         "Credencial recusada. Gere uma nova credencial no provedor.",
         {phonePath}},
        {"no permission",
         {account, phone, QStringLiteral("t")},
         403,
         "{}",
         200,
         numbersReply,
         "A credencial não possui a permissão necessária.",
         {phonePath}},
        {"a server error",
         {account, phone, QStringLiteral("t")},
         500,
         "not read",
         200,
         numbersReply,
         "O provedor respondeu com HTTP 500.",
         {phonePath}},
        {"another number",
         {account, phone, QStringLiteral("t")},
         200,
         R"({"id":"999"})",
         200,
         numbersReply,
         unexpected,
         {phonePath}},
        {"an unreadable number",
         {account, phone, QStringLiteral("t")},
         200,
         "<html>",
         200,
         numbersReply,
         unexpected,
         {phonePath}},
        {"a number without names",
         {account, phone, QStringLiteral("t")},
         200,
         R"({"id":"106540352242922"})",
         200,
         numbersReply,
         "ok",
         {phonePath, numbersPath}},
        {"a number of another account",
         {account, phone, QStringLiteral("t")},
         200,
         phoneReply,
         200,
         R"({"data":[{"id":"1"}],"paging":{"next":"https://x/next"}})",
         membership,
         {phonePath, numbersPath}},
        {"an unreadable list",
         {account, phone, QStringLiteral("t")},
         200,
         phoneReply,
         200,
         R"({"items":[]})",
         unexpected,
         {phonePath, numbersPath}},
        {"a list refused",
         {account, phone, QStringLiteral("t")},
         200,
         phoneReply,
         500,
         "{}",
         "O provedor respondeu com HTTP 500.",
         {phonePath, numbersPath}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The log grows across rows, so each row compares only what follows this mark. The five
        // local rows add nothing, so the refused token starts at 0 and adds one request; the next
        // row starts at 1 and mid(1) holds just its own.
        const qsizetype before = server.requests().size();
        serveWhatsApp(row.phoneStatus, row.phoneBody, row.numbersStatus, row.numbersBody);
        EXPECT_EQ(whatsApp(row.credentials), row.text);
        EXPECT_EQ(paths().mid(before), row.sent);
    }
}

// With a server id present the check makes three requests, each depending on the success of the
// one before.
TEST_F(MessagingValidationClientsTest, DiscordReadsTheBotItsApplicationAndItsServer)
{
    serveDiscord(200, botReply, 200, applicationReply);
    // The third credential is what brings in the guild request; a row of the table below leaves it
    // out and sees two.
    const auto checked = resultOf(
        DiscordBotClient({application, QStringLiteral("MTA.token"), QStringLiteral("445566")},
                         transport, server.baseUrl())
            .validate());
    ASSERT_TRUE(checked.ok());
    EXPECT_EQ(checked.value(), (DiscordBotClient::Identity{QStringLiteral("1100223344556677"),
                                                           QStringLiteral("orv-bot"), true}));
    EXPECT_EQ(paths(), (QList<QByteArray>{mePath, applicationPath, guildPath}));
    // Discord wants the "Bot" scheme, not the "Bearer" used for WhatsApp, on all three requests.
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.headers.value("authorization"), "Bot MTA.token");
    }
}

// Same method as the WhatsApp table, with a third step that runs only when a server id is given.
TEST_F(MessagingValidationClientsTest, DiscordEndsWithTheTextOfWhatWentWrong)
{
    // Also the text for an application answer that cannot be read: "oops" yields no id, so it
    // cannot match. The bot's answer is treated differently, as a format error.
    const std::string mismatch =
        "Revise o campo: o Bot Token não pertence ao Application ID informado.";
    const std::string unexpected = "O provedor respondeu em um formato inesperado.";
    const std::optional<QString> guild = QStringLiteral("445566");
    const QString token = QStringLiteral("MTA.token");
    const struct {
        const char* what;
        // For the server id, {} means none was given and the lookup is skipped. QString() is a
        // value that is present but empty, and fails the local rule like "44-55" does.
        DiscordBotCredentials credentials;
        int meStatus;
        // A user account is not accepted in place of a bot: "bot" must be there and true, so a
        // missing flag ends like a false one.
        QByteArray me;
        int appStatus;
        QByteArray app;
        // Matters only in the rows that pass `guild`. A 403 gives the general permission text and
        // a 404 is named by its number.
        int guildStatus;
        std::string text;
        QList<QByteArray> sent;
    } cases[] = {
        {"an application id with a letter",
         {QStringLiteral("99a"), token, {}},
         200,
         botReply,
         200,
         applicationReply,
         200,
         "Revise o campo: Application ID.",
         {}},
        {"a token with a tab",
         {application, QStringLiteral("MTA\tx"), {}},
         200,
         botReply,
         200,
         applicationReply,
         200,
         "Revise o campo: Bot Token.",
         {}},
        {"an empty server",
         {application, token, QString()},
         200,
         botReply,
         200,
         applicationReply,
         200,
         "Revise o campo: ID do servidor.",
         {}},
        {"a server with a hyphen",
         {application, token, QStringLiteral("44-55")},
         200,
         botReply,
         200,
         applicationReply,
         200,
         "Revise o campo: ID do servidor.",
         {}},
        {"\"bot\" false",
         {application, token, {}},
         200,
         R"({"id":"1","username":"ana","bot":false})",
         200,
         applicationReply,
         200,
         unexpected,
         {mePath}},
        {"no \"bot\"",
         {application, token, {}},
         200,
         R"({"id":"1","username":"ana"})",
         200,
         applicationReply,
         200,
         unexpected,
         {mePath}},
        {"a refused token",
         {application, token, {}},
         401,
         "{}",
         200,
         applicationReply,
         200,
         "Credencial recusada. Gere uma nova credencial no provedor.",
         {mePath}},
        {"a mismatched application",
         {application, token, {}},
         200,
         botReply,
         200,
         R"({"id":"123"})",
         200,
         mismatch,
         {mePath, applicationPath}},
        {"an application answer that is no JSON",
         {application, token, {}},
         200,
         botReply,
         200,
         "oops",
         200,
         mismatch,
         {mePath, applicationPath}},
        {"an application refused",
         {application, token, {}},
         200,
         botReply,
         500,
         "{}",
         200,
         "O provedor respondeu com HTTP 500.",
         {mePath, applicationPath}},
        {"no server, no third request",
         {application, token, {}},
         200,
         botReply,
         200,
         applicationReply,
         200,
         "ok",
         {mePath, applicationPath}},
        {"a server the bot cannot see",
         {application, token, guild},
         200,
         botReply,
         200,
         applicationReply,
         403,
         "A credencial não possui a permissão necessária.",
         {mePath, applicationPath, guildPath}},
        {"an unknown server",
         {application, token, guild},
         200,
         botReply,
         200,
         applicationReply,
         404,
         "O provedor respondeu com HTTP 404.",
         {mePath, applicationPath, guildPath}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // As in the WhatsApp table, marks where this row's requests begin in the shared log.
        const qsizetype before = server.requests().size();
        serveDiscord(row.meStatus, row.me, row.appStatus, row.app, row.guildStatus);
        EXPECT_EQ(discord(row.credentials), row.text);
        EXPECT_EQ(paths().mid(before), row.sent);
    }
}

// Covers the ending without any HTTP answer, which the tables cannot produce because their server
// replies each time.
TEST_F(MessagingValidationClientsTest, ATransferThatFailsIsANetworkFailure)
{
    // Only the port changes, on a copy. Nothing is expected to listen on port 1, so the connection
    // fails before a status can exist.
    QUrl closed = server.baseUrl();
    closed.setPort(1);
    const auto checked = resultOf(
        DiscordBotClient({application, QStringLiteral("t"), {}}, transport, closed).validate());
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error().kind, MessagingIntegrationError::Kind::network);
    // Only the prefix is compared, as the detail after it describes the transfer failure and need
    // not be the same on each platform.
    EXPECT_TRUE(checked.error().errorDescription().startsWith(QStringLiteral("Falha de rede: ")));
}

// The two local rules on their own, without fixture or server.
TEST(MessagingRequestRulesTest, IdentifiersAreNumbersAndTokensHaveNoControlCharacters)
{
    // An identifier is one or more decimal digits and nothing else. Arabic-Indic digits pass too,
    // so the rule is wider than ASCII 0 to 9. It refuses signs, spaces, points and letters, as
    // well as the empty text.
    const struct {
        QString text;
        bool decimal;
    } identifiers[] = {
        {QStringLiteral("0123456789"), true},
        {QStringLiteral("١٢٣"), true},
        {QString(), false},
        {QStringLiteral("12 3"), false},
        {QStringLiteral("12.3"), false},
        {QStringLiteral("-12"), false},
        {QStringLiteral("12a"), false},
        {QStringLiteral("+12"), false},
    };
    for (const auto& row : identifiers)
        EXPECT_EQ(MessagingRequest::isDecimalIdentifier(row.text), row.decimal)
            << row.text.toStdString();
    // Dots, hyphens and underscores are ordinary token characters and must stay allowed.
    EXPECT_FALSE(MessagingRequest::containsControlCharacters(QStringLiteral("EAAG.x-y_z")));
    // U+200D is an invisible format character rather than a classic control code, yet it counts.
    // QStringLiteral takes its length from the literal, so the text with U+0000 keeps all three
    // characters and the zero is really examined.
    for (const QString& controlled : {QStringLiteral("a\tb"), QStringLiteral("a\rb"),
                                      QStringLiteral("a\u200Db"), QStringLiteral("a\u0000b")})
        EXPECT_TRUE(MessagingRequest::containsControlCharacters(controlled));
}

} // namespace
