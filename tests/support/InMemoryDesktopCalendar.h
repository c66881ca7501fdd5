// An in-memory desktop calendar store behind its worker, as the window's real one is, so that
// tests go through the same thread. Set the store up before the first call, or change it
// through `change` or `save`, which run after the calls asked before them and wait for them.
#pragma once

#include "Platform/SystemCalendar/InMemorySystemCalendarStore.h"
#include "Platform/SystemCalendar/SystemCalendarWorker.h"

#include <QFuture>
#include <QSemaphore>
#include <QThread>

#include <functional>
#include <memory>

class InMemoryDesktopCalendar {
public:
    InMemoryDesktopCalendar();

    void change(const std::function<void(InMemorySystemCalendarStore&)>& change);
    // Saved as another program would, telling the store's listener.
    std::optional<QString> save(SystemCalendarEvent& event);

    InMemorySystemCalendarStore& store;
    SystemCalendarWorker worker;

private:
    explicit InMemoryDesktopCalendar(std::unique_ptr<InMemorySystemCalendarStore> owned);
};

// A store call the services hold until `letGo`, begun before the constructor returns: the
// worker's later pieces wait behind it. The call may outlive the test.
class HeldStoreCall {
public:
    explicit HeldStoreCall(SystemCalendarWorker& worker);

    void letGo() { m_held->release(); }
    // The thread the call ran on, once let go.
    QFuture<QThread*> call;

private:
    std::shared_ptr<QSemaphore> m_held = std::make_shared<QSemaphore>();
};
