#include "Bible/Feature/BibleReadScheduler.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThreadPool>
#include <QtConcurrent>

#include <set>

namespace {

// The workers and where their answers go: the application while it lives. A read can outlast
// the last window (the shared scheduler lives to the end of the process), and a read still
// running as the process ended used objects the exit had destroyed, or posted its answer to an
// application already gone: either crashed the quit. So the application's end drops the reads
// not started, waits for the one running, and takes no more answers.
struct Workers {
    QMutex mutex;
    QCoreApplication* receiver = nullptr;
    std::set<QThreadPool*> pools;
};

Workers& workers()
{
    static Workers* shared = new Workers;
    return *shared;
}

void stopAtQuit()
{
    Workers& all = workers();
    std::set<QThreadPool*> pools;
    {
        QMutexLocker lock(&all.mutex);
        all.receiver = nullptr;
        pools = all.pools;
    }
    for (QThreadPool* pool : pools) {
        pool->clear();
        pool->waitForDone();
    }
}

// On the main thread, before each read: the application now running takes the answers.
void watchApplication()
{
    Workers& all = workers();
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    {
        QMutexLocker lock(&all.mutex);
        if (all.receiver == application)
            return;
        all.receiver = application;
    }
    qAddPostRoutine(stopAtQuit);
}

class WorkerReadScheduler final : public BibleReadScheduler {
public:
    WorkerReadScheduler()
    {
        m_pool.setMaxThreadCount(1);
        QMutexLocker lock(&workers().mutex);
        workers().pools.insert(&m_pool);
    }
    ~WorkerReadScheduler() override
    {
        QMutexLocker lock(&workers().mutex);
        workers().pools.erase(&m_pool);
    }

protected:
    void schedule(std::function<void()> work, std::function<void()> deliver) override
    {
        watchApplication();
        // The answer is delivered on the main thread, so a continuation there never races the
        // worker for its context.
        QThreadPool* pool = &m_pool;
        (void)QtConcurrent::run(pool, [work = std::move(work), deliver = std::move(deliver)] {
            work();
            Workers& all = workers();
            QMutexLocker lock(&all.mutex);
            if (all.receiver) {
                QMetaObject::invokeMethod(all.receiver, deliver, Qt::QueuedConnection);
                return;
            }
            // The application has ended: the answer's continuations belong to objects already
            // gone, so it is left unrun and undestroyed.
            (void)new std::function<void()>(deliver);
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
