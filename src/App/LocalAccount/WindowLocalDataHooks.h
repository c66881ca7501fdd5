// The local-data hooks a window hands to the deletion of its local account, one per area that
// keeps data of its own outside the store: the review of improvement ideas (its queue and
// consent) and the Jira and Asana sign-ins and schedules.
#pragma once

#include "Model/Account/LocalDataHooks.h"

#include <QString>

namespace Assistant {
class VelmoFeedbackCaptureService;
}
namespace Platform {
class Keychain;
}

// `keychain` and `feedback` must outlive the hooks.
LocalDataHooks windowLocalDataHooks(Platform::Keychain& keychain, const QString& applicationFolder,
                                    Assistant::VelmoFeedbackCaptureService& feedback);
