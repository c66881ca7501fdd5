/*
 * Puts each write behind the same steps: ask for a refusal, run the change, save through commit.
 * The variants differ in who hears of a failure and in what happens to the pending changes. The
 * reset is checked again at saving, since a staged change is saved by a later call and a reset may
 * have begun in between.
 */
#include "Commands/WriteGate.h"

#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"

bool WriteGate::isResetRefused() const
{
    // The gate that belongs to the running deletion passes, or the deletion could not write its
    // own changes.
    return LocalAccountLifecycle::isResetting() && !holdsTheReset();
}

std::optional<QString> WriteGate::refusal(Guard guard) const
{
    // The reset comes first, so its message wins when the owner would refuse as well.
    if (isResetRefused())
        return LocalAccountLifecycle::resetInProgressMessage;
    return ownRefusal(guard);
}

bool WriteGate::permit(Guard guard)
{
    const std::optional<QString> reason = refusal(guard);
    if (reason)
        inform(*reason);
    return !reason;
}

std::optional<QString> WriteGate::commit()
{
    if (auto saved = modelContext().save(); !saved)
        return saved.error().description();
    return std::nullopt;
}

bool WriteGate::save(const QString& failureText)
{
    if (isResetRefused()) {
        inform(LocalAccountLifecycle::resetInProgressMessage);
        modelContext().rollback();
        return false;
    }
    if (const std::optional<QString> failure = commit()) {
        reportFailure(failureText + *failure);
        return false;
    }
    return true;
}

std::optional<QString> WriteGate::saveReportingInline()
{
    if (isResetRefused()) {
        modelContext().rollback();
        return LocalAccountLifecycle::resetInProgressMessage;
    }
    return commit();
}

bool WriteGate::run(const QString& failureText, const Change& change, Guard guard)
{
    if (!permit(guard))
        return false;
    change(modelContext());
    return save(failureText);
}

bool WriteGate::runAlone(const QString& failureText, const Change& change, Guard guard)
{
    if (!permit(guard))
        return false;
    Store::ModelContext& store = modelContext();
    // Saving earlier edits first means the rollback below discards only this change. If that save
    // fails, the change never runs.
    if (store.hasChanges() && !save(failureText))
        return false;
    change(store);
    if (save(failureText))
        return true;
    store.rollback();
    return false;
}

bool WriteGate::run(const std::function<void()>& change, Guard guard)
{
    if (!permit(guard))
        return false;
    change();
    return true;
}

std::optional<QString> WriteGate::runReportingInline(const Change& change, const Change& undo)
{
    // Asks only about the reset; a refusal by the gate's owner does not stop this path.
    if (isResetRefused())
        return LocalAccountLifecycle::resetInProgressMessage;
    change(modelContext());
    return saveReportingInline(undo);
}

std::optional<QString> WriteGate::saveReportingInline(const Change& undo)
{
    auto failure = saveReportingInline();
    // After a reset's rollback nothing is pending and the edit is already gone, so `undo` is
    // skipped; after a failed commit the edit is still there to take back.
    if (failure && undo && modelContext().hasChanges())
        undo(modelContext());
    return failure;
}

bool WriteGate::stage(const Change& change, Guard guard)
{
    if (!permit(guard))
        return false;
    change(modelContext());
    return true;
}
