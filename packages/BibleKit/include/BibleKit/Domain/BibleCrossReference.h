// A link from one verse to a verse or range that a public dataset considers related, with its
// community votes (negative ones included).
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct BibleCrossReference {
    QString id;
    BibleReference source;
    BibleReference targetStart;
    std::optional<BibleReference> targetEnd;
    qint64 votes = 0;
    SourceProvenance provenance;

    BibleCrossReference() = default;
    // A targetEnd equal to targetStart is dropped; decoding keeps what it reads.
    BibleCrossReference(QString id, BibleReference source, BibleReference targetStart,
                        std::optional<BibleReference> targetEnd, qint64 votes,
                        SourceProvenance provenance);

    // "JHN 1:1", "JHN 1:1–3", "GEN 1:31–GEN 2:3", with an en dash; never reordered.
    QString targetLabel() const;

    bool operator==(const BibleCrossReference&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &BibleCrossReference::id},
                               JsonField{"source", &BibleCrossReference::source},
                               JsonField{"targetStart", &BibleCrossReference::targetStart},
                               JsonField{"targetEnd", &BibleCrossReference::targetEnd},
                               JsonField{"votes", &BibleCrossReference::votes},
                               JsonField{"provenance", &BibleCrossReference::provenance});
    }
};

} // namespace BibleKit
