// What a main window hands to its account actions (restoring the default preferences and
// deleting the local account): its store context, where its info message goes, its write gate
// and whether a timeline creation draft is open.
#pragma once

#include <QString>
#include <functional>

class WriteGate;
namespace Store {
class ModelContext;
}

struct AccountActionWindow {
    Store::ModelContext& modelContext;
    // Sets the window's info message. The local-account deletion keeps it until it finishes,
    // so it must stay callable after the window closes.
    std::function<void(const QString&)> showInfoMessage;
    // The window's gate, asked for a global action (refused, with its reason shown, while a
    // reset runs or a meeting is being saved); used only while the action begins.
    WriteGate& writeGate;
    // Whether any window has a timeline creation draft open. Empty: none has.
    std::function<bool()> hasOpenTimelineCreationDraft;
};

namespace AccountActionGuard {

// False, with the reason shown, while the window's gate refuses a global action and while a
// timeline creation draft is open (shown as `openDraftMessage`).
bool permits(const AccountActionWindow& window, const QString& openDraftMessage);

} // namespace AccountActionGuard
