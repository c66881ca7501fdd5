/*
 * Builds a fresh hook list on each call, external tasks first and feedback second, each hook held
 * by a shared pointer and built from the caller's arguments.
 */
#include "App/LocalAccount/WindowLocalDataHooks.h"

#include "Assistant/Feedback/VelmoFeedbackLocalDataHook.h"
#include "Integrations/ExternalTasks/ExternalTaskLocalDataHook.h"

LocalDataHooks windowLocalDataHooks(Platform::Keychain& keychain, const QString& applicationFolder,
                                    Assistant::VelmoFeedbackCaptureService& feedback)
{
    LocalDataHooks hooks;
    hooks.add(std::make_shared<ExternalTaskLocalDataHook>(keychain, applicationFolder));
    hooks.add(std::make_shared<Assistant::VelmoFeedbackLocalDataHook>(feedback));
    return hooks;
}
