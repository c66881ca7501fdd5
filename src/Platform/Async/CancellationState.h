// The flag and the signal shared by a cancellation source and its tokens. Internal to
// Platform/Async: callers hold a CancellationSource or a CancellationToken.
#pragma once

#include <QObject>
#include <atomic>

namespace Platform {

class CancellationState : public QObject {
    Q_OBJECT
public:
    bool isCancelled() const { return m_cancelled.load(std::memory_order_acquire); }
    // Sets the flag; only the first call signals.
    void cancel();

signals:
    void cancelled();

private:
    std::atomic<bool> m_cancelled{false};
};

} // namespace Platform
