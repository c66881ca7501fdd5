// Reads the STEPBible brief Greek lexicon (TBESG), tab-separated text keyed by extended Strong
// numbers, into lexicon records and hands them to the main corpus writer, which attaches them
// to the Greek lemmas already stored. Its matching keys live here: the lexical key of a Greek
// word and the five-digit Strong number of the Greek New Testament's lemmas.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Importing/BibleLexiconImportResult.h"
#include "BibleKit/Importing/CanonicalGreekLexiconRecord.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

namespace BibleKit {

class BibleCorpusWriter;

class STEPBibleTBESGImporter {
public:
    BibleResult<BibleLexiconImportResult> importFile(const QString& path,
                                                     const QString& datasetVersionID,
                                                     BibleCorpusWriter& writer) const;
    // Rows of exactly eight tab-separated fields whose first is "G" and four or five number
    // characters; each with a headword and a gloss or a meaning becomes a record, in file
    // order. Refused when the bytes are not UTF-8 or no row qualifies.
    BibleResult<QList<CanonicalGreekLexiconRecord>> parse(const QByteArray& bytes,
                                                          const QString& datasetVersionID) const;

    // Final sigma as medial, folded without case or accents, letters, marks and numbers only:
    // "Λόγος" gives "λογοσ".
    static QString lexicalKey(const QString& text);
    // The non-empty keys of the headword's parts cut at ",", ";" and "/".
    static QSet<QString> lexicalKeys(const QString& headword);
    // "G" and one to four number characters as the New Testament's lemmas write them: "G25"
    // gives "G00250". Nothing for any other text.
    static std::optional<QString> ugntStrongNumber(const QString& strongNumber);
};

} // namespace BibleKit
