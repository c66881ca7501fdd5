// The counts of one import, created and ignored per kind of record, and the sentence that
// reports them. The CSV import fills only the project, repository and task counts and
// the tags it defined. A restore from a backup also counts the tasks it set back to the
// backup's values, and of the ignored records those that were kept because the store already
// had them; the others lacked what a record needs (a name, a title, the record they belong to).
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
    int tasksUpdated = 0;
    // Of the ignored records, those the store already had.
    int alreadyPresent = 0;

    // Always in the plural; the ignored records only as their total.
    QString message() const;
    // The restore's sentence: what it updated and created, then why the others were left.
    QString restoreMessage() const;

    bool operator==(const ImportSummary&) const = default;
};
