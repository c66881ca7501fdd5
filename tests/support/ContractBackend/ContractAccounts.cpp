/*
 * Plays the account side of the forum server in memory: members, their sessions, sign-in, policy
 * acceptance and the sharing of usage and insights. A request enters through handle, which passes
 * it on by path; an empty optional means the path is not answered here, while a refusal is a reply
 * of its own. A bearer token leads to a member id and the id to the member, so ending a session
 * touches no member. Web sign-in runs in order through begin, callback and complete, tied together
 * by the state and then a ticket. Times come from the injected clock, so expiry follows it.
 */
#include "ContractAccounts.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonParser.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrlQuery>

namespace ContractBackend {

namespace {

using TestSupport::ScriptedReply;
using Object = Platform::JsonValue::Object;

// The URL alphabet without padding lets the text stand in a query unescaped. 32 bytes are 256
// bits, at 6 bits a character 43 characters.
QString base64url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// 43 characters of base64url, from 32 random bytes.
QString randomToken()
{
    QByteArray bytes(32, '\0');
    // fillRange counts 32-bit words, not bytes: 8 words fill the 32 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), 8);
    return base64url(bytes);
}

// The pattern checks the alphabet alone and would accept an empty string; the length is held by
// the two bounds.
bool isOpaque(const QString& value, qsizetype shortest, qsizetype longest)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_-]*$"));
    return value.size() >= shortest && value.size() <= longest && shape.match(value).hasMatch();
}

