/*
 * Turns the reported status, and for an available model its language answer, into the sentence
 * that explains a disabled test, or into nothing when the test may start.
 */
#include "Assistant/AILocalAvailability.h"

namespace Assistant {

std::optional<QString> AILocalAvailability::disabledReason() const
{
    switch (status) {
    case Status::available:
        // An absent answer counts as a no: an empty optional never equals true, so an available
        // model with an unknown language still gets the sentence below.
        if (supportsPortuguese == true)
            return std::nullopt;
        return QStringLiteral(
            "O sistema não confirmou suporte a Português do Brasil para este teste.");
    case Status::deviceNotEligible:
        return QStringLiteral(
            "Este computador não atende aos requisitos informados pelo sistema para este modelo local.");
    case Status::intelligenceNotEnabled:
        return QStringLiteral(
            "Habilite o modelo local do sistema e depois atualize este diagnóstico.");
    case Status::modelNotReady:
        return QStringLiteral(
            "O sistema ainda não liberou o modelo para uso. Isso, sozinho, não confirma que existe um download em andamento. Tente atualizar mais tarde.");
    case Status::unsupportedSystem:
        return QStringLiteral("Este diagnóstico precisa de uma versão mais recente do sistema.");
    case Status::frameworkUnavailable:
        return QStringLiteral("Este build não inclui suporte a um modelo local.");
    case Status::unknown:
        // Leaves the switch for the general sentence after it, which a status without a case of
        // its own would reach too.
        break;
    }
    return QStringLiteral(
        "O sistema informou um motivo que este build ainda não reconhece. Atualize o diagnóstico mais tarde.");
}

} // namespace Assistant
