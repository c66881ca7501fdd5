#include "Bible/Feature/BibleReadScheduler.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

class WorkerReadScheduler final : public BibleReadScheduler {
public:
    WorkerReadScheduler() { m_pool.setMaxThreadCount(1); }

protected:
    void schedule(std::function<void()> work, std::function<void()> deliver) override
    {
        // The answer is delivered on the main thread, so a continuation there never races the
        // worker for its context.
        QObject* receiver = QCoreApplication::instance();
        QThreadPool* pool = &m_pool;
        (void)QtConcurrent::run(
            pool, [work = std::move(work), deliver = std::move(deliver), receiver] {
                work();
                QMetaObject::invokeMethod(receiver, deliver, Qt::QueuedConnection);
            });
    }

private:
    QThreadPool m_pool;
};

} // namespace

std::unique_ptr<BibleReadScheduler> BibleReadScheduler::makeWorker()
{
    return std::make_unique<WorkerReadScheduler>();
}

BibleReadScheduler& BibleReadScheduler::shared()
{
    // Kept to the end of the process: a read may still be running when the window closes.
    static BibleReadScheduler* scheduler = makeWorker().release();
    return *scheduler;
}