// Sends the browser back to the application with the answer of the sign-in.
ScriptedReply backToTheApplication(const QString& state, const QString& item, const QString& value)
{
    QUrl target;
    target.setScheme(Accounts::webCallbackScheme);
    target.setHost(QStringLiteral("callback"));
    target.setPath(QStringLiteral("/apple"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(item, value);
    target.setQuery(query);
    // A 303 makes the browser fetch the new address with GET, although it arrived here with a
    // POST.
    return {303, {}, {{"Location", target.toString(QUrl::FullyEncoded).toUtf8()}}};
}

Platform::JsonValue versions(const QString& disclosure, const QString& rules)
{
    return Object{{QStringLiteral("disclosureVersion"), disclosure},
                  {QStringLiteral("rulesVersion"), rules}};
}

} // namespace

// Seats four ready-made members, each with a known bearer and the current policies accepted, so
// that writeRefusal does not stop them for a missing acceptance.
Accounts::Accounts(const Platform::Clock& clock) : m_clock(clock)
{
    // The pointers are kept while later add calls insert, so m_members must be a container whose
    // elements stay in place. The rows run in order, which gives the seats sequence numbers 1 to
    // 4.
    const std::pair<Seat, Member*> seats[] = {
        {Seat::member,
         &add(QStringLiteral("Ana Membro"), QStringLiteral("member"), QStringLiteral("user"))},
        {Seat::developer,
         &add(QStringLiteral("Davi Dev"), QStringLiteral("member"), QStringLiteral("developer"))},
        {Seat::moderator, &add(QStringLiteral("Mara Moderadora"), QStringLiteral("moderator"),
                               QStringLiteral("user"))},
        {Seat::owner,
         &add(QStringLiteral("Otávio Dono"), QStringLiteral("owner"), QStringLiteral("owner"))},
    };
    // Paired with the seats by position: a seat added or moved above needs the same change here.
    const char* bearers[] = {"contract-member", "contract-developer", "contract-moderator",
                             "contract-owner"};
    int index = 0;
    for (const auto& [seat, member] : seats) {
        member->acceptedPolicy = {disclosureVersion, rulesVersion};
        const QString bearer = QString::fromLatin1(bearers[index++]);
        m_sessions.insert(bearer, member->id);
        m_seatBearers.emplace(seat, bearer);
    }
    // memberOf goes through m_seatBearers and m_sessions, so these lines must follow the loop that
    // fills both.
    memberOf(Seat::owner).badge = QStringLiteral("maintainer");
    memberOf(Seat::owner).email = QStringLiteral("k7q2x9@privaterelay.appleid.com");
    memberOf(Seat::owner).isPrivateEmail = true;
    memberOf(Seat::member).email = QStringLiteral("ana.membro@example.com");
    memberOf(Seat::member).isPrivateEmail = false;
}

// Returns a reference to the stored member and not to the local one, so callers can go on filling
// it in.
Member& Accounts::add(const QString& name, const QString& role, const QString& type)
{
    Member member;
    member.id = QUuid::createUuid();
    // Deleting an account marks its member and leaves it in the map, so the size does not shrink
    // there and no number is given out twice.
    member.sequenceNumber = qint64(m_members.size()) + 1;
    member.displayName = name;
    member.role = role;
    member.type = type;
    member.joinedAt = member.updatedAt = m_clock.now();
    // Padded to at least four digits: 7 gives OV-0007, and 12345 gives OV-12345.
    member.identityCode =
        QStringLiteral("OV-%1").arg(member.sequenceNumber, 4, 10, QLatin1Char('0'));
    m_bySequence.emplace(member.sequenceNumber, member.id);
    return m_members.emplace(member.id, member).first->second;
}

// Adds a session beside the ones the member already has; signing in again does not end the earlier
// ones.
QString Accounts::issue(const Member& member)
{
    const QString bearer = randomToken();
    m_sessions.insert(bearer, member.id);
    return bearer;
}

QString Accounts::bearerOf(Seat seat) const
{
    return m_seatBearers.at(seat);
}

// Dereferences the lookup, so the seat's fixed bearer must still have its session. Logging that
// bearer out or deleting the account removes it.
Member& Accounts::memberOf(Seat seat)
{
    return *bearerMember(bearerOf(seat));
}

// Null both for an unknown bearer and for a session whose member is not in the store.
Member* Accounts::bearerMember(const QString& bearer)
{
    const auto session = m_sessions.constFind(bearer);
    return session == m_sessions.constEnd() ? nullptr : member(*session);
}

Member* Accounts::member(const QUuid& id)
{
    const auto found = m_members.find(id);
    return found == m_members.end() ? nullptr : &found->second;
}

const Member* Accounts::member(const QUuid& id) const
{
    const auto found = m_members.find(id);
    return found == m_members.end() ? nullptr : &found->second;
}

bool Accounts::requiresAcceptance(const Member& member) const
{
    // An optional without a value is unequal to any pair, so a member who never accepted needs
    // acceptance just like one who accepted older versions.
    return member.acceptedPolicy != std::pair{disclosureVersion, rulesVersion};
}

// The first reason that applies is the one reported, and an empty result lets the write go on. The
// caller is checked first because the later checks dereference it. A blocked member with outdated
// policies hears about the policies, not the block.
std::optional<ScriptedReply> Accounts::writeRefusal(const Call& call) const
{
    if (!call.caller)
        return errorReply(401, QStringLiteral("unauthenticated"));
    if (call.caller->accountStatus != u"active")
        return errorReply(403, QStringLiteral("account_unavailable"));
    if (requiresAcceptance(*call.caller))
        return errorReply(403, QStringLiteral("policy_acceptance_required"));
    if (call.caller->moderationStatus == u"blocked")
        return errorReply(403, QStringLiteral("blocked"));
    return std::nullopt;
}

// Goes by role, not type: the developer seat has the role member and can't moderate, while the
// moderator and owner seats can.
bool Accounts::canModerate(const Member& member) const
{
    return member.accountStatus == u"active" && member.role != u"member";
}

// Goes by type, not role, so the moderator seat, whose type is user, can't read bugs. A null
// member stands for a request without a caller and is refused.
bool Accounts::canReadBugs(const Member* member) const
{
    return member && member->accountStatus == u"active" && member->moderationStatus != u"blocked" &&
           (member->type == u"developer" || member->type == u"owner");
}

Platform::JsonValue Accounts::profile(const Member& member) const
{
    Object object{{QStringLiteral("id"), upperID(member.id)},
                  {QStringLiteral("displayName"), member.displayName},
                  {QStringLiteral("role"), member.role},
                  {QStringLiteral("type"), member.type},
                  {QStringLiteral("accountStatus"), member.accountStatus},
                  {QStringLiteral("moderationStatus"), member.moderationStatus},
                  {QStringLiteral("joinedAt"), seconds(member.joinedAt)},
                  {QStringLiteral("updatedAt"), seconds(member.updatedAt)}};
    // An unset badge leaves the key out instead of sending null; publicAuthor does the same.
    if (member.badge)
        object.emplace_back(QStringLiteral("badge"), *member.badge);
    return object;
}

// Outdated is worked out at each reading and not stored: the member's consent stays active, but no
// longer counts once m_usageDisclosure differs from the version agreed to.
QString Accounts::usageStatus(const Member& member) const
{
    if (member.usageConsent == u"active" && member.usageConsentVersion != m_usageDisclosure)
        return QStringLiteral("outdated");
    return member.usageConsent;
}

// A subset of profile for other people's eyes: type, account and moderation status and the dates
// stay out.
Platform::JsonValue Accounts::publicAuthor(const Member& member) const
{
    Object object{{QStringLiteral("id"), upperID(member.id)},
                  {QStringLiteral("displayName"), member.displayName},
                  {QStringLiteral("role"), member.role}};
    if (member.badge)
        object.emplace_back(QStringLiteral("badge"), *member.badge);
    return object;
}

Platform::JsonValue Accounts::policy(const Member& member) const
{
    Object object{{QStringLiteral("current"), versions(disclosureVersion, rulesVersion)}};
    // A member who has accepted nothing gets no accepted key, while requiresAcceptance is sent
    // either way.
    if (member.acceptedPolicy)
        object.emplace_back(QStringLiteral("accepted"),
                            versions(member.acceptedPolicy->first, member.acceptedPolicy->second));
    object.emplace_back(QStringLiteral("requiresAcceptance"), requiresAcceptance(member));
    return object;
}

std::optional<ScriptedReply> Accounts::handle(Call& call)
{
    if (call.segment(0) != u"v1")
        return std::nullopt;
    if (call.segment(1) == u"auth")
        return signIn(call);
    if (call.segment(1) == u"me") {
        // sharing takes four areas below me and leaves other paths alone, so an empty result there
        // falls through to me.
        if (auto shared = sharing(call))
            return shared;
        return me(call);
    }
    return std::nullopt;
}

std::optional<ScriptedReply> Accounts::signIn(Call& call)
{
    // The device secret is the identity: the same secret finds the same member again and the name
    // sent is taken as a rename. An unknown secret makes a new member, who has accepted no policy
    // yet.
    if (call.is("POST", {"v1", "auth", "provisional", "complete"})) {
        const QString name = call.field(u"displayName").toString().trimmed();
        const QString secret = call.field(u"deviceSecret").toString();
        // The name is trimmed before the check, so one made of spaces is refused; the secret is
        // compared as sent, and 16 characters are just enough.
        if (name.isEmpty() || secret.size() < 16)
            return errorReply(422, QStringLiteral("invalid_request"));
        Member* member = nullptr;
        for (auto& [id, existing] : m_members)
            if (existing.deviceSecret == secret)
                member = &existing;
        if (!member) {
            member = &add(name, QStringLiteral("member"), QStringLiteral("user"));
            member->deviceSecret = secret;
        }
        member->displayName = name;
        member->updatedAt = m_clock.now();
        return json(200, Object{{QStringLiteral("sessionToken"), issue(*member)},
                                {QStringLiteral("expiresAt"), seconds(m_clock.now().addDays(30))},
                                {QStringLiteral("profile"), profile(*member)}});
    }
    if (call.is("POST", {"v1", "auth", "logout"})) {
        if (!call.caller)
            return errorReply(401, QStringLiteral("unauthenticated"));
        // Ends the session this request came with; the member's other bearers go on working.
        m_sessions.remove(call.bearer);
        return noContent();
    }
    // Nothing of this challenge is kept, as no native exchange can succeed here. The claim is the
    // SHA-256 of the nonce's text in hex, 64 characters.
    if (call.is("POST", {"v1", "auth", "apple", "challenge"})) {
        const QString nonce = randomToken();
        return json(
            200,
            Object{
                {QStringLiteral("state"), randomToken()},
                {QStringLiteral("nonce"), nonce},
                {QStringLiteral("nonceClaim"),
                 QString::fromLatin1(
                     QCryptographicHash::hash(nonce.toUtf8(), QCryptographicHash::Sha256).toHex())},
                {QStringLiteral("expiresAt"), seconds(m_clock.now().addSecs(300))}});
    }
    // No identity token of Apple's can be checked here: every native exchange is refused.
    if (call.is("POST", {"v1", "auth", "apple", "complete"}))
        return errorReply(401, QStringLiteral("invalid_apple_token"));
    // Whatever is left may still be a web sign-in path; webSignIn answers with an empty optional
    // if not.
    return webSignIn(call);
}

std::optional<ScriptedReply> Accounts::webSignIn(Call& call)
{
    if (call.is("GET", {"v1", "auth", "apple", "web", "config"})) {
        // The configuration is answered even with web sign-in switched off, so that a client can
        // learn it; the three steps below are refused with 503 instead.
        if (!m_webSignInOffered)
            return json(200, Object{{QStringLiteral("webReady"), false}});
        return json(200,
                    Object{{QStringLiteral("webReady"), true},
                           {QStringLiteral("servicesID"), webServicesID},
                           {QStringLiteral("callbackURL"),
                            m_baseUrl.resolved(QUrl(QStringLiteral("v1/auth/apple/web/callback")))
                                .toString()}});
    }
    const bool begins = call.is("POST", {"v1", "auth", "apple", "web", "begin"});
    const bool returns = call.is("POST", {"v1", "auth", "apple", "web", "callback"});
    const bool completes = call.is("POST", {"v1", "auth", "apple", "web", "complete"});
    // The path is matched before availability is looked at, so an unknown path stays unanswered
    // and does not turn into a 503.
    if (!begins && !returns && !completes)
        return std::nullopt;
    if (!m_webSignInOffered)
        return errorReply(503, QStringLiteral("identity_provider_unavailable"));
    if (begins)
        return beginWebSignIn(call);
    if (returns)
        return webCallback(call);
    return completeWebSignIn(call);
}

// The state and the S256 code challenge open a sign-in that lives five minutes; the answer names
// Apple's authorisation address for it.
ScriptedReply Accounts::beginWebSignIn(const Call& call)
{
    const QString state = call.field(u"state").toString();
    const QString challenge = call.field(u"codeChallenge").toString();
    // Both must be exactly 43 characters, the length of 32 bytes in unpadded base64url, which is
    // what a SHA-256 challenge comes to. Only the S256 method is taken, since completeWebSignIn
    // hashes the verifier.
    if (!isOpaque(state, 43, 43) || !isOpaque(challenge, 43, 43) ||
        call.field(u"codeChallengeMethod").toString() != u"S256")
        return errorReply(422, QStringLiteral("invalid_request"));
    // Must come before the insertion below, which would otherwise hand back the running sign-in
    // and overwrite its challenge. The sign-in steps erase no entry, so a state stays used after
    // it expires or completes.
    if (m_webSignIns.count(state))
        return errorReply(409, QStringLiteral("challenge_replayed"));
    WebSignIn& started = m_webSignIns[state];
    started.codeChallenge = challenge;
    started.nonce = randomToken();
    started.expiresAt = m_clock.now().addSecs(300);
    QUrl authorization(QStringLiteral("https://appleid.apple.com/auth/authorize"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("client_id"), webServicesID);
    // Built like the callbackURL that the configuration announces; the two must stay the same
    // address.
    query.addQueryItem(
        QStringLiteral("redirect_uri"),
        m_baseUrl.resolved(QUrl(QStringLiteral("v1/auth/apple/web/callback"))).toString());
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("response_mode"), QStringLiteral("form_post"));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("name email"));
    query.addQueryItem(QStringLiteral("nonce"), started.nonce);
    authorization.setQuery(query);
    return json(200, Object{{QStringLiteral("authorizationURL"),
                             authorization.toString(QUrl::FullyEncoded)},
                            {QStringLiteral("state"), state},
                            {QStringLiteral("expiresAt"), seconds(started.expiresAt)}});
}

