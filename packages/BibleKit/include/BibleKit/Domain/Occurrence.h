// One place where a lemma occurs: the token bearing it, in its verse. Its provenance is the
// annotation dataset's that linked the token to the lemma.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct Occurrence {
    // "occurrence." followed by the token's id.
    QString id;
    QString lemmaID;
    QString tokenID;
    BibleReference reference;
    QString surface;
    SourceProvenance provenance;

    bool operator==(const Occurrence&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &Occurrence::id},
                               JsonField{"lemmaID", &Occurrence::lemmaID},
                               JsonField{"tokenID", &Occurrence::tokenID},
                               JsonField{"reference", &Occurrence::reference},
                               JsonField{"surface", &Occurrence::surface},
                               JsonField{"provenance", &Occurrence::provenance});
    }
};

} // namespace BibleKit
