// Small corpus databases written in a temporary folder: the schema migrated by the package, rows
// inserted with plain SQL, then reopened by the store under test.
#pragma once

#include "BibleKit/Storage/SQLiteDatabase.h"

#include "BibleTestValues.h"

#include <QFile>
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
inline void writeDatabase(const QString& path, const QList<BibleSQLiteMigration>& migrations,
                          qint64 currentVersion, const QStringList& statements)
{
    BibleResult<std::unique_ptr<SQLiteDatabase>> database = SQLiteDatabase::open(path, false);
    ASSERT_TRUE(database) << database.error().description().toStdString();
    BibleResult<void> migrated = database.value()->migrate(migrations, currentVersion);
    ASSERT_TRUE(migrated) << migrated.error().description().toStdString();
    for (const QString& statement : statements) {
        BibleResult<void> done = database.value()->execute(statement);
        ASSERT_TRUE(done) << statement.toStdString() << ": "
                          << done.error().description().toStdString();
    }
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
