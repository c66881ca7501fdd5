// The counts of one import, created and ignored per kind of record, and the sentence that
// reports them. The CSV import fills only the project, repository and task counts and
// the tags it defined.
#pragma once

#include <QString>

struct ImportSummary {
    int projectsCreated = 0;
    int projectsSkipped = 0;
    int repositoriesCreated = 0;
    int repositoriesSkipped = 0;
    int tagsCreated = 0;
    int tagsSkipped = 0;
    int tasksCreated = 0;
    int tasksSkipped = 0;
    int checklistItemsCreated = 0;
    int checklistItemsSkipped = 0;
    int bibleStudyNotesCreated = 0;
    int bibleStudyNotesSkipped = 0;
    int bibleVerseHighlightsCreated = 0;
    int bibleVerseHighlightsSkipped = 0;

    // Always in the plural; the ignored records only as their total.
    QString message() const;

    bool operator==(const ImportSummary&) const = default;
};
