#include "ActivityScreens/Widgets/AttributionRuleListModel.h"

#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/RuleReading.h"
#include "Model/Rules/AttributionRule.h"

AttributionRuleListModel::AttributionRuleListModel(const AttributionRulesPageModel& page,
                                                   QObject* parent)
    : QAbstractListModel(parent), m_page(page)
{
}

void AttributionRuleListModel::reload()
{
    beginResetModel();
    endResetModel();
}

int AttributionRuleListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_page.inputs().rules.size() + m_page.inputs().suggestions.size());
}

QVariant AttributionRuleListModel::data(const QModelIndex& index, int role) const
{
    const auto& inputs = m_page.inputs();
    const int row = index.row();
    if (row < inputs.rules.size()) {
        AttributionRule* rule = inputs.rules.at(row);
        switch (role) {
        case RuleRole:
            return QVariant::fromValue(static_cast<void*>(rule));
        case Qt::AccessibleTextRole:
            return rule->name() + QStringLiteral(", ") + RuleReading::ruleDescription(*rule);
        case Qt::AccessibleDescriptionRole:
            return RuleReading::primaryActionSummary(*rule);
        default:
            return {};
        }
    }
    const int suggestion = row - int(inputs.rules.size());
    switch (role) {
    case SuggestionIndexRole:
        return suggestion;
    case FirstSuggestionRole:
        return suggestion == 0;
    case Qt::AccessibleTextRole:
        return inputs.suggestions.at(suggestion).name();
    case Qt::AccessibleDescriptionRole:
        return RuleReading::suggestionMatchText(inputs.suggestions.at(suggestion));
    default:
        return {};
    }
}
