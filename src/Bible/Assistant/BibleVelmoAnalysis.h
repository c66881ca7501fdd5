// The Bible assistant's answer: its text, the structured sources it rests on, whether the
// on-device model picked its evidence, one citation per cited piece (in evidence order) and the
// limits it was given; and one question and answer of the assistant conversation.
#pragma once

#include "BibleKit/Study/BibleStudyContext.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QUuid>

#include <optional>

struct BibleVelmoCitation {
    QString evidenceID;
    // The piece's 1-based position in the context: the number of its "[En]" marker.
    int number = 0;
    QString kind;
    std::optional<BibleKit::BibleReference> reference;
    QString sourceID;
    QString sourceVersion;

    const QString& id() const { return evidenceID; }
    bool operator==(const BibleVelmoCitation&) const = default;
};

struct BibleVelmoAnalysis {
    // Paragraphs separated by one blank line.
    QString text;
    QStringList sourceIDs;
    bool generatedOnDevice = false;
    QList<BibleVelmoCitation> citations;
    // On the rule-based path the reason for it comes last.
    QStringList limitations;

    bool operator==(const BibleVelmoAnalysis&) const = default;
};

struct BibleVelmoTurn {
    QUuid id;
    QString question;
    BibleVelmoAnalysis analysis;
    BibleKit::BibleStudyContext context;
    QDateTime createdAt;

    bool operator==(const BibleVelmoTurn&) const = default;
};

// A pick of evidence laid out as the cited answer body, with the numbers it covers (at most 6).
struct BibleVelmoEvidenceSelection {
    QString text;
    QList<int> evidenceNumbers;

    bool operator==(const BibleVelmoEvidenceSelection&) const = default;
};
