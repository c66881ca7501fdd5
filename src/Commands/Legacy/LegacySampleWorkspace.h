// The sample workspace that earlier versions created, written without Portuguese accents:
// three projects ("Horavist", "Integracoes", "Privacidade"), a task in each and their
// checklist items. The texts are rewritten only when all three projects are found as the
// sample left them, so a workspace the user has since changed stays as it is.
#pragma once

#include <QList>
#include <QString>

class IssueTask;
class Project;

namespace LegacySampleWorkspace {

// The repository address that the earlier sample workspace stored for "Horavist"; the
// project is the sample's only when it still has that address.
inline const QString horavistRepositoryURL = QStringLiteral("https://github.com/ovvelmo/horavist");

// Rewrites the sample's texts, looking records up in the order given (the first match
// counts). True when the three projects were found, whether or not any task was.
bool localize(const QList<Project*>& projects, const QList<IssueTask*>& tasks);

} // namespace LegacySampleWorkspace
