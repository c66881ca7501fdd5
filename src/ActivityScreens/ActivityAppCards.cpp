#include "ActivityScreens/ActivityAppCards.h"

#include "ActivityScreens/RuleTitles.h"
#include "Commands/ActivityIdentityCommands.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ReadOnlyConnection.h"
#include "Platform/Store/SqlStatement.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace {

// A segment's effective length is its recorded duration, else its span while it has an end.
// Each sum names a row of its newest start. The start has no index of its own (one would draw
// the queries that bound it from above onto it), so the window's rows come from a scan.
const QString cardSumsQuery = QStringLiteral(R"(
    SELECT "appBundleId", "appName", "task", count(*),
           sum(CASE WHEN "durationMilliseconds" > 0 THEN "durationMilliseconds"
                    WHEN "endedAt" IS NULL THEN 0
                    ELSE max(0, "endedAt" - "startedAt") END),
           max("startedAt"), "_pk"
    FROM "ActivitySegment"
    WHERE "startedAt" >= ?1
    GROUP BY "appBundleId", "appName", "task")");
// The first row of a sum's newest start, for sums that share that start.
const QString firstRowQuery = QStringLiteral(R"(
    SELECT min("_pk") FROM "ActivitySegment"
    WHERE "startedAt" = ?1 AND coalesce("appBundleId", '') = ?2 AND coalesce("appName", '') = ?3
      AND "task" IS ?4)");

enum CardColumn { bundle, name, task, sessions, milliseconds, newest, newestRow };

// Where a segment comes in the page's order: the newest start first, then the lower row.
struct Place {
    qint64 startedAt = 0;
    qint64 row = 0;

    bool isBefore(const Place& other) const
    {
        return startedAt != other.startedAt ? startedAt > other.startedAt : row < other.row;
    }
};

// One row of the query: a stored bundle, name and task, and its figures.
struct Sum {
    QString bundleId;
    QString appName;
    std::optional<qint64> task;
    qint64 sessions = 0;
    qint64 milliseconds = 0;
    Place newest;
};

struct CardSums {
    ActivityAppCard card;
    Place newest;
    QSet<qint64> tasks;
};

Store::StoreError readFailure(const Store::SqlStatement& statement)
{
    return {QStringLiteral("Não foi possível ler a atividade: ") + statement.errorMessage()};
}

} // namespace

namespace ActivityAppCards {

Store::Result<QList<ActivityAppCard>, Store::StoreError> read(Store::ReadOnlyConnection& connection,
                                                              const QDateTime& since)
{
    Store::SqlStatement row(connection.handle(), cardSumsQuery);
    if (!row.isValid())
        return Store::failure(readFailure(row));
    row.bindInteger(1, since.toMSecsSinceEpoch());
    QList<Sum> sums;
    QHash<qint64, int> sumsPerStart;
    while (row.next()) {
        Sum sum{row.text(bundle),
                row.text(name),
                std::nullopt,
                row.integer(sessions),
                row.integer(milliseconds),
                {row.integer(newest), row.integer(newestRow)}};
        if (!row.isNull(task))
            sum.task = row.integer(task);
        ++sumsPerStart[sum.newest.startedAt];
        sums.append(std::move(sum));
    }
    if (row.failed())
        return Store::failure(readFailure(row));
    // The row a sum names is any of its newest start's; where two sums share that start, the
    // order needs the first.
    for (Sum& sum : sums) {
        if (sumsPerStart.value(sum.newest.startedAt) < 2)
            continue;
        Store::SqlStatement first(connection.handle(), firstRowQuery);
        first.bindInteger(1, sum.newest.startedAt);
        first.bindText(2, sum.bundleId);
        first.bindText(3, sum.appName);
        if (sum.task)
            first.bindInteger(4, *sum.task);
        else
            first.bindNull(4);
        if (!first.isValid() || !first.next())
            return Store::failure(readFailure(first));
        sum.newest.row = first.integer(0);
    }

    QList<CardSums> cards;
    QHash<QString, qsizetype> indexOfIdentity;
    for (const Sum& sum : sums) {
        const QString identity = IssueCommands::activityAppIdentity(sum.bundleId, sum.appName);
        auto found = indexOfIdentity.constFind(identity);
        if (found == indexOfIdentity.constEnd()) {
            found = indexOfIdentity.insert(identity, cards.size());
            cards.append({{identity, sum.appName, sum.bundleId}, sum.newest, {}});
        } else if (sum.newest.isBefore(cards[*found].newest)) {
            cards[*found].card.appName = sum.appName;
            cards[*found].card.bundleId = sum.bundleId;
            cards[*found].newest = sum.newest;
        }
        CardSums& into = cards[*found];
        into.card.sessionCount += sum.sessions;
        into.card.totalMilliseconds += sum.milliseconds;
        if (sum.task)
            into.tasks.insert(*sum.task);
    }
    std::sort(cards.begin(), cards.end(), [](const CardSums& a, const CardSums& b) {
        if (a.card.totalMilliseconds != b.card.totalMilliseconds)
            return a.card.totalMilliseconds > b.card.totalMilliseconds;
        if (localizedCaseInsensitiveLess(a.card.appName, b.card.appName))
            return true;
        if (localizedCaseInsensitiveLess(b.card.appName, a.card.appName))
            return false;
        return a.newest.isBefore(b.newest);
    });
    QList<ActivityAppCard> read;
    read.reserve(cards.size());
    for (CardSums& sums : cards) {
        sums.card.taskCount = int(sums.tasks.size());
        read.append(std::move(sums.card));
    }
    return read;
}

} // namespace ActivityAppCards
