// The moderation console, a sheet over the feed: the header with "Fechar", the filter bar, the
// notice that the service checks every action too, the queue by its phase (spinner, case
// cards, nothing in this filter, or the failure with "Tentar novamente"), and the audit
// history, collapsed, when there is one. "Revisar ação" opens the case's action sheet. The
// console's decisions are ForumModerationConsole's; closing it empties the model's moderation.
#pragma once

#include "Forum/ForumModerationConsole.h"
#include "Forum/Widgets/ForumModerationActionSheet.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class ForumModerationCaseCard;
class ForumModerationFilterBar;
class QToolButton;
class QVBoxLayout;
namespace Platform {
class Clock;
}

class ForumModerationView : public QDialog {

public:
    ForumModerationView(ForumPresentationModel& model, const Platform::Clock& clock,
                        QWidget* parent = nullptr);
    ~ForumModerationView() override;

    ForumModerationConsole& console() { return m_console; }
    ForumModerationFilterBar* filterBar() const { return m_filterBar; }
    const std::vector<ForumModerationCaseCard*>& cards() const { return m_cards; }
    // What the queue shows besides the cards: "loading", "empty", "failure" or none.
    const QString& placeholder() const { return m_placeholderKind; }
    QToolButton* historyToggle() const { return m_historyToggle; }
    QWidget* historyRows() const { return m_historyRows; }
    ForumModerationActionSheet* actionSheet() const { return m_sheet; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void refresh();
    void refreshQueue();
    void refreshHistory();
    void showPlaceholder(const QString& kind, const QString& message);
    void presentSheet();

    ForumModerationConsole m_console;
    ForumModerationFilterBar* m_filterBar;
    QVBoxLayout* m_placeholderSlot;
    QWidget* m_placeholder = nullptr;
    QString m_placeholderKind;
    QString m_placeholderMessage;
    QWidget* m_list;
    QVBoxLayout* m_listLayout;
    std::vector<ForumModerationCaseCard*> m_cards;
    std::vector<ForumModerationCase> m_listed;
    QWidget* m_history;
    QToolButton* m_historyToggle;
    QWidget* m_historyRows;
    QVBoxLayout* m_historyLayout;
    std::vector<ForumModerationAction> m_historyShown;
    QPointer<ForumModerationActionSheet> m_sheet;
    QUuid m_sheetCase;
};
