// One pattern of the capture parser with the clues without which it cannot match, so that a
// sentence lacking them skips the far slower regular-expression search.
#pragma once

#include "IcuPattern.h"

#include <QStringView>

#include <vector>

namespace NLTaskParsing {

struct CaptureRule {
    IcuPattern pattern;
    // Case-folded, space-free text of which any match must contain at least one; none means the
    // rule is always tried.
    std::vector<QStringView> words;
    bool needsDigit = false;
};

} // namespace NLTaskParsing
