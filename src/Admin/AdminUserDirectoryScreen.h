// The directory screen's and its detail sheet's decisions, apart from their widgets: while the
// screen is shown it reloads once and then renews the owner authorisation 30 s after each
// renewal has returned (on the given timers); a chosen row opens its profile; closing the sheet
// clears the selection; a change of the activity kind loads that kind's first page; and the
// developer-access change waits in a confirmation that keeps one idempotency key. Everything it
// changes goes through the model.
#pragma once

#include "Admin/AdminPendingDeveloperChange.h"
#include "Admin/AdminUserDirectoryModel.h"

#include <QObject>
#include <chrono>

namespace Platform {
class Timers;
}

class AdminUserDirectoryScreen final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds refreshInterval{30'000};

    AdminUserDirectoryScreen(AdminUserDirectoryModel& model, Platform::Timers& timers,
                             QObject* parent = nullptr);

    AdminUserDirectoryModel& model() const { return m_model; }

    // The screen comes into view (the reload and the refresh loop start) and leaves it (the
    // loop stops; a renewal in flight still lands, but starts no further wait).
    void shown();
    void hidden();
    bool isShown() const { return m_shownToken.has_value(); }

    // The table's selection: opens the first row of that profile; none does nothing.
    void select(const std::optional<QUuid>& profileID);
    // The sheet went away ("Fechar", Escape or "Abrir no Fórum").
    void dismissDetail();
    void chooseKind(AdminUserActivityKind kind);

    const std::optional<AdminPendingDeveloperChange>& pendingChange() const { return m_pending; }
    void requestChange();
    void cancelChange();
    // Confirms the pending change as it stands now; the confirmation closes when the change was
    // applied or the access it asked about has changed.
    QFuture<void> confirmChange();

signals:
    void changed();

private:
    void scheduleRefresh(const QUuid& token);
    void followSelection();

    AdminUserDirectoryModel& m_model;
    Platform::Timers& m_timers;
    std::optional<QUuid> m_shownToken;
    std::optional<AdminPendingDeveloperChange> m_pending;
    std::optional<QUuid> m_selectedProfile;
};
