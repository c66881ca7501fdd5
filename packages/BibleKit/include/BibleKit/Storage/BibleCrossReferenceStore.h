// The reads of the cross-reference pack: the relationships of one verse, most votes first, and
// the pack's sources. It owns one read-only connection for its whole life; only rows of active
// dataset versions are returned. Not thread-safe: its owner runs it on one thread.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleCrossReference.h"
#include "BibleKit/Domain/BibleSourceInfo.h"
#include "BibleKit/Storage/SQLiteDatabase.h"

#include <QList>

#include <memory>

namespace BibleKit {

class BibleCrossReferenceStore {
public:
    // Refuses a file whose schema version is not the current one.
    static BibleResult<std::unique_ptr<BibleCrossReferenceStore>> open(const QString& databasePath,
                                                                       bool verifyIntegrity);

    const QString& databasePath() const { return m_database->path(); }
    // Its connection's memory map, made or taken down (`SQLiteDatabase::setMemoryMapped`).
    BibleResult<void> setMemoryMapped(bool mapped) const
    {
        return m_database->setMemoryMapped(mapped);
    }

    // The book id is matched as given (no case folding, no aliases), the subverse ignored; the
    // limit is held to 1 through 100. Equal votes come by the target's book id as text.
    BibleResult<QList<BibleCrossReference>> references(const BibleReference& reference,
                                                       qint64 limit) const;
    BibleResult<QList<BibleSourceInfo>> sources() const;

private:
    explicit BibleCrossReferenceStore(std::unique_ptr<SQLiteDatabase> database);

    std::unique_ptr<SQLiteDatabase> m_database;
};

} // namespace BibleKit
