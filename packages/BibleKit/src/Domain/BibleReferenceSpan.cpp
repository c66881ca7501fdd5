/*
 * Holds a run of verses with both ends included; a missing end makes it a single verse.
 */
#include "BibleKit/Domain/BibleReferenceSpan.h"

namespace BibleKit {

BibleReferenceSpan::BibleReferenceSpan(const BibleReference& start,
                                       std::optional<BibleReference> end)
    : start(start), end(end.value_or(start))
{
}

QString BibleReferenceSpan::id() const
{
    return start.stableID() + QStringLiteral("...") + end.stableID();
}

bool BibleReferenceSpan::contains(const BibleReference& reference) const
{
    if (reference.bookID != start.bookID || reference.bookID != end.bookID)
        return false;
    // Chapters compare before verses, so 1:30 to 2:3 holds 2:1 but not 2:4. Subverses play no
    // part.
    const auto position = [](const BibleReference& r) { return std::pair(r.chapter, r.verse); };
    return position(reference) >= position(start) && position(reference) <= position(end);
}

} // namespace BibleKit
