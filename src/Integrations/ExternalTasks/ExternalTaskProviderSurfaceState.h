// Where the Jira or Asana tasks of the surface stand: loading, loaded (how many, when, whether
// anything was left out), failed, not configured, or no account connected; and the short
// Portuguese line that says so.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <variant>

namespace ExternalTaskProviderSurfaceStates {

struct Refreshing {
    qint64 cachedTaskCount = 0;
    bool operator==(const Refreshing&) const = default;
};
struct Ready {
    qint64 taskCount = 0;
    QDateTime fetchedAt;
    bool isComplete = true;
    qint64 rejectedRecordCount = 0;
    bool operator==(const Ready&) const = default;
};
struct Failed {
    QString message;
    qint64 cachedTaskCount = 0;
    bool operator==(const Failed&) const = default;
};
struct ConfigurationMissing {
    bool operator==(const ConfigurationMissing&) const = default;
};
struct Disconnected {
    bool operator==(const Disconnected&) const = default;
};

} // namespace ExternalTaskProviderSurfaceStates

using ExternalTaskProviderSurfaceState =
    std::variant<ExternalTaskProviderSurfaceStates::Refreshing,
                 ExternalTaskProviderSurfaceStates::Ready,
                 ExternalTaskProviderSurfaceStates::Failed,
                 ExternalTaskProviderSurfaceStates::ConfigurationMissing,
                 ExternalTaskProviderSurfaceStates::Disconnected>;

struct ExternalTaskProviderStatusItem {
    ExternalTaskProvider provider = ExternalTaskProvider::jira;
    ExternalTaskProviderSurfaceState state;

    // The line of the state; a "ready" date in `timeZone`.
    QString message(const QTimeZone& timeZone = QTimeZone::systemTimeZone()) const;

    bool operator==(const ExternalTaskProviderStatusItem&) const = default;
};
