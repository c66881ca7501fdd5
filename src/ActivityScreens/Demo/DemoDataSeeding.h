// The main window's "Criar dados de exemplo" action. An empty workspace gets the whole sample;
// one that holds the sample but lost its week of tracked history gets that history back; one
// that holds both is only shown again. Every write goes through the gate alone: what was
// pending is saved first, and a write whose save fails is rolled back, so nothing reported as
// failed is committed by a later save. While a local-account reset runs the action is refused.
#pragma once

#include "Commands/ServiceWriteGate.h"
#include "Model/Tasks/TaskFilter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class IssueTask;
class Project;
namespace Store {
class ModelContext;
}

// What the window shows and selects after the action; an unset member leaves that part of the
// window as it is.
struct DemoSeedingOutcome {
    // For the alert titled "Dados de exemplo".
    std::optional<QString> demoDataMessage;
    // For the window's information and save-error lines.
    std::optional<QString> infoMessage;
    std::optional<QString> saveErrorMessage;
    std::optional<TaskFilter> destination;
    // The task to select (possibly none); the selected project and activity segment are
    // cleared with it.
    std::optional<IssueTask*> selectedTask;
};

class DemoDataSeeding {
public:
    static inline const QString createdText = QStringLiteral("Dados de exemplo criados.");
    static inline const QString saveFailedPrefix =
        QStringLiteral("Não foi possível salvar os dados de exemplo: ");
    static inline const QString alreadyLoadedText =
        QStringLiteral("Os dados de exemplo já estão carregados.");
    static inline const QString baselineAddedText =
        QStringLiteral("Histórico de exemplo adicionado ao baseline.");
    static inline const QString baselineSaveFailedPrefix =
        QStringLiteral("Não foi possível salvar: ");
    // Window titles of the history's segment a day back, under the app's current and earlier
    // names.
    static inline const QStringList baselineWindowTitles = {QStringLiteral("Orv-Velmo - Dashboard"),
                                                            QStringLiteral("Ov Velmo - Dashboard")};

    // Without `now`, the sample is stamped with the context's clock.
    explicit DemoDataSeeding(Store::ModelContext& modelContext,
                             std::function<QDateTime()> now = {});

    DemoSeedingOutcome seedDemoData();

private:
    DemoSeedingOutcome insertFoundationSample();
    // The week of history, attributed to `task` in `project`, stamped with the seeding time.
    DemoSeedingOutcome insertDemoBaselineSegments(IssueTask* task, Project* project);

    Store::ModelContext& m_modelContext;
    ServiceWriteGate m_gate;
    std::function<QDateTime()> m_now;
};
