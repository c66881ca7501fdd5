/*
 * Calls the forum client once per table row and compares the request the fixture's server recorded
 * last with the method, target, headers and body that the row expects. The rows run in table order
 * and build on one another: some lambdas store the ids of a created post, a comment and a report
 * case, and later rows need these for their paths and bodies. The server keeps its data between
 * rows too, so consent, edits and reports made early decide what later calls return. Moving,
 * adding or removing a row can therefore break rows further down.
 */
#include "BackendClientFixture.h"

#include "Assistant/Feedback/VelmoFeedbackCandidate.h"

#include <QCryptographicHash>
#include <functional>

using ContractBackend::Seat;

namespace {

// Ids in paths and the idempotency key are expected in this form: {0A1B2C3D-...} becomes
// 0a1b2c3d-... without braces.
QByteArray lower(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toLower().toUtf8();
}

// Needed for the report body alone, where the target's id stands in capitals although the same id
// is lower-case in a path.
QByteArray upper(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper().toUtf8();
}

// Reduces a result of whatever value type to the bool that Row::call returns. The failure added
// here is non-fatal, so check() still goes on to compare the request, and the error's description
// is logged beside any mismatch.
template <class F> bool succeeded(F future)
{
    const auto result = resultOf(future);
    if (!result.ok())
        ADD_FAILURE() << result.error().description().toStdString();
    return result.ok();
}

} // namespace

// Every endpoint once against the contract backend: its method, its path and query in order,
// its headers and its body with sorted keys, as the backend must receive them.
class ForumAPIClientEndpointsTest : public BackendClientFixture {
protected:
    // Rows are filled by position, so a new field belongs at the end with a default, or the
    // shorter rows would shift or stop compiling.
    struct Row {
        const char* name;
        // Without a seat the fixture's bearer is cleared before the call, so a token can reach the
        // request only through the call's own arguments.
        std::optional<Seat> seat;
        // Returns whether the outcome was the one wanted, which for one row is a refusal. The
        // lambdas capture the test's locals by reference and must not outlive them.
        std::function<bool()> call;
        QByteArray method;
        // A trailing slash marks a path whose id is not known while the table is built; the loop
        // at the end of the test completes it.
        QByteArray target;
        QByteArray body; // empty: none, and no Content-Type
        // Left out, it demands that the header be absent; it does not skip the comparison.
        std::optional<QByteArray> idempotencyKey;
        // The id's value is not known in advance, so when this is true the header is checked for
        // presence and lower case.
        bool sendsRequestID = false;
        // Takes precedence over the seat's token in the expected Authorization header; used where
        // the call is handed a token, and for the profile-bound bearer.
        std::optional<QByteArray> explicitBearer;
    };

    // Must keep returning void, because ASSERT_GT leaves the function with a plain return. That
    // return ends this row only; the loop then goes on with the next one.
    void check(const Row& row)
    {
        SCOPED_TRACE(row.name);
        if (row.seat)
            signInAs(*row.seat);
        else
            bearer.reset();
        // Counted after the seat is set, so that just the requests made during row.call() can
        // raise the number.
        const qsizetype before = server.requests().size();
        EXPECT_TRUE(row.call());
        // Without a new request, back() would be an earlier row's request, or invalid on an empty
        // list, and the comparisons below would mean nothing.
        ASSERT_GT(server.requests().size(), before);
        // If a call sends several requests, the last one is the one compared.
        const TestSupport::RecordedRequest& sent = server.requests().back();
        EXPECT_EQ(sent.method, row.method);
        EXPECT_EQ(sent.target, row.target);
        EXPECT_EQ(sent.body, row.body);
        EXPECT_EQ(sent.headers.value("accept"), "application/json");
        // Checks both directions: a body needs the header, and a request without a body must not
        // carry it, even for POST, PUT or DELETE.
        EXPECT_EQ(sent.headers.contains("content-type"), !row.body.isEmpty());
        if (!row.body.isEmpty()) {
            EXPECT_EQ(sent.headers.value("content-type"), "application/json");
        }
        EXPECT_EQ(sent.headers.contains("idempotency-key"), row.idempotencyKey.has_value());
        if (row.idempotencyKey) {
            EXPECT_EQ(sent.headers.value("idempotency-key"), *row.idempotencyKey);
        }
        EXPECT_EQ(sent.headers.contains("x-request-id"), row.sendsRequestID);
        if (row.sendsRequestID) {
            EXPECT_EQ(sent.headers.value("x-request-id"),
                      sent.headers.value("x-request-id").toLower());
        }
        // Picks the explicit token first, then the seat's, then nothing. In the last case the
        // expected value is empty, which is how the sign-in rows show that no token goes out.
        const QByteArray authorization = row.explicitBearer ? "Bearer " + *row.explicitBearer
                                         : row.seat
                                             ? "Bearer " + server.bearerOf(*row.seat).toUtf8()
                                             : QByteArray();
        EXPECT_EQ(sent.headers.value("authorization"), authorization);
    }

