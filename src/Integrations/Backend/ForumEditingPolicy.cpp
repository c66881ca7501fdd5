/*
 * Works out edit deadlines from creation times; both functions add the same window and agree on
 * its end.
 */
#include "Integrations/Backend/ForumEditingPolicy.h"

#include <algorithm>

namespace ForumEditingPolicy {

// Content created at 08:00 is editable at 19:59:59 and no longer at 20:00.
bool isEditable(const QDateTime& createdAt, const QDateTime& now)
{
    return now < createdAt.addSecs(editWindowSeconds);
}

std::vector<QDateTime> refreshDates(const std::vector<QDateTime>& createdAt, const QDateTime& now)
{
    std::vector<QDateTime> deadlines;
    for (const QDateTime& created : createdAt) {
        const QDateTime deadline = created.addSecs(editWindowSeconds);
        // Strict, to match isEditable(): a deadline equal to now has already closed.
        if (deadline > now)
            deadlines.push_back(deadline);
    }
    std::sort(deadlines.begin(), deadlines.end());
    // std::unique only drops neighbours that are equal, so the sort has to come first.
    deadlines.erase(std::unique(deadlines.begin(), deadlines.end()), deadlines.end());
    return deadlines;
}

} // namespace ForumEditingPolicy
