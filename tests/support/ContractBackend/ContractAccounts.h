// The contract backend's members and sessions: the seeded member, developer, moderator and
// owner with fixed bearers, provisional sign-ins that make new members, the web sign-in with
// Apple (a test plays Apple by posting to its callback), the signed-in profile with its policy
// state, sign-out, account deletion, and usage and insight sharing.
#pragma once

#include "ContractCall.h"

#include <QHash>
#include <QUrl>
#include <map>
#include <optional>

namespace Platform {
class Clock;
}

namespace ContractBackend {

enum class Seat { member, developer, moderator, owner };

class Accounts {
public:
    static inline const QString disclosureVersion = QStringLiteral("2026-10-01.1");
    static inline const QString rulesVersion = QStringLiteral("2026-10-01.1");
    static inline const QString usageDisclosure = QStringLiteral("2026-09-29.1");
    static inline const QString insightDisclosure = QStringLiteral("2026-09-30.1");

    // The services identifier the web sign-in's configuration names, and the address the
    // browser is sent back to at its end.
    static inline const QString webServicesID = QStringLiteral("app.orv.velmo.forum.web");
    static inline const QString webCallbackScheme = QStringLiteral("ov-velmo-external-auth");

    explicit Accounts(const Platform::Clock& clock);

    // The address the server answers on, for the web sign-in's callback address.
    void setBaseUrl(const QUrl& baseUrl) { m_baseUrl = baseUrl; }
    // A new usage disclosure: consents given to an earlier one read as "outdated" and are
    // refused, and a grant must name this one.
    void publishUsageDisclosure(const QString& version) { m_usageDisclosure = version; }
    // Whether the web sign-in with Apple is offered; it is not until a test says so.
    void offerWebSignIn(bool offered) { m_webSignInOffered = offered; }

    // The bearer and the member of a seeded session.
    QString bearerOf(Seat seat) const;
    Member& memberOf(Seat seat);

    Member* bearerMember(const QString& bearer);
    Member* member(const QUuid& id);
    const Member* member(const QUuid& id) const;
    const std::map<qint64, QUuid>& bySequence() const { return m_bySequence; }

    bool requiresAcceptance(const Member& member) const;
    // Why the caller may not write: none, or the reply that refuses it.
    std::optional<TestSupport::ScriptedReply> writeRefusal(const Call& call) const;
    bool canModerate(const Member& member) const;
    bool canReadBugs(const Member* member) const;

    // The usage consent as the owner's directory names it: "localOnly" before any consent,
    // "outdated" for one given to an earlier disclosure, else "active" or "revoked".
    QString usageStatus(const Member& member) const;

    Platform::JsonValue profile(const Member& member) const;
    Platform::JsonValue publicAuthor(const Member& member) const;
    Platform::JsonValue policy(const Member& member) const;

    // The reply for the sign-in, profile and sharing routes; none for another route.
    std::optional<TestSupport::ScriptedReply> handle(Call& call);

private:
    Member& add(const QString& name, const QString& role, const QString& type);
    QString issue(const Member& member);
    std::optional<TestSupport::ScriptedReply> signIn(Call& call);
    std::optional<TestSupport::ScriptedReply> me(Call& call);
    std::optional<TestSupport::ScriptedReply> sharing(Call& call);
    std::optional<TestSupport::ScriptedReply> webSignIn(Call& call);
    TestSupport::ScriptedReply beginWebSignIn(const Call& call);
    TestSupport::ScriptedReply webCallback(const Call& call);
    TestSupport::ScriptedReply completeWebSignIn(const Call& call);

    // One web sign-in, from its start to the exchange of its ticket, by its state.
    struct WebSignIn {
        QString codeChallenge;
        QString nonce;
        QDateTime expiresAt;
        std::optional<QString> ticket;
        QString appleUser;
        std::optional<QString> displayName;
        bool exchanged = false;
    };

    const Platform::Clock& m_clock;
    // A map, so that a member stays where it is while others join.
    std::map<QUuid, Member> m_members;
    std::map<qint64, QUuid> m_bySequence;
    QHash<QString, QUuid> m_sessions;
    std::map<Seat, QString> m_seatBearers;
    QUrl m_baseUrl;
    bool m_webSignInOffered = false;
    QString m_usageDisclosure = usageDisclosure;
    std::map<QString, WebSignIn> m_webSignIns;
    QHash<QString, QString> m_ticketStates;
};

} // namespace ContractBackend
