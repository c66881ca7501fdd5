/*
 * Gives each trigger field its Portuguese label for display; the raw values used for storage are
 * separate, so rewording a label leaves stored triggers readable.
 */
#include "Model/Rules/AttributionRuleField.h"

QString attributionRuleFieldLabel(AttributionRuleField field)
{
    // Having no default case lets compilers warn when a new field lacks a label.
    switch (field) {
    case AttributionRuleField::appName:
        return QStringLiteral("App");
    case AttributionRuleField::bundleID:
        return QStringLiteral("Identificador do app");
    case AttributionRuleField::windowTitle:
        return QStringLiteral("Título da janela");
    case AttributionRuleField::domain:
        return QStringLiteral("Domínio");
    case AttributionRuleField::path:
        return QStringLiteral("Caminho/URL");
    case AttributionRuleField::browserProfile:
        return QStringLiteral("Perfil do navegador");
    case AttributionRuleField::timeWindow:
        return QStringLiteral("Horário");
    case AttributionRuleField::duration:
        return QStringLiteral("Duração (min)");
    }
    // Reached only by a value outside the enumerators.
    return {};
}
