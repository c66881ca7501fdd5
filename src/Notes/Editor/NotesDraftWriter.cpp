#include "Notes/Editor/NotesDraftWriter.h"

#include <QMutex>
#include <atomic>

// What the worker shares with this thread. A write holds the mutex while it writes and goes
// ahead only while its generation is still the newest: raising the generation voids every write
// queued before, and taking the mutex afterwards waits for the one under way.
struct NotesDraftWriter::Shared {
    explicit Shared(NotesDraftArchive archive) : archive(std::move(archive)) {}
    const NotesDraftArchive archive;
    QMutex mutex;
    std::atomic<quint64> generation{0};
};

NotesDraftWriter::NotesDraftWriter(NotesDraftArchive archive, Platform::Timers& timers,
                                   std::function<void()> failed)
    : m_shared(std::make_shared<Shared>(std::move(archive))), m_failed(std::move(failed)),
      m_interval(timers.wait(&m_answersContext, [this] { writeInBackground(); }))
{
    m_worker.setObjectName(QStringLiteral("app.ovvelmo.notes-draft"));
    m_worker.setMaxThreadCount(1);
}

NotesDraftWriter::~NotesDraftWriter()
{
    flush();
    m_answers.close();
    m_worker.waitForDone();
}

void NotesDraftWriter::keep(NotesDraft draft)
{
    m_kept = std::move(draft);
    if (!m_interval->isActive())
        m_interval->start(interval);
}

void NotesDraftWriter::writeInBackground()
{
    if (!m_kept)
        return;
    const quint64 generation = ++m_shared->generation;
    auto [written, give] = m_answers.expect<bool>();
    m_worker.start([shared = m_shared, draft = *std::exchange(m_kept, std::nullopt), generation,
                    give = std::move(give)] {
        const QMutexLocker lock(&shared->mutex);
        give(shared->generation != generation || shared->archive.write(draft));
    });
    written.then(&m_answersContext, [this, generation](bool ok) {
        if (!ok && m_shared->generation == generation && m_failed)
            m_failed();
    });
}

void NotesDraftWriter::voidQueuedWrites()
{
    m_interval->stop();
    m_kept.reset();
    ++m_shared->generation;
}

bool NotesDraftWriter::write(const NotesDraft& draft)
{
    voidQueuedWrites();
    const QMutexLocker lock(&m_shared->mutex);
    return m_shared->archive.write(draft);
}

bool NotesDraftWriter::flush()
{
    if (!m_kept)
        return true;
    const NotesDraft draft = *m_kept;
    return write(draft);
}

const NotesDraftArchive& NotesDraftWriter::settled()
{
    voidQueuedWrites();
    const QMutexLocker lock(&m_shared->mutex);
    return m_shared->archive;
}
