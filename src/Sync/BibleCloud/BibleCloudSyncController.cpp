/*
 * Reports the retired cloud path as unavailable and, where a container is given, deletes what the
 * remote copy holds. The deletion runs in one synchronous call: account check, database, both
 * record lists, then the deletions one by one. Its outcome goes through setStatus, which the other
 * status changes use too, so listeners learn of it from the signal and not from a return value.
 */
#include "Sync/BibleCloud/BibleCloudSyncController.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"

namespace BibleStatus = BibleCloudSyncStatus;

BibleCloudSyncController::BibleCloudSyncController(const Platform::Clock& clock,
                                                   BibleCloudContainer* container, QObject* parent)
    : QObject(parent), m_clock(clock), m_container(container)
{
}

QString BibleCloudSyncController::retirementText()
{
    return QStringLiteral("O caminho bíblico legado foi substituído pelo plano pessoal V6 e não pode ser ativado. Seus dados continuam somente neste computador.");
}

QString BibleCloudSyncController::signInText()
{
    return QStringLiteral("Entre na nuvem pessoal nas Configurações do sistema para apagar a cópia remota.");
}

void BibleCloudSyncController::refreshAccountStatus()
{
    setStatus(BibleStatus::Unavailable{retirementText()});
}

void BibleCloudSyncController::saveNote(const BibleStudyNote&) {}

void BibleCloudSyncController::saveHighlight(const BibleVerseHighlight&) {}

void BibleCloudSyncController::deleteNote(const QString&) {}

void BibleCloudSyncController::deleteHighlight(const QString&) {}

// Each exit leaves a final status. Passing through checking first means that a repeated failure
// with the same reason is signalled again, because the status has changed in between.
void BibleCloudSyncController::deleteAllRemoteBibleData()
{
    setStatus(BibleStatus::Plain::checking);
    if (!m_container) {
        setStatus(BibleStatus::Unavailable{retirementText()});
        return;
    }
    const auto available = m_container->accountAvailable();
    if (!available) {
        setStatus(BibleStatus::Unavailable{available.error()});
        return;
    }
    if (!available.value()) {
        setStatus(BibleStatus::Unavailable{signInText()});
        return;
    }
    BibleCloudDatabase* database = m_container->privateDatabase();
    if (!database) {
        setStatus(BibleStatus::Unavailable{retirementText()});
        return;
    }
    setStatus(BibleStatus::Plain::syncing);
    // Both lists are read before anything is deleted, so a failed read deletes nothing.
    auto notes = fetchAll(*database, BibleCloudRecordTypes::note);
    if (!notes) {
        setStatus(BibleStatus::Unavailable{notes.error()});
        return;
    }
    const auto highlights = fetchAll(*database, BibleCloudRecordTypes::highlight);
    if (!highlights) {
        setStatus(BibleStatus::Unavailable{highlights.error()});
        return;
    }
    // The list of notes is not const, so its records can be moved out; nothing reads it
    // afterwards.
    QList<BibleCloudRecord> records = std::move(notes.value()) + highlights.value();
    for (const BibleCloudRecord& record : records)
        if (const auto deleted = database->deleteRecord(record.recordName); !deleted) {
            // The first failure ends the run. Records deleted before it stay deleted, and a new
            // call queries both lists afresh.
            setStatus(BibleStatus::Unavailable{deleted.error()});
            return;
        }
    setStatus(BibleStatus::Synced{m_clock.now()});
}

Platform::Result<QList<BibleCloudRecord>, QString>
BibleCloudSyncController::fetchAll(BibleCloudDatabase& database, const QString& recordType)
{
    QList<BibleCloudRecord> records;
    std::optional<QString> cursor;
    // The first query carries no cursor and each later one the cursor of the page before. Two
    // pages therefore take two queries, the second returning no cursor. A failed page discards the
    // records gathered so far.
    do {
        auto page = database.query(recordType, cursor);
        if (!page)
            return Platform::failure(page.error());
        for (const auto& result : page->results)
            if (result)
                records.append(result.value());
        cursor = page->cursor;
    } while (cursor);
    return records;
}

void BibleCloudSyncController::setStatus(BibleCloudStatus status)
{
    // An equal status is dropped without a signal. Two Synced values are equal only when their
    // times are.
    if (status == m_status)
        return;
    m_status = std::move(status);
    emit statusChanged();
}

#include "moc_BibleCloudSyncController.cpp"
