/*
 * Builds phases through named factories that pair each payload-carrying kind with its own payload
 * type. The accessors therefore test only which type the variant holds, and return none for a
 * phase that carries something else. The announcement switches on the kind instead and relies on
 * that pairing when it dereferences a payload.
 */
#include "Model/Account/AccountSessionPhase.h"

#include <QtGlobal>

AccountSessionPhase::AccountSessionPhase(Kind kind, Payload payload)
    : m_kind(kind), m_payload(std::move(payload))
{
}

AccountSessionPhase AccountSessionPhase::unavailable(AccountUnavailableReason reason)
{
    return {Kind::unavailable, reason};
}

AccountSessionPhase AccountSessionPhase::sessionExpired(AccountIdentitySummary summary)
{
    return {Kind::sessionExpired, std::move(summary)};
}

AccountSessionPhase AccountSessionPhase::signedIn(AccountIdentitySummary summary)
{
    return {Kind::signedIn, std::move(summary)};
}

AccountSessionPhase AccountSessionPhase::failed(QString message)
{
    return {Kind::failed, std::move(message)};
}

AccountSessionPhase AccountSessionPhase::of(Kind kind)
{
    // These four kinds need their own factories: signedIn paired with monostate would leave
    // summary() empty, and accessibilityAnnouncement() dereferences it.
    Q_ASSERT(kind != Kind::unavailable && kind != Kind::sessionExpired && kind != Kind::signedIn &&
             kind != Kind::failed);
    return {kind, std::monostate()};
}

std::optional<AccountUnavailableReason> AccountSessionPhase::unavailableReason() const
{
    if (const auto* reason = std::get_if<AccountUnavailableReason>(&m_payload))
        return *reason;
    return std::nullopt;
}

std::optional<AccountIdentitySummary> AccountSessionPhase::summary() const
{
    if (const auto* summary = std::get_if<AccountIdentitySummary>(&m_payload))
        return *summary;
    return std::nullopt;
}

std::optional<QString> AccountSessionPhase::failureMessage() const
{
    if (const auto* message = std::get_if<QString>(&m_payload))
        return *message;
    return std::nullopt;
}

std::optional<QString> AccountSessionPhase::accessibilityAnnouncement() const
{
    switch (m_kind) {
    case Kind::sessionExpired:
        return QStringLiteral("A sessão do Fórum expirou. Entre novamente.");
    case Kind::signedIn:
        // The dereference holds because signedIn() stores a summary with this kind. An identity
        // without any usable name is announced as "Sessão iniciada como Conta Apple."
        return QStringLiteral("Sessão iniciada como ") + summary()->presentedName() +
               QLatin1Char('.');
    case Kind::failed:
        return QStringLiteral("Falha ao iniciar sessão. ") + *failureMessage();
    case Kind::signedOut:
        return QStringLiteral("Sessão encerrada.");
    case Kind::checking:
        return QStringLiteral("Confirmando a sessão.");
    case Kind::authorizing:
        return QStringLiteral("Aguardando a autorização da Apple.");
    case Kind::revoked:
        return QStringLiteral("A autorização da Apple foi revogada.");
    // Listed one by one rather than under a default label, so a compiler can warn when a new kind
    // is left out.
    case Kind::unavailable:
    case Kind::notFound:
    case Kind::transferred:
        return std::nullopt;
    }
    return std::nullopt;
}
