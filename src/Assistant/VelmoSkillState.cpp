/*
 * Maps a skill's state to the one line of text shown for it, with a finer text for some failure
 * kinds.
 */
#include "Assistant/VelmoSkillState.h"

namespace Assistant {

namespace {

QString skillFailureMessage(AILocalTestFailure failure)
{
    switch (failure) {
    case AILocalTestFailure::refused:
        return QStringLiteral("Falha: o modelo recusou a solicitação");
    case AILocalTestFailure::safetyRestriction:
        return QStringLiteral("Falha: restrição de segurança");
    case AILocalTestFailure::invalidResponse:
        return QStringLiteral("Falha: resposta inválida");
    // Every kind without a text of its own, `unknown` included, ends here, so a new failure kind
    // still gets a readable line.
    default:
        return QStringLiteral("Falha na geração local; tente novamente");
    }
}

} // namespace

QString VelmoSkillState::message() const
{
    switch (m_kind) {
    case Kind::failed:
        // Only the `failed` factory builds this kind and it always passes a failure, so `unknown`
        // is just a fallback for reading the optional.
        return skillFailureMessage(m_failure.value_or(AILocalTestFailure::unknown));
    case Kind::idle:
        return QStringLiteral("Pronta para uso");
    case Kind::disabled:
        return QStringLiteral("Desligada");
    case Kind::unavailable:
        return QStringLiteral("Indisponível neste computador agora");
    case Kind::running:
        return QStringLiteral("Executando");
    case Kind::cancelled:
        return QStringLiteral("Cancelada; resultado descartado");
    case Kind::succeeded:
        return QStringLiteral("Concluida");
    case Kind::timedOut:
        return QStringLiteral("Falha: tempo limite excedido");
    }
    // Reached only by a value outside the enumeration, since every kind returns above.
    return {};
}

} // namespace Assistant
