/*
 * Reduces a list of tasks to one copy per scoped identity and sorts the result for display. A
 * first pass keeps the better of two copies, comparing update time, then richness, then
 * fingerprint; a second sorts by title and id. The fingerprint exists to break ties by content, so
 * the winner does not hang on the order in which copies arrive.
 */
#include "Integrations/ExternalTasks/ExternalTaskDeduplicator.h"

#include "Integrations/ExternalTasks/ExternalTaskLengthPrefixedKey.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Platform/Json/JsonForms.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <bit>

namespace {

// Seconds from the Unix epoch to the reference date, where stored instants count from.
constexpr double referenceDateSeconds =
    double(Platform::JsonForms::referenceDateMSecsSinceEpoch) / 1000.0;

bool replacesChosen(const ExternalTask& candidate, const ExternalTask& chosen)
{
    // A copy with an update time beats one without; when both have one, the later wins. Equal
    // times, or none on either side, fall through to richness.
    if (candidate.remoteUpdatedAt != chosen.remoteUpdatedAt) {
        if (!chosen.remoteUpdatedAt)
            return true;
        if (!candidate.remoteUpdatedAt)
            return false;
        if (*candidate.remoteUpdatedAt != *chosen.remoteUpdatedAt)
            return *candidate.remoteUpdatedAt > *chosen.remoteUpdatedAt;
    }
    const int candidateRichness = ExternalTaskDeduplicator::richness(candidate);
    const int chosenRichness = ExternalTaskDeduplicator::richness(chosen);
    if (candidateRichness != chosenRichness)
        return candidateRichness > chosenRichness;
    // Strictly less, so a copy with an identical fingerprint leaves the chosen one in place.
    return ExternalTaskText::canonicallyLess(ExternalTaskDeduplicator::fingerprint(candidate),
                                             ExternalTaskDeduplicator::fingerprint(chosen));
}

} // namespace

namespace ExternalTaskDeduplicator {

int richness(const ExternalTask& task)
{
    // Each present value counts one: a task with details, a web link and a dated schedule scores
    // 3. The title and repositories are not counted.
    return int(task.details.has_value()) + int(task.projectName.has_value()) +
           int(task.statusName.has_value()) + int(task.webURL.has_value()) +
           int(task.providerSchedule.kind() != TaskSchedule::Kind::none) +
           int(task.estimatedDurationSeconds.has_value());
}

QString scheduleFingerprint(const TaskSchedule& schedule)
{
    switch (schedule.kind()) {
    case TaskSchedule::Kind::dateOnly:
        return QStringLiteral("date:") + schedule.day()->rawValue();
    case TaskSchedule::Kind::timed: {
        const double seconds =
            double(schedule.start()->toMSecsSinceEpoch()) / 1000.0 - referenceDateSeconds;
        // The bits of the double are written in hexadecimal, so no decimal rounding can merge two
        // different values; a start exactly at the reference date gives 0.0 and thus "time:0".
        return QStringLiteral("time:") + QString::number(std::bit_cast<quint64>(seconds), 16);
    }
    case TaskSchedule::Kind::none:
        break;
    }
    return QStringLiteral("none");
}

QString fingerprint(const ExternalTask& task)
{
    QStringList repositories;
    for (const QUrl& url : task.repositoryURLs)
        repositories.push_back(url.toString(QUrl::FullyEncoded));
    // Sorted so that the same repositories found in another order give the same fingerprint.
    std::sort(repositories.begin(), repositories.end(), ExternalTaskText::canonicallyLess);
    // The order of these fields is part of the key, and an absent value enters as an empty string.
    return ExternalTaskLengthPrefixedKey::of({
        task.title,
        task.details.value_or(QString()),
        task.projectName.value_or(QString()),
        task.statusName.value_or(QString()),
        task.webURL ? task.webURL->toString(QUrl::FullyEncoded) : QString(),
        repositories.join(QLatin1Char(',')),
        scheduleFingerprint(task.providerSchedule),
        task.estimatedDurationSeconds ? QString::number(*task.estimatedDurationSeconds) : QString(),
    });
}

QList<ExternalTask> deduplicate(const QList<ExternalTask>& tasks)
{
    QList<ExternalTask> chosen;
    QHash<ExternalTaskScopedIdentity, qsizetype> indexByIdentity;
    for (const ExternalTask& task : tasks) {
        const auto found = indexByIdentity.constFind(task.scopedIdentity);
        if (found == indexByIdentity.cend()) {
            // The size before the append is the new task's index: 0 for the first. Replacing in
            // place below keeps these indexes valid, so sorting must wait until the loop ends.
            indexByIdentity.insert(task.scopedIdentity, chosen.size());
            chosen.push_back(task);
        } else if (replacesChosen(task, chosen[*found])) {
            chosen[*found] = task;
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(chosen.begin(), chosen.end(),
                     [&collator](const ExternalTask& left, const ExternalTask& right) {
                         const int order = collator.compare(left.title, right.title);
                         if (order != 0)
                             return order < 0;
                         // Titles the collator finds equal, such as ones differing only in case,
                         // are ordered by id, which keeps the list steady between loads.
                         return ExternalTaskText::canonicallyLess(left.id(), right.id());
                     });
    return chosen;
}

} // namespace ExternalTaskDeduplicator
