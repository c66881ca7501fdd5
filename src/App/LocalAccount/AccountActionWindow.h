// What a main window hands to its account actions (restoring the default preferences and
// deleting the local account): its store context, where its info message goes, and its own
// reasons to refuse a global action.
#pragma once

#include <QString>
#include <functional>

namespace Store {
class ModelContext;
}

struct AccountActionWindow {
    Store::ModelContext& modelContext;
    // Sets the window's info message. The local-account deletion keeps it until it finishes,
    // so it must stay callable after the window closes.
    std::function<void(const QString&)> showInfoMessage;
    // The window's guard for global actions while a meeting is being saved; it shows its own
    // reason when it refuses. Empty: the window has no such reason.
    std::function<bool()> permitGlobalActionDuringMeetingSave;
    // Whether any window has a timeline creation draft open. Empty: none has.
    std::function<bool()> hasOpenTimelineCreationDraft;
};

namespace AccountActionGuard {

// False, with the reason shown, while a local-account reset runs, while the window's own
// guard refuses, and while a timeline creation draft is open (shown as `openDraftMessage`).
bool permits(const AccountActionWindow& window, const QString& openDraftMessage);

} // namespace AccountActionGuard
