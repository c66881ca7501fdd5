// A read scheduler the test releases by hand: each read waits until `release` runs it on the
// main thread, so a slow read can be overtaken by a later one; `releaseAll` answers every
// waiting read in order, as the worker would.
#pragma once

#include "Bible/Feature/BibleReadScheduler.h"

#include <QCoreApplication>

#include <deque>

class ManualReadScheduler final : public BibleReadScheduler {
public:
    // Runs reads as soon as they are asked for (still answering on a later turn).
    bool answersAtOnce = false;

    int waiting() const { return int(m_waiting.size()); }
    void release(int index)
    {
        auto [work, deliver] = m_waiting.at(index);
        m_waiting.erase(m_waiting.begin() + index);
        work();
        deliver();
        QCoreApplication::processEvents();
    }
    void releaseAll()
    {
        while (!m_waiting.empty())
            release(0);
    }

protected:
    void schedule(std::function<void()> work, std::function<void()> deliver) override
    {
        if (answersAtOnce) {
            work();
            QMetaObject::invokeMethod(QCoreApplication::instance(), deliver, Qt::QueuedConnection);
            return;
        }
        m_waiting.emplace_back(std::move(work), std::move(deliver));
    }

private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> m_waiting;
};
