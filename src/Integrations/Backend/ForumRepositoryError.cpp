/*
 * Builds the two errors that carry prepared texts and turns every kind into the message shown to
 * the user. The kind picks the message, and a stored text matters only for invalidInput and
 * remoteUnavailable.
 */
#include "Integrations/Backend/ForumRepositoryError.h"

ForumRepositoryError ForumRepositoryError::unpreparedRequest()
{
    // Being invalidInput, this error equals another only when the text matches as well.
    return invalidInput(QStringLiteral("Não foi possível preparar esta solicitação."));
}

ForumRepositoryError ForumRepositoryError::serverUnavailable()
{
    // Equality ignores the text for this kind, so this value equals of(Kind::remoteUnavailable)
    // although the two describe themselves differently.
    return ForumRepositoryError(
        Kind::remoteUnavailable,
        QStringLiteral("O Fórum está indisponível agora. Tente novamente em alguns instantes."));
}

QString ForumRepositoryError::description() const
{
    switch (m_kind) {
    case Kind::invalidInput:
        return m_message;
    case Kind::remoteUnavailable:
        // An error made by of() has an empty message and falls through to the text about a build
        // without the service; one from serverUnavailable() returns its own text here.
        if (!m_message.isEmpty())
            return m_message;
        return QStringLiteral("O serviço remoto do Fórum ainda não foi configurado neste build.");
    case Kind::backendContractUnavailable:
        return QStringLiteral("O contrato remoto do Fórum ainda não foi aprovado.");
    case Kind::offline:
        return QStringLiteral("Sem conexão. Tente novamente quando a rede voltar.");
    case Kind::forbidden:
        return QStringLiteral("Sua conta não tem permissão para esta ação.");
    case Kind::signedOut:
        return QStringLiteral("Inicie sessão para participar do Fórum.");
    case Kind::suspended:
        return QStringLiteral("A participação desta conta está suspensa.");
    case Kind::notFound:
        return QStringLiteral("Este conteúdo não está mais disponível.");
    case Kind::conflict:
        return QStringLiteral(
            "O conteúdo mudou em outro lugar. Recarregue antes de tentar novamente.");
    case Kind::rateLimited:
        return QStringLiteral(
            "Muitas ações em pouco tempo. Aguarde um momento antes de tentar novamente.");
    case Kind::policyAcceptanceRequired:
        return QStringLiteral(
            "Revise e aceite as versões vigentes do aviso e das regras da comunidade para participar.");
    case Kind::editWindowExpired:
        return QStringLiteral("Tempo para edição excedido");
    case Kind::contentRejected:
        return QStringLiteral("O texto contém conteúdo incompatível com as regras da comunidade.");
    case Kind::serverFailure:
        return QStringLiteral("O Fórum não conseguiu concluir a operação. Tente novamente.");
    }
    // The switch has no default, so compilers can warn when a new kind lacks a text. Only a value
    // outside the enumerators gets here, and it yields a null string.
    return {};
}
