// "Registro por hora" or "Registro por dia": the header with the chart-data button, the
// legend, the chart (scrolling sideways inside the card when its buckets do not fit) or the
// empty state, and the summary line. The chart-data popover follows the page's flag.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include <QPointer>
#include <QTimeZone>
#include <QWidget>

class DashboardChartData;
class DashboardPageModel;
class DashboardPopover;
class DashboardTrendChart;
class QScrollArea;
class QStackedWidget;
namespace DesignSystem {
class AppIconButton;
class TintedLabel;
} // namespace DesignSystem

class DashboardTrendCard : public QWidget {
public:
    explicit DashboardTrendCard(DashboardPageModel& page, QWidget* parent = nullptr);
    ~DashboardTrendCard() override;

    // `width` is the card's inner width.
    void present(const DashboardMetrics& metrics, bool hourly, const QTimeZone& zone, qreal width);

    DashboardTrendChart* chart() const { return m_chart; }
    QScrollArea* chartScroll() const { return m_scroll; }
    bool showsEmptyState() const;
    DesignSystem::AppIconButton* chartDataButton() const { return m_dataButton; }
    DashboardChartData* chartData() const;
    QString summaryText() const;
    QString titleText() const;

private:
    void followChartDataFlag();
    DashboardChartData* makeChartData();

    DashboardPageModel& m_page;
    DesignSystem::TintedLabel* m_title;
    DesignSystem::AppIconButton* m_dataButton;
    QStackedWidget* m_body;
    QWidget* m_empty;
    QScrollArea* m_scroll;
    DashboardTrendChart* m_chart;
    DesignSystem::TintedLabel* m_summary;
    QPointer<DashboardPopover> m_popover;
    QPointer<DashboardChartData> m_chartData;
    DashboardMetrics m_metrics;
    bool m_hourly = false;
    QTimeZone m_zone;
    qreal m_width = 0;
};
