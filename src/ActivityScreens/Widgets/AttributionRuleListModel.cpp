#include "ActivityScreens/Widgets/AttributionRuleListModel.h"

#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/RuleReading.h"
#include "Model/Rules/AttributionRule.h"

#include <algorithm>

AttributionRuleListModel::AttributionRuleListModel(const AttributionRulesPageModel& page,
                                                   QObject* parent)
    : RowListModel(parent), m_page(page)
{
    reload();
}

void AttributionRuleListModel::reload()
{
    const auto& inputs = m_page.inputs();
    QList<AttributionRuleRow> rows;
    rows.reserve(inputs.rules.size() + inputs.suggestions.size());
    for (AttributionRule* rule : inputs.rules)
        rows.push_back({rule, {}});
    for (const AttributionRuleSuggestion& suggestion : inputs.suggestions)
        rows.push_back({nullptr, suggestion.id()});
    // The page does not say what changed inside a row, so every row that stays repaints.
    setRows(rows, [](const AttributionRuleRow&) { return true; });
}

QVariant AttributionRuleListModel::data(const QModelIndex& index, int role) const
{
    if (index.parent().isValid() || index.row() < 0 || index.row() >= rows().size())
        return {};
    const AttributionRuleRow& row = rows().at(index.row());
    if (AttributionRule* rule = row.rule) {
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
    const auto& suggestions = m_page.inputs().suggestions;
    const auto found = std::find_if(
        suggestions.cbegin(), suggestions.cend(),
        [&](const AttributionRuleSuggestion& s) { return s.id() == row.suggestionID; });
    if (found == suggestions.cend())
        return {};
    const int suggestion = int(found - suggestions.cbegin());
    switch (role) {
    case SuggestionIndexRole:
        return suggestion;
    case FirstSuggestionRole:
        return suggestion == 0;
    case Qt::AccessibleTextRole:
        return found->name();
    case Qt::AccessibleDescriptionRole:
        return RuleReading::suggestionMatchText(*found);
    default:
        return {};
    }
}
