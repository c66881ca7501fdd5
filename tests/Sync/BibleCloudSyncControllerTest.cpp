/*
 * Drives the remote deletion of BibleCloudSyncController against an in-memory container, and
 * checks how a note and a highlight become records. The controller asks the container about the
 * account first, then pages through the database by record type and deletes the names it gets
 * back. The tests read the outcome from the controller's status and from what the fake database
 * counted. The fakes answer synchronously, so a status can be checked as soon as the call returns.
 * The manual clock is not moved here, which makes the time inside a Synced status exact.
 */
#include "Sync/BibleCloud/BibleCloudSyncController.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "TestTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace BibleStatus = BibleCloudSyncStatus;

namespace {

const QDateTime deletionTime = TestSupport::utc(2026, 10, 2, 9, 0);

BibleCloudRecord remoteRecord(const QString& type, const QString& name)
{
    return {type, name, {}};
}

// A private database held in memory: pages of two, a failure on the named record's deletion.
class MemoryDatabase final : public BibleCloudDatabase {
public:
    QList<BibleCloudRecord> records;
    QString failingDeletion;
    // Counted so that a test can tell a deletion that stopped at the account check from one that
    // reached the database and found nothing.
    int queries = 0;
    QStringList deleted;

    // Hands out the records of one type, two at a time. The cursor is an offset into that filtered
    // list, written as a decimal string: with three notes the first call returns offsets 0 and 1
    // with cursor "2", the second returns offset 2 and no cursor, which ends the paging.
    Platform::Result<Page, QString> query(const QString& type,
                                          const std::optional<QString>& cursor) override
    {
        ++queries;
        QList<BibleCloudRecord> ofType;
        for (const auto& record : records)
            if (record.recordType == type)
                ofType.append(record);
        const int start = cursor ? cursor->toInt() : 0;
        Page page;
        for (int i = start; i < std::min<int>(start + 2, ofType.size()); ++i)
            page.results.append(ofType.at(i));
        // A record that failed to come back is neither counted nor deleted.
        page.results.append(Platform::failure(QStringLiteral("registro ilegível")));
        if (start + 2 < ofType.size())
            page.cursor = QString::number(start + 2);
        return page;
    }
    // Notes the name but leaves the record in place, so offsets already handed out as cursors stay
    // valid while the caller deletes between pages. If the first two of three notes were removed,
    // the third would move to offset 0 and cursor "2" would pass over it.
    Platform::Result<void, QString> deleteRecord(const QString& name) override
    {
        if (name == failingDeletion)
            return Platform::failure(QStringLiteral("Falha de rede ao apagar"));
        deleted.append(name);
        return {};
    }
};

class MemoryContainer final : public BibleCloudContainer {
public:
    // Takes three kinds of answer: true for an account, false for none, and a failure whose text
    // is expected to reach the status.
    Platform::Result<bool, QString> account = true;
    MemoryDatabase database;

    Platform::Result<bool, QString> accountAvailable() override { return account; }
    BibleCloudDatabase* privateDatabase() override { return &database; }
};

// Collects the status as read at each statusChanged while the action runs. The lambda writes to a
// local list, so the signal is disconnected before returning; the null receiver drops that
// signal's other connections too.
QList<BibleCloudStatus> statusesDuring(BibleCloudSyncController& controller,
                                       const std::function<void()>& action)
{
    QList<BibleCloudStatus> seen;
    QObject::connect(&controller, &BibleCloudSyncController::statusChanged, &controller,
                     [&] { seen.append(controller.status()); });
    action();
    QObject::disconnect(&controller, &BibleCloudSyncController::statusChanged, nullptr, nullptr);
    return seen;
}

} // namespace

TEST(BibleCloudSyncControllerTest, WithoutAContainerThePathIsRetiredAndNothingIsReached)
{
    Platform::ManualClock clock(deletionTime);
    BibleCloudSyncController controller(clock);
    EXPECT_EQ(controller.status(), BibleCloudStatus(BibleStatus::Plain::localOnly));
    controller.deleteNote(QStringLiteral("6F1A0C3E-0000-4000-8000-000000000001"));
    EXPECT_EQ(controller.status(), BibleCloudStatus(BibleStatus::Plain::localOnly));
    controller.refreshAccountStatus();
    EXPECT_EQ(controller.status(),
              BibleCloudStatus(BibleStatus::Unavailable{BibleCloudSyncController::retirementText()}));
    // The status already held the retirement text, so comparing the final value would not show
    // that anything ran. The sequence does: checking first, then unavailable again.
    EXPECT_EQ(statusesDuring(controller, [&] { controller.deleteAllRemoteBibleData(); }),
              (QList<BibleCloudStatus>{BibleStatus::Plain::checking,
                                       BibleStatus::Unavailable{BibleCloudSyncController::retirementText()}}));
}

