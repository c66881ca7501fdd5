// What a row of the review queue needs of private sending: whether the settled forum profile
// may send now, the send itself, and the pending synchronisation a write starts so that the
// remote copy of an edited, withdrawn or discarded idea is deleted. The insight-sharing
// service implements it over the account session.
#pragma once

#include <QUuid>
#include <optional>

namespace Assistant {

class VelmoFeedbackSending {
public:
    virtual ~VelmoFeedbackSending() = default;
    virtual std::optional<QUuid> settledProfileID() const = 0;
    virtual bool isSendingEnabled(const QUuid& profileID) const = 0;
    // Another sending operation runs.
    virtual bool isSendingBusy() const = 0;
    // Each tells its own outcome; the row shows nothing of it.
    virtual void send(const QUuid& candidateID) = 0;
    virtual void syncPending() = 0;
};

} // namespace Assistant
