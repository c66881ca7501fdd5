// The sentence as the capture parser works on it: every phrase a rule recognises is cut out and
// left as one space, so later rules no longer see it, and what remains is the title and detail.
#pragma once

#include "CaptureRule.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace NLTaskParsing {

class WorkingText {
public:
    // Works on the composed (NFC) form, so that an accent typed as base letter plus combining
    // mark matches the rules' accented words and stays inside a tag or project name.
    explicit WorkingText(const QString& sentence);

    // The groups of the rule's first match (0 is the whole match, a group that took no part is
    // empty), which is then cut out; none, and no change, without a match.
    std::optional<QStringList> matchFirst(const CaptureRule& rule);

    // The given group of each match in turn, each cut out as matchFirst does.
    QStringList matchAll(const CaptureRule& rule, qsizetype group);

    const QString& text() const { return m_text; }

private:
    bool mayMatch(const CaptureRule& rule) const;

    QString m_text;
    // Clues taken once from the whole sentence. They stay true of the text as it shrinks: a cut
    // only removes text, and a space-free word cannot span the space left in its place.
    QString m_folded;
    bool m_hasDigit = false;
};

} // namespace NLTaskParsing
