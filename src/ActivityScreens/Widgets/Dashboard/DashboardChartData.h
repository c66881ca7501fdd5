// The chart's data as text, in a popover: one block per bucket with its attributed,
// unattributed and total time, under the header and the columns' legend. It is the chart's
// accessible alternative and reads the same metrics.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include <QTimeZone>
#include <QWidget>

class DashboardChartData : public QWidget {
public:
    DashboardChartData(const DashboardMetrics& metrics, bool hourly, const QTimeZone& zone,
                       std::function<void()> close, QWidget* parent = nullptr);

    // The popover's width for a trend section this wide.
    static int popoverWidth(qreal sectionWidth);
    // One text per bucket, as a screen reader reads its block.
    QStringList blockTexts() const { return m_blockTexts; }

private:
    QStringList m_blockTexts;
};
