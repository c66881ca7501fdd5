/*
 * Drives a forum API client against a scripted local HTTP server and checks both what goes out and
 * what each kind of answer turns into. A test sets the bearer or the provider's answer, makes a
 * call, takes its outcome through resultOf, and then looks at the error or at the requests the
 * server has recorded. The bearer, the client, the transport and the server are shared state from
 * the fixture, and the recorded requests pile up during a test, so the tests compare counts or
 * read by index in call order. Tests about the base address or the configuration build clients of
 * their own.
 */
#include "BackendClientFixture.h"

#include <QTcpServer>

using ContractBackend::Seat;
using ForumErrorKind = ForumRepositoryError::Kind;
using TestSupport::ScriptedReply;

namespace {

// Wraps a bare kind so that expectations compare whole errors. Errors with a text of their own are
// built through invalidInput, because there the text takes part in equality.
ForumRepositoryError kind(ForumErrorKind value)
{
    return ForumRepositoryError::of(value);
}

// The id and the path below have to change together. The path holds the id in lower case without
// braces, and the scripted replies are registered under it, so a mismatch would leave a reply that
// no call reaches.
const QUuid somePost = QUuid::fromString(QStringLiteral("{6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b}"));
const QByteArray somePostPath = "/v1/forum/posts/6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b";

} // namespace

class ForumBackendSenderTest : public BackendClientFixture {};

TEST_F(ForumBackendSenderTest, ASignedInReadCarriesJsonAcceptAndTheBearerButNoContentType)
{
    signInAs(Seat::member);
    // One GET of /v1/me yields both the profile and the capabilities, which is why a single
    // recorded request is expected further down.
    const auto session = resultOf(client->currentSession());
    ASSERT_TRUE(session.ok()) << session.error().description().toStdString();
    EXPECT_EQ(session->profile->displayName, QStringLiteral("Ana Membro"));
    EXPECT_TRUE(session->capabilities.canComment);
    const auto request = onlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/v1/me");
    EXPECT_EQ(request.headers.value("accept"), "application/json");
    EXPECT_EQ(request.headers.value("authorization"), "Bearer contract-member");
    // A read has no body whose type could be declared, and it changes nothing that a repeated call
    // would have to be matched against.
    EXPECT_FALSE(request.headers.contains("content-type"));
    EXPECT_FALSE(request.headers.contains("idempotency-key"));
}

