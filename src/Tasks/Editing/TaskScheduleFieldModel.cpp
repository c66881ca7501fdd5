/*
 * Keeps a schedule in step with a day draft, a time draft and a flag that says whether the time
 * counts. commit() turns the drafts into a timed or a day-only schedule and writes it through the
 * binding; reload() sets the flag and the drafts from the bound schedule.
 */
#include "Tasks/Editing/TaskScheduleFieldModel.h"

#include "Tasks/Editing/TaskDateInput.h"

TaskScheduleFieldModel::TaskScheduleFieldModel(QString title, Binding schedule, QTimeZone timeZone,
                                               std::function<void(bool)> onDraftValidationChange,
                                               QObject* parent)
    : TaskDateDrafts(std::move(timeZone), std::move(onDraftValidationChange), parent),
      m_title(std::move(title)), m_schedule(std::move(schedule))
{
}

// The flag and the time draft must be settled before commit(), which reads both. A time already
// typed is kept when the flag is turned on again.
void TaskScheduleFieldModel::setHasTime(bool hasTime)
{
    m_hasTime = hasTime;
    if (hasTime && timeDraft().isEmpty())
        setTimeDraft(QStringLiteral("09:00"));
    else if (!hasTime)
        setTimeDraft(QString());
    commit();
    emit changed();
}

void TaskScheduleFieldModel::commit()
{
    // The day alone decides: with no day, a typed time is ignored and the schedule is cleared.
    if (dateDraft().isEmpty()) {
        m_schedule.set(TaskSchedule::none());
        setValidation(std::nullopt);
        return;
    }
    const auto parsed = TaskDateInput::parse(
        dateDraft(), m_hasTime ? std::optional(timeDraft()) : std::nullopt, timeZone());
    if (!parsed) {
        setValidation(m_hasTime ? dateTimeMessage : dateMessage);
        return;
    }
    // Without a time the parsed instant is 23:59 of the typed day. The day is taken from it in the
    // same zone it was parsed in; another zone could give the day before or after.
    const TaskSchedule candidate =
        m_hasTime ? TaskSchedule::timed(*parsed)
                  : TaskSchedule::dateOnly(TaskScheduleDay(*parsed, timeZone()));
    // An equal schedule is not written again, so retyping the same value does not reach the
    // binding's set.
    if (candidate != m_schedule.get())
        m_schedule.set(candidate);
    setValidation(std::nullopt);
}

void TaskScheduleFieldModel::clearDate()
{
    // With the flag left on, the next typed day would be refused until a time was typed too.
    m_hasTime = false;
    m_schedule.set(TaskSchedule::none());
}

void TaskScheduleFieldModel::reload()
{
    const TaskSchedule schedule = m_schedule.get();
    switch (schedule.kind()) {
    case TaskSchedule::Kind::timed:
        m_hasTime = true;
        setDrafts(TaskDateInput::display(*schedule.start(), TaskDateInput::dateFormat, timeZone()),
                  TaskDateInput::display(*schedule.start(), TaskDateInput::timeFormat, timeZone()));
        break;
    case TaskSchedule::Kind::dateOnly: {
        m_hasTime = false;
        // The day may give no instant in this zone; the date draft is then left empty.
        const auto noon = schedule.day()->date(timeZone());
        setDrafts(noon ? TaskDateInput::display(*noon, TaskDateInput::dateFormat, timeZone())
                       : QString(),
                  QString());
        break;
    }
    case TaskSchedule::Kind::none:
        m_hasTime = false;
        setDrafts(QString(), QString());
        break;
    }
    setValidation(std::nullopt);
}
