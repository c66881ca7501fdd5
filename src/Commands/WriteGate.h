// The one way a screen changes the store or the user defaults. A change asks the gate first: it
// is refused while the local data are being deleted and, for the window's global actions, while
// a meeting drawn on the timeline is being saved; the user is told why. Once the change has run,
// the gate saves once. During a deletion it rolls back instead; a failed save is reported once,
// under the change's failure text, and its changes stay pending for the store's automatic save
// to retry.
//
//     gate.run(failedText, [&](Store::ModelContext& store) { store.remove(task); });
//     gate.run([&] { defaults.setValue(key, value); }); // refused as store writes are
//     if (const auto reason = gate.runReportingInline(edit, undoEdit))
//         showBeside(field, *reason);
//
// The change receives the store context only inside the run; screens never call `save()` on it
// or read the reset flag themselves. `runReportingInline` is for a screen that shows a failure
// beside the field it concerns: it answers the reason (the reset's, or the store's) and reports
// nothing, and the changes stay pending but the screen's own edit, which its `undo` takes back.
// A screen that saves on its own rhythm (the inspector's debounced save) `stage`s a change and
// later calls `saveReportingInline()`.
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

    // True when a change may start now; otherwise the user has been told why.
    virtual bool permit(Guard guard = Guard::store) = 0;
    // Saves what is pending; false, reported under `failureText` and the store's reason, when
    // it could not.
    virtual bool save(const QString& failureText = saveFailedText) = 0;
    // Saves what is pending for a screen that shows its own failure beside the field it
    // concerns: the store's reason when it could not, reported nowhere else. The changes stay
    // pending as with save(), so the screen can undo its own edit and leave the rest alone.
    virtual std::optional<QString> saveReportingInline() = 0;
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
    // the change could not be saved, reported nowhere else. On a failed save `undo` takes back
    // the screen's own edit; the other pending changes stay (during a deletion the gate has
    // rolled them all back, and there is nothing to undo).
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
};
