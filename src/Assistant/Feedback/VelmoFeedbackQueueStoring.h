// How the capture service reaches the review queue: read it whole, replace it whole, remove it.
#pragma once

#include "Assistant/Feedback/VelmoFeedbackCandidate.h"
#include "Assistant/Feedback/VelmoFeedbackCaptureError.h"

#include <QList>

namespace Platform {
template <class T, class E> class Result;
}

namespace Assistant {

class VelmoFeedbackQueueStoring {
public:
    template <class T> using Result = Platform::Result<T, VelmoFeedbackCaptureError>;

    virtual ~VelmoFeedbackQueueStoring() = default;

    // Newest first; empty when nothing is stored.
    virtual Result<QList<VelmoFeedbackCandidate>> load() = 0;
    // Exactly these candidates, in this order; an empty list removes the queue.
    virtual Result<void> save(const QList<VelmoFeedbackCandidate>& candidates) = 0;
    virtual Result<void> removeAll() = 0;
};

} // namespace Assistant
