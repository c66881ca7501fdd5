// The one way the store or the user defaults change, for the screens and for the services. A
// change asks the gate first: it is refused while the local data are being deleted and, for the
// window's global actions, while a meeting drawn on the timeline is being saved; the user is
// told why. Once the change has run, the gate saves once. During a deletion it rolls back
// instead; a failed save is reported once, under the change's failure text, and its changes
// stay pending for the store's automatic save to retry.
//
//     gate.run(failedText, [&](Store::ModelContext& store) { store.remove(task); });
//     gate.run([&] { defaults.setValue(key, value); }); // refused as store writes are
//     if (const auto reason = gate.runReportingInline(edit, undoEdit))
//         showBeside(field, *reason);
//
// The change receives the store context only inside the run; nobody calls `save()` on it but
// the gate, and no caller checks for a reset before a write: the gate refuses.
// `runReportingInline` is for a screen that shows a failure beside the field it concerns: it
// answers the reason (the reset's, or the store's) and reports nothing, and the changes stay
// pending but the screen's own edit, which its `undo` takes back. A screen that saves on its
// own rhythm (the inspector's debounced save) `stage`s a change and later calls
// `saveReportingInline()`. A service, which has no window, writes through a `ServiceWriteGate`.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace Store {
class ModelContext;
}

class WriteGate {
public:
    enum class Guard {
        store,        // refused while the local data are deleted
        globalAction, // also refused while a timeline meeting is saved
    };

    using Change = std::function<void(Store::ModelContext&)>;

    static inline const QString saveFailedText = QStringLiteral("Não foi possível salvar: ");

    virtual ~WriteGate() = default;

    // Why a change may not start now, told to nobody: for a control shown disabled, or work
    // that would end in a write and need not begin.
    std::optional<QString> refusal(Guard guard = Guard::store) const;
    // True when a change may start now; otherwise the user has been told why.
    bool permit(Guard guard = Guard::store);
    // Saves what is pending; false, reported under `failureText` and the store's reason, when
    // it could not. During a deletion the pending changes are rolled back and the user told.
    bool save(const QString& failureText = saveFailedText);
    // Saves what is pending for a screen that shows its own failure beside the field it
    // concerns: the reason when it could not, reported nowhere else. The changes stay pending
    // as with save(), so the screen can undo its own edit and leave the rest alone.
    std::optional<QString> saveReportingInline();
    // A message for the user that is not a failure of the store.
    virtual void inform(const QString& message) = 0;
    // A failed save of a screen's own automatic saving, already worded.
    virtual void reportFailure(const QString& message) = 0;

    // Permits, runs `change` and saves: true when the change ran and was saved.
    bool run(const QString& failureText, const Change& change, Guard guard = Guard::store);
    // Like run, for a change whose failed save must not stay pending (a board drop, so the board
    // shows what is stored): what was pending is saved first, and a failed save of the change
    // rolls it back.
    bool runAlone(const QString& failureText, const Change& change, Guard guard = Guard::store);
    // A change of the user defaults, which need no save: true when it was permitted and ran.
    bool run(const std::function<void()>& change, Guard guard = Guard::store);
    // Runs `change` and saves it for a screen that shows the failure itself: the reason when
    // the change was refused (a deletion runs: it never ran) or could not be saved, reported
    // nowhere else. On a failed save `undo` takes back the screen's own edit; the other pending
    // changes stay.
    std::optional<QString> runReportingInline(const Change& change, const Change& undo = {});
    // saveReportingInline for an edit the screen staged: on a failed save `undo` takes it back.
    std::optional<QString> saveReportingInline(const Change& undo);
    // Permits and runs a change saved later: by a screen's own debounced saving, through
    // saveReportingInline (the inspector's edits), or by the store's automatic save (the manual
    // timer's start, pause and stop): true when it ran.
    bool stage(const Change& change, Guard guard = Guard::store);

protected:
    // The context a change receives; only the runs above hand it out.
    virtual Store::ModelContext& modelContext() = 0;
    // A refusal of the gate's owner beside the deletion's (the window's meeting being saved).
    virtual std::optional<QString> ownRefusal(Guard) const { return std::nullopt; }
    // True while the gate belongs to the deletion that runs, which writes through it.
    virtual bool holdsTheReset() const { return false; }
    // Writes what is pending in one transaction: the store's reason when it could not.
    virtual std::optional<QString> commit();

private:
    bool isResetRefused() const;
};
