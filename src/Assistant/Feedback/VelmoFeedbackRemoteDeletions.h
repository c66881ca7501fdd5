// Where the capture service records that a copy of an idea sent to a forum profile must be
// deleted remotely; the insight-sharing service implements it and sends the deletions later.
#pragma once

#include <QUuid>

namespace Assistant {

class VelmoFeedbackRemoteDeletions {
public:
    virtual ~VelmoFeedbackRemoteDeletions() = default;
    virtual void addPendingDelete(const QUuid& profileID, const QUuid& transferID) = 0;
};

} // namespace Assistant
