// "Histórico das rotinas": the period picker, the four counts, today's correction banner, the
// occurrences grouped by day (or the empty state) with their "Corrigir" buttons, and the
// deviations of the period. The archive is loaded once the sheet is shown; the correction
// sheet opens for one occurrence and a refused correction is explained in an alert.
#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "Routines/RoutineHistoryModel.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace Platform {
class Clock;
}

class QAbstractButton;
class QScrollArea;
class RoutineCorrectionSheet;
namespace DesignSystem {
class AppHeaderTabs;
class MetricTile;
class TintedLabel;
class SymbolLabel;
} // namespace DesignSystem

class RoutineHistorySheet final : public QDialog {
public:
    RoutineHistorySheet(Platform::UserDefaults& defaults, const Platform::Clock& clock,
                        QWidget* parent = nullptr);
    ~RoutineHistorySheet() override;

    RoutineHistoryModel& history() { return m_history; }
    DesignSystem::AppHeaderTabs* periodPicker() const { return m_period; }
    QList<QAbstractButton*> correctButtons() const;
    RoutineCorrectionSheet* correctionSheet() const { return m_correction; }
    QMessageBox* failureAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    QWidget* makeList();
    QWidget* makeRow(const RoutineNotificationRecord& record);
    void presentCorrection();
    void presentFailure();

    RoutineHistoryModel m_history;
    bool m_loaded = false;
    DesignSystem::AppHeaderTabs* m_period = nullptr;
    QList<DesignSystem::MetricTile*> m_metrics;
    DesignSystem::SymbolLabel* m_bannerSymbol = nullptr;
    DesignSystem::TintedLabel* m_banner = nullptr;
    QScrollArea* m_scroll = nullptr;
    DesignSystem::TintedLabel* m_footer = nullptr;
    QPointer<RoutineCorrectionSheet> m_correction;
    QPointer<QMessageBox> m_alert;
};
