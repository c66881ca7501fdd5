// The overview of the coming days: the horizon tabs (2, 7 or 30 days), a waiting line while the
// overview is made, then who wrote the reading, the reading itself, the suggestions, the
// coverage figures and a note on what the reading is. It changes nothing but its horizon, which
// it reports to the planner.
#pragma once

#include "Tasks/Upcoming/UpcomingOverview.h"

#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

class UpcomingOverviewPopover : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 412;
    static constexpr int padding = 22;

    explicit UpcomingOverviewPopover(int selectedDays, QWidget* parent = nullptr);

    void present(const std::optional<UpcomingOverviewReport>& report, bool isLoading);
    QString authorText() const;
    QString summaryText() const;
    // The coverage rows as "label: value".
    QStringList coverageRows() const;

signals:
    void daysSelected(int days);

private:
    QVBoxLayout* m_body;
    QWidget* m_waiting;
    QScrollArea* m_scroll;
    QWidget* m_report = nullptr;
    QLabel* m_author = nullptr;
    QLabel* m_summary = nullptr;
    QStringList m_coverage;
};
