// The "Automação" side of the quick-create popover: a rule name, the activity field to look
// at and the text it must contain. It stores nothing; "Criar" hands the three values, as
// typed, to the owner's action.
#pragma once

#include "Model/Rules/AttributionRuleField.h"

#include <QList>
#include <QString>
#include <functional>

class AutomationQuickCreateFormModel {
public:
    using Create = std::function<bool(const QString& name, AttributionRuleField field,
                                      const QString& matchText)>;

    static inline const QString disabledReason =
        QStringLiteral("Preencha os campos necessários para criar a regra");

    // The fields a rule can match by text, in menu order.
    static QList<AttributionRuleField> textFields();

    AutomationQuickCreateFormModel(Create create, QList<AttributionRuleField> textFields);

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    AttributionRuleField field() const { return m_field; }
    QString matchText() const { return m_matchText; }
    void setMatchText(const QString& text) { m_matchText = text; }
    const QList<AttributionRuleField>& offeredFields() const { return m_textFields; }

    bool canCreate() const;
    // "Regra determinística: quando o ... contiver o texto."
    QString sentence() const;
    // The first offered field with that raw value; any other id changes nothing.
    void selectField(const QString& id);
    // The owner's answer: whether a rule was made.
    bool create() const;

private:
    Create m_create;
    QList<AttributionRuleField> m_textFields;
    QString m_name;
    AttributionRuleField m_field = AttributionRuleField::appName;
    QString m_matchText;
};
