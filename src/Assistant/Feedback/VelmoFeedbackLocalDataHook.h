// The review of improvement ideas' part in deleting the local account: its queue and its
// consent go, in memory and on disk.
#pragma once

#include "Model/Account/LocalDataHook.h"

namespace Assistant {

class VelmoFeedbackCaptureService;

class VelmoFeedbackLocalDataHook final : public LocalDataHook {
public:
    // `feedback` must outlive the hook.
    explicit VelmoFeedbackLocalDataHook(VelmoFeedbackCaptureService& feedback);

    LocalDataErasure eraseLocal() override;

private:
    VelmoFeedbackCaptureService& m_feedback;
};

} // namespace Assistant
