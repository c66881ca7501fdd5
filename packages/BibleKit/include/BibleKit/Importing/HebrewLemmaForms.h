// The Hebrew dictionary form of a Hebrew Bible lemma, which OSHB writes as a code: prefix
// letters, a Strong number and a homonym letter ("b/7225", "c/d/776", "1254 a"). The lexicon's
// headword stands for the number and each prefix reads as the lexicon writes it ("ב + רֵאשִׁית").
#pragma once

#include "BibleKit/BibleResult.h"

#include <QHash>
#include <QString>

namespace BibleKit {

struct OSHBLemmaCode;

class HebrewLemmaForms {
public:
    // Headwords by upper-cased extended Strong number ("H7225", "H1254A").
    explicit HebrewLemmaForms(QHash<QString, QString> headwords);
    // From STEPBible's brief Hebrew lexicon (TBESH).
    static BibleResult<HebrewLemmaForms> read(const QString& lexiconPath);

    // The code as the source gives it when any part of it has no headword.
    QString form(const QString& lemmaCode) const;

private:
    // The headword of the code's Strong number.
    std::optional<QString> headword(const OSHBLemmaCode& code) const;

    QHash<QString, QString> m_headwords;
};

} // namespace BibleKit
