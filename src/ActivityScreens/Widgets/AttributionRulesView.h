// The automation page: the header with "Nova regra" and "Aplicar regras", the rules with
// their totals and the learned suggestions in one list, the placeholder without rules, the
// notice of each outcome and the new-rule sheet. It draws the page model and forwards clicks.
#pragma once

#include <QWidget>

class AttributionRuleListModel;
class AttributionRulesPageModel;
class NewRuleDialog;
class QLabel;
class QListView;
namespace DesignSystem {
class AppActionButton;
class ToastMessage;
} // namespace DesignSystem

class AttributionRulesView final : public QWidget {
public:
    explicit AttributionRulesView(AttributionRulesPageModel& page, QWidget* parent = nullptr);

    AttributionRulesPageModel& page() const { return m_page; }
    QListView* list() const { return m_list; }
    NewRuleDialog* newRuleDialog() const { return m_dialog; }
    DesignSystem::AppActionButton* applyButton() const { return m_apply; }
    QWidget* emptyState() const { return m_empty; }

private:
    void refresh();
    void confirmDeletion(class AttributionRule* rule);

    AttributionRulesPageModel& m_page;
    AttributionRuleListModel* m_rows;
    QListView* m_list;
    QLabel* m_summary;
    QWidget* m_rulesHeading;
    QWidget* m_empty;
    DesignSystem::AppActionButton* m_apply;
    DesignSystem::ToastMessage* m_toast;
    NewRuleDialog* m_dialog = nullptr;
};