// Apple's form post, which the test makes in Apple's place: "state", and "code" (the Apple user
// the test signs in as) with "user" ({"name":{"firstName":…,"lastName":…}}) the first time, or
// "error". The browser goes back to the application with a one-time ticket or the error.
ScriptedReply Accounts::webCallback(const Call& call)
{
    const QString state = call.formValue(QStringLiteral("state")).value_or(QString());
    const auto found = m_webSignIns.find(state);
    // A missing state becomes an empty string, which begin never stores, so it ends here too. A
    // ticket already given out means that this callback was answered before. Neither case
    // redirects, unlike the failures below.
    if (found == m_webSignIns.end() || found->second.ticket)
        return errorReply(400, QStringLiteral("invalid_challenge"));
    WebSignIn& signIn = found->second;
    if (const auto error = call.formValue(QStringLiteral("error")))
        return backToTheApplication(state, QStringLiteral("error"),
                                    *error == u"user_cancelled_authorize"
                                        ? QStringLiteral("cancelled")
                                        : QStringLiteral("failed"));
    const QString code = call.formValue(QStringLiteral("code")).value_or(QString());
    // The moment of expiry itself is already too late: a sign-in begun at 12:00:00 fails from
    // 12:05:00 on.
    if (code.isEmpty() || m_clock.now() >= signIn.expiresAt)
        return backToTheApplication(state, QStringLiteral("error"), QStringLiteral("failed"));
    signIn.appleUser = code;
    // The field holds JSON as text. If it does not parse or lacks a name, each part comes out
    // empty and the display name stays unset; the sign-in goes on regardless.
    if (const auto user = call.formValue(QStringLiteral("user"))) {
        const auto parsed = Platform::parseJson(user->toUtf8());
        const auto part = [&](QStringView key) {
            const Platform::JsonValue* name = parsed ? parsed.value().find(u"name") : nullptr;
            const Platform::JsonValue* found = name ? name->find(key) : nullptr;
            return found ? found->toString() : QString();
        };
        // Trimming removes the joining space when one part is missing: an empty first name and
        // "Lee" give "Lee".
        const QString full = (part(u"firstName") + u' ' + part(u"lastName")).trimmed();
        if (!full.isEmpty())
            signIn.displayName = full;
    }
    signIn.ticket = randomToken();
    // Remembered from ticket to state, so that completeWebSignIn can check that the two it
    // receives belong together.
    m_ticketStates.insert(*signIn.ticket, state);
    return backToTheApplication(state, QStringLiteral("ticket"), *signIn.ticket);
}

