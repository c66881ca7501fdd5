// How the study views show a verse's academic entries: cleaned of duplicates, grouped by kind
// (study notes first, then translation notes, then the rest by kind), each group titled,
// summarised and given its content level, and each entry's readable text cut out of its
// stored content. The word-level kinds (lexicons, syntax) are shown per word, never as groups.
#pragma once

#include "BibleKit/Domain/BibleAcademicEntry.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

enum class BibleStudyContentLevel { text, analysis, interpretation };

struct BibleAcademicGroup {
    QString kind;
    QString title;
    QString summary;
    BibleStudyContentLevel level = BibleStudyContentLevel::analysis;
    // Every entry's language code, lower-cased, begins with "en".
    bool isEnglish = false;
    QList<BibleKit::BibleAcademicEntry> entries;

    const QString& id() const { return kind; }
    bool operator==(const BibleAcademicGroup&) const = default;
};

namespace BibleAcademicPresentation {

const QSet<QString>& wordLevelKinds();
std::optional<BibleKit::BibleAcademicEntry>
maculaEntry(const QList<BibleKit::BibleAcademicEntry>& entries);
// Later entries of the same kind, title and content dropped.
QList<BibleKit::BibleAcademicEntry>
deduplicated(const QList<BibleKit::BibleAcademicEntry>& entries);
QList<BibleAcademicGroup> passageGroups(const QList<BibleKit::BibleAcademicEntry>& entries);
QString groupTitle(const QString& kind);
QString groupSummary(const QString& kind);
BibleStudyContentLevel level(const QString& kind);
QString readableContent(const BibleKit::BibleAcademicEntry& entry);
// The same for a note's text wherever it is quoted (the assistant's evidence).
QString readableContent(const QString& content);

} // namespace BibleAcademicPresentation
