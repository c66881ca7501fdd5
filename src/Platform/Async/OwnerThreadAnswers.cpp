/*
 * Numbers each unanswered future's finisher and runs it on the owner's thread: with true when its
 * posted answer arrives, with false on closing. Answer calls hold the shared state, so that state
 * can outlast the owner.
 */
#include "Platform/Async/OwnerThreadAnswers.h"

#include <QMetaObject>
#include <QMutex>
#include <QObject>

namespace Platform {

// What the answer calls share with the owner: they post to `receiver` while it lives.
struct OwnerThreadAnswersState {
    QMutex mutex;
    QObject* receiver = nullptr;
    OwnerThreadAnswers* owner = nullptr;
};

OwnerThreadAnswers::OwnerThreadAnswers() : m_state(std::make_shared<OwnerThreadAnswersState>())
{
    m_state->receiver = new QObject;
    m_state->owner = this;
}

OwnerThreadAnswers::~OwnerThreadAnswers()
{
    close();
}

void OwnerThreadAnswers::close()
{
    {
        // Held across the delete, so that a concurrent deliver() either posts before the receiver
        // goes or finds it null.
        const QMutexLocker lock(&m_state->mutex);
        // Answers already posted to it are dropped with it.
        delete std::exchange(m_state->receiver, nullptr);
        m_state->owner = nullptr;
    }
    for (const auto& finish : std::exchange(m_finishing, {}))
        finish(false);
}

quint64 OwnerThreadAnswers::add(std::function<void(bool)> finish)
{
    const quint64 piece = ++m_lastPiece;
    if (!m_state->receiver) {
        finish(false);
        return piece;
    }
    m_finishing.insert(piece, std::move(finish));
    return piece;
}

void OwnerThreadAnswers::deliver(const std::shared_ptr<OwnerThreadAnswersState>& state,
                                 quint64 piece)
{
    const QMutexLocker lock(&state->mutex);
    if (!state->receiver)
        return;
    // Queued even from the owner's thread, so a finisher never runs under the lock.
    QMetaObject::invokeMethod(
        state->receiver, [owner = state->owner, piece] { owner->finish(piece); },
        Qt::QueuedConnection);
}

void OwnerThreadAnswers::finish(quint64 piece)
{
    // Taking removes the finisher: a second answer for the same piece gets an empty function and
    // does nothing.
    if (const auto finish = m_finishing.take(piece))
        finish(true);
}

} // namespace Platform
