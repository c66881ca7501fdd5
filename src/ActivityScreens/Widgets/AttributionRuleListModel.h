// The rows of the automation page's list: every rule in the page's order, then every learned
// suggestion. Rows carry what a person hears for them; the delegate draws them. When the page's
// lists change, rules and suggestions that stay keep their rows (found by the rule and by the
// suggestion's identity) and repaint; only those that come or go are inserted or removed.
#pragma once

#include "Platform/Core/RowListModel.h"

#include <QHashFunctions>
#include <QString>

class AttributionRule;
class AttributionRulesPageModel;

// One row: a rule, or a learned suggestion named by its id.
struct AttributionRuleRow {
    AttributionRule* rule = nullptr;
    QString suggestionID;

    friend bool operator==(const AttributionRuleRow&, const AttributionRuleRow&) = default;
    friend size_t qHash(const AttributionRuleRow& row, size_t seed = 0)
    {
        return qHashMulti(seed, row.rule, row.suggestionID);
    }
};

class AttributionRuleListModel : public Platform::RowListModel<AttributionRuleRow> {
public:
    enum Role { RuleRole = Qt::UserRole + 1, SuggestionIndexRole, FirstSuggestionRole };

    explicit AttributionRuleListModel(const AttributionRulesPageModel& page,
                                      QObject* parent = nullptr);

    const AttributionRulesPageModel& page() const { return m_page; }
    // The page's lists changed.
    void reload();

    QVariant data(const QModelIndex& index, int role) const override;

private:
    const AttributionRulesPageModel& m_page;
};
