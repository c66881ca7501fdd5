#include "Tasks/Editing/AutomationQuickCreateFormModel.h"

QList<AttributionRuleField> AutomationQuickCreateFormModel::textFields()
{
    return {AttributionRuleField::appName,     AttributionRuleField::bundleID,
            AttributionRuleField::windowTitle, AttributionRuleField::domain,
            AttributionRuleField::path,        AttributionRuleField::browserProfile};
}

QString AutomationQuickCreateFormModel::fieldTitle(AttributionRuleField field)
{
    switch (field) {
    case AttributionRuleField::appName:
        return QStringLiteral("App");
    case AttributionRuleField::bundleID:
        return QStringLiteral("Bundle");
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
    return {};
}

AutomationQuickCreateFormModel::AutomationQuickCreateFormModel(
    Create create, QList<AttributionRuleField> textFields)
    : m_create(std::move(create)), m_textFields(std::move(textFields))
{
}

bool AutomationQuickCreateFormModel::canCreate() const
{
    return !m_name.trimmed().isEmpty() && !m_matchText.trimmed().isEmpty();
}

QString AutomationQuickCreateFormModel::sentence() const
{
    return QStringLiteral("Regra determinística: quando o ") + fieldTitle(m_field).toLower() +
           QStringLiteral(" contiver o texto.");
}

void AutomationQuickCreateFormModel::selectField(const QString& id)
{
    for (const AttributionRuleField field : m_textFields)
        if (rawValue(field) == id) {
            m_field = field;
            return;
        }
}

bool AutomationQuickCreateFormModel::create() const
{
    return canCreate() && m_create && m_create(m_name, m_field, m_matchText);
}
