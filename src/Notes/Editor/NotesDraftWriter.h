// The crash-safe draft written off the interface thread. While the user types, the newest draft
// is kept and written once per interval, on a worker thread of its own: a key costs a copy of
// the draft's texts, not a file written and flushed to disk. A write asked for at once (before
// a save, when the note is left, on quit) and every other use of the archive first void the
// writes still queued and wait for the one under way, so the archive always ends as the last
// call on this thread left it. A kill therefore loses at most the keys typed since the last
// interval's write began: one interval and the length of one write. Made, used and destroyed
// on one thread; the destructor writes what is kept.
#pragma once

#include "Notes/Editor/NotesDraft.h"
#include "Notes/Editor/NotesDraftArchive.h"
#include "Platform/Async/OwnerThreadAnswers.h"
#include "Platform/Async/Timers.h"

#include <QObject>
#include <QThreadPool>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class NotesDraftWriter final {
public:
    static constexpr std::chrono::milliseconds interval{200};

    // `failed` runs on this thread when an interval's write could not be made and no later
    // call has replaced it.
    NotesDraftWriter(NotesDraftArchive archive, Platform::Timers& timers,
                     std::function<void()> failed);
    ~NotesDraftWriter();
    NotesDraftWriter(const NotesDraftWriter&) = delete;
    NotesDraftWriter& operator=(const NotesDraftWriter&) = delete;

    // Kept for the interval's write; a later draft replaces it.
    void keep(NotesDraft draft);
    bool hasKeptDraft() const { return m_kept.has_value(); }
    // Writes `draft` now; false when it could not be written.
    bool write(const NotesDraft& draft);
    // Writes the kept draft now, if there is one; false when it could not be written.
    bool flush();
    // The archive, once no write is queued or under way: what the caller does with it (read,
    // remove, move aside) is the last word. The kept draft is dropped.
    const NotesDraftArchive& settled();

private:
    struct Shared;

    void voidQueuedWrites();
    void writeInBackground();

    std::shared_ptr<Shared> m_shared;
    std::function<void()> m_failed;
    std::optional<NotesDraft> m_kept;
    QObject m_answersContext;
    std::unique_ptr<Platform::Timers::Wait> m_interval;
    Platform::OwnerThreadAnswers m_answers;
    QThreadPool m_worker;
};
