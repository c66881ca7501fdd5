// The Portuguese sample workspace: three projects, five tasks over the four lists, their
// checklist items, tracked activity, one automation rule, two corrections and three wellness
// check-ins. Every time it states is the given instant plus a fixed number of seconds; only
// the records' own creation and update stamps come from the clock it is given. It reads and
// writes no store: the caller inserts the bundle and saves.
#pragma once

#include "Model/Demo/DemoDataBundle.h"

#include <QDateTime>
#include <QString>

namespace Platform {
class Clock;
}

class DemoDataFactory {
public:
    DemoDataFactory() = delete;

    // The texts by which the main window recognises the sample, so they are never reworded.
    static inline const QString planningTaskTitle = QStringLiteral("Planejar tarefas do dia");
    static inline const QString modelsTaskTitle =
        QStringLiteral("Separar modelos de dados por arquivo");
    static inline const QString mainProjectName = QStringLiteral("Horavist");

    // Bare host names of the web pages in the sample's activity; the documents host is also
    // the value of the rule's domain trigger.
    static inline const QString codeHostingHost = QStringLiteral("github.com");
    static inline const QString documentsHost = QStringLiteral("docs.google.com");
    static inline const QString repositoryURL =
        QStringLiteral("https://github.com/empresa/orv-velmo");

    // New records with new stable IDs on every call.
    static DemoDataBundle makeFoundationSample(const QDateTime& now, const Platform::Clock& clock);
};
