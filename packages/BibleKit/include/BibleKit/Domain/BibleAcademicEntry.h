// One entry of the academic pack: a lexicon article, a syntax summary, a translation or study
// note, attached to stretches of verses and credited to its dataset version.
#pragma once

#include "BibleKit/Domain/BibleReferenceSpan.h"
#include "BibleKit/Domain/SourceProvenance.h"

#include <QList>

namespace BibleKit {

struct BibleAcademicEntry {
    QString id;
    // "aquifer-study-note", "unfoldingword-translation-note", "macula-syntax", "ubs-lexicon",
    // "stepbible-tbesh"; open to any text.
    QString kind;
    QString title;
    QString content;
    QString languageCode;
    std::optional<QString> lemma;
    std::optional<QString> strongNumber;
    // In the dataset's order; may be empty.
    QList<BibleReferenceSpan> references;
    SourceProvenance provenance;

    bool operator==(const BibleAcademicEntry&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &BibleAcademicEntry::id},
                               JsonField{"kind", &BibleAcademicEntry::kind},
                               JsonField{"title", &BibleAcademicEntry::title},
                               JsonField{"content", &BibleAcademicEntry::content},
                               JsonField{"languageCode", &BibleAcademicEntry::languageCode},
                               JsonField{"lemma", &BibleAcademicEntry::lemma},
                               JsonField{"strongNumber", &BibleAcademicEntry::strongNumber},
                               JsonField{"references", &BibleAcademicEntry::references},
                               JsonField{"provenance", &BibleAcademicEntry::provenance});
    }
};

} // namespace BibleKit
