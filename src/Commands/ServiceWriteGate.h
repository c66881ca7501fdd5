// The write gate of the services, which have no window to tell: the tracker, the status item,
// the notices, the start-up upkeep, the demo data, the local data's import and the deletion
// itself. It refuses as the window's gate does while the local data are deleted, and a failed
// save goes to `report` (the log, unless the owner shows it).
//
//     ServiceWriteGate gate(context);
//     gate.runAlone(failedText, [&](Store::ModelContext& store) { store.insert(...); });
//     if (const auto reason = gate.write(failedText, change))
//         return *reason; // the store is as it was
#pragma once

#include "Commands/WriteGate.h"
#include "Model/Account/LocalAccountLifecycle.h"

class ServiceWriteGate final : public WriteGate {
public:
    using Report = std::function<void(const QString&)>;

    explicit ServiceWriteGate(Store::ModelContext& context, Report report = {});
    // The gate of the deletion holding `lease`: it writes while that reset runs.
    ServiceWriteGate(Store::ModelContext& context, LocalAccountLifecycle::ResetLease lease);

    // For a service that words the failure itself: refuses, or saves what was pending, runs
    // `change` and saves it. The reason when the change did not land (the deletion's, or
    // `failureText` and the store's, the change then rolled back and the store as it was);
    // reported nowhere else.
    std::optional<QString> write(const QString& failureText, const Change& change);

    // A refusal is no news to a service: the deletion says so on screen itself.
    void inform(const QString&) override {}
    void reportFailure(const QString& message) override;

protected:
    Store::ModelContext& modelContext() override { return m_context; }
    bool holdsTheReset() const override;

private:
    Store::ModelContext& m_context;
    Report m_report;
    std::optional<LocalAccountLifecycle::ResetLease> m_lease;
};
