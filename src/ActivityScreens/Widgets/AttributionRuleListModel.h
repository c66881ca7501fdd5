// The rows of the automation page's list: every rule in the page's order, then every learned
// suggestion. Rows carry what a person hears for them; the delegate draws them.
#pragma once

#include <QAbstractListModel>

class AttributionRulesPageModel;

class AttributionRuleListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RuleRole = Qt::UserRole + 1, SuggestionIndexRole, FirstSuggestionRole };

    explicit AttributionRuleListModel(const AttributionRulesPageModel& page,
                                      QObject* parent = nullptr);

    const AttributionRulesPageModel& page() const { return m_page; }
    // The page's lists changed.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const AttributionRulesPageModel& m_page;
};
