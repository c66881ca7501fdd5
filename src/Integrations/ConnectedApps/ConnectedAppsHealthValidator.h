// The health check of the stored connections: one check at a time, in the order given, each
// against its service. A check that finds a lost credential records its message under the
// connection's key and the run goes on; a run overtaken by a change (a cancelled run, a
// local-account reset, a new revision of a connection it reached) gives none as a whole, and
// the issues it returns are only those whose connection is still current.
#pragma once

#include "Integrations/Connections/ConnectedAppLifecycle.h"
#include "Model/Account/LocalAccountLifecycle.h"

#include <QFuture>
#include <QObject>
#include <functional>
#include <optional>

namespace ConnectedAppsHealthValidator {

using Issues = QHash<ConnectedAppConnectionKey, ConnectedAppLifecycle::HealthIssue>;

struct CheckOutcome {
    enum class Kind { healthy, lost, ignored, cancelled };
    Kind kind = Kind::healthy;
    QString message; // for lost

    static CheckOutcome healthy() { return {}; }
    static CheckOutcome lost(QString message) { return {Kind::lost, std::move(message)}; }
    static CheckOutcome ignored() { return {Kind::ignored, {}}; }
    static CheckOutcome cancelled() { return {Kind::cancelled, {}}; }
};

struct Check {
    ConnectedAppConnectionKey key;
    std::function<QFuture<CheckOutcome>(const LocalAccountLifecycle::Snapshot&,
                                        const ConnectedAppLifecycle::Snapshot&)>
        run;
};

// Continues on `context`'s thread; `wanted` is asked after every wait (false: cancelled). Each
// check's snapshot is taken from `connections`, which must outlive the run.
QFuture<std::optional<Issues>> validate(QList<Check> checks,
                                        const ConnectedAppLifecycle& connections, QObject* context,
                                        std::function<bool()> wanted);

} // namespace ConnectedAppsHealthValidator
