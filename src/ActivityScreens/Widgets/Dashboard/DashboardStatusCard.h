// The status strip: tasks completed in the period, the current stock of open, in-progress and
// blocked tasks, and the collapsed focus-score entry that says no score is computed.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include <QWidget>

class QToolButton;
namespace DesignSystem {
class TintedLabel;
}

class DashboardStatusCard : public QWidget {
public:
    explicit DashboardStatusCard(QWidget* parent = nullptr);
    void present(const DashboardMetrics& metrics);

    QString completedText() const;
    QString currentText() const;
    QToolButton* focusToggle() const { return m_focusToggle; }
    DesignSystem::TintedLabel* focusText() const { return m_focusText; }

private:
    DesignSystem::TintedLabel* m_completed;
    DesignSystem::TintedLabel* m_current;
    QToolButton* m_focusToggle;
    DesignSystem::TintedLabel* m_focusText;
};
