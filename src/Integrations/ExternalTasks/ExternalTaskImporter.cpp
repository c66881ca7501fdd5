/*
 * Filters remote records down to importable tasks and converts them. Each record goes through a
 * chain of tests on its own, and the first that fails drops it without a reason being kept. The
 * survivors are then deduplicated together, and the rejected count is worked out from the final
 * list.
 */
#include "Integrations/ExternalTasks/ExternalTaskImporter.h"

#include "Integrations/ExternalTasks/ExternalTaskDeduplicator.h"
#include "Integrations/ExternalTasks/ExternalTaskEmail.h"
#include "Integrations/ExternalTasks/ExternalTaskRepositoryAutomation.h"
#include "Integrations/ExternalTasks/ExternalTaskTemporalNormalizer.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"

namespace {

// The lookup uses folded text, so a new entry must be written in its folded form or it will not be
// found.
const QSet<QString>& initialStatuses()
{
    static const QSet<QString> statuses{
        QStringLiteral("to do"),     QStringLiteral("todo"),        QStringLiteral("a fazer"),
        QStringLiteral("por fazer"), QStringLiteral("backlog"),     QStringLiteral("open"),
        QStringLiteral("new"),       QStringLiteral("not started"), QStringLiteral("inbox")};
    return statuses;
}

// Weighs two proofs of ownership. An account ID that differs rejects at once, and one that matches
// is enough only when the record has no email. An email that is present must be confirmed by the
// provider and equal the connection's, even if the ID matched. With neither proof the answer is
// false.
bool isAssignedToOwner(const ExternalTaskRemoteRecord::Assignee& assignee,
                       const ExternalTaskConnectionIdentity& connection)
{
    bool accountMatches = false;
    if (assignee.remoteAccountID) {
        const QString account = ExternalTaskText::trimmed(*assignee.remoteAccountID);
        // A blank ID counts as not given, which leaves the decision to the email.
        if (!account.isEmpty()) {
            if (!ExternalTaskText::canonicallyEqual(account, connection.remoteAccountID))
                return false;
            accountMatches = true;
        }
    }
    if (!assignee.email)
        return accountMatches;
    if (!assignee.emailWasConfirmedByProvider)
        return false;
    const auto email = ExternalTaskEmail::normalized(*assignee.email);
    return email && ExternalTaskText::canonicallyEqual(*email, connection.confirmedEmail);
}

std::optional<ExternalTask> importedTask(const ExternalTaskRemoteRecord& record,
                                         const ExternalTaskConnectionIdentity& connection)
{
    if (record.identity.provider() != connection.provider ||
        record.state != ExternalTaskRemoteRecord::State::open)
        return std::nullopt;
    if (!isAssignedToOwner(record.assignee, connection))
        return std::nullopt;
    // Must come before the schedule is built: a record with an unusable date is dropped whole, not
    // imported as if it had no date.
    if (!ExternalTaskTemporalNormalizer::hasValidProvidedValues(record.timing))
        return std::nullopt;
    const TaskSchedule schedule = ExternalTaskTemporalNormalizer::schedule(record.timing);
    // Without a schedule the status has to speak for the task: "Backlog" or no status drops it,
    // while a status outside the initial set keeps it. With a schedule the status is not
    // considered.
    if (schedule.kind() == TaskSchedule::Kind::none &&
        (!record.statusName || ExternalTaskImporter::isInitialStatus(*record.statusName)))
        return std::nullopt;
    const QString title = ExternalTaskText::trimmed(record.title);
    if (title.isEmpty())
        return std::nullopt;
    // The connection's account is used as it stands: a scope that cannot be made has no
    // account to import into.
    const auto scope =
        ExternalTaskConnectionScope::make(connection.provider, connection.remoteAccountID);
    if (!scope)
        return std::nullopt;
    const auto identity = ExternalTaskScopedIdentity::make(*scope, record.identity);
    if (!identity)
        return std::nullopt;
    return ExternalTask{
        .scopedIdentity = *identity,
        .title = title,
        .details = ExternalTaskText::normalized(record.details),
        .projectName = ExternalTaskText::normalized(record.projectName),
        .statusName = ExternalTaskText::normalized(record.statusName),
        .webURL = ExternalTaskImporter::safeWebURL(record.webURL, connection.trustedWebOrigins),
        .repositoryURLs =
            ExternalTaskRepositoryAutomation::normalizedRepositoryURLs(record.repositoryURLs),
        .providerSchedule = schedule,
        .estimatedDurationSeconds =
            record.timing.estimate
                ? ExternalTaskTemporalNormalizer::estimateSeconds(*record.timing.estimate)
                : std::nullopt,
        .remoteUpdatedAt = record.remoteUpdatedAt,
    };
}

} // namespace

namespace ExternalTaskImporter {

bool isInitialStatus(const QString& statusName)
{
    const QString status = ExternalTaskText::folded(statusName);
    // A name that folds to nothing says no more than a missing one, so it counts as not started.
    return status.isEmpty() || initialStatuses().contains(status);
}

std::optional<QUrl> safeWebURL(const std::optional<QUrl>& url,
                               const QSet<ExternalTaskTrustedWebOrigin>& trustedOrigins)
{
    if (!url)
        return std::nullopt;
    // With no origins no link is accepted. The task is still imported, only without its link.
    for (const ExternalTaskTrustedWebOrigin& origin : trustedOrigins)
        if (origin.accepts(*url))
            return url;
    return std::nullopt;
}

ExternalTaskImport normalizedTasks(const QList<ExternalTaskRemoteRecord>& records,
                                   const ExternalTaskConnectionIdentity& connection)
{
    QList<ExternalTask> built;
    for (const ExternalTaskRemoteRecord& record : records)
        if (auto task = importedTask(record, connection))
            built.push_back(std::move(*task));
    QList<ExternalTask> tasks = ExternalTaskDeduplicator::deduplicate(built);
    // Measured against the deduplicated list, so merged duplicates count: 10 records, 7 built and
    // 6 left after merging give 4.
    const qint64 rejected = records.size() - tasks.size();
    return {std::move(tasks), rejected};
}

} // namespace ExternalTaskImporter