// The ticket, its state and the verifier of the begin's code challenge, once, while the sign-in
// lives: the Apple user's member (new members accept the policies first) and a session.
ScriptedReply Accounts::completeWebSignIn(const Call& call)
{
    const QString state = call.field(u"state").toString();
    const QString ticket = call.field(u"ticket").toString();
    const QString verifier = call.field(u"codeVerifier").toString();
    const auto ticketState = m_ticketStates.constFind(ticket);
    if (ticketState == m_ticketStates.constEnd() || *ticketState != state)
        return errorReply(400, QStringLiteral("invalid_challenge"));
    // at() finds its entry because a ticket is recorded only for a state found in m_webSignIns,
    // and the check above tied this state to its ticket.
    WebSignIn& signIn = m_webSignIns.at(state);
    // Checked before the verifier, so a repeated exchange is reported as a replay whatever
    // verifier it brings.
    if (signIn.exchanged)
        return errorReply(409, QStringLiteral("challenge_replayed"));
    // Repeats the client's own step: SHA-256 of the verifier's text in base64url must equal the
    // challenge from begin. This shows that whoever completes the sign-in also began it.
    if (base64url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)) !=
            signIn.codeChallenge ||
        m_clock.now() >= signIn.expiresAt)
        return errorReply(400, QStringLiteral("invalid_challenge"));
    // Set after the last check, so a wrong verifier does not use up the ticket.
    signIn.exchanged = true;
    Member* member = nullptr;
    for (auto& [id, existing] : m_members)
        if (existing.appleUserIdentifier == signIn.appleUser)
            member = &existing;
    if (!member) {
        // The name from the callback serves a new member only; a returning one keeps the stored
        // display name, even if the callback brought another.
        member = &add(signIn.displayName.value_or(QStringLiteral("Pessoa Apple")),
                      QStringLiteral("member"), QStringLiteral("user"));
        member->appleUserIdentifier = signIn.appleUser;
    }
    Object identity{{QStringLiteral("userIdentifier"), signIn.appleUser}};
    // Present only when this sign-in's callback carried a name, so a client can't count on it for
    // a returning user.
    if (signIn.displayName)
        identity.emplace_back(QStringLiteral("displayName"), *signIn.displayName);
    identity.emplace_back(QStringLiteral("usesPrivateRelay"), false);
    return json(200, Object{{QStringLiteral("sessionToken"), issue(*member)},
                            {QStringLiteral("expiresAt"), seconds(m_clock.now().addDays(30))},
                            {QStringLiteral("profile"), profile(*member)},
                            {QStringLiteral("identity"), std::move(identity)}});
}

