/*
 * Words a state of the synthetic test in Portuguese, for display and for speech. Kinds other than
 * `failed` have one fixed sentence each, while `failed` goes on to a second table keyed by the
 * failure kind. The announcement returns that same sentence, so the shown and spoken texts cannot
 * differ. Nothing here changes a state: the values come from the class's factories and are only
 * read and compared.
 */
#include "Assistant/AILocalDiagnosticsState.h"

namespace Assistant {

namespace {

QString diagnosticsFailureMessage(AILocalTestFailure failure)
{
    switch (failure) {
    case AILocalTestFailure::unavailable:
        return QStringLiteral(
            "O modelo ficou indisponível. Atualize o diagnóstico antes de tentar novamente.");
    case AILocalTestFailure::refused:
        return QStringLiteral(
            "O modelo recusou o exemplo sintético. Nenhum dado do app foi utilizado.");
    case AILocalTestFailure::safetyRestriction:
        return QStringLiteral("O sistema interrompeu o exemplo por uma restrição de segurança.");
    case AILocalTestFailure::unsupportedLanguage:
        return QStringLiteral("O sistema não aceitou o idioma deste teste.");
    case AILocalTestFailure::busy:
        return QStringLiteral(
            "O modelo está ocupado com outra solicitação. Tente novamente depois.");
    case AILocalTestFailure::rateLimited:
        return QStringLiteral(
            "O sistema limitou as solicitações no momento. Tente novamente depois.");
    case AILocalTestFailure::contextLimit:
        return QStringLiteral("O sistema não aceitou o tamanho do contexto deste teste.");
    case AILocalTestFailure::invalidResponse:
        return QStringLiteral(
            "Houve uma resposta, mas ela não correspondeu ao resultado esperado do exemplo fixo.");
    // `unknown` leaves the switch for the general sentence below, as would a number outside the
    // enumerators, so a text comes back for every input.
    case AILocalTestFailure::unknown:
        break;
    }
    return QStringLiteral(
        "Não foi possível concluir o teste. Nenhum detalhe interno do erro foi exibido ou registrado.");
}

} // namespace

QString AILocalDiagnosticsState::message() const
{
    switch (m_kind) {
    case Kind::idle:
        return QStringLiteral("Nenhum teste executado nesta sessão.");
    case Kind::running:
        return QStringLiteral("Testando apenas o exemplo fictício fixo…");
    case Kind::succeeded:
        return QStringLiteral(
            "O modelo respondeu corretamente ao exemplo fixo. Isso não valida os demais recursos de IA do app.");
    case Kind::cancelled:
        return QStringLiteral("Teste cancelado. Nenhuma resposta foi mantida.");
    // The 20 seconds are plain text and the state carries no duration, so a change of the time
    // limit has to be repeated here.
    case Kind::timedOut:
        return QStringLiteral(
            "O teste ultrapassou o limite de 20 segundos e foi cancelado. Tente novamente depois.");
    case Kind::failed:
        break;
    }
    // Reached for `failed`, whose factory sets a failure kind; `value_or` gives the general
    // sentence should the optional be empty.
    return diagnosticsFailureMessage(m_failure.value_or(AILocalTestFailure::unknown));
}

std::optional<QString>
AILocalDiagnosticsState::accessibilityAnnouncement(const AILocalDiagnosticsState& previous,
                                                   bool isSectionActive) const
{
    // Equality covers the failure kind too: `failed(busy)` after `failed(rateLimited)` is
    // announced, `failed(busy)` after `failed(busy)` is not. With `running` in between, the same
    // failure is announced again.
    if (!isSectionActive || *this == previous || m_kind == Kind::idle || m_kind == Kind::running)
        return std::nullopt;
    return message();
}

} // namespace Assistant
