/*
 * Holds the form's three values and checks them before calling the owner's action. Selecting a
 * field by id searches only the offered list, and create() repeats the check of canCreate(), so
 * calling it too early does no harm.
 */
#include "Tasks/Editing/AutomationQuickCreateFormModel.h"

#include "Model/Common/RawValueEnum.h"

QList<AttributionRuleField> AutomationQuickCreateFormModel::textFields()
{
    return {AttributionRuleField::appName,     AttributionRuleField::bundleID,
            AttributionRuleField::windowTitle, AttributionRuleField::domain,
            AttributionRuleField::path,        AttributionRuleField::browserProfile};
}

AutomationQuickCreateFormModel::AutomationQuickCreateFormModel(
    Create create, QList<AttributionRuleField> textFields)
    : m_create(std::move(create)), m_textFields(std::move(textFields))
{
}

bool AutomationQuickCreateFormModel::canCreate() const
{
    // Text made only of spaces counts as empty, though the values themselves are stored untrimmed.
    return !m_name.trimmed().isEmpty() && !m_matchText.trimmed().isEmpty();
}

QString AutomationQuickCreateFormModel::sentence() const
{
    return QStringLiteral("Regra determinística: quando o ") +
           attributionRuleFieldLabel(m_field).toLower() + QStringLiteral(" contiver o texto.");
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
    // Evaluation stops at the first false part, so an empty action is never called and simply
    // gives false.
    return canCreate() && m_create && m_create(m_name, m_field, m_matchText);
}
