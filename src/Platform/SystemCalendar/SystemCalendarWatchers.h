// Who wants to know that the desktop calendar's events changed: each watcher with the object
// it lives in, told while that object lives. Main thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

class SystemCalendarWatchers {
public:
    void add(QObject* context, std::function<void()> changed);
    void tell();

private:
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_watchers;
};
