/*
 * Turns typed calls into ForumBackendRequest values, sends them through one ForumBackendSender and
 * decodes the replies into records or a ForumRepositoryError. Replies that need no further look
 * end in decoded or ignored; the others pass through mapped, which unwraps or checks the envelope.
 * Bodies are attached before sending, and one that cannot be written is answered with a finished,
 * failed future and no network traffic. Continuations capture copies of what they need rather than
 * the client. Usage and insight calls take their bearer from the caller, who can get a checked one
 * from profileUsageBearer.
 */
#include "Integrations/Backend/ForumAPIClient.h"

#include "Integrations/Backend/ForumBackendEnvelopes.h"
#include "Integrations/Backend/WireCoding.h"
#include "Integrations/Backend/WireEnum.h"

#include "Assistant/Feedback/VelmoFeedbackCandidate.h"
#include "Assistant/Feedback/VelmoFeedbackDisclosureContent.h"

#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

using Platform::failure;
using Platform::HttpMethod;
using Platform::HttpResponse;
using Platform::Result;
using Auth = ForumBackendRequest::Authorization;
using Kind = ForumRepositoryError::Kind;
namespace Envelopes = ForumBackendEnvelopes;

namespace {

using Sent = ForumBackendSender::Reply;

ForumRepositoryError errorOf(Kind kind)
{
    return ForumRepositoryError::of(kind);
}

// A failure known before sending, given the same future shape as a network reply so that callers
// have one path to handle.
template <class T> ForumReply<T> refused(const ForumRepositoryError& error)
{
    return QtFuture::makeReadyFuture(Result<T, ForumRepositoryError>(failure(error)));
}

template <class T> ForumReply<T> answered(T value)
{
    return QtFuture::makeReadyFuture(Result<T, ForumRepositoryError>(std::move(value)));
}

// Sets only what each request needs; query, body, idempotency key, explicit bearer and
// cancellation are added by the caller before the request is moved into send.
ForumBackendRequest request(HttpMethod method, QStringList path, Auth authorization)
{
    ForumBackendRequest built;
    built.method = method;
    built.path = std::move(path);
    built.authorization = authorization;
    return built;
}

// Variable parts go in `more`, between the fixed start and the tail: u"v1/admin/reports/", {id},
// u"/context" addresses the context of the report with that id.
QStringList path(QStringView fixed, const QStringList& more = {}, QStringView tail = {})
{
    return ForumBackendRequest::segments(fixed, more, tail);
}

// Used for ids in paths, bodies and idempotency keys alike, so one id has one spelling wherever it
// is sent.
QString idText(const QUuid& id)
{
    return WireCoding::lowerCaseText(id);
}

// The body the endpoint reads: an empty or undecodable one is the server's failure.
template <class T> ForumReply<T> decoded(Sent sent)
{
    // With Sync the continuation runs in the thread that finishes the reply, or at once in the
    // calling thread if the reply is already there. It should stay short and must not rely on a
    // particular thread.
    return sent.then(QtFuture::Launch::Sync,
                     [](const Result<HttpResponse, ForumRepositoryError>& response)
                         -> Result<T, ForumRepositoryError> {
                         // The sender's own error is passed on first, so being offline or refused
                         // is not reported as a server failure.
                         if (!response)
                             return failure(response.error());
                         if (response->body.isEmpty())
                             return failure(errorOf(Kind::serverFailure));
                         auto record = WireCoding::decodeDocument<T>(response->body);
                         if (!record)
                             return failure(errorOf(Kind::serverFailure));
                         return std::move(*record);
                     });
}

// Any 2xx is success, whatever the body holds.
ForumDone ignored(Sent sent)
{
    return sent.then(QtFuture::Launch::Sync,
                     [](const Result<HttpResponse, ForumRepositoryError>& response)
                         -> Result<void, ForumRepositoryError> {
                         if (!response)
                             return failure(response.error());
                         return {};
                     });
}

// `reply`'s value turned by `step` (which answers a Result of its own); errors pass unchanged.
template <class A, class Step> auto mapped(ForumReply<A> reply, Step step)
{
    using Mapped = decltype(step(std::declval<const A&>()));
    // The result type is whatever the step returns, so a lambda passed in has to return a Result,
    // with the return type spelled out where its body gives only a plain value or a failure.
    return reply.then(QtFuture::Launch::Sync,
                      [step](const Result<A, ForumRepositoryError>& value) -> Mapped {
                          if (!value)
                              return failure(value.error());
                          return step(value.value());
                      });
}

// The body written, or the refusal of a request that cannot be prepared.
std::optional<ForumRepositoryError> attachBody(ForumBackendRequest& built,
                                               const Platform::JsonValue& body)
{
    // When this fails the request has no new body and must not be sent; callers return the error
    // as a refused reply straight away.
    auto written = WireCoding::body(body);
    if (!written)
        return written.error();
    built.body = std::move(written).value();
    return std::nullopt;
}

// A sign-in reply whose failure may also be the Apple identity layer's.
template <class T, class OwnError> AppleSignInReply<T, OwnError> widened(ForumReply<T> reply)
{
    // Only the error type changes. A repository error becomes one alternative of the variant;
    // OwnError does not arise here but in checks such as the one on the identity token.
    return reply.then(QtFuture::Launch::Sync,
                      [](const Result<T, ForumRepositoryError>& value)
                          -> Result<T, std::variant<ForumRepositoryError, OwnError>> {
                          if (!value)
                              return failure(value.error());
                          return value.value();
                      });
}

std::optional<QString> utf8Text(const QByteArray& bytes)
{
    // A decoder object is used because it reports invalid bytes through hasError, whereas
    // QString::fromUtf8 would quietly put replacement characters into the text.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

qsizetype perceivedLength(const QString& text)
{
    // Counts what a reader sees as characters, not UTF-16 units: "e" followed by a combining
    // accent has size 2 but counts as 1. The finder starts at 0 and answers -1 past the end, so an
    // empty text gives 0.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (graphemes.toNextBoundary() > 0)
        ++count;
    return count;
}

// The authorisation code as the backend takes it; none when it cannot be sent as one line.
std::optional<QString> authorizationCodeString(const QByteArray& bytes)
{
    const auto text = utf8Text(bytes);
    if (!text)
        return std::nullopt;
    const QString code = text->trimmed();
    // Trimming comes first, so a line break at either end does no harm: "abc\n" is sent as "abc",
    // while "a\nb" gives none. A length of exactly 2048 still passes.
    if (code.isEmpty() || perceivedLength(code) > 2048 || code.contains(u'\r') ||
        code.contains(u'\n'))
        return std::nullopt;
    return code;
}

// Shared by the deletions of posts and comments, which send the version they expect to delete.
Platform::JsonValue versionBody(qint64 expectedVersion)
{
    return Platform::JsonValue::Object{{QStringLiteral("expectedVersion"), expectedVersion}};
}

Platform::JsonValue disclosureBody(const QString& version)
{
    return Platform::JsonValue::Object{{QStringLiteral("disclosureVersion"), version}};
}

qint64 directoryPageSize(qint64 requested)
{
    // Out-of-range sizes are corrected rather than refused: 0 becomes 1 and 200 becomes 50.
    return std::clamp<qint64>(requested, 1, 50);
}

// Whole seconds since 1970, rounded towards earlier.
QString flooredSeconds(const QDateTime& instant)
{
    // Integer division cuts towards zero, which is later for instants before 1970, so negatives
    // are rounded separately. 1500 ms gives 1; -1500 ms gives -(2499 / 1000) = -2; -1000 ms gives
    // -(1999 / 1000) = -1.
    const qint64 msecs = instant.toMSecsSinceEpoch();
    return QString::number(msecs >= 0 ? msecs / 1000 : -((-msecs + 999) / 1000));
}

// Counts pages, the first included. With 100 actions asked for per page, a history holds about
// 1000 actions at most.
constexpr int historyPageLimit = 10;

// Fetches one page and, from its continuation, calls itself for the next, handing on the promise
// and the actions gathered so far. Each run either starts one further page or adds one result and
// finishes the promise, so the promise is finished once.
void fetchHistoryPage(
    const ForumBackendSender& sender,
    std::shared_ptr<QPromise<Result<std::vector<ForumModerationAction>, ForumRepositoryError>>>
        promise,
    std::vector<ForumModerationAction> gathered, std::optional<QString> cursor, int followUps)
{
    ForumBackendRequest built = request(HttpMethod::get, path(u"v1/admin/audit"), Auth::required);
    built.query = {{QStringLiteral("limit"), QStringLiteral("100")}};
    if (cursor)
        built.query.append({QStringLiteral("cursor"), *cursor});
    // The future returned by then is not kept. The outcome travels through the promise, which the
    // lambda keeps alive through its shared pointer until the last page is in.
    decoded<Envelopes::ModerationActions>(sender.send(std::move(built)))
        .then(QtFuture::Launch::Sync,
              [sender, promise, gathered = std::move(gathered), cursor, followUps](
                  const Result<Envelopes::ModerationActions, ForumRepositoryError>& page) mutable {
                  // One failed page fails the whole history; the pages gathered before it are
                  // dropped.
                  if (!page) {
                      promise->addResult(failure(page.error()));
                      promise->finish();
                      return;
                  }
                  gathered.insert(gathered.end(), page->actions.begin(), page->actions.end());
                  const auto& next = page->nextCursor;
                  // Stops when there is no next cursor, when the backend hands back the cursor
                  // just used, which would fetch the same page again, or at the page limit.
                  // followUps starts at 0, so the tenth page has 9 and is the last. What was
                  // gathered so far is then the answer.
                  if (!next || (cursor && next->value == *cursor) ||
                      followUps >= historyPageLimit - 1) {
                      promise->addResult(std::move(gathered));
                      promise->finish();
                      return;
                  }
                  fetchHistoryPage(sender, promise, std::move(gathered), next->value,
                                   followUps + 1);
              });
}

} // namespace

ForumAPIClient::ForumAPIClient(Configuration configuration, qint64 responseByteLimit)
    : m_sender(std::move(configuration), responseByteLimit)
{
}

std::shared_ptr<ForumAPIClient>
ForumAPIClient::forResolution(const ForumBackendConfiguration::Resolution& resolution,
                              Platform::HttpTransport& transport,
                              AuthorizationProvider authorizationProvider,
                              std::function<void(const QString&)> advertisedVersionObserver)
{
    // An unconfigured backend gives the shared disabled client instead of a null pointer, so
    // callers need no null check.
    if (!resolution.isConfigured())
        return disabled();
    // The transport is kept as a plain pointer and not owned, so it must outlive the client.
    auto client = std::make_shared<ForumAPIClient>(
        Configuration{resolution.configuredURL(), &transport, std::move(authorizationProvider),
                      std::move(advertisedVersionObserver)});
    // Asked again of the finished client, since a resolution that names a URL does not by itself
    // make the client configured.
    if (!client->isConfigured())
        return disabled();
    return client;
}

const std::shared_ptr<ForumAPIClient>& ForumAPIClient::disabled()
{
    // Built on first use and shared by every caller that lands here; its configuration is empty,
    // so currentSession answers remoteUnavailable.
    static const auto client = std::make_shared<ForumAPIClient>(Configuration{});
    return client;
}

// Sign-in, account and policies.

ForumReply<ForumIdentitySignInChallenge> ForumAPIClient::requestAppleChallenge() const
{
    return mapped(decoded<Envelopes::AppleChallenge>(m_sender.send(
                      request(HttpMethod::post, path(u"v1/auth/apple/challenge"), Auth::none))),
                  [](const Envelopes::AppleChallenge& envelope)
                      -> Result<ForumIdentitySignInChallenge, ForumRepositoryError> {
                      // The claim is sent next to the challenge and must equal the one the
                      // challenge works out itself. A mismatch is treated as a server failure, so
                      // no sign-in starts with a challenge that contradicts itself.
                      if (envelope.challenge.nonceClaim() != envelope.nonceClaim)
                          return failure(errorOf(Kind::serverFailure));
                      return envelope.challenge;
                  });
}

AppleSignInReply<AppleSessionExchange, ForumIdentityError>
ForumAPIClient::exchangeAppleAuthorization(const ForumIdentityAuthorizationPayload& payload) const
{
    using Answer =
        Result<AppleSessionExchange, std::variant<ForumRepositoryError, ForumIdentityError>>;
    // The identity token is indispensable: if it is empty or not valid UTF-8, the call ends with
    // invalidIdentityToken before anything is sent.
    const auto identityToken = utf8Text(payload.identityToken);
    if (!identityToken || identityToken->isEmpty())
        return QtFuture::makeReadyFuture(Answer(
            failure(ForumIdentityError::of(ForumIdentityError::Kind::invalidIdentityToken))));
    Platform::JsonValue::Object body{{QStringLiteral("state"), payload.state},
                                     {QStringLiteral("nonce"), payload.rawNonce},
                                     {QStringLiteral("identityToken"), *identityToken}};
    // The authorization code is optional. One that cannot be sent as a single line is left out,
    // and the exchange goes on with the identity token alone.
    if (const auto code = authorizationCodeString(payload.authorizationCode))
        body.emplace_back(QStringLiteral("authorizationCode"), *code);
    ForumBackendRequest built =
        request(HttpMethod::post, path(u"v1/auth/apple/complete"), Auth::none);
    if (const auto error = attachBody(built, body))
        return widened<AppleSessionExchange, ForumIdentityError>(
            refused<AppleSessionExchange>(*error));
    return widened<AppleSessionExchange, ForumIdentityError>(
        decoded<AppleSessionExchange>(m_sender.send(std::move(built))));
}

AppleSignInReply<std::optional<ForumBrowserSignInConfiguration>, ForumBrowserSignInError>
ForumAPIClient::appleWebSignInConfiguration() const
{
    using Configured = std::optional<ForumBrowserSignInConfiguration>;
    using Failure = std::variant<ForumRepositoryError, ForumBrowserSignInError>;
    // The base URL is needed later to validate the answer, so without one the call fails here and
    // sends nothing. It is copied into the continuation, which may run after this method has
    // returned.
    const std::optional<QUrl> baseURL = m_sender.baseURL();
    if (!baseURL)
        return QtFuture::makeReadyFuture(
            Result<Configured, Failure>(failure(errorOf(Kind::remoteUnavailable))));
    // Does not use mapped, because failures have two sources: the request, with a repository
    // error, and the validation, with its own. Both have to fit the variant.
    return decoded<Envelopes::AppleWebConfiguration>(
               m_sender.send(
                   request(HttpMethod::get, path(u"v1/auth/apple/web/config"), Auth::none)))
        .then(QtFuture::Launch::Sync,
              [baseURL](
                  const Result<Envelopes::AppleWebConfiguration, ForumRepositoryError>& envelope)
                  -> Result<Configured, Failure> {
                  if (!envelope)
                      return failure(envelope.error());
                  auto validated = envelope->configuration.validated(*baseURL);
                  if (!validated)
                      return failure(validated.error());
                  return std::move(validated).value();
              });
}

ForumReply<ForumBrowserSignInBegin>
ForumAPIClient::beginAppleWebSignIn(const ForumBrowserSignInChallenge& challenge) const
{
    // First half of the PKCE exchange. Only the challenge derived from the verifier is sent; S256
    // says it is the base64url form of the verifier's SHA-256 hash. The verifier itself stays here
    // until completeAppleWebSignIn.
    ForumBackendRequest built =
        request(HttpMethod::post, path(u"v1/auth/apple/web/begin"), Auth::none);
    if (const auto error =
            attachBody(built, Platform::JsonValue::Object{
                                  {QStringLiteral("state"), challenge.state},
                                  {QStringLiteral("codeChallenge"), challenge.codeChallenge()},
                                  {QStringLiteral("codeChallengeMethod"), QStringLiteral("S256")}}))
        return refused<ForumBrowserSignInBegin>(*error);
    return mapped(
        decoded<Envelopes::AppleWebBegin>(m_sender.send(std::move(built))),
        [](const Envelopes::AppleWebBegin& envelope)
            -> Result<ForumBrowserSignInBegin, ForumRepositoryError> { return envelope.begin; });
}

ForumReply<ForumBrowserSignInExchange>
ForumAPIClient::completeAppleWebSignIn(const QString& ticket,
                                       const ForumBrowserSignInChallenge& challenge) const
{
    // Second half: the verifier now goes out with the ticket and the same state. The caller must
    // pass the challenge object used for the beginning, or state and verifier will not match what
    // the backend was given.
    ForumBackendRequest built =
        request(HttpMethod::post, path(u"v1/auth/apple/web/complete"), Auth::none);
    if (const auto error = attachBody(
            built,
            Platform::JsonValue::Object{{QStringLiteral("state"), challenge.state},
                                        {QStringLiteral("ticket"), ticket},
                                        {QStringLiteral("codeVerifier"), challenge.codeVerifier}}))
        return refused<ForumBrowserSignInExchange>(*error);
    return mapped(decoded<Envelopes::AppleWebExchange>(m_sender.send(std::move(built))),
                  [](const Envelopes::AppleWebExchange& envelope)
                      -> Result<ForumBrowserSignInExchange, ForumRepositoryError> {
                      return envelope.exchange;
                  });
}

ForumReply<ForumSession>
ForumAPIClient::validateRestoredAppleWebSession(const QString& bearer, const QUuid& profileID) const
{
    // A malformed bearer is refused here, before any request is made.
    const auto valid = ForumBackendSender::validatedBearer(bearer);
    if (!valid)
        return refused<ForumSession>(valid.error());
    ForumBackendRequest built = request(HttpMethod::get, path(u"v1/me"), Auth::required);
    // The bearer to be tested is set on the request itself, so the answer is about this one and
    // not about whichever the authorization provider holds.
    built.explicitBearer = valid.value();
    return mapped(decoded<Envelopes::Profile>(m_sender.send(std::move(built))),
                  [profileID](const Envelopes::Profile& envelope)
                      -> Result<ForumSession, ForumRepositoryError> {
                      // A bearer that works but belongs to another profile, or to an account that
                      // is not active, is answered as signedOut, so the caller has one outcome for
                      // a session it cannot restore.
                      if (envelope.profile.id != profileID ||
                          envelope.profile.accountStatus != ForumAccountStatus::active)
                          return failure(errorOf(Kind::signedOut));
                      return ForumSession::assembled(envelope.profile, envelope.policy);
                  });
}

ForumReply<AppleSessionExchange>
ForumAPIClient::exchangeProvisionalIdentity(const QString& displayName,
                                            const QString& deviceSecret) const
{
    // Sent without authorization, as there is no session yet. The answer has the same type as the
    // Apple exchange, so callers can treat both sign-ins alike afterwards.
    ForumBackendRequest built =
        request(HttpMethod::post, path(u"v1/auth/provisional/complete"), Auth::none);
    if (const auto error = attachBody(
            built, Platform::JsonValue::Object{{QStringLiteral("displayName"), displayName},
                                               {QStringLiteral("deviceSecret"), deviceSecret}}))
        return refused<AppleSessionExchange>(*error);
    return decoded<AppleSessionExchange>(m_sender.send(std::move(built)));
}

ForumDone ForumAPIClient::logoutForumSession(const QString& usingBearer) const
{
    // The bearer comes from the caller, so a session can be logged out without asking the
    // authorization provider for its token.
    const auto valid = ForumBackendSender::validatedBearer(usingBearer);
    if (!valid)
        return refused<void>(valid.error());
    ForumBackendRequest built = request(HttpMethod::post, path(u"v1/auth/logout"), Auth::required);
    built.explicitBearer = valid.value();
    return ignored(m_sender.send(std::move(built)));
}

ForumReply<AccountDeletionResult> ForumAPIClient::deleteForumAccount() const
{
    // Unlike the deletions of posts and comments, this one decodes its reply, so a success with an
    // empty body is reported as a server failure.
    return decoded<AccountDeletionResult>(
        m_sender.send(request(HttpMethod::deleteResource, path(u"v1/me"), Auth::required)));
}

ForumReply<ForumSession> ForumAPIClient::currentSession() const
{
    // Checked before asking for a token, so a disabled client reports remoteUnavailable rather
    // than passing for a signed-out user.
    if (!isConfigured())
        return refused<ForumSession>(errorOf(Kind::remoteUnavailable));
    // A copy, because the token may arrive after the client has been destroyed; the continuation
    // must not reach back into it.
    const ForumBackendSender sender = m_sender;
    // false means a missing bearer is acceptable. The continuation answers a future of its own, so
    // the result is a future within a future until unwrap flattens it.
    return m_sender.authorizationToken(false)
        .then(QtFuture::Launch::Sync,
              [sender](const Result<ForumBackendSender::Bearer, ForumRepositoryError>& bearer)
                  -> ForumReply<ForumSession> {
                  if (!bearer)
                      return refused<ForumSession>(bearer.error());
                  // Nobody signed in is a normal answer, not an error: the anonymous session is
                  // returned and no profile is requested.
                  if (!bearer.value())
                      return answered(ForumSession::anonymous());
                  // Asked again for the request itself, which then requires one.
                  return mapped(
                      decoded<Envelopes::Profile>(
                          sender.send(request(HttpMethod::get, path(u"v1/me"), Auth::required))),
                      [](const Envelopes::Profile& envelope)
                          -> Result<ForumSession, ForumRepositoryError> {
                          return ForumSession::assembled(envelope.profile, envelope.policy);
                      });
              })
        .unwrap();
}

ForumReply<ForumPolicyStatus>
ForumAPIClient::acceptCurrentPolicies(const QString& disclosureVersion, const QString& rulesVersion,
                                      const QUuid& idempotencyKey) const
{
    ForumBackendRequest built =
        request(HttpMethod::post, path(u"v1/me/policy-acceptance"), Auth::required);
    if (const auto error = attachBody(
            built,
            Platform::JsonValue::Object{{QStringLiteral("disclosureVersion"), disclosureVersion},
                                        {QStringLiteral("rulesVersion"), rulesVersion}}))
        return refused<ForumPolicyStatus>(*error);
    // The key comes from the caller, so a repeated attempt can carry the same one and be
    // recognised as the same acceptance.
    built.idempotencyKey = idText(idempotencyKey);
    return mapped(
        decoded<Envelopes::Policy>(m_sender.send(std::move(built))),
        [](const Envelopes::Policy& envelope) -> Result<ForumPolicyStatus, ForumRepositoryError> {
            return envelope.policy;
        });
}

// Forum content.

ForumReply<ForumPostPage>
ForumAPIClient::fetchPosts(const ForumPostQuery& query,
                           const std::optional<ForumPageCursor>& cursor) const
{
    // Authorization is optional, so the feed can be asked for without a session.
    ForumBackendRequest built = request(HttpMethod::get, path(u"v1/forum/feed"), Auth::optional);
    // Search, sort and page size are sent even when the search text is empty; category and cursor
    // only when they are set.
    built.query = {{QStringLiteral("search"), query.search},
                   {QStringLiteral("sort"), rawValue(query.sort)},
                   {QStringLiteral("pageSize"), QString::number(query.pageSize)}};
    if (query.category)
        built.query.append({QStringLiteral("category"), rawValue(*query.category)});
    if (cursor)
        built.query.append({QStringLiteral("cursor"), cursor->value});
    return decoded<ForumPostPage>(m_sender.send(std::move(built)));
}

ForumReply<ForumPostDetail> ForumAPIClient::fetchPost(const QUuid& id) const
{
    return decoded<ForumPostDetail>(m_sender.send(
        request(HttpMethod::get, path(u"v1/forum/posts/", {idText(id)}), Auth::optional)));
}

ForumReply<ForumPostSubmission> ForumAPIClient::createPost(const ForumPostDraft& draft) const
{
    ForumBackendRequest built = request(HttpMethod::post, path(u"v1/forum/posts"), Auth::required);
    if (const auto error = attachBody(built, draft.encode()))
        return refused<ForumPostSubmission>(*error);
    // The key belongs to the draft, so sending the same draft again repeats the key instead of
    // making a second submission look new.
    built.idempotencyKey = idText(draft.idempotencyKey);
    // Copied out of the draft, which the caller may have dropped by the time the reply arrives.
    // validated receives the category that was sent and can still turn a decoded reply into an
    // error.
    const ForumCategory sent = draft.category;
    return mapped(
        decoded<Envelopes::Submission>(m_sender.send(std::move(built))),
        [sent](const Envelopes::Submission& envelope) { return envelope.validated(sent); });
}

ForumReply<ForumPostSubmission> ForumAPIClient::updatePost(const QUuid& id,
                                                           const ForumPostUpdate& update) const
{
    // No idempotency key is set here, in contrast to createPost; the update's own encoding is all
    // the backend gets besides the id.
    ForumBackendRequest built =
        request(HttpMethod::patch, path(u"v1/forum/posts/", {idText(id)}), Auth::required);
    if (const auto error = attachBody(built, update.encode()))
        return refused<ForumPostSubmission>(*error);
    // Kept for the same check of the reply as in createPost.
    const ForumCategory sent = update.category;
    return mapped(
        decoded<Envelopes::Submission>(m_sender.send(std::move(built))),
        [sent](const Envelopes::Submission& envelope) { return envelope.validated(sent); });
}

ForumDone ForumAPIClient::deletePost(const QUuid& id, qint64 expectedVersion) const
{
    ForumBackendRequest built =
        request(HttpMethod::deleteResource, path(u"v1/forum/posts/", {idText(id)}), Auth::required);
    // The expected version travels in a JSON body, even though this is a DELETE request.
    if (const auto error = attachBody(built, versionBody(expectedVersion)))
        return refused<void>(*error);
    return ignored(m_sender.send(std::move(built)));
}

ForumReply<ForumComment> ForumAPIClient::createComment(const QUuid& postID,
                                                       const ForumCommentDraft& draft) const
{
    // The post's id is in the path, so the draft need not name the post it answers.
    ForumBackendRequest built = request(
        HttpMethod::post, path(u"v1/forum/posts/", {idText(postID)}, u"/comments"), Auth::required);
    if (const auto error = attachBody(built, draft.encode()))
        return refused<ForumComment>(*error);
    built.idempotencyKey = idText(draft.idempotencyKey);
    return mapped(
        decoded<Envelopes::Comment>(m_sender.send(std::move(built))),
        [](const Envelopes::Comment& envelope) -> Result<ForumComment, ForumRepositoryError> {
            return envelope.comment;
        });
}

ForumReply<ForumComment> ForumAPIClient::updateComment(const QUuid& id,
                                                       const ForumCommentUpdate& update) const
{
    ForumBackendRequest built =
        request(HttpMethod::patch, path(u"v1/forum/comments/", {idText(id)}), Auth::required);
    // The comment is addressed by its own id, without that of its post.
    if (const auto error = attachBody(built, update.encode()))
        return refused<ForumComment>(*error);
    return mapped(
        decoded<Envelopes::Comment>(m_sender.send(std::move(built))),
        [](const Envelopes::Comment& envelope) -> Result<ForumComment, ForumRepositoryError> {
            return envelope.comment;
        });
}

ForumDone ForumAPIClient::deleteComment(const QUuid& id, qint64 expectedVersion) const
{
    ForumBackendRequest built = request(HttpMethod::deleteResource,
                                        path(u"v1/forum/comments/", {idText(id)}), Auth::required);
    if (const auto error = attachBody(built, versionBody(expectedVersion)))
        return refused<void>(*error);
    return ignored(m_sender.send(std::move(built)));
}

ForumReply<ForumReactionSummary> ForumAPIClient::setReaction(const ForumTarget& target,
                                                             ForumReactionType type, bool isActive,
                                                             const QUuid& idempotencyKey) const
{
    // ForumTarget can also name a profile, which has no reactions. That case is refused here with
    // a message and nothing is sent.
    if (target.kind == ForumTargetKind::profile)
        return refused<ForumReactionSummary>(
            ForumRepositoryError::invalidInput(QStringLiteral("Perfis não aceitam reações.")));
    // The path names target and reaction type, and the body says whether the reaction should be
    // on. One call therefore both sets and withdraws it: false for a reaction that is on takes it
    // away.
    ForumBackendRequest built = request(
        HttpMethod::put,
        path(u"v1/forum/reactions/", {rawValue(target.kind), idText(target.id), rawValue(type)}),
        Auth::required);
    if (const auto error =
            attachBody(built, Platform::JsonValue::Object{{QStringLiteral("isActive"), isActive}}))
        return refused<ForumReactionSummary>(*error);
    built.idempotencyKey = idText(idempotencyKey);
    return mapped(
        decoded<Envelopes::Reactions>(m_sender.send(std::move(built))),
        [](const Envelopes::Reactions& envelope)
            -> Result<ForumReactionSummary, ForumRepositoryError> { return envelope.reactions; });
}

ForumDone ForumAPIClient::report(const ForumTarget& target, const ForumReportDraft& draft) const
{
    // Checked here because the target goes into the body, where a profile would encode like any
    // other kind.
    if (target.kind == ForumTargetKind::profile)
        return refused<void>(ForumRepositoryError::invalidInput(
            QStringLiteral("Perfis não podem ser denunciados por esta rota de conteúdo.")));
    ForumBackendRequest built =
        request(HttpMethod::post, path(u"v1/forum/reports"), Auth::required);
    if (const auto error = attachBody(
            built,
            Platform::JsonValue::Object{{QStringLiteral("target"), target.encode()},
                                        {QStringLiteral("reason"), WireEnum::encode(draft.reason)},
                                        {QStringLiteral("details"), draft.details}}))
        return refused<void>(*error);
    // The key belongs to the report draft, so sending that draft again repeats the same report.
    built.idempotencyKey = idText(draft.idempotencyKey);
    return ignored(m_sender.send(std::move(built)));
}

ForumDone ForumAPIClient::blockUser(const QUuid& id) const
{
    // The path says it all, so there is no body. unblockUser sends a DELETE to the same path.
    return ignored(m_sender.send(
        request(HttpMethod::put, path(u"v1/forum/blocks/", {idText(id)}), Auth::required)));
}

ForumDone ForumAPIClient::unblockUser(const QUuid& id) const
{
    return ignored(m_sender.send(request(HttpMethod::deleteResource,
                                         path(u"v1/forum/blocks/", {idText(id)}), Auth::required)));
}

ForumReply<std::vector<BlockedForumUser>> ForumAPIClient::blockedUsers() const
{
    return mapped(decoded<Envelopes::BlockedUsers>(m_sender.send(
                      request(HttpMethod::get, path(u"v1/forum/blocks"), Auth::required))),
                  [](const Envelopes::BlockedUsers& envelope)
                      -> Result<std::vector<BlockedForumUser>, ForumRepositoryError> {
                      return envelope.users;
                  });
}

// Moderation.

ForumReply<std::vector<ForumModerationCase>>
ForumAPIClient::fetchModerationQueue(const ForumModerationQuery& query) const
{
    ForumBackendRequest built = request(HttpMethod::get, path(u"v1/admin/reports"), Auth::required);
    // Filters that are not set are left out of the query altogether, rather than sent empty.
    if (query.status)
        built.query.append({QStringLiteral("status"), rawValue(*query.status)});
    if (query.reason)
        built.query.append({QStringLiteral("reason"), rawValue(*query.reason)});
    // Both bounds are cut to the earlier whole second: a bound of 10.9 s is sent as 10.
    if (query.createdAfter)
        built.query.append({QStringLiteral("from"), flooredSeconds(*query.createdAfter)});
    if (query.createdBefore)
        built.query.append({QStringLiteral("to"), flooredSeconds(*query.createdBefore)});
    // One request of up to 100 cases. In contrast to the history, no cursor is read and no further
    // page is fetched.
    built.query.append({QStringLiteral("limit"), QStringLiteral("100")});
    return mapped(decoded<Envelopes::ModerationCases>(m_sender.send(std::move(built))),
                  [](const Envelopes::ModerationCases& envelope)
                      -> Result<std::vector<ForumModerationCase>, ForumRepositoryError> {
                      return envelope.cases;
                  });
}

ForumReply<std::vector<ForumModerationAction>> ForumAPIClient::fetchModerationHistory() const
{
    // Shared because a QPromise cannot be copied and has to outlive this call, passing from one
    // page's continuation to the next.
    auto promise = std::make_shared<
        QPromise<Result<std::vector<ForumModerationAction>, ForumRepositoryError>>>();
    promise->start();
    // Starts without a cursor and with no follow-ups. Taking the future afterwards is fine even if
    // the pages are already in, since a future keeps its result.
    fetchHistoryPage(m_sender, promise, {}, std::nullopt, 0);
    return promise->future();
}

ForumReply<ForumPostDetail> ForumAPIClient::fetchModerationContext(const QUuid& caseID) const
{
    // Addressed by the case, but the answer is a post with its details, the same type fetchPost
    // gives.
    return decoded<ForumPostDetail>(m_sender.send(
        request(HttpMethod::get, path(u"v1/admin/reports/", {idText(caseID)}, u"/context"),
                Auth::required)));
}

ForumReply<ForumModerationAction>
ForumAPIClient::performModeration(const ForumModerationRequest& moderation) const
{
    ForumBackendRequest built = request(
        HttpMethod::post, path(u"v1/admin/reports/", {idText(moderation.caseID)}, u"/action"),
        Auth::required);
    // The expected target version goes along with the command, so the backend is told which
    // version the moderator decided on.
    if (const auto error = attachBody(
            built,
            Platform::JsonValue::Object{
                {QStringLiteral("command"), WireEnum::encode(moderation.command)},
                {QStringLiteral("reason"), moderation.reason},
                {QStringLiteral("expectedTargetVersion"), moderation.expectedTargetVersion}}))
        return refused<ForumModerationAction>(*error);
    built.idempotencyKey = idText(moderation.idempotencyKey);
    // The two ids differ in lifetime: the idempotency key belongs to the moderation request and
    // stays the same when it is sent again, while this one is new for every call.
    built.requestID = QUuid::createUuid();
    return mapped(
        decoded<Envelopes::ModerationAction>(m_sender.send(std::move(built))),
        [](const Envelopes::ModerationAction& envelope)
            -> Result<ForumModerationAction, ForumRepositoryError> { return envelope.action; });
}

// The owner's directory.

ForumReply<AdminUserDirectoryPage> ForumAPIClient::fetchUsers(const std::optional<QString>& cursor,
                                                              qint64 pageSize) const
{
    ForumBackendRequest built = request(HttpMethod::get, path(u"v1/admin/users"), Auth::required);
    built.query = {{QStringLiteral("pageSize"), QString::number(directoryPageSize(pageSize))}};
    // The cursor is sent back exactly as received; without one the query names no position and
    // asks for the start of the directory.
    if (cursor)
        built.query.append({QStringLiteral("cursor"), *cursor});
    return decoded<AdminUserDirectoryPage>(m_sender.send(std::move(built)));
}

ForumReply<AdminUserActivityPage>
ForumAPIClient::fetchActivity(const QUuid& profileID, AdminUserActivityKind kind,
                              const std::optional<QString>& cursor, qint64 pageSize) const
{
    ForumBackendRequest built =
        request(HttpMethod::get, path(u"v1/admin/users/", {idText(profileID)}, u"/activity"),
                Auth::required);
    // The kind is sent as its wire text, such as "usage", and the reply does not repeat it in its
    // items, so the caller has to remember what it asked for.
    built.query = {{QStringLiteral("kind"), rawValue(kind)},
                   {QStringLiteral("pageSize"), QString::number(directoryPageSize(pageSize))}};
    if (cursor)
        built.query.append({QStringLiteral("cursor"), *cursor});
    return decoded<AdminUserActivityPage>(m_sender.send(std::move(built)));
}

ForumReply<AdminDeveloperAccess> ForumAPIClient::developerAccess(const QUuid& profileID) const
{
    return decoded<AdminDeveloperAccess>(m_sender.send(request(
        HttpMethod::get, path(u"v1/admin/profiles/", {idText(profileID)}, u"/developer-access"),
        Auth::required)));
}

ForumReply<AdminDeveloperAccess>
ForumAPIClient::setDeveloperAccess(const QUuid& profileID, bool enabled,
                                   qint64 expectedAccessVersion, const QUuid& idempotencyKey) const
{
    // A negative version cannot be a real one. It is answered as a conflict, without a request; 0
    // is let through.
    if (expectedAccessVersion < 0)
        return refused<AdminDeveloperAccess>(errorOf(Kind::conflict));
    ForumBackendRequest built = request(
        HttpMethod::post, path(u"v1/admin/profiles/", {idText(profileID)}, u"/developer-access"),
        Auth::required);
    if (const auto error =
            attachBody(built, Platform::JsonValue::Object{{QStringLiteral("enabled"), enabled},
                                                          {QStringLiteral("expectedAccessVersion"),
                                                           expectedAccessVersion}}))
        return refused<AdminDeveloperAccess>(*error);
    // Supplied by the caller, so repeating the same change after a lost reply can use the same
    // key.
    built.idempotencyKey = idText(idempotencyKey);
    return decoded<AdminDeveloperAccess>(m_sender.send(std::move(built)));
}

// Usage and insight sharing.

ForumReply<QString> ForumAPIClient::profileUsageBearer(const QUuid& profileID) const
{
    // Answers the current bearer only once the backend has confirmed that it belongs to the given
    // profile. The usage and insight calls below take such a bearer as an argument, which keeps
    // one profile's data from going out under another session.
    const ForumBackendSender sender = m_sender;
    // true demands a bearer: its absence has to arrive as an error, and the dereference in the
    // continuation relies on that.
    return m_sender.authorizationToken(true)
        .then(QtFuture::Launch::Sync,
              [sender,
               profileID](const Result<ForumBackendSender::Bearer, ForumRepositoryError>& bearer)
                  -> ForumReply<QString> {
                  if (!bearer)
                      return refused<QString>(bearer.error());
                  const QString token = *bearer.value();
                  ForumBackendRequest built =
                      request(HttpMethod::get, path(u"v1/me"), Auth::required);
                  // The token in hand is sent explicitly. Asking the provider again could bring a
                  // different one, and the token returned would then not be the one checked.
                  built.explicitBearer = token;
                  return mapped(decoded<Envelopes::Profile>(sender.send(std::move(built))),
                                [profileID, token](const Envelopes::Profile& envelope)
                                    -> Result<QString, ForumRepositoryError> {
                                    // The session changed to another profile in the meantime, so
                                    // the wanted one counts as signed out.
                                    if (envelope.profile.id != profileID)
                                        return failure(errorOf(Kind::signedOut));
                                    return token;
                                });
              })
        .unwrap();
}

namespace {

// Base of the usage and insight requests: the bearer is fixed by the caller, so a change of
// session between check and send does not redirect them.
ForumBackendRequest explicitRequest(HttpMethod method, QStringList segments, const QString& bearer)
{
    ForumBackendRequest built = request(method, std::move(segments), Auth::required);
    built.explicitBearer = bearer;
    return built;
}

} // namespace

ForumDone ForumAPIClient::grantProfileUsageConsent(const QString& bearer) const
{
    ForumBackendRequest built =
        explicitRequest(HttpMethod::post, path(u"/v1/me/usage-consent"), bearer);
    // The disclosure version is sent along, which ties the consent to the text the user was shown.
    if (const auto error = attachBody(built, disclosureBody(usageDisclosureVersion)))
        return refused<void>(*error);
    return ignored(m_sender.send(std::move(built)));
}

ForumDone ForumAPIClient::revokeProfileUsageConsent(const QString& bearer) const
{
    // Revoking needs no disclosure version, so there is no body to prepare and no way to fail
    // before the send.
    return ignored(m_sender.send(
        explicitRequest(HttpMethod::deleteResource, path(u"/v1/me/usage-consent"), bearer)));
}

ForumReply<ProfileUsageConsentStatus>
ForumAPIClient::profileUsageConsentStatus(const QString& bearer) const
{
    // Only the consent status is taken from the reply; whatever else the envelope holds is left
    // behind.
    return mapped(
        decoded<Envelopes::ProfileUsageStatus>(
            m_sender.send(explicitRequest(HttpMethod::get, path(u"/v1/me/usage"), bearer))),
        [](const Envelopes::ProfileUsageStatus& envelope)
            -> Result<ProfileUsageConsentStatus, ForumRepositoryError> { return envelope.status; });
}

ForumDone ForumAPIClient::putProfileUsageDay(const QString& day, qint64 trackedSeconds,
                                             const QUuid& installationID, const QString& bearer,
                                             Platform::CancellationToken cancellation) const
{
    // The day is part of the path and the body says which installation counted the seconds, so a
    // later total for the same day goes to the same address.
    ForumBackendRequest built =
        explicitRequest(HttpMethod::put, path(u"/v1/me/usage/", {day}), bearer);
    // Must be set before the send, which takes the request over. Through the token the caller can
    // stop an upload that is no longer wanted.
    built.cancellation = std::move(cancellation);
    if (const auto error = attachBody(
            built,
            Platform::JsonValue::Object{{QStringLiteral("installationId"), idText(installationID)},
                                        {QStringLiteral("trackedSeconds"), trackedSeconds}}))
        return refused<void>(*error);
    return ignored(m_sender.send(std::move(built)));
}

ForumDone ForumAPIClient::grantInsightConsent(const QString& bearer) const
{
    ForumBackendRequest built =
        explicitRequest(HttpMethod::post, path(u"/v1/me/insights-consent"), bearer);
    // Insights have a disclosure version of their own, so this consent is separate from the one
    // for usage.
    if (const auto error =
            attachBody(built, disclosureBody(Assistant::VelmoFeedbackDisclosureContent::version)))
        return refused<void>(*error);
    return ignored(m_sender.send(std::move(built)));
}

ForumDone ForumAPIClient::revokeInsightConsent(const QString& bearer) const
{
    return ignored(m_sender.send(
        explicitRequest(HttpMethod::deleteResource, path(u"/v1/me/insights-consent"), bearer)));
}

ForumDone ForumAPIClient::putInsight(const Assistant::VelmoFeedbackCandidate& candidate,
                                     const QUuid& transferID, const QString& bearer,
                                     Platform::CancellationToken cancellation) const
{
    // The transfer id is the address of the insight: repeating the upload with the same id reaches
    // the same record, and deleteInsight needs that id to remove it.
    ForumBackendRequest built =
        explicitRequest(HttpMethod::put, path(u"/v1/me/insights/", {idText(transferID)}), bearer);
    built.cancellation = std::move(cancellation);
    // Whole seconds, the fraction dropped towards zero.
    const qint64 capturedAt = candidate.detectedAt.toMSecsSinceEpoch() / 1000;
    // The time goes out as a number, not as text. For 1999 ms it is 1; for -1500 ms it is -1,
    // where flooredSeconds would give -2.
    if (const auto error = attachBody(
            built, Platform::JsonValue::Object{
                       {QStringLiteral("capturedAt"), capturedAt},
                       {QStringLiteral("title"), candidate.title},
                       {QStringLiteral("suggestedImprovement"), candidate.suggestedImprovement},
                       {QStringLiteral("category"),
                        Assistant::VelmoFeedbackCategories::rawValue(candidate.category)},
                       {QStringLiteral("detectionMethod"),
                        Assistant::rawValue(candidate.detectionMethod)}}))
        return refused<void>(*error);
    return ignored(m_sender.send(std::move(built)));
}

ForumDone ForumAPIClient::deleteInsight(const QUuid& transferID, const QString& bearer) const
{
    // Needs only the id used for the upload; the candidate's content is not required to take it
    // back.
    return ignored(m_sender.send(explicitRequest(
        HttpMethod::deleteResource, path(u"/v1/me/insights/", {idText(transferID)}), bearer)));
}
