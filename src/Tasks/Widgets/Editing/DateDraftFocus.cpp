/*
 * Listens to the application's focus changes and passes on to the drafts the ones that touch
 * either field.
 */
#include "Tasks/Widgets/Editing/DateDraftFocus.h"

#include <QApplication>

DateDraftFocus::DateDraftFocus(TaskDateDrafts& drafts, QWidget* dateField, QWidget* timeField,
                               QObject* parent)
    : QObject(parent), m_drafts(drafts), m_date(dateField), m_time(timeField)
{
    connect(qApp, &QApplication::focusChanged, this, &DateDraftFocus::focusChanged);
}

std::optional<TaskDateDrafts::Field> DateDraftFocus::fieldOf(QWidget* widget) const
{
    // A QPointer turns null when its widget is destroyed, so the null check keeps "no focus" from
    // matching a destroyed field.
    if (widget && widget == m_date)
        return TaskDateDrafts::Field::date;
    if (widget && widget == m_time)
        return TaskDateDrafts::Field::time;
    return std::nullopt;
}

void DateDraftFocus::focusChanged(QWidget* old, QWidget* now)
{
    if (!fieldOf(old) && !fieldOf(now))
        return;
    m_drafts.setFocusedField(fieldOf(now));
}