TEST_F(ForumBackendSenderTest, ABearerWithABreakOrNulIsRefusedBeforeAnythingIsSent)
{
    // Breaks and NUL have to be looked for in the bearer as it was given. Were it trimmed first,
    // "contract-member\n" would lose its line feed and pass. Plain spaces are different: those
    // around a bearer are cut off, and a bearer made of nothing else counts as missing.
    const struct {
        const char* name;
        QString bearer;
        std::optional<QByteArray> sent; // the Authorization header, none when refused
    } cases[] = {
        {"line feed at the end", QStringLiteral("contract-member\n"), std::nullopt},
        {"carriage return first", QStringLiteral("\rcontract-member"), std::nullopt},
        {"line feed inside", QStringLiteral("contract\nmember"), std::nullopt},
        {"NUL inside", QStringLiteral("contract") + QChar(0) + QStringLiteral("member"),
         std::nullopt},
        {"blank", QStringLiteral("   "), std::nullopt},
        {"spaces around", QStringLiteral("  contract-member  "),
         QByteArray("Bearer contract-member")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Setting the shared member is enough to change what the client uses next; the client
        // itself is not rebuilt between rows.
        bearer = row.bearer;
        // The server keeps its requests from row to row, so a row measures itself against the
        // count taken just before its own call: unchanged when refused, one more when sent.
        const qsizetype before = server.requests().size();
        // Even where the bearer is only optional, a bad one is refused.
        const auto detail = resultOf(client->fetchPost(somePost));
        if (!row.sent) {
            EXPECT_EQ(errorOf(detail), kind(ForumErrorKind::signedOut));
            EXPECT_EQ(server.requests().size(), before);
            continue;
        }
        // This has to stop the test on failure, because back() below needs a recorded request, and
        // the refused rows leave none.
        ASSERT_EQ(server.requests().size(), before + 1);
        EXPECT_EQ(server.requests().back().headers.value("authorization"), *row.sent);
    }
}

TEST_F(ForumBackendSenderTest, WithoutABearerReadsGoOutUnauthenticatedAndWritesAreNotSent)
{
    // No sign-in comes first, so the provider succeeds with no bearer. For a read that means a
    // request without the header, not an error.
    const auto page = resultOf(client->fetchPosts({}, std::nullopt));
    ASSERT_TRUE(page.ok());
    EXPECT_FALSE(onlyRequest().headers.contains("authorization"));

    // The empty draft is not what gets reported here: the missing bearer is. The id passed to
    // blockUser is likewise of no importance, since nothing is sent.
    EXPECT_EQ(errorOf(resultOf(client->createPost({}))), kind(ForumErrorKind::signedOut));
    EXPECT_EQ(errorOf(resultOf(client->blockUser(somePost))), kind(ForumErrorKind::signedOut));
    EXPECT_EQ(server.requests().size(), 1);
    // Without a bearer the session is the anonymous one, asked of nobody.
    EXPECT_EQ(resultOf(client->currentSession()).value(), ForumSession::anonymous());
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(ForumBackendSenderTest, TheProvidersOwnFailurePassesUnchanged)
{
    // A provider that fails is not the same as one that succeeds without a bearer. The failure
    // ends the call, even for fetchPosts, which would otherwise go out unauthenticated.
    providerAnswer = BearerResult(Platform::failure(kind(ForumErrorKind::offline)));
    EXPECT_EQ(errorOf(resultOf(client->currentSession())), kind(ForumErrorKind::offline));
    EXPECT_EQ(errorOf(resultOf(client->fetchPosts({}, std::nullopt))),
              kind(ForumErrorKind::offline));
    // The provider's answer is needed before a request can be built, so its failure leaves the
    // server untouched.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ForumBackendSenderTest, PathsGoBelowTheBasePrefixOneEncodedSegmentEach)
{
    // Signing in comes first because the calls below take bearer.value(), which needs a bearer to
    // be set.
    signInAs(Seat::member);
    // The base address ends in a slash on purpose. Joined with a route it must still give one
    // slash at the seam, as in /api/v1/me, and must keep the /api prefix instead of replacing it.
    const auto prefixed = ForumAPIClient::forResolution(
        ForumBackendConfiguration::Resolution::configured(
            QUrl(server.baseUrl().toString() + QStringLiteral("/api/")),
            ForumBackendConfiguration::Source::infoPlist),
        transport, [this] { return QtFuture::makeReadyFuture(BearerResult(bearer)); });
    // The outcomes are dropped because the recorded targets are what is tested, whatever the
    // server answers under this prefix.
    std::ignore = resultOf(prefixed->currentSession());
    std::ignore = resultOf(prefixed->profileUsageConsentStatus(bearer.value()));
    // A day key is one segment, whatever it holds.
    std::ignore = resultOf(prefixed->putProfileUsageDay(QStringLiteral("2026/10 01"), 60,
                                                        QUuid::createUuid(), bearer.value()));
    ASSERT_EQ(server.requests().size(), 3);
    // The indices follow the order of the calls above, as each outcome is taken before the next
    // call starts.
    EXPECT_EQ(server.requests()[0].target, "/api/v1/me");
    EXPECT_EQ(server.requests()[1].target, "/api/v1/me/usage");
    // The slash of the key becomes %2F and its space %20. Left as it was, the slash would cut the
    // key into two segments and address another route.
    EXPECT_EQ(server.requests()[2].target, "/api/v1/me/usage/2026%2F10%2001");
}

TEST_F(ForumBackendSenderTest, EveryFailedAnswerMapsToItsError)
{
    // Shared by 400, 413, 415 and 422 when the code says nothing more precise. Invalid inputs are
    // equal only with the same text, so these literals must match the client's wording letter by
    // letter.
    const QString refusedData =
        QStringLiteral("O serviço recusou os dados enviados. Revise o conteúdo e tente novamente.");
    // Expected for two codes that arrive with different statuses, invalid_challenge with 400 and
    // challenge_replayed with 409.
    const QString appleExpired = QStringLiteral(
        "A verificação com a Apple expirou ou já foi usada. Inicie sessão com a Apple novamente.");
    // Expected for 503 and 502 with an identity provider code. Without a code the same two
    // statuses give serverUnavailable.
    const QString appleUnreachable = QStringLiteral(
        "Não foi possível confirmar sua identidade com a Apple agora. Tente novamente em alguns instantes.");
    // Builds the error object around a code: coded("unsafe_url") gives
    // {"error":{"code":"unsafe_url","message":"x"}}. The message x turns up in no expected text,
    // so a client that showed the server's message would fail.
    const auto coded = [](const char* code) {
        return QByteArray(R"({"error":{"code":")") + code + R"(","message":"x"}})";
    };
    // A known code decides before the status does: edit_window_expired gives the same error with
    // 404 and with 500. Codes are case-sensitive, so EDIT_WINDOW_EXPIRED with 409 is unknown and
    // falls back to the status, a conflict. A body that is empty or not JSON falls back in the
    // same way. Among plain statuses 502, 503 and 504 mean unavailable, while 500, 501, 505 and
    // the unexpected 418 and 302 end as serverFailure.
    const struct {
        int status;
        QByteArray body;
        ForumRepositoryError expected;
    } rows[] = {
        {404, "<html>not found</html>", kind(ForumErrorKind::notFound)},
        {404, coded("edit_window_expired"), kind(ForumErrorKind::editWindowExpired)},
        {500, coded("edit_window_expired"), kind(ForumErrorKind::editWindowExpired)},
        {409, coded("EDIT_WINDOW_EXPIRED"), kind(ForumErrorKind::conflict)},
        {403, "", kind(ForumErrorKind::forbidden)},
        {403, coded("not_moderator"), kind(ForumErrorKind::forbidden)},
        {403, coded("account_unavailable"), kind(ForumErrorKind::suspended)},
        {409, coded("version_conflict"), kind(ForumErrorKind::conflict)},
        {400, "{}", ForumRepositoryError::invalidInput(refusedData)},
        {413, "", ForumRepositoryError::invalidInput(refusedData)},
        {415, "", ForumRepositoryError::invalidInput(refusedData)},
        {422, coded("invalid_length"), ForumRepositoryError::invalidInput(refusedData)},
        {401, "", kind(ForumErrorKind::signedOut)},
        {429, "", kind(ForumErrorKind::rateLimited)},
        {502, "", ForumRepositoryError::serverUnavailable()},
        {503, "", ForumRepositoryError::serverUnavailable()},
        {504, "", ForumRepositoryError::serverUnavailable()},
        {500, "", kind(ForumErrorKind::serverFailure)},
        {501, "", kind(ForumErrorKind::serverFailure)},
        {505, "", kind(ForumErrorKind::serverFailure)},
        {418, "", kind(ForumErrorKind::serverFailure)},
        {302, "", kind(ForumErrorKind::serverFailure)},
        {400, coded("ugc_rejected"), kind(ForumErrorKind::contentRejected)},
        {400, coded("content_rejected"), kind(ForumErrorKind::contentRejected)},
        {422, coded("unsafe_url"),
         ForumRepositoryError::invalidInput(
             QStringLiteral("Somente links HTTPS sem credenciais são aceitos."))},
        {422, coded("unsafe_markup"),
         ForumRepositoryError::invalidInput(
             QStringLiteral("Use texto simples, sem HTML ou marcação."))},
        {403, coded("policy_acceptance_required"), kind(ForumErrorKind::policyAcceptanceRequired)},
        {409, coded("policy_version_outdated"), kind(ForumErrorKind::policyAcceptanceRequired)},
        {400, coded("invalid_challenge"), ForumRepositoryError::invalidInput(appleExpired)},
        {409, coded("challenge_replayed"), ForumRepositoryError::invalidInput(appleExpired)},
        {401, coded("invalid_apple_token"),
         ForumRepositoryError::invalidInput(QStringLiteral(
             "A Apple não confirmou esta credencial. Inicie sessão com a Apple novamente."))},
        {503, coded("identity_provider_unavailable"),
         ForumRepositoryError::invalidInput(appleUnreachable)},
        {502, coded("identity_provider_invalid"),
         ForumRepositoryError::invalidInput(appleUnreachable)},
        {500, coded("profile_unavailable"),
         ForumRepositoryError::invalidInput(QStringLiteral(
             "Não foi possível preparar seu perfil do Fórum agora. Tente novamente em alguns instantes."))},
    };
    // Both the status and the body are traced, since several rows share a status and others share
    // a code.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.status);
        SCOPED_TRACE(row.body.toStdString());
        // The same route is scripted anew for each row, so the test depends on the latest script
        // being the one that is served.
        server.http().replyTo("GET", somePostPath, ScriptedReply{row.status, row.body});
        // fetchPost also goes out without a bearer, so the signedOut of the 401 row comes from the
        // server's answer and not from a check made before sending.
        const ForumRepositoryError error = errorOf(resultOf(client->fetchPost(somePost)));
        EXPECT_EQ(error, row.expected) << error.description().toStdString();
        EXPECT_EQ(error.description(), row.expected.description());
    }
}

TEST_F(ForumBackendSenderTest, ASuccessCarryingAnErrorObjectIsStillASuccess)
{
    // Deleting is a write, and without a bearer it would be refused before the scripted answer
    // could play a part.
    signInAs(Seat::member);
    // This code turns a 404 or a 500 into editWindowExpired. With status 200 it must have no
    // effect, so the status has to be judged before the body is searched for an error.
    server.http().replyTo("DELETE", somePostPath,
                          ScriptedReply{200, R"({"error":{"code":"edit_window_expired"}})"});
    EXPECT_TRUE(resultOf(client->deletePost(somePost, 1)).ok());
}

TEST_F(ForumBackendSenderTest, AnswersAreBoundedToFourMebibytesDeclaredAndRead)
{
    signInAs(Seat::member);
    // The limit is 4 * 1024 * 1024 = 4,194,304 bytes and is itself still accepted. It is tested by
    // two routes because a declared length can be refused from the header, whereas without one the
    // excess shows only while the body is being read.
    const struct {
        const char* name;
        qsizetype size;
        bool declaresLength;
        bool accepted;
    } rows[] = {
        {"exactly the limit, declared", 4'194'304, true, true},
        {"one byte more, declared", 4'194'305, true, false},
        {"exactly the limit, read to the end", 4'194'304, false, true},
        {"one byte more, read to the end", 4'194'305, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Blanks are enough as a body: a successful delete does not need JSON, as the accepted
        // rows show, so the size alone decides the outcome.
        ScriptedReply reply{200, QByteArray(row.size, ' ')};
        reply.declaresLength = row.declaresLength;
        server.http().replyTo("DELETE", somePostPath, reply);
        const auto deleted = resultOf(client->deletePost(somePost, 1));
        if (row.accepted) {
            EXPECT_TRUE(deleted.ok());
        } else {
            // The status was 200, yet an answer that is too long counts as a failure of the
            // server, not as a success cut short.
            EXPECT_EQ(errorOf(deleted), kind(ForumErrorKind::serverFailure));
        }
    }
}

TEST_F(ForumBackendSenderTest, AnUnreachableBackendIsOffline)
{
    // Listening first lets the system pick a free port, and closing then leaves an address where
    // nobody answers. The port has to be read before close(), because a server that is not
    // listening reports 0.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl address(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    // The provider succeeds with an empty bearer, which a read accepts. The offline error
    // therefore comes from the refused connection and not from a missing sign-in.
    const auto unreachable = ForumAPIClient::forResolution(
        ForumBackendConfiguration::Resolution::configured(
            address, ForumBackendConfiguration::Source::infoPlist),
        transport, [] { return QtFuture::makeReadyFuture(BearerResult(Bearer())); });
    EXPECT_EQ(errorOf(resultOf(unreachable->fetchPosts({}, std::nullopt))),
              kind(ForumErrorKind::offline));
}

TEST_F(ForumBackendSenderTest, OnlyASafeCompleteConfigurationTouchesTheNetwork)
{
    const auto provider = [] { return QtFuture::makeReadyFuture(BearerResult(Bearer())); };
    const struct {
        const char* address;
        bool withTransport;
        bool withProvider;
        bool configured;
    } rows[] = {
        {"https://forum.example.com/api/", true, true, true},
        {"http://localhost:8080", true, true, true},
        {"http://127.0.0.1:8080", true, true, true},
        {"http://[::1]:8080", true, true, true},
        {"http://127.0.0.2:8080", true, true, false},
        {"http://forum.example.com", true, true, false},
        {"https://forum.example.com/?", true, true, false},
        {"https://forum.example.com", false, true, false},
        {"https://forum.example.com", true, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        ForumAPIClient::Configuration configuration;
        configuration.baseURL = QUrl(QString::fromLatin1(row.address));
        if (row.withTransport)
            configuration.transport = &transport;
        if (row.withProvider)
            configuration.authorizationProvider = provider;
        // Asking isConfigured sends nothing, so the public-looking addresses in the table are not
        // contacted.
        EXPECT_EQ(ForumAPIClient(configuration).isConfigured(), row.configured);
    }
}

TEST_F(ForumBackendSenderTest, TheDisabledClientRefusesEveryCallAfterItsOwnChecks)
{
    const ForumAPIClient& disabled = *ForumAPIClient::disabled();
    EXPECT_FALSE(disabled.isConfigured());
    // Both targets carry the same id and differ in kind alone, so a different outcome for the same
    // call can come only from the kind.
    const ForumTarget post{ForumTargetKind::post, somePost};
    const ForumTarget profile{ForumTargetKind::profile, somePost};
    const ForumRepositoryError unavailable = kind(ForumErrorKind::remoteUnavailable);
    // A configured client without a bearer answers this call with the anonymous session. The
    // disabled one fails even here.
    EXPECT_EQ(errorOf(resultOf(disabled.currentSession())), unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.fetchPosts({}, std::nullopt))), unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.fetchPost(somePost))), unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.createPost({}))), unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.setReaction(post, ForumReactionType::support, true,
                                                    QUuid::createUuid()))),
              unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.fetchModerationHistory())), unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.fetchUsers(std::nullopt, 10))), unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.exchangeProvisionalIdentity(QStringLiteral("Ana"),
                                                                    QStringLiteral("segredo")))),
              unavailable);
    EXPECT_EQ(errorOf(resultOf(disabled.grantProfileUsageConsent(QStringLiteral("tok")))),
              unavailable);
    // The checks that need no network still answer first.
    EXPECT_EQ(errorOf(resultOf(disabled.logoutForumSession(QStringLiteral("tok\n")))),
              kind(ForumErrorKind::signedOut));
    EXPECT_EQ(errorOf(resultOf(disabled.profileUsageBearer(somePost))),
              kind(ForumErrorKind::signedOut));
    // The negative number is a conflict by itself, without a server to compare it with.
    EXPECT_EQ(
        errorOf(resultOf(disabled.setDeveloperAccess(somePost, true, -1, QUuid::createUuid()))),
        kind(ForumErrorKind::conflict));
    // The same call with a post as its target got as far as remoteUnavailable above. A profile is
    // turned down earlier, with a text of its own.
    EXPECT_EQ(errorOf(resultOf(disabled.setReaction(profile, ForumReactionType::support, true,
                                                    QUuid::createUuid()))),
              ForumRepositoryError::invalidInput(QStringLiteral("Perfis não aceitam reações.")));
    EXPECT_EQ(errorOf(resultOf(disabled.report(profile, {}))),
              ForumRepositoryError::invalidInput(
                  QStringLiteral("Perfis não podem ser denunciados por esta rota de conteúdo.")));
}

TEST(ForumRepositoryErrorTest,
     InvalidInputsAreEqualOnlyWithTheSameTextAndTheEditWindowHasNoFullStop)
{
    // The table of failed answers leans on this: if equality looked at the kind alone, a wrong
    // message would pass there as the right one.
    EXPECT_EQ(ForumRepositoryError::invalidInput(QStringLiteral("a")),
              ForumRepositoryError::invalidInput(QStringLiteral("a")));
    EXPECT_NE(ForumRepositoryError::invalidInput(QStringLiteral("a")),
              ForumRepositoryError::invalidInput(QStringLiteral("b")));
    EXPECT_EQ(ForumRepositoryError::of(ForumErrorKind::editWindowExpired).description(),
              QStringLiteral("Tempo para edição excedido"));
}
