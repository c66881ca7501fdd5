// What the process makes once beside its connected services, before any window, and hands to
// every window: the switchboard of the on-device skills, the local review of improvement
// ideas, the sharing of usage and of insights with the signed-in profile, and the update check
// with a transport of its own. An isolated process keeps the switches, the consent, the queue
// and the receipts apart from the user's. Main thread; it outlives every window.
#pragma once

#include <memory>

class AppUpdateService;
class ProfileUsageSharing;
class VelmoInsightSharing;
namespace Assistant {
class VelmoFeedbackCaptureService;
class VelmoSkillControl;
} // namespace Assistant
namespace Platform {
class LanguageModel;
class NetworkHttpTransport;
} // namespace Platform

class ProcessServices {
public:
    // `model` must outlive the services: the skills follow its availability and the review
    // asks it for ideas.
    ProcessServices(bool isolated, Platform::LanguageModel& model);
    ~ProcessServices();
    ProcessServices(const ProcessServices&) = delete;
    ProcessServices& operator=(const ProcessServices&) = delete;

    Assistant::VelmoSkillControl& skills() const { return *m_skills; }
    Assistant::VelmoFeedbackCaptureService& feedbackCapture() const { return *m_feedbackCapture; }
    ProfileUsageSharing& usageSharing() const { return *m_usageSharing; }
    VelmoInsightSharing& insightSharing() const { return *m_insightSharing; }
    AppUpdateService& updates() const { return *m_updates; }

private:
    std::unique_ptr<Assistant::VelmoSkillControl> m_skills;
    std::unique_ptr<Assistant::VelmoFeedbackCaptureService> m_feedbackCapture;
    // Records the review's remote deletions, so it goes first.
    std::unique_ptr<VelmoInsightSharing> m_insightSharing;
    std::unique_ptr<ProfileUsageSharing> m_usageSharing;
    std::unique_ptr<Platform::NetworkHttpTransport> m_updateTransport;
    std::unique_ptr<AppUpdateService> m_updates;
};
