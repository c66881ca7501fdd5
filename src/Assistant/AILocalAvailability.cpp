#include "Assistant/AILocalAvailability.h"

namespace Assistant {

std::optional<QString> AILocalAvailability::disabledReason() const
{
    switch (status) {
    case Status::available:
        if (supportsPortuguese == true)
            return std::nullopt;
        return QStringLiteral(
            "O sistema não confirmou suporte a Português do Brasil para este teste.");
    case Status::deviceNotEligible:
        return QStringLiteral(
            "Este Mac não atende aos requisitos informados pelo sistema para este modelo local.");
    case Status::intelligenceNotEnabled:
        return QStringLiteral(
            "Confira Apple Intelligence e Siri nos Ajustes do Sistema e depois atualize este diagnóstico.");
    case Status::modelNotReady:
        return QStringLiteral(
            "O sistema ainda não liberou o modelo para uso. Isso, sozinho, não confirma que existe um download em andamento. Tente atualizar mais tarde.");
    case Status::unsupportedSystem:
        return QStringLiteral("Este diagnóstico precisa de macOS 26 ou posterior.");
    case Status::frameworkUnavailable:
        return QStringLiteral("Este build não inclui suporte ao framework FoundationModels.");
    case Status::unknown:
        break;
    }
    return QStringLiteral(
        "O sistema informou um motivo que este build ainda não reconhece. Atualize o diagnóstico mais tarde.");
}

} // namespace Assistant
