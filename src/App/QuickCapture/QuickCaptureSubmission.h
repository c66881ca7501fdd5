// Quick capture's add action: the reviewed proposal becomes a task in the main context, saved
// at once. It makes the task against the projects as they are when the user adds (one may
// have gone away since the form opened) and, when the save fails, takes back only that task,
// so other screens' pending edits stay for their own save.
#pragma once

#include "Platform/Core/Result.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class IssueTask;
class Project;
namespace NLTaskParsing {
struct ParsedTask;
}
namespace Store {
class ModelContext;
}

class QuickCaptureSubmission {
public:
    static inline const QString saveFailedPrefix =
        QStringLiteral("Não foi possível salvar a tarefa: ");
    static inline const QString untitledText =
        QStringLiteral("Não foi possível criar a tarefa: ela precisa de um título.");
    static inline const QString projectGoneText =
        QStringLiteral("Não foi possível criar a tarefa: o projeto escolhido não existe mais. "
                       "Escolha outro projeto.");

    explicit QuickCaptureSubmission(
        Store::ModelContext& modelContext,
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); });

    // The projects the form offers, in tree order, so a typed name that two projects share
    // picks the first one the sidebar shows.
    QList<Project*> projects() const;

    // The saved task, or what to tell the user; on failure the context holds no trace of it.
    Platform::Result<IssueTask*, QString> submit(const NLTaskParsing::ParsedTask& parsed);

private:
    Store::ModelContext& m_modelContext;
    std::function<QDateTime()> m_now;
};
