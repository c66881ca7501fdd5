// The main window's write gate: beside the deletion's refusal it waits for the shared meeting
// submission, and the messages go to the window's toasts (the info toast for a refusal, the
// error toast for a failed save).
#pragma once

#include "Commands/WriteGate.h"

class MainWindowState;

class WindowWriteGate final : public WriteGate {
public:
    WindowWriteGate(Store::ModelContext& modelContext, MainWindowState& window)
        : m_modelContext(modelContext), m_window(window)
    {
    }

    void inform(const QString& message) override;
    void reportFailure(const QString& message) override;

protected:
    Store::ModelContext& modelContext() override { return m_modelContext; }
    std::optional<QString> ownRefusal(Guard guard) const override;

private:
    Store::ModelContext& m_modelContext;
    MainWindowState& m_window;
};
