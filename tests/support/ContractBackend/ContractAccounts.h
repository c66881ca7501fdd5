// The contract backend's members and sessions: the seeded member, developer, moderator and
// owner with fixed bearers, provisional sign-ins that make new members, the signed-in
// profile with its policy state, sign-out, account deletion, and usage and insight sharing.
#pragma once

#include "ContractCall.h"

#include "Platform/Core/Clock.h"

#include <QHash>
#include <map>
#include <optional>

namespace ContractBackend {

enum class Seat { member, developer, moderator, owner };

class Accounts {
public:
    static inline const QString disclosureVersion = QStringLiteral("2026-10-01.1");
    static inline const QString rulesVersion = QStringLiteral("2026-10-01.1");
    static inline const QString usageDisclosure = QStringLiteral("2026-09-29.1");
    static inline const QString insightDisclosure = QStringLiteral("2026-09-30.1");

    explicit Accounts(const Platform::Clock& clock);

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

    const Platform::Clock& m_clock;
    // A map, so that a member stays where it is while others join.
    std::map<QUuid, Member> m_members;
    std::map<qint64, QUuid> m_bySequence;
    QHash<QString, QUuid> m_sessions;
    std::map<Seat, QString> m_seatBearers;
};

} // namespace ContractBackend
