// The main window's write gate: the refusals read the process-wide reset flag and the shared
// meeting submission, and the messages go to the window's toasts (the info toast for a refusal,
// the error toast for a failed save).
#pragma once

#include "Commands/WriteGate.h"

class MainWindowState;

class WindowWriteGate final : public WriteGate {
public:
    WindowWriteGate(Store::ModelContext& modelContext, MainWindowState& window)
        : m_modelContext(modelContext), m_window(window)
    {
    }

    Store::ModelContext& modelContext() override { return m_modelContext; }
    bool permit(Guard guard = Guard::store) override;
    bool save(const QString& failureText = saveFailedText) override;
    std::optional<QString> saveReportingInline() override;
    void inform(const QString& message) override;
    void reportFailure(const QString& message) override;

private:
    Store::ModelContext& m_modelContext;
    MainWindowState& m_window;
};
