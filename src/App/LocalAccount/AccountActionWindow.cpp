#include "App/LocalAccount/AccountActionWindow.h"

#include "Model/Account/LocalAccountLifecycle.h"

namespace AccountActionGuard {

bool permits(const AccountActionWindow& window, const QString& openDraftMessage)
{
    if (LocalAccountLifecycle::isResetting()) {
        window.showInfoMessage(LocalAccountLifecycle::resetInProgressMessage);
        return false;
    }
    if (window.permitGlobalActionDuringMeetingSave && !window.permitGlobalActionDuringMeetingSave())
        return false;
    if (window.hasOpenTimelineCreationDraft && window.hasOpenTimelineCreationDraft()) {
        window.showInfoMessage(openDraftMessage);
        return false;
    }
    return true;
}

} // namespace AccountActionGuard
