// The period picker's card: the presets on the left, the month calendar on the right, and
// the footer with the chosen dates and their length. It edits the value it was given and
// reports each change at once; it is made afresh each time the card opens.
#pragma once

#include "DesignSystem/Rules/AppDateRangeEditing.h"
#include "DesignSystem/Rules/AppDateRangeMonthGrid.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QWidget>

class AppDateRangeDayCell;
class QLabel;
class QAbstractButton;
namespace DesignSystem {
class AppIconButton;
class StyledButton;
} // namespace DesignSystem

class AppDateRangeCalendar : public QWidget {
    Q_OBJECT
public:
    static inline const QString heading = QStringLiteral("PERÍODOS");
    static inline const QString previousTitle = QStringLiteral("Mês anterior");
    static inline const QString nextTitle = QStringLiteral("Próximo mês");

    AppDateRangeCalendar(const AppDateRange& selection, const QDateTime& now,
                         const TaskCalendar& calendar, int width, QWidget* parent = nullptr);

    const AppDateRange& selection() const { return m_selection; }
    AppDateRangeMonthGrid grid() const;
    const QList<DesignSystem::StyledButton*>& presetButtons() const { return m_presets; }
    const QList<AppDateRangeDayCell*>& dayCells() const { return m_cells; }
    DesignSystem::AppIconButton* previousButton() const { return m_previous; }
    DesignSystem::AppIconButton* nextButton() const { return m_next; }
    QString monthText() const;
    QString footerText() const;

signals:
    void selectionChanged(const AppDateRange& selection);

protected:
    // The arrow keys move between the days that can be chosen.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choosePreset(AppDateRangePreset preset);
    void chooseDay(const QDateTime& day);
    void showMonth(const QDateTime& month);
    void refresh();

    AppDateRange m_selection;
    QDateTime m_now;
    TaskCalendar m_calendar;
    AppDateRangeMonthGrid::Sizes m_sizes;
    QDateTime m_month;
    AppDateRangeEditing m_editing;
    QList<DesignSystem::StyledButton*> m_presets;
    QList<QLabel*> m_weekdays;
    QList<AppDateRangeDayCell*> m_cells;
    DesignSystem::AppIconButton* m_previous;
    DesignSystem::AppIconButton* m_next;
    QLabel* m_monthLabel;
    QLabel* m_footerDates;
    QLabel* m_footerLength;
};
