#include "App/Services/ProcessServices.h"

#include "Assistant/Feedback/VelmoFeedbackCaptureService.h"
#include "Assistant/VelmoSkillControl.h"
#include "Platform/Http/NetworkHttpTransport.h"
#include "Settings/Update/AppUpdateService.h"
#include "Sharing/ProfileUsageSharing.h"
#include "Sharing/VelmoInsightSharing.h"

ProcessServices::ProcessServices(bool isolated, Platform::LanguageModel& model)
    : m_skills(Assistant::VelmoSkillControl::forProcess(isolated, model)),
      m_feedbackCapture(Assistant::VelmoFeedbackCaptureService::forProcess(isolated, model)),
      m_insightSharing(VelmoInsightSharing::forProcess(isolated, *m_feedbackCapture)),
      m_usageSharing(ProfileUsageSharing::forProcess(isolated)),
      m_updateTransport(std::make_unique<Platform::NetworkHttpTransport>()),
      m_updates(std::make_unique<AppUpdateService>(
          AppUpdateService::processEnvironment(*m_updateTransport)))
{
}

// The review outlives the insight sharing by a moment: it records no deletion there after.
ProcessServices::~ProcessServices()
{
    m_feedbackCapture->setRemoteDeletions(nullptr);
}
