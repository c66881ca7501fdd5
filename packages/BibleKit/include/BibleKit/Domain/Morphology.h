// The grammatical code of a token in a named code system: "UGNT" for Greek codes (comma-separated
// fields beginning "Gr,"), "OSHM" for Hebrew Bible codes.
#pragma once

#include "BibleKit/Domain/SourceProvenance.h"

namespace BibleKit {

struct Morphology {
    QString id;
    QString system;
    QString code;
    std::optional<QString> description;
    SourceProvenance provenance;

    bool operator==(const Morphology&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"id", &Morphology::id},
                               JsonField{"system", &Morphology::system},
                               JsonField{"code", &Morphology::code},
                               JsonField{"description", &Morphology::description},
                               JsonField{"provenance", &Morphology::provenance});
    }
};

} // namespace BibleKit
