/*
 * Builds identity errors through named factories and turns the kind of each into a fixed text. The
 * constructor that takes a kind is private, so a caller picks a factory or gets the default
 * providerFailed. The text depends on the kind alone: two keychain errors with different messages
 * compare unequal yet read the same.
 */
#include "Integrations/ForumIdentity/ForumIdentityError.h"

ForumIdentityError ForumIdentityError::keychain(QString systemMessage)
{
    return {Kind::keychain, std::move(systemMessage)};
}

ForumIdentityError ForumIdentityError::authorization(QString message)
{
    return {Kind::authorization, std::move(message)};
}

// Accepts any kind and leaves the detail empty, even for keychain and authorization, whose own
// factories carry a message.
ForumIdentityError ForumIdentityError::of(Kind kind)
{
    return {kind, QString()};
}

QString ForumIdentityError::errorDescription() const
{
    const QString tryAgain =
        QStringLiteral("A autorização expirou ou não corresponde a este pedido. Tente novamente.");
    const QString incomplete =
        QStringLiteral("A Apple não retornou uma credencial completa. Tente novamente.");
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added without a text.
    switch (m_kind) {
    case Kind::keychain:
        return QStringLiteral(
            "Não foi possível proteger a identidade no chaveiro deste computador.");
    case Kind::authorization:
        return QStringLiteral("Não foi possível iniciar sessão com a Apple.");
    case Kind::capabilityUnavailable:
        return QStringLiteral(
            "O login com a Apple neste computador depende de um fluxo web que ainda não está configurado. Seus dados locais continuam disponíveis.");
    case Kind::authorizationInProgress:
        return QStringLiteral("Já existe uma autorização em andamento.");
    case Kind::cancelled:
        return QStringLiteral("A autorização foi cancelada.");
    // A state mismatch and an expired challenge share one text, because the user's way out is the
    // same: start again.
    case Kind::invalidState:
    case Kind::expiredChallenge:
        return tryAgain;
    case Kind::missingUserIdentifier:
    case Kind::invalidIdentityToken:
    case Kind::missingAuthorizationCode:
        return incomplete;
    case Kind::credentialRevoked:
        return QStringLiteral("A autorização da Apple foi revogada.");
    case Kind::credentialNotFound:
        return QStringLiteral("Esta autorização da Apple não foi encontrada.");
    case Kind::credentialTransferred:
        return QStringLiteral("A conta requer migração segura após transferência do aplicativo.");
    case Kind::invalidForumSession:
        return QStringLiteral(
            "A sessão do Fórum não corresponde à identidade validada. Inicie sessão novamente.");
    case Kind::network:
        return QStringLiteral(
            "Não foi possível confirmar a identidade agora. Seus dados locais continuam disponíveis.");
    case Kind::notConfigured:
        return QStringLiteral(
            "A Apple recusou o pedido deste build. Confirme a capability Sign in with Apple, o App ID e o perfil de assinatura.");
    case Kind::noPresentationAnchor:
        return QStringLiteral(
            "Abra a janela principal do Orv-Velmo para apresentar a autorização da Apple.");
    case Kind::providerFailed:
        return QStringLiteral("A Apple não concluiu a autorização. Tente novamente em instantes.");
    }
    // Reached only by a value outside the enumerators; the answer is then a null string.
    return {};
}
