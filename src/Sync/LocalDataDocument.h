// The local data document: every record of the user's that leaves the store, as plain values
// that point at each other by stable ID (and some also by name or title), with the routines
// and the routine response archive, which live in the user defaults. The export fills it, the
// JSON form writes and reads it, the import merges it back. Optional fields hold no
// value when the source had none; the JSON form leaves them out.
#pragma once

#include "Model/Routines/Routine.h"
#include "Model/Routines/RoutineResponseArchive.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

struct ProjectSnapshot {
    std::optional<QString> stableID;
    QString name;
    QString detail;
    QString colorName;
    std::optional<QString> repositoryURL;
    std::optional<QString> parentStableID;
    std::optional<qint64> sortOrder;
    std::optional<QString> repositoryInheritanceRawValue;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<bool> isPinned; // written only when pinned
};

struct ProjectRepositorySnapshot {
    std::optional<QString> stableID;
    QString name;
    QString remoteURL;
    qint64 sortOrder = 0;
    QString projectStableID;
    QDateTime createdAt;
    QDateTime updatedAt;
};

struct TagSnapshot {
    std::optional<QString> stableID;
    QString name;
    QString colorName;
    QDateTime createdAt;
    QDateTime updatedAt;
};

struct TaskSnapshot {
    std::optional<QString> stableID;
    QString title;
    QString detail;
    QString priorityRawValue;
    QString statusRawValue;
    // The board's column and place in it, written only when not "A fazer" and 0, the values
    // the import gives in their absence, so documents without them read as they always did.
    std::optional<QString> executionStatusRawValue;
    std::optional<double> boardOrder;
    std::optional<QDateTime> dueAt;
    std::optional<QString> scheduledDayKey;
    std::optional<QDateTime> scheduledAt;
    std::optional<qint64> plannedDurationSeconds;
    qint64 originalEstimateSeconds = 0;
    qint64 actualSeconds = 0;
    std::optional<QString> sourceLink;
    QString tagsText;
    std::optional<QString> projectStableID;
    std::optional<QString> projectName;
    std::optional<QString> repositoryStableID;
    std::optional<QString> branchName;
    std::optional<QString> pullRequestURL;
    std::optional<QString> commitHash;
    std::optional<QString> pullRequestState;
    std::optional<QString> checksState;
    std::optional<QDateTime> lastSyncedAt;
    std::optional<QString> blockedByStableID;
    std::optional<QString> blockedByTitle;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> completedAt;
};

struct ChecklistSnapshot {
    QString title;
    bool isCompleted = false;
    qint64 sortOrder = 0;
    std::optional<QString> taskStableID;
    QString taskTitle;
    QDateTime createdAt;
    QDateTime updatedAt;
    std::optional<QDateTime> completedAt;
    std::optional<qint64> originalEstimateSeconds;
};

struct BibleStudyNoteSnapshot {
    QUuid id;
    QStringList referenceIDs;
    QString body;
    std::optional<QString> velmoAnalysis;
    std::optional<QString> authorRawValue;
    QString highlightRawValue;
    QDateTime createdAt;
    QDateTime updatedAt;
};

struct BibleVerseHighlightSnapshot {
    QString referenceID;
    QString colorRawValue;
    QDateTime updatedAt;
};

struct LocalDataDocument {
    // What this system writes; reading takes any number.
    static constexpr qint64 currentVersion = 7;

    qint64 version = currentVersion;
    QDateTime exportedAt;
    QList<ProjectSnapshot> projects;
    std::optional<QList<ProjectRepositorySnapshot>> repositories;
    std::optional<QList<TagSnapshot>> tags;
    QList<TaskSnapshot> tasks;
    QList<ChecklistSnapshot> checklistItems;
    std::optional<QList<BibleStudyNoteSnapshot>> bibleStudyNotes;
    std::optional<QList<BibleVerseHighlightSnapshot>> bibleVerseHighlights;
    std::optional<QList<Routine>> routines;
    std::optional<RoutineResponseArchive> routineResponses;
};
