// The header of the pinned sizes and digests the program checks its shipped files against,
// filled in from the template with what the stages recorded. Rewritten only when it changes, so
// that a rebuild of the same data recompiles nothing.
#pragma once

#include "ShippedData.h"

namespace BibleCorpusBuilder {

QString pinnedHeader(const QString& templateText, const ShippedData& shipped);
BibleKit::BibleResult<void> writePinnedHeader(const QString& templatePath,
                                              const QString& headerPath,
                                              const ShippedData& shipped);

} // namespace BibleCorpusBuilder