    // These references are set up before the test body runs, in the order declared; post is seeded
    // with member as its author, so it has to come after member.
    ContractBackend::Member& member = server.accounts().memberOf(Seat::member);
    ContractBackend::Member& owner = server.accounts().memberOf(Seat::owner);
    // Exists before the table is built, so its id can be written straight into targets. The
    // developer comments on it and reports it, and the moderator then locks its comments.
    ContractBackend::Post& post = server.forum().seedPost(
        member, QStringLiteral("suggestion"), QStringLiteral("Atalhos no quadro"),
        QStringLiteral("Seria ótimo mover cartões pelo teclado."));
};

// The table is built in full before the first call. Expected targets and bodies can therefore hold
// just what is known by then, while the lambdas read captured variables at the time they run.
TEST_F(ForumAPIClientEndpointsTest, EveryEndpointSendsItsExactForm)
{
    // Written in capitals so that the lower-casing shows in the header. The rows that send an
    // idempotency key all share this one, across different endpoints and seats.
    const QUuid key = QUuid::fromString(QStringLiteral("{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}"));
    const QByteArray keyText = lower(key);
    // Has letters in capitals as well; the usage row expects them lower-case inside its JSON body.
    const QUuid installation =
        QUuid::fromString(QStringLiteral("{ABCDEF01-2345-4678-89AB-CDEF01234567}"));
    const QUuid transfer =
        QUuid::fromString(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
    const QString secret = QStringLiteral("segredo-do-dispositivo-0123");

    // Fills the optional fields too, so the creation body shows appVersion and linkUrl. The later
    // update leaves them empty and expects both keys to be missing.
    ForumPostDraft draft;
    draft.category = ForumCategory::praise;
    draft.title = QStringLiteral("Ótimo trabalho");
    draft.body = QStringLiteral("O novo quadro ficou rápido.");
    draft.sharesAppVersion = true;
    draft.appVersion = QStringLiteral("1.2.0");
    draft.linkURL = QUrl(QStringLiteral("https://example.com/notas/1"));
    draft.idempotencyKey = key;
    // These ids stay null until the row that creates or finds the object has run. If that row
    // fails, the rows depending on it ask for the null id and fail as well.
    QUuid ownPost;
    QUuid comment;
    QUuid reportCase;
    // Read from the queue when the moderation row runs; the command's expected body requires it to
    // be 1 by then.
    qint64 caseVersion = 0;
    Assistant::VelmoFeedbackCandidate candidate;
    candidate.title = QStringLiteral("Respostas mais curtas");
    candidate.suggestedImprovement = QStringLiteral("Resumir em uma frase.");
    candidate.category = Assistant::VelmoFeedbackCategory::productExperience;
    // The fraction is dropped, not rounded: 10,900 ms must arrive as capturedAt 10, where rounding
    // would give 11.
    candidate.detectedAt = QDateTime::fromMSecsSinceEpoch(10'900, Qt::UTC);
    candidate.detectionMethod = Assistant::VelmoFeedbackDetectionMethod::explicitFeedbackFallback;

    ForumIdentityAuthorizationPayload apple;
    apple.identityToken = "token.da.apple";
    // The surrounding space and newline must be gone from the body, where the code is expected
    // trimmed.
    apple.authorizationCode = " codigo-da-apple\n";
    apple.state = QStringLiteral("estado-da-apple");
    apple.rawNonce = QStringLiteral("nonce-bruto");
    // The first string is the state, sent as it is. The second is the verifier, which must not
    // appear in the begin request; its hash goes instead.
    const ForumBrowserSignInChallenge web{QString(43, u's'), QString(43, u'v')};
    // Computed here independently of the client: SHA-256 gives 32 bytes, which are 44 base64
    // characters with one '=' at the end, so 43 remain. The URL alphabet replaces '+' and '/' with
    // '-' and '_'.
    const QByteArray webCodeChallenge =
        QCryptographicHash::hash(QByteArray(43, 'v'), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    // Has to precede the rows, because the configuration row passes only when the answer holds a
    // value.
    server.accounts().offerWebSignIn(true);

    // Versions tie rows together: a post or comment starts at 1, its update expects 1 and raises
    // it, and its deletion expects 2. The developer's account is deleted after the last row that
    // needs that seat.
    const Row rows[] = {
        {"apple challenge",
         std::nullopt,
         [&] { return succeeded(client->requestAppleChallenge()); },
         "POST",
         "/v1/auth/apple/challenge",
         {}},
        // The contract backend can check no token of Apple's and refuses every one.
        {"apple exchange", std::nullopt,
         [&] {
             // Does not use succeeded(), which would log the expected refusal as a failure. The
             // request is still recorded and compared in full.
             const auto exchanged = resultOf(client->exchangeAppleAuthorization(apple));
             // The error is a variant; get_if yields null for another alternative, so an error of
             // a different type fails the row instead of throwing.
             const auto* refusal =
                 exchanged.ok() ? nullptr : std::get_if<ForumRepositoryError>(&exchanged.error());
             return refusal && refusal->kind() == ForumRepositoryError::Kind::invalidInput;
         },
         "POST", "/v1/auth/apple/complete",
         R"({"authorizationCode":"codigo-da-apple","identityToken":"token.da.apple","nonce":"nonce-bruto","state":"estado-da-apple"})"},
        // Its callback is on plain http, which passes only because it and the backend are
        // both on this machine.
        {"web sign-in configuration",
         std::nullopt,
         [&] {
             // A successful result can still hold no configuration, hence the second test.
             const auto configuration = resultOf(client->appleWebSignInConfiguration());
             return configuration.ok() && configuration.value().has_value();
         },
         "GET",
         "/v1/auth/apple/web/config",
         {}},
        {"web sign-in begin", std::nullopt,
         [&] { return succeeded(client->beginAppleWebSignIn(web)); }, "POST",
         "/v1/auth/apple/web/begin",
         R"({"codeChallenge":")" + webCodeChallenge +
             R"(","codeChallengeMethod":"S256","state":")" + web.state.toUtf8() + R"("})"},
        {"provisional exchange", std::nullopt,
         [&] {
             return succeeded(
                 client->exchangeProvisionalIdentity(QStringLiteral("Nova Pessoa"), secret));
         },
         "POST", "/v1/auth/provisional/complete",
         R"({"deviceSecret":"segredo-do-dispositivo-0123","displayName":"Nova Pessoa"})"},
        {"current session",
         Seat::member,
         [&] { return succeeded(client->currentSession()); },
         "GET",
         "/v1/me",
         {}},
        {"restored web session",
         std::nullopt,
         [&] {
             // No seat is signed in here, so the token passed as an argument has to be the one in
             // the header.
             return succeeded(
                 client->validateRestoredAppleWebSession(server.bearerOf(Seat::owner), owner.id));
         },
         "GET",
         "/v1/me",
         {},
         std::nullopt,
         false,
         server.bearerOf(Seat::owner).toUtf8()},
        {"policy acceptance", Seat::member,
         [&] {
             // The call takes the backend's constants while the expected body spells them out, so
             // a change of either version has to be made in both places.
             return succeeded(
                 client->acceptCurrentPolicies(ContractBackend::Accounts::disclosureVersion,
                                               ContractBackend::Accounts::rulesVersion, key));
         },
         "POST", "/v1/me/policy-acceptance",
         R"({"disclosureVersion":"2026-10-01.1","rulesVersion":"2026-10-01.1"})", keyText},
        {"feed",
         Seat::member,
         [&] {
             // The space becomes %20 and the ampersand %26, since a bare '&' would end the search
             // value. The query's order is fixed: search, sort, pageSize, category, cursor, which
             // differs from the order of the arguments.
             return succeeded(client->fetchPosts(
                 {QStringLiteral("a b&c"), ForumCategory::suggestion, ForumSort::mostDiscussed, 12},
                 ForumPageCursor{QStringLiteral("0")}));
         },
         "GET",
         "/v1/forum/feed?search=a%20b%26c&sort=mostDiscussed&pageSize=12&category=suggestion&cursor=0",
         {}},
        {"post detail",
         Seat::member,
         [&] { return succeeded(client->fetchPost(post.id)); },
         "GET",
         "/v1/forum/posts/" + lower(post.id),
         {}},
        {"new post", Seat::member,
         [&] {
             // Keeps the id for the update and deletion rows near the end of the table.
             const auto made = resultOf(client->createPost(draft));
             if (made.ok())
                 ownPost = made->post()->id;
             return made.ok();
         },
         "POST", "/v1/forum/posts",
         R"({"appVersion":"1.2.0","body":"O novo quadro ficou rápido.","category":"praise","linkUrl":"https://example.com/notas/1","sharesAppVersion":true,"title":"Ótimo trabalho"})",
         keyText},
        {"post update", Seat::member,
         [&] {
             // Expects the version a fresh post has. The blank optional fields must be left out of
             // the JSON, not sent as null or empty strings.
             return succeeded(
                 client->updatePost(ownPost, {{ForumCategory::praise,
                                               QStringLiteral("Ótimo trabalho!"),
                                               QStringLiteral("O novo quadro ficou rápido."),
                                               false,
                                               {},
                                               {},
                                               {}},
                                              1}));
         },
         "PATCH", "/v1/forum/posts/",
         R"({"body":"O novo quadro ficou rápido.","category":"praise","expectedVersion":1,"sharesAppVersion":false,"title":"Ótimo trabalho!"})"},
        {"new comment", Seat::developer,
         [&] {
             // Written by the developer under the member's post, so the later edit and deletion of
             // this comment run in the developer's seat.
             ForumCommentDraft reply;
             reply.body = QStringLiteral("Também quero.");
             reply.idempotencyKey = key;
             const auto made = resultOf(client->createComment(post.id, reply));
             if (made.ok())
                 comment = made->id;
             return made.ok();
         },
         "POST", "/v1/forum/posts/" + lower(post.id) + "/comments", R"({"body":"Também quero."})",
         keyText},
        {"comment update", Seat::developer,
         [&] {
             return succeeded(
                 client->updateComment(comment, {QStringLiteral("Também quero muito."), 1}));
         },
         "PATCH", "/v1/forum/comments/", R"({"body":"Também quero muito.","expectedVersion":1})"},
        {"reaction", Seat::member,
         [&] {
             // Target kind, id and reaction type travel in the path, completed to
             // /v1/forum/reactions/comment/<id>/useful; the body holds nothing but the flag.
             return succeeded(client->setReaction({ForumTargetKind::comment, comment},
                                                  ForumReactionType::useful, true, key));
         },
         "PUT", "/v1/forum/reactions/comment/", R"({"isActive":true})", keyText},
        {"report", Seat::developer,
         [&] {
             // Creates the single case that the moderation rows work on. Sorting applies inside
             // the nested target too, so id stands before kind.
             ForumReportDraft report;
             report.reason = ForumReportReason::spam;
             report.details = QStringLiteral("Propaganda");
             report.idempotencyKey = key;
             return succeeded(client->report({ForumTargetKind::post, post.id}, report));
         },
         "POST", "/v1/forum/reports",
         R"({"details":"Propaganda","reason":"spam","target":{"id":")" + upper(post.id) +
             R"(","kind":"post"}})",
         keyText},
        {"block",
         Seat::member,
         [&] {
             return succeeded(client->blockUser(server.accounts().memberOf(Seat::developer).id));
         },
         "PUT",
         "/v1/forum/blocks/" + lower(server.accounts().memberOf(Seat::developer).id),
         {}},
        {"blocked members",
         Seat::member,
         [&] { return succeeded(client->blockedUsers()); },
         "GET",
         "/v1/forum/blocks",
         {}},
        {"unblock",
         Seat::member,
         [&] {
             // Undoes the block made two rows earlier, so the member and the developer do not stay
             // blocked for the remaining rows.
             return succeeded(client->unblockUser(server.accounts().memberOf(Seat::developer).id));
         },
         "DELETE",
         "/v1/forum/blocks/" + lower(server.accounts().memberOf(Seat::developer).id),
         {}},
        {"filtered moderation queue",
         Seat::moderator,
         [&] {
             // The one report so far is for spam, so this reason matches nothing and the list must
             // be empty.
             ForumModerationQuery query;
             query.status = ForumReportStatus::open;
             query.reason = ForumReportReason::privateInformation;
             query.createdAfter = QDateTime::fromMSecsSinceEpoch(1'900, Qt::UTC);
             // Times are rounded down to whole seconds: 1,900 ms gives from=1 and -500 ms gives
             // to=-1. Cutting towards zero would turn the second into 0.
             query.createdBefore = QDateTime::fromMSecsSinceEpoch(-500, Qt::UTC);
             const auto cases = resultOf(client->fetchModerationQueue(query));
             return cases.ok() && cases->empty();
         },
         "GET",
         "/v1/admin/reports?status=open&reason=privateInformation&from=1&to=-1&limit=100",
         {}},
        {"moderation queue",
         Seat::moderator,
         [&] {
             // Depends on the report row: exactly one case must exist. Its id and target version
             // are stored for the context and command rows that follow.
             const auto cases = resultOf(client->fetchModerationQueue({}));
             if (cases.ok() && !cases->empty()) {
                 reportCase = cases->front().id();
                 caseVersion = cases->front().targetVersion;
             }
             return cases.ok() && cases->size() == 1;
         },
         "GET",
         "/v1/admin/reports?limit=100",
         {}},
        {"moderation context",
         Seat::moderator,
         [&] { return succeeded(client->fetchModerationContext(reportCase)); },
         "GET",
         "/v1/admin/reports/",
         {}},
        {"moderation command", Seat::moderator,
         [&] {
             // Built inside the lambda because reportCase and caseVersion are filled in by the
             // queue row. This is the one row that demands an x-request-id.
             ForumModerationRequest request{reportCase, ForumModerationCommand::lockComments,
                                            QStringLiteral("Discussão encerrada"), caseVersion};
             request.idempotencyKey = key;
             return succeeded(client->performModeration(request));
         },
         "POST", "/v1/admin/reports/",
         R"({"command":"lockComments","expectedTargetVersion":1,"reason":"Discussão encerrada"})",
         keyText, true},
        {"moderation history",
         Seat::moderator,
         [&] {
             // The lock command just above is the one entry expected, so another moderation row
             // placed before this would change the count.
             const auto history = resultOf(client->fetchModerationHistory());
             return history.ok() && history->size() == 1;
         },
         "GET",
         "/v1/admin/audit?limit=100",
         {}},
        {"directory",
         Seat::owner,
         [&] { return succeeded(client->fetchUsers(QStringLiteral("1"), 25)); },
         "GET",
         "/v1/admin/users?pageSize=25&cursor=1",
         {}},
        {"activity",
         Seat::owner,
         [&] {
             // A page size of 0 is raised to 1 in the query, and without a cursor the parameter is
             // missing altogether.
             return succeeded(
                 client->fetchActivity(member.id, AdminUserActivityKind::posts, std::nullopt, 0));
         },
         "GET",
         "/v1/admin/users/" + lower(member.id) + "/activity?kind=posts&pageSize=1",
         {}},
        {"developer access",
         Seat::owner,
         [&] { return succeeded(client->developerAccess(member.id)); },
         "GET",
         "/v1/admin/profiles/" + lower(member.id) + "/developer-access",
         {}},
        {"developer access change", Seat::owner,
         [&] { return succeeded(client->setDeveloperAccess(member.id, true, 0, key)); }, "POST",
         "/v1/admin/profiles/" + lower(member.id) + "/developer-access",
         R"({"enabled":true,"expectedAccessVersion":0})", keyText},
        {"profile-bound bearer",
         Seat::owner,
         [&] { return succeeded(client->profileUsageBearer(owner.id)); },
         "GET",
         "/v1/me",
         {},
         std::nullopt,
         false,
         server.bearerOf(Seat::owner).toUtf8()},
        {"usage consent", std::nullopt,
         [&] { return succeeded(client->grantProfileUsageConsent(server.bearerOf(Seat::owner))); },
         "POST", "/v1/me/usage-consent", R"({"disclosureVersion":"2026-09-29.1"})", std::nullopt,
         false, server.bearerOf(Seat::owner).toUtf8()},
        {"usage consent status",
         std::nullopt,
         [&] {
             // Active holds only between the rows that grant and revoke usage consent, so this one
             // must stay between them.
             const auto status =
                 resultOf(client->profileUsageConsentStatus(server.bearerOf(Seat::owner)));
             return status.ok() && status.value() == ProfileUsageConsentStatus::active;
         },
         "GET",
         "/v1/me/usage",
         {},
         std::nullopt,
         false,
         server.bearerOf(Seat::owner).toUtf8()},
        {"usage day", std::nullopt,
         [&] {
             // The day goes into the path and is absent from the body, which carries the
             // installation id and the seconds.
             return succeeded(client->putProfileUsageDay(
                 QStringLiteral("2026-10-01"), 3600, installation, server.bearerOf(Seat::owner)));
         },
         "PUT", "/v1/me/usage/2026-10-01",
         R"({"installationId":"abcdef01-2345-4678-89ab-cdef01234567","trackedSeconds":3600})",
         std::nullopt, false, server.bearerOf(Seat::owner).toUtf8()},
        {"usage revocation",
         std::nullopt,
         [&] { return succeeded(client->revokeProfileUsageConsent(server.bearerOf(Seat::owner))); },
         "DELETE",
         "/v1/me/usage-consent",
         {},
         std::nullopt,
         false,
         server.bearerOf(Seat::owner).toUtf8()},
        {"insight consent", std::nullopt,
         [&] { return succeeded(client->grantInsightConsent(server.bearerOf(Seat::owner))); },
         "POST", "/v1/me/insights-consent", R"({"disclosureVersion":"2026-09-30.1"})", std::nullopt,
         false, server.bearerOf(Seat::owner).toUtf8()},
        {"insight", std::nullopt,
         [&] {
             // Sits between granting and revoking insight consent. The transfer id forms the path,
             // and the deletion row uses it again.
             return succeeded(
                 client->putInsight(candidate, transfer, server.bearerOf(Seat::owner)));
         },
         "PUT", "/v1/me/insights/11111111-2222-4333-8444-555555555555",
         R"({"capturedAt":10,"category":"productExperience","detectionMethod":"explicitFeedbackFallback","suggestedImprovement":"Resumir em uma frase.","title":"Respostas mais curtas"})",
         std::nullopt, false, server.bearerOf(Seat::owner).toUtf8()},
        {"insight deletion",
         std::nullopt,
         [&] { return succeeded(client->deleteInsight(transfer, server.bearerOf(Seat::owner))); },
         "DELETE",
         "/v1/me/insights/11111111-2222-4333-8444-555555555555",
         {},
         std::nullopt,
         false,
         server.bearerOf(Seat::owner).toUtf8()},
        {"insight revocation",
         std::nullopt,
         [&] { return succeeded(client->revokeInsightConsent(server.bearerOf(Seat::owner))); },
         "DELETE",
         "/v1/me/insights-consent",
         {},
         std::nullopt,
         false,
         server.bearerOf(Seat::owner).toUtf8()},
        {"comment deletion", Seat::developer,
         [&] { return succeeded(client->deleteComment(comment, 2)); }, "DELETE",
         "/v1/forum/comments/", R"({"expectedVersion":2})"},
        {"post deletion", Seat::member, [&] { return succeeded(client->deletePost(ownPost, 2)); },
         "DELETE", "/v1/forum/posts/", R"({"expectedVersion":2})"},
        {"account deletion",
         Seat::developer,
         [&] { return succeeded(client->deleteForumAccount()); },
         "DELETE",
         "/v1/me",
         {}},
        {"sign-out",
         std::nullopt,
         [&] { return succeeded(client->logoutForumSession(server.bearerOf(Seat::moderator))); },
         "POST",
         "/v1/auth/logout",
         {},
         std::nullopt,
         false,
         server.bearerOf(Seat::moderator).toUtf8()},
    };
    // Copied because the table is const and the target may still be completed. That happens just
    // before the call, when the earlier rows have already stored their ids.
    for (Row row : rows) {
        // Paths that name what an earlier row made.
        if (row.target.endsWith('/')) {
            // As a QByteArray the name is compared by content; == between two char pointers would
            // compare addresses.
            const QByteArray name = row.name;
            // Row names are more than labels here: "post update" takes ownPost, "moderation
            // command" takes reportCase, and the comment and reaction rows fall through to
            // comment. Renaming such a row can send it to the wrong id.
            const QUuid made = name.startsWith("post")         ? ownPost
                               : name.startsWith("moderation") ? reportCase
                                                               : comment;
            row.target += lower(made);
            // These three paths go on after the id, for example /v1/admin/reports/<id>/context.
            if (name == "moderation context")
                row.target += "/context";
            if (name == "moderation command")
                row.target += "/action";
            if (name == "reaction")
                row.target += "/useful";
        }
        check(row);
    }
}
