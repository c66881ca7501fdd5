// Tells a typed date field's drafts which of its text fields has the keyboard focus, so that
// focus leaving both of them throws an invalid draft away and moving between them does not.
#pragma once

#include "Tasks/Editing/TaskDateDrafts.h"

#include <QPointer>
#include <QWidget>

class DateDraftFocus final : public QObject {
public:
    DateDraftFocus(TaskDateDrafts& drafts, QWidget* dateField, QWidget* timeField, QObject* parent);

private:
    void focusChanged(QWidget* old, QWidget* now);
    std::optional<TaskDateDrafts::Field> fieldOf(QWidget* widget) const;

    TaskDateDrafts& m_drafts;
    QPointer<QWidget> m_date;
    QPointer<QWidget> m_time;
};
