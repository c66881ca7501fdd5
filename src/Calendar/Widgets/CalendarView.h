// The "Reuniões e Eventos" page: the header with the mode tabs, the period navigation, "Hoje"
// and the refresh control; under it, scrolling, the banner, the mode row, the calendar filter
// chips and the grid of the mode or the empty state. Draws its page model and hands every
// choice back to it; a task card asks the host to open the task.
#pragma once

#include "Calendar/Screen/CalendarPageModel.h"

#include <QWidget>

class CalendarBanner;
class CalendarGridView;
class QLabel;
class QScrollArea;
namespace DesignSystem {
class AppActionButton;
class AppHeaderTabs;
class BrandSectionLabel;
class FlowLayout;
class ScreenHeader;
} // namespace DesignSystem

class CalendarView : public QWidget {
    Q_OBJECT
public:
    // `isIsolated`: a meeting's link opens nothing while the process runs isolated.
    CalendarView(CalendarPageModel& page, bool isIsolated, QWidget* parent = nullptr);

    // Draws the page model as it is now.
    void refresh();
    // The selected task's id, which the task cards mark.
    void setSelectedTaskID(std::optional<QString> id);

    CalendarGridView* grid() const { return m_grid; }
    QWidget* emptyState() const { return m_empty; }
    CalendarBanner* banner() const { return m_banner; }
    DesignSystem::AppActionButton* refreshButton() const { return m_refresh; }
    QLabel* periodTitle() const { return m_periodTitle; }
    QScrollArea* scrollArea() const { return m_scroll; }

signals:
    void taskActivated(const IssueTask* task);

private:
    QWidget* makeActions();
    void refreshFilters();
    void refreshContent();
    // On opening, on another period or mode, and while the user has not scrolled since, the
    // day or week comes to rest on its opening hour and the month on its first row.
    void followOpeningHour(const CalendarGridScene::Input& input);
    void scheduleOpeningScroll();
    void scrollToOpeningHour();

    CalendarPageModel& m_page;
    std::optional<QString> m_selectedTaskID;
    DesignSystem::ScreenHeader* m_header = nullptr;
    DesignSystem::AppHeaderTabs* m_tabs = nullptr;
    QLabel* m_periodTitle = nullptr;
    DesignSystem::AppActionButton* m_refresh = nullptr;
    QScrollArea* m_scroll = nullptr;
    CalendarBanner* m_banner = nullptr;
    DesignSystem::BrandSectionLabel* m_modeTitle = nullptr;
    QLabel* m_loadingLabel = nullptr;
    QWidget* m_filters = nullptr;
    DesignSystem::FlowLayout* m_chips = nullptr;
    QList<CalendarPageModel::FilterChip> m_shownChips;
    CalendarGridView* m_grid = nullptr;
    QWidget* m_empty = nullptr;
    QString m_emptyTitle;
    struct Period {
        CalendarDisplayMode mode;
        QList<QDateTime> days;
        bool operator==(const Period&) const = default;
    };
    std::optional<Period> m_openedPeriod;
    // Where the last automatic scroll left the surface; -1 before the first.
    int m_openingScroll = -1;
    bool m_scrollPending = false;
};
