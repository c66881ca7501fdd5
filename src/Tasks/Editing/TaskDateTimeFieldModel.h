// The typed deadline field: an optional instant, typed as a day (23:59 of it) or, when the
// field includes the time, a day and a time. An unchanged day keeps the instant exactly as it
// was set, seconds included.
#pragma once

#include "Tasks/Editing/TaskDateDrafts.h"

#include <QDateTime>

class TaskDateTimeFieldModel final : public TaskDateDrafts {
public:
    struct Binding {
        std::function<std::optional<QDateTime>()> get;
        std::function<void(const std::optional<QDateTime>&)> set;
    };

    TaskDateTimeFieldModel(QString title, Binding date, bool includesTime, QTimeZone timeZone,
                           std::function<void(bool)> onDraftValidationChange,
                           QObject* parent = nullptr);

    QString title() const { return m_title; }
    bool includesTime() const { return m_includesTime; }
    void reload() override;

private:
    void commit() override;
    void clearDate() override;
    QString message() const { return m_includesTime ? dateTimeMessage : dateMessage; }

    QString m_title;
    Binding m_date;
    bool m_includesTime;
};
