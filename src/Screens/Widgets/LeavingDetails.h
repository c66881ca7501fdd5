// The details a provider takes off the detail column while one of their own controls may still
// be running the action that took them off: a status chosen in the inspector's menu saves, the
// list moves on to the next task, and the inspector whose menu is still returning must not be
// deleted under it. Each leaving detail is hidden at once (so it saves what is pending and stops
// drawing) and deleted once control is back in the event loop, or with the provider that holds
// this list, whichever comes first; what it works on is handed over with it and goes after it.
#pragma once

#include <QList>
#include <QPointer>

class QObject;

class LeavingDetails final {
public:
    LeavingDetails() = default;
    ~LeavingDetails();
    LeavingDetails(const LeavingDetails&) = delete;
    LeavingDetails& operator=(const LeavingDetails&) = delete;

    // Takes `leaving` (a widget is hidden now); null is ignored.
    void dropLater(QObject* leaving);

private:
    QList<QPointer<QObject>> m_leaving;
};
