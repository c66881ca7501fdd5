// The automation page: the rules by name with their totals, the suggestions learned from
// corrections, the run of every enabled rule, and the new-rule sheet with its form. It reads the
// rules and the corrections from the screens' `ActivityRecords` and the tasks, projects and
// selected rule from its host; every change goes out through the window's `AttributionRuleWriter`,
// and the outcome of each is one short sentence in `operationMessage`.
#pragma once

#include "ActivityScreens/AttributionRuleWriter.h"
#include "ActivityScreens/NewRuleForm.h"
#include "Model/Rules/AttributionRuleSuggestion.h"

#include <QObject>
#include <optional>

class ActivityRecords;
class AttributionRule;
class IssueTask;
class Project;
class ScreenHost;

class AttributionRulesPageModel : public QObject {
    Q_OBJECT
public:
    static inline const QString applyDisabledReason =
        QStringLiteral("Ative pelo menos uma regra para aplicá-las");

    // What the page shows, as last read.
    struct Inputs {
        QList<AttributionRule*> rules; // by name
        QList<AttributionRuleSuggestion> suggestions;
        QList<IssueTask*> tasks;
        QList<Project*> projects;
        std::optional<QString> selectedRuleID;
    };
    // `host`, `records` and `writer` must outlive the page, which reads them once made.
    AttributionRulesPageModel(ScreenHost& host, const ActivityRecords& records,
                              AttributionRuleWriter& writer, QObject* parent = nullptr);

    const Inputs& inputs() const { return m_inputs; }
    // Reads the records and the selection again, and redraws.
    void reload();

    bool isSelected(const AttributionRule& rule) const;
    QString metricsSummary() const;
    bool canApplyRules() const;

    void applyRules();
    void acceptSuggestion(const AttributionRuleSuggestion& suggestion);
    void selectRule(AttributionRule* rule);
    // After the row's confirmation.
    void deleteRule(AttributionRule* rule);
    // The row's switch writes the rule and stamps it.
    void setRuleEnabled(AttributionRule& rule, bool enabled);

    bool isCreatingRule() const { return m_isCreatingRule; }
    void setCreatingRule(bool creating);
    NewRuleForm& form() { return m_form; }
    const NewRuleForm& form() const { return m_form; }
    // After each edit of the form, so the sheet redraws.
    void noteFormEdited() { emit changed(); }
    // Submits the form: the sheet closes and resets only when a rule was made.
    void createRule();

    const std::optional<QString>& operationMessage() const { return m_operationMessage; }
    void setOperationMessage(const std::optional<QString>& message);

signals:
    void changed();

private:
    ScreenHost& m_host;
    const ActivityRecords& m_records;
    AttributionRuleWriter& m_writer;
    Inputs m_inputs;
    NewRuleForm m_form;
    bool m_isCreatingRule = false;
    std::optional<QString> m_operationMessage;
};