TEST(BibleCloudSyncControllerTest, TheRemoteDeletionEndsAsTheAccountAndDatabaseAllow)
{
    Platform::ManualClock clock(deletionTime);
    struct Case {
        const char* name;
        Platform::Result<bool, QString> account;
        int notes;
        int highlights;
        QString failing;
        BibleCloudStatus outcome;
        int deleted;
    };
    const QString note = BibleCloudRecordTypes::note;
    // Three notes take two pages and two highlights one, with the notes going first. When
    // BibleHighlight.JHN.1.1 fails, the three notes are already gone and the second highlight must
    // not be tried, hence 3 deletions and not 4.
    const QList<Case> cases{
        {"no account", false, 2, 0, {}, BibleStatus::Unavailable{BibleCloudSyncController::signInText()}, 0},
        {"account query fails", Platform::failure(QStringLiteral("Sem rede")), 2, 0, {},
         BibleStatus::Unavailable{QStringLiteral("Sem rede")}, 0},
        {"nothing remote", true, 0, 0, {}, BibleStatus::Synced{deletionTime}, 0},
        {"all deleted across pages", true, 3, 2, {}, BibleStatus::Synced{deletionTime}, 5},
        {"fourth deletion fails", true, 3, 2, QStringLiteral("BibleHighlight.JHN.1.1"),
         BibleStatus::Unavailable{QStringLiteral("Falha de rede ao apagar")}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryContainer container;
        container.account = c.account;
        for (int i = 0; i < c.notes; ++i)
            container.database.records.append(
                remoteRecord(note, QStringLiteral("BibleNote.%1").arg(i)));
        for (int i = 1; i <= c.highlights; ++i)
            container.database.records.append(remoteRecord(BibleCloudRecordTypes::highlight,
                                                     QStringLiteral("BibleHighlight.JHN.1.%1").arg(i)));
        container.database.failingDeletion = c.failing;
        BibleCloudSyncController controller(clock, &container);
        controller.deleteAllRemoteBibleData();
        EXPECT_EQ(controller.status(), c.outcome);
        EXPECT_EQ(container.database.deleted.size(), c.deleted);
        // Without a confirmed account the database must not even be queried. The failure is tested
        // first because value() is meaningful on a success alone.
        if (!c.account || !c.account.value()) {
            EXPECT_EQ(container.database.queries, 0);
        }
    }
}

TEST(BibleCloudSyncControllerTest, ANotesRecordCarriesItsFieldsAndNoAnswerWhenItHasNone)
{
    BibleStudyNote::Fields fields;
    fields.id = QStringLiteral("6F1A0C3E-AAAA-4000-8000-000000000001");
    fields.referenceIDsRawValue = QStringLiteral("JHN.1.1\nJHN.1.2");
    fields.body = QStringLiteral("No princípio");
    fields.createdAt = deletionTime;
    fields.updatedAt = deletionTime.addSecs(60);
    const BibleCloudRecord record = BibleCloudRecord::of(BibleStudyNote(fields));
    EXPECT_EQ(record.recordType, QStringLiteral("BibleStudyNote"));
    EXPECT_EQ(record.recordName, QStringLiteral("BibleNote.6F1A0C3E-AAAA-4000-8000-000000000001"));
    QStringList keys;
    for (const auto& [key, value] : record.fields)
        keys.append(key);
    EXPECT_EQ(keys, (QStringList{"id", "referenceIDs", "body", "velmoAnalysis", "author",
                                 "highlight", "createdAt", "updatedAt"}));
    // "BibleNote." is ten characters long, so mid(10) leaves the bare id.
    EXPECT_EQ(record.fields.at(0).second.toString(), record.recordName.mid(10));
    // Index 3 is velmoAnalysis, which these fields leave unset: the key stays in the record with
    // an invalid value instead of being dropped.
    EXPECT_FALSE(record.fields.at(3).second.isValid());

    // The verse reference names a highlight's record, and the colour none still yields a record
    // with three fields.
    const BibleCloudRecord highlight = BibleCloudRecord::of(
        BibleVerseHighlight(QStringLiteral("JHN.1.1"), BibleHighlightColor::none, deletionTime));
    EXPECT_EQ(highlight.recordName, QStringLiteral("BibleHighlight.JHN.1.1"));
    EXPECT_EQ(highlight.fields.size(), 3);
}
