// The services a window settles when its local account is deleted: the review of improvement
// ideas loses its queue and its consent, in memory and on disk. The rest of the remote and
// in-memory state does not exist yet and answers as having nothing to settle.
#pragma once

#include "App/LocalAccount/LocalAccountServices.h"

namespace Assistant {
class VelmoFeedbackCaptureService;
}

class WindowLocalAccountServices final : public LocalAccountServices {
public:
    // `feedback` must outlive these services.
    explicit WindowLocalAccountServices(Assistant::VelmoFeedbackCaptureService& feedback);

    bool removeFeedbackQueue() override;

private:
    Assistant::VelmoFeedbackCaptureService& m_feedback;
};
