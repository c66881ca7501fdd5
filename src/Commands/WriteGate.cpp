#include "Commands/WriteGate.h"

#include "Platform/Store/ModelContext.h"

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
    change(modelContext());
    return saveReportingInline(undo);
}

std::optional<QString> WriteGate::saveReportingInline(const Change& undo)
{
    auto failure = saveReportingInline();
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
