/*
 * Checks the write gate first and the open draft second, so a refusal by the gate shows no draft
 * message.
 */
#include "App/LocalAccount/AccountActionWindow.h"

#include "Commands/WriteGate.h"

namespace AccountActionGuard {

bool permits(const AccountActionWindow& window, const QString& openDraftMessage)
{
    if (!window.writeGate.permit(WriteGate::Guard::globalAction))
        return false;
    // The function is tested before the call, since calling an empty `std::function` throws.
    if (window.hasOpenTimelineCreationDraft && window.hasOpenTimelineCreationDraft()) {
        window.showInfoMessage(openDraftMessage);
        return false;
    }
    return true;
}

} // namespace AccountActionGuard
