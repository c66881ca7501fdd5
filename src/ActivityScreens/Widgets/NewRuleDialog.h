// The new-rule sheet of the automation page: the name, how the triggers combine, the trigger
// and action cards with their add buttons, the hint while the content is not acceptable, and
// "Criar regra". It edits the page's form, so closing it keeps what was typed: each row hands
// its edited draft to the form.
#pragma once

#include <QDialog>

class AttributionRulesPageModel;
struct RuleActionDraft;
struct RuleTriggerDraft;
class QLabel;
class QLineEdit;
class QVBoxLayout;
namespace DesignSystem {
class AppActionButton;
class AppSegmentedTabs;
} // namespace DesignSystem

class NewRuleDialog final : public QDialog {
public:
    NewRuleDialog(AttributionRulesPageModel& page, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return m_name; }
    DesignSystem::AppActionButton* createButton() const { return m_create; }
    QLabel* hint() const { return m_hint; }

    // Draws the drafts afresh: after a field or kind change, or a draft added or removed.
    void rebuildRows();

    // Where the sheet opens over a window: centred on it, inside it by a margin where it fits.
    static QRect sheetFrame(const QRect& window);
    static constexpr QSize preferredSheetSize{600, 720};
    static constexpr QSize minimumSheetSize{420, 360};
    static constexpr int sheetMargin = 24;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildRowsLater();
    QWidget* triggerRow(const RuleTriggerDraft& draft);
    QWidget* actionRow(const RuleActionDraft& draft);
    void refreshState();

    AttributionRulesPageModel& m_page;
    QLineEdit* m_name;
    DesignSystem::AppSegmentedTabs* m_logic;
    QVBoxLayout* m_triggers;
    QVBoxLayout* m_actions;
    QLabel* m_hint;
    DesignSystem::AppActionButton* m_create;
};