std::optional<ScriptedReply> Accounts::me(Call& call)
{
    if (!call.caller)
        return errorReply(401, QStringLiteral("unauthenticated"));
    Member& member = *call.caller;
    if (call.is("GET", {"v1", "me"}))
        return json(200, Object{{QStringLiteral("profile"), profile(member)},
                                {QStringLiteral("policy"), policy(member)}});
    if (call.is("DELETE", {"v1", "me"})) {
        // Shared usage, private ideas and the sign-in's contact go from the active store; the
        // server turns the posts and comments into deletion records.
        member.accountStatus = QStringLiteral("deleted");
        member.updatedAt = m_clock.now();
        // localOnly means no consent was ever given, so there is nothing to revoke and the value
        // stays.
        if (member.usageConsent != u"localOnly")
            member.usageConsent = QStringLiteral("revoked");
        member.usageDays.clear();
        member.usageDayInstallations.clear();
        member.insightConsent = false;
        member.insights.clear();
        member.email.reset();
        member.isPrivateEmail.reset();
        // erase returns the next session, so the loop has no step of its own. It ends all of the
        // member's sessions, including the one this request came with.
        for (auto session = m_sessions.begin(); session != m_sessions.end();)
            session = *session == member.id ? m_sessions.erase(session) : std::next(session);
        return json(200, Object{{QStringLiteral("deleted"), true},
                                {QStringLiteral("appleGrant"), QStringLiteral("none")}});
    }
    if (call.is("POST", {"v1", "me", "policy-acceptance"})) {
        const QString disclosure = call.field(u"disclosureVersion").toString();
        const QString rules = call.field(u"rulesVersion").toString();
        // Both versions must be the current ones, so a client that showed older texts has to fetch
        // the policy again. writeRefusal is not asked here, as it would turn away the very members
        // who still have to accept.
        if (disclosure != disclosureVersion || rules != rulesVersion)
            return errorReply(409, QStringLiteral("policy_version_outdated"));
        member.acceptedPolicy = {disclosure, rules};
        return json(200, Object{{QStringLiteral("policy"), policy(member)}});
    }
    return std::nullopt;
}

