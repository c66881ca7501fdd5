// The dashboard page: the header with the period field and the methodology button, then, for
// the page model's state, the progress line, the failure panel with its retry, or the period's
// label, the four cards arranged for the width and the coverage line. It draws the page model
// and forwards presses; it computes nothing.
#pragma once

#include <QWidget>

class AppDateRangePicker;
class DashboardCards;
class DashboardCompositionCard;
class DashboardContextCard;
class DashboardMethodologyButton;
class DashboardPageModel;
class DashboardStatusCard;
class DashboardTrendCard;
class QAbstractButton;
class QScrollArea;
namespace Platform {
class Clock;
}
namespace DesignSystem {
class ScreenHeader;
class TintedLabel;
} // namespace DesignSystem

class DashboardView : public QWidget {
    Q_OBJECT
public:
    // The period field starts at `clock`'s now, until the page model's first request gives one.
    DashboardView(DashboardPageModel& page, const Platform::Clock& clock,
                  QWidget* parent = nullptr);

    DashboardPageModel& page() const { return m_page; }
    DesignSystem::ScreenHeader* header() const { return m_header; }
    DashboardMethodologyButton* methodology() const { return m_methodology; }
    AppDateRangePicker* periodPicker() const { return m_periodPicker; }
    QWidget* loadingPanel() const { return m_loading; }
    QWidget* failedPanel() const { return m_failed; }
    QAbstractButton* retryButton() const { return m_retry; }
    QWidget* content() const { return m_content; }
    DashboardCards* cards() const { return m_cards; }
    DashboardCompositionCard* composition() const { return m_composition; }
    DashboardStatusCard* status() const { return m_status; }
    DashboardTrendCard* trend() const { return m_trend; }
    DashboardContextCard* context() const { return m_context; }
    QString periodText() const;
    QString coverageText() const;

protected:
    // The page's width is the scroll view's viewport's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void present();

    DashboardPageModel& m_page;
    QScrollArea* m_scroll;
    DesignSystem::ScreenHeader* m_header;
    DashboardMethodologyButton* m_methodology;
    AppDateRangePicker* m_periodPicker;
    QWidget* m_loading;
    QWidget* m_failed;
    QAbstractButton* m_retry;
    QWidget* m_content;
    DesignSystem::TintedLabel* m_period;
    DashboardCards* m_cards;
    DashboardCompositionCard* m_composition;
    DashboardStatusCard* m_status;
    DashboardTrendCard* m_trend;
    DashboardContextCard* m_context;
    DesignSystem::TintedLabel* m_coverage;
    int m_presentedWidth = -1;
};
