// Small corpus databases written in a temporary folder: the schema migrated by the package, rows
// inserted with plain SQL, then reopened by the store under test.
#pragma once

#include "BibleKit/Storage/BibleSQLiteSchema.h"
#include "BibleKit/Storage/BibleValidationProofs.h"
#include "BibleKit/Storage/SQLiteDatabase.h"
#include "BibleKit/Storage/SQLiteStatement.h"

#include "BibleTestValues.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace BibleKit {

inline void writeTestFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// A writable database at a fresh path, with the given schema migrated and the statements run.
// A fixture need not outlive a crash, and its 300,001-row packs outgrow SQLite's default cache:
// written unsynced and in memory until the end, it takes a fraction of the time.
inline void writeDatabase(const QString& path, const QList<BibleSQLiteMigration>& migrations,
                          qint64 currentVersion, const QStringList& statements)
{
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path, false);
    ASSERT_TRUE(database) << database.error().description().toStdString();
    for (const char* pragma : {"PRAGMA synchronous = OFF;", "PRAGMA cache_size = -262144;"})
        ASSERT_TRUE(database.value()->execute(QString::fromLatin1(pragma)));
    BibleResult<void> migrated = database.value()->migrate(migrations, currentVersion);
    ASSERT_TRUE(migrated) << migrated.error().description().toStdString();
    for (const QString& statement : statements) {
        BibleResult<void> done = database.value()->execute(statement);
        ASSERT_TRUE(done) << statement.toStdString() << ": "
                          << done.error().description().toStdString();
    }
    const bool searchable = migrations.size() == BibleSQLiteSchema::migrations().size() &&
                            migrations.first().statements == BibleSQLiteSchema::createStatements();
    BibleResult<void> finished = database.value()->finishForShipping(searchable);
    ASSERT_TRUE(finished) << finished.error().description().toStdString();
}

// Proofs kept at the path, on a clock that reads the given time after the file's last change
// (long enough by default for a passed check to be kept).
inline BibleValidationProofs proofsAfterChangeOf(const QString& file, const QString& proofsPath,
                                                 qint64 secondsAfterChange = 3600)
{
    const qint64 changed = BibleValidationProofs::stampOf(file)->changedNanoseconds;
    return BibleValidationProofs(proofsPath, [=] {
        return QDateTime::fromMSecsSinceEpoch(changed / 1000000 + secondsAfterChange * 1000)
            .toUTC();
    });
}

// The changes a proof must see, each under the file's name: it is cut short (a new size), a
// byte in its middle is rewritten with a later modification time (a new status-change time),
// or another file takes its place (a new inode; the old one stays linked as path.old, so that
// its inode is not reused).
inline void truncateFile(const QString& path)
{
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() / 2));
}

inline void rewriteAByteInPlace(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    ASSERT_TRUE(file.seek(file.size() / 2));
    const char byte = file.peek(1).at(0);
    file.write(QByteArray(1, char(byte ^ 0x5a)));
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(file.setFileTime(modified.addSecs(1), QFileDevice::FileModificationTime));
}

inline void replaceUnderItsName(const QString& path, const QString& other)
{
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".old")));
    ASSERT_TRUE(QFile::rename(other, path));
}

// A bundle-allowed record approving the dataset's digest, and the manifest declaring it.
inline LicenseRecord installableRecord(const QString& datasetID, const QString& version)
{
    return LicenseRecord(datasetID, version, QStringLiteral("test.source"),
                         QStringLiteral("Conjunto ") + datasetID, LicensePolicy::bundledAllowed,
                         QStringLiteral("CC-BY-4.0"),
                         QUrl(QStringLiteral("https://creativecommons.org/licenses/by/4.0/")),
                         QStringLiteral("Crédito de ") + datasetID, {QString(64, u'c')},
                         utcSeconds(1786000000), QStringLiteral("revisado"));
}

// The licence and dataset version rows a writer records for the manifest's datasets.
inline QStringList provenanceRows(const QList<BibleDatasetManifest>& datasets,
                                  const LicenseRegistry& registry)
{
    QStringList rows;
    for (const BibleDatasetManifest& dataset : datasets) {
        const LicenseRecord record = *registry.record(dataset.datasetID, dataset.sourceVersion);
        const QString licenseKey = record.licenseID + u'|' + record.licenseURL.toString();
        rows << QStringLiteral("INSERT OR IGNORE INTO licenses VALUES ('%1', '%2', '%3', '%2');")
                    .arg(licenseKey, record.licenseID, record.licenseURL.toString())
             << QStringLiteral("INSERT INTO dataset_versions VALUES ('%1', '%2', '%3', '%4', '%5', "
                               "'%6', '%7', %8, '%9', '%10', '%11', NULL, 1700000000, 1);")
                    .arg(dataset.id(), dataset.datasetID, dataset.sourceID, dataset.displayName,
                         dataset.sourceVersion, dataset.sourceURL.toString(), licenseKey)
                    .arg(double(dataset.retrievedAt.toMSecsSinceEpoch()) / 1000.0, 0, 'f', 3)
                    .arg(dataset.checksumSHA256, dataset.attribution, rawValue(record.policy));
    }
    return rows;
}

// A store error of that operation and message.
template <class T>
void expectStoreError(const BibleResult<T>& result, const QString& operation,
                      const QString& message)
{
    ASSERT_FALSE(result);
    ASSERT_TRUE(result.error().storeError()) << result.error().description().toStdString();
    EXPECT_EQ(result.error().storeError()->operation, operation);
    EXPECT_EQ(result.error().storeError()->message, message);
}

// The rows' error, as text, for readable failures.
inline std::string describe(const BibleError& error)
{
    return error.description().toStdString();
}

// Every row of the query, its first `columns` columns joined with "|", NULL as "NULL".
inline QStringList queryRows(SQLiteDatabase& database, const QString& sql, int columns = 1)
{
    BibleResult<SQLiteStatement> statement = SQLiteStatement::prepare(database, sql);
    EXPECT_TRUE(statement) << describe(statement.error());
    QStringList result;
    if (!statement)
        return result;
    while (true) {
        BibleResult<bool> row = statement.value().step();
        if (!row || !row.value())
            break;
        QStringList values;
        for (int c = 0; c < columns; ++c)
            values << (statement.value().columnIsNull(c) ? QStringLiteral("NULL")
                                                         : statement.value().columnText(c));
        result << values.join(u'|');
    }
    return result;
}

// A licence row and one dataset version row that uses it, active unless said otherwise.
inline QStringList datasetRows(const QString& datasetID, const QString& version, bool active = true,
                               const QString& sourceID = QStringLiteral("test.source"))
{
    return {
        QStringLiteral("INSERT OR IGNORE INTO licenses VALUES ('CC-BY-4.0|https://creativecommons."
                       "org/licenses/by/4.0/', 'CC-BY-4.0', "
                       "'https://creativecommons.org/licenses/by/4.0/', 'CC BY 4.0');"),
        QStringLiteral("INSERT INTO dataset_versions VALUES ('%1@%2', '%1', '%4', 'Conjunto %1', "
                       "'%2', 'https://example.org/%1', 'CC-BY-4.0|https://creativecommons.org/"
                       "licenses/by/4.0/', 1700000000.5, '%5', 'Crédito de %1', 'bundledAllowed', "
                       "NULL, 1700000100, %3);")
            .arg(datasetID, version, active ? QStringLiteral("1") : QStringLiteral("0"), sourceID,
                 QString(64, u'c')),
    };
}

} // namespace BibleKit
