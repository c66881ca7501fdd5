// The rows by which one store file differs from the file it was copied from, written into
// another copy of that file by SQLite alone: the rows go from one attached file to the other
// inside SQLite, so no value passes through the program. What that costs (the records, the
// B-tree and index changes, the foreign-key checks, the log and its fsync) is close to the least
// any save of those rows can cost; SQLite also reads them from the other file. Tables without
// the store's key ("_pk") are left out.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <sqlite3.h>

class SqliteRowCopy {
public:
    // Opens `targetPath`, a fresh copy of the original, with `settings` applied, and works out
    // (untimed) which rows of `changedPath` are new to it and which it holds with other values.
    SqliteRowCopy(const QString& targetPath, const QString& changedPath, const QByteArray& settings)
    {
        if (sqlite3_open(targetPath.toUtf8().constData(), &m_db) != SQLITE_OK)
            qFatal("could not open %s", qPrintable(targetPath));
        exec(settings);
        exec("ATTACH DATABASE " + quoted(changedPath.toUtf8()) + " AS changed");
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(m_db,
                           "SELECT name FROM changed.sqlite_master AS m WHERE type = 'table' AND "
                           "EXISTS (SELECT 1 FROM pragma_table_info(m.name) WHERE name = '_pk') "
                           "ORDER BY name",
                           -1, &tables, nullptr);
        while (sqlite3_step(tables) == SQLITE_ROW)
            addTable(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        sqlite3_finalize(tables);
    }

    ~SqliteRowCopy() { sqlite3_close(m_db); }
    SqliteRowCopy(const SqliteRowCopy&) = delete;
    SqliteRowCopy& operator=(const SqliteRowCopy&) = delete;

    // Inserts the new rows and writes the changed columns of the changed ones, in one
    // transaction.
    void copy()
    {
        exec("BEGIN");
        for (const QByteArray& statement : m_statements)
            exec(statement);
        exec("COMMIT");
    }

    qint64 rowCount() const { return m_rowCount; }

private:
    static QByteArray quoted(const QByteArray& text, char quote = '\'')
    {
        QByteArray doubled = text;
        doubled.replace(quote, QByteArray(2, quote));
        return quote + doubled + quote;
    }

    void exec(const QByteArray& sql)
    {
        if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("%s failed: %s", sql.constData(), sqlite3_errmsg(m_db));
    }

    qint64 count(const QByteArray& sql)
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &statement, nullptr);
        const qint64 n =
            sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        return n;
    }

    void addTable(const QByteArray& name)
    {
        const QByteArray table = quoted(name, '"');
        const QByteArray newKeys = quoted("new " + name, '"');
        const QByteArray changedKeys = quoted("changed " + name, '"');
        exec("CREATE TEMP TABLE " + newKeys + " (_pk INTEGER PRIMARY KEY)");
        exec("CREATE TEMP TABLE " + changedKeys + " (_pk INTEGER PRIMARY KEY)");
        exec("INSERT INTO " + newKeys + " SELECT _pk FROM changed." + table +
             " WHERE _pk NOT IN (SELECT _pk FROM main." + table + ")");
        exec("INSERT INTO " + changedKeys + " SELECT _pk FROM (SELECT * FROM changed." + table +
             " EXCEPT SELECT * FROM main." + table + ") WHERE _pk IN (SELECT _pk FROM main." +
             table + ")");
        const qint64 added = count("SELECT count(*) FROM " + newKeys);
        const qint64 updated = count("SELECT count(*) FROM " + changedKeys);
        m_rowCount += added + updated;

        if (added > 0)
            m_statements << "INSERT INTO main." + table + " SELECT c.* FROM changed." + table +
                                " AS c JOIN " + newKeys + " USING (_pk) ORDER BY _pk";
        if (updated == 0)
            return;
        // Only the columns some changed row changed, as the store's save writes them: a column
        // left out of SET costs SQLite no index entry or foreign-key check.
        QByteArray assignments;
        sqlite3_stmt* info = nullptr;
        const QByteArray infoSql = "SELECT name FROM pragma_table_info(" + quoted(name) + ")";
        sqlite3_prepare_v2(m_db, infoSql.constData(), -1, &info, nullptr);
        while (sqlite3_step(info) == SQLITE_ROW) {
            const QByteArray column =
                quoted(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)), '"');
            if (column == "\"_pk\"" ||
                count("SELECT EXISTS (SELECT 1 FROM " + changedKeys + " JOIN changed." + table +
                      " AS c USING (_pk) JOIN main." + table + " AS m USING (_pk) WHERE c." +
                      column + " IS NOT m." + column + ")") == 0)
                continue;
            assignments += (assignments.isEmpty() ? "" : ", ") + column + " = c." + column;
        }
        sqlite3_finalize(info);
        m_statements << "UPDATE main." + table + " AS m SET " + assignments + " FROM " +
                            changedKeys + " AS k JOIN changed." + table +
                            " AS c USING (_pk) WHERE m._pk = k._pk";
    }

    sqlite3* m_db = nullptr;
    QList<QByteArray> m_statements;
    qint64 m_rowCount = 0;
};
