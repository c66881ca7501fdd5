// The period field of the screens that show data for a period: the chosen range as a compact
// date text; a click opens the window's modal card with the presets and a month calendar.
// The card edits a working copy: a click beside it keeps the choice, Escape drops it.
#pragma once

#include "DesignSystem/Controls/AppDateRangeCalendar.h"
#include "DesignSystem/Controls/AppModalPopover.h"
#include "Model/DateRanges/AppDateRange.h"
#include "Model/Tasks/TaskCalendar.h"

#include <QPointer>
#include <QWidget>

class QLabel;
namespace DesignSystem {
class AppTaskFieldButton;
} // namespace DesignSystem

class AppDateRangePicker : public QWidget {
    Q_OBJECT
public:
    static inline const QString title = QStringLiteral("Período");
    static constexpr int fieldWidth = 184;

    AppDateRangePicker(const AppDateRange& selection, const QDateTime& now,
                       const TaskCalendar& calendar, QWidget* parent = nullptr);

    const AppDateRange& selection() const { return m_selection; }
    void setSelection(const AppDateRange& selection);
    void setNow(const QDateTime& now);

    DesignSystem::AppTaskFieldButton* field() const { return m_field; }
    QString fieldText() const;
    // The open card and its calendar; none while closed.
    DesignSystem::AppModalPopover* popover() const { return m_popover; }
    AppDateRangeCalendar* calendarView() const { return m_calendarView; }

signals:
    // The user kept a new range.
    void selectionChanged(const AppDateRange& selection);

private:
    void present(bool isPresented);
    void refresh();

    AppDateRange m_selection;
    AppDateRange m_working;
    QDateTime m_now;
    TaskCalendar m_calendar;
    DesignSystem::AppTaskFieldButton* m_field;
    QLabel* m_text;
    QPointer<DesignSystem::AppModalPopover> m_popover;
    QPointer<AppDateRangeCalendar> m_calendarView;
};
