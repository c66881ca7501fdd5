// The activity page: its header with the tracking badge and the window menu, the live status
// and the permission prompts, and the grid of app cards (or the empty placeholder). Choosing a
// card selects its app; the window menu stores the window's length.
#pragma once

#include "DesignSystem/Rules/TrackingControlPresentation.h"

#include <QWidget>
#include <optional>

class ActivityTimelinePageModel;
class QLabel;
class QListView;
class ItemRowListModel;
class QAbstractButton;
class QMenu;
namespace DesignSystem {
class TrackingStatusBadge;
}

class ActivityTimelineView final : public QWidget {
public:
    explicit ActivityTimelineView(ActivityTimelinePageModel& page, QWidget* parent = nullptr);

    ActivityTimelinePageModel& page() const { return m_page; }
    QListView* cards() const { return m_cards; }
    QAbstractButton* windowMenu() const { return m_windowMenu; }
    QMenu* windowChoices() const { return m_windowChoices; }
    QWidget* emptyState() const { return m_empty; }

    void refresh();

protected:
    // The grid follows the width of the cards' viewport.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutGrid();

    ActivityTimelinePageModel& m_page;
    ItemRowListModel* m_rows;
    QListView* m_cards;
    QAbstractButton* m_windowMenu;
    QMenu* m_windowChoices;
    DesignSystem::TrackingStatusBadge* m_badge;
    QLabel* m_liveStatus;
    QWidget* m_accessibilityPrompt;
    QWidget* m_automationPrompt;
    QWidget* m_empty;
    QLabel* m_emptyText;
};
