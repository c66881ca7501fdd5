// The quit's one shutdown budget, which every wait of the teardown shares. It opens when the
// quit begins (the quit command, a session's termination, the last window closed: each comes
// as the application's quit event), so that the windows, freed within the event loop or on
// its way out, spend it too, and it lasts as long as this object. A quit a window refuses
// closes it again, and the application goes on with no budget.
#pragma once

#include "Platform/Async/ShutdownBudget.h"

#include <QObject>
#include <optional>

class QApplication;

class QuitBudget final : public QObject {
public:
    explicit QuitBudget(QApplication& app);

    // For a quit that came by no quit event; does nothing once the budget is open.
    void open();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QApplication& m_app;
    std::optional<Platform::ShutdownBudget> m_budget;
};
