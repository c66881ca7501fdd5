// The routine editor beside the routines list: every control writes straight into the editor
// session's draft; "Salvar" hands the draft to the page, "Cancelar" and the close button ask
// the page to close (which asks first when there are unsaved changes), as Escape does. A built-in
// routine shows its name, recurrence and duration locked or left out. One sidebar is made per
// routine opened, so its weekday popover starts closed.
#pragma once

#include "Model/Routines/Routine.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QCheckBox;
class RoutineFieldRow;
class RoutineOriginBadge;
class RoutineRitualsOffNote;
class RoutineWeekdayField;
class RoutinesPageModel;
namespace DesignSystem {
class AppActionButton;
class AppTaskFieldMenu;
class AppTaskTextField;
class TintedLabel;
} // namespace DesignSystem

class RoutineDetailSidebar final : public QWidget {
public:
    explicit RoutineDetailSidebar(RoutinesPageModel& page, QWidget* parent = nullptr);
    ~RoutineDetailSidebar() override;

    // Shows the draft as it now is.
    void refresh();

    DesignSystem::AppTaskTextField* nameField() const { return m_name; }
    DesignSystem::AppActionButton* saveButton() const { return m_save; }
    DesignSystem::AppTaskFieldMenu* frequencyMenu() const { return m_frequency; }
    RoutineWeekdayField* weekdayButton() const { return m_weekdays; }
    // Why the routine will not notify, while "Rituais locais" is off.
    RoutineRitualsOffNote* notifyHeldNote() const { return m_notifyHeld; }
    // The weekday popover while it is open.
    QWidget* weekdayPopover() const { return m_weekdayPopover; }
    void presentWeekdays();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Routine draft() const;
    void edit(const std::function<void(Routine&)>& change);
    QWidget* makeHeader();
    QWidget* makeRoutineSection();
    QWidget* makeScheduleSection();
    QWidget* makePreferencesSection();
    QWidget* makeFooter();

    RoutinesPageModel& m_page;
    DesignSystem::TintedLabel* m_title = nullptr;
    RoutineOriginBadge* m_badge = nullptr;
    DesignSystem::AppTaskTextField* m_name = nullptr;
    RoutineFieldRow* m_nameRow = nullptr;
    QCheckBox* m_enabled = nullptr;
    RoutineFieldRow* m_recurrenceRow = nullptr;
    DesignSystem::AppTaskFieldMenu* m_recurrence = nullptr;
    RoutineFieldRow* m_weekdayRow = nullptr;
    RoutineWeekdayField* m_weekdays = nullptr;
    RoutineFieldRow* m_weekdayNumberRow = nullptr;
    DesignSystem::AppTaskFieldMenu* m_weekdayNumber = nullptr;
    RoutineFieldRow* m_dayOfMonthRow = nullptr;
    DesignSystem::AppTaskFieldMenu* m_dayOfMonth = nullptr;
    RoutineFieldRow* m_monthRow = nullptr;
    DesignSystem::AppTaskFieldMenu* m_month = nullptr;
    RoutineFieldRow* m_monthDayRow = nullptr;
    DesignSystem::AppTaskFieldMenu* m_monthDay = nullptr;
    RoutineFieldRow* m_frequencyRow = nullptr;
    DesignSystem::AppTaskFieldMenu* m_frequency = nullptr;
    DesignSystem::AppTaskFieldMenu* m_hour = nullptr;
    DesignSystem::AppTaskFieldMenu* m_minute = nullptr;
    RoutineFieldRow* m_durationRow = nullptr;
    DesignSystem::AppTaskFieldMenu* m_duration = nullptr;
    QCheckBox* m_notify = nullptr;
    RoutineRitualsOffNote* m_notifyHeld = nullptr;
    DesignSystem::AppActionButton* m_save = nullptr;
    QPointer<QWidget> m_weekdayPopover;
};