std::optional<ScriptedReply> Accounts::sharing(Call& call)
{
    const QString area = call.segment(2);
    // Comes before the caller check, so that other paths below me are left to me() without a reply
    // from here.
    if (area != u"usage-consent" && area != u"usage" && area != u"insights-consent" &&
        area != u"insights")
        return std::nullopt;
    if (!call.caller)
        return errorReply(401, QStringLiteral("unauthenticated"));
    Member& member = *call.caller;
    // The member's own status knows no state before a first consent: none stands, as after a
    // revocation.
    const QString usageStatus =
        member.usageConsent == u"localOnly" ? QStringLiteral("revoked") : this->usageStatus(member);
    if (call.is("POST", {"v1", "me", "usage-consent"})) {
        // Consent counts for the text the member was shown; one given to another version is
        // refused and changes nothing.
        if (call.field(u"disclosureVersion").toString() != m_usageDisclosure)
            return errorReply(422, QStringLiteral("disclosure_outdated"));
        member.usageConsent = QStringLiteral("active");
        member.usageConsentVersion = m_usageDisclosure;
        return noContent();
    }
    if (call.is("DELETE", {"v1", "me", "usage-consent"})) {
        if (member.usageConsent != u"localOnly")
            member.usageConsent = QStringLiteral("revoked");
        // Withdrawing consent also drops the days already shared, together with the installations
        // that sent them.
        member.usageDays.clear();
        member.usageDayInstallations.clear();
        return noContent();
    }
    if (call.is("GET", {"v1", "me", "usage"}))
        return json(200, Object{{QStringLiteral("consent"),
                                 Object{{QStringLiteral("status"), usageStatus}}}});
    if (call.is("PUT", {"v1", "me", "usage", "*"})) {
        // Only an active consent lets a day in; an outdated one is refused just like a revoked
        // one.
        if (usageStatus != u"active")
            return errorReply(403, QStringLiteral("consent_required"));
        const qint64 seconds = call.field(u"trackedSeconds").toInteger();
        const QString installation = call.field(u"installationId").toString();
        // 86,400 seconds are 24 hours, and a full day still passes. fromString gives a null id for
        // malformed text, so this catches that as well.
        if (seconds < 0 || seconds > 86'400 || QUuid::fromString(installation).isNull())
            return errorReply(422, QStringLiteral("invalid_usage_day"));
        // Keyed by the day in the path: sending a day again replaces its total and installation,
        // it does not add to them.
        member.usageDays.insert(call.segment(3), seconds);
        member.usageDayInstallations.insert(call.segment(3), installation);
        return noContent();
    }
    if (call.is("POST", {"v1", "me", "insights-consent"})) {
        if (call.field(u"disclosureVersion").toString() != insightDisclosure)
            return errorReply(422, QStringLiteral("disclosure_outdated"));
        member.insightConsent = true;
        return noContent();
    }
    if (call.is("DELETE", {"v1", "me", "insights-consent"})) {
        // A revocation deletes every idea the profile sent.
        member.insightConsent = false;
        member.insights.clear();
        return noContent();
    }
    // Parsed once for both insight routes below. A segment that is no id matches neither, and the
    // request ends unanswered at the bottom instead of being refused.
    const auto transfer = parsedID(call.segment(3));
    if (call.is("PUT", {"v1", "me", "insights", "*"}) && transfer) {
        if (!member.insightConsent)
            return errorReply(403, QStringLiteral("consent_required"));
        // The body is kept as it came, under the id the client chose, so a repeated transfer
        // overwrites its earlier copy and makes no second idea.
        member.insights.insert(*transfer, call.body);
        return noContent();
    }
    if (call.is("DELETE", {"v1", "me", "insights", "*"}) && transfer) {
        // Needs no consent, and removing an id that is not there gets the same answer, so a client
        // may repeat the request.
        member.insights.remove(*transfer);
        return noContent();
    }
    return std::nullopt;
}

} // namespace ContractBackend
