/*
 * Turns the two typed drafts into one optional instant and back. commit() parses the drafts,
 * writes through the binding and sets or drops the validation message; reload() goes the other
 * way, filling the drafts from the bound value.
 */
#include "Tasks/Editing/TaskDateTimeFieldModel.h"

#include "Tasks/Editing/TaskDateInput.h"

TaskDateTimeFieldModel::TaskDateTimeFieldModel(QString title, Binding date, bool includesTime,
                                               QTimeZone timeZone,
                                               std::function<void(bool)> onDraftValidationChange,
                                               QObject* parent)
    : TaskDateDrafts(std::move(timeZone), std::move(onDraftValidationChange), parent),
      m_title(std::move(title)), m_date(std::move(date)), m_includesTime(includesTime)
{
}

void TaskDateTimeFieldModel::commit()
{
    // Only two empty drafts clear the value: a time left without its day goes on to the parse.
    if (dateDraft().isEmpty() && timeDraft().isEmpty()) {
        m_date.set(std::nullopt);
        setValidation(std::nullopt);
        return;
    }
    const auto parsed = TaskDateInput::parse(
        dateDraft(), m_includesTime ? std::optional(timeDraft()) : std::nullopt, timeZone());
    if (!parsed) {
        setValidation(message());
        return;
    }
    // The drafts show no seconds, so the parsed instant can differ from an untouched one. A bound
    // 14:30:45 reads as 14:30 and would lose its 45 seconds; without a time field, 10:15 would
    // become 23:59. Drafts that still match the bound text therefore keep the bound instant.
    const std::optional<QDateTime> bound = m_date.get();
    const bool unchanged =
        bound &&
        TaskDateInput::display(*bound, TaskDateInput::dateFormat, timeZone()) == dateDraft() &&
        (!m_includesTime ||
         TaskDateInput::display(*bound, TaskDateInput::timeFormat, timeZone()) == timeDraft());
    const std::optional<QDateTime> candidate = unchanged ? bound : parsed;
    if (candidate != bound)
        m_date.set(candidate);
    setValidation(std::nullopt);
}

void TaskDateTimeFieldModel::clearDate()
{
    m_date.set(std::nullopt);
}

void TaskDateTimeFieldModel::reload()
{
    const std::optional<QDateTime> bound = m_date.get();
    setDrafts(bound ? TaskDateInput::display(*bound, TaskDateInput::dateFormat, timeZone())
                    : QString(),
              bound && m_includesTime
                  ? TaskDateInput::display(*bound, TaskDateInput::timeFormat, timeZone())
                  : QString());
    setValidation(std::nullopt);
}
