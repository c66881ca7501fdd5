// Whether a dataset or a corpus may be distributed, with the Portuguese reason a refusing caller
// puts into its error text.
#pragma once

#include <QString>

namespace BibleKit {

struct BibleDistributionDecision {
    bool isAllowed = false;
    QString reason;

    bool operator==(const BibleDistributionDecision&) const = default;
};

} // namespace BibleKit
