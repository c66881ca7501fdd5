// Typed preference values in named suites: what is written reads back as the same type,
// and a value of another type reads as missing. A file suite is one JSON document,
// replaced atomically on every change; an in-memory suite never touches the disk.
//
// File suites live in "orv-velmo" under the XDG config home, one "<suite>.json" each (the
// standard suite is "standard.json"); the folder is created owner-only (0700) and the file
// is written owner-only (0600). Each value is stored with its type, so types survive a
// restart. Every instance keeps its own copy of the values: a change writes the whole copy,
// and `reload()` picks up what another process wrote (the last writer wins). A damaged file
// gives every value that can still be read (see DefaultsDocument) and is kept beside, as
// "<name>.damaged-<UTC time>", before the next change writes over it; a file above 16 MiB, or
// one that cannot be read (a folder, a FIFO), reads as an empty suite and is moved aside so.
// `readProblem()` says what was not read, `keepDamagedFile()` keeps it at once. A change that
// cannot be written stays in memory, is reported by `writeFailed`, and is written with the
// next change.
//
// Use from the main thread only.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace Platform {

template <class T, class E> class Result;

class UserDefaults : public QObject {
    Q_OBJECT
public:
    // The process-wide standard suite (a file suite unless `useInMemoryStandardSuite` ran first).
    static UserDefaults& standard();
    // Makes the standard suite an in-memory one; the isolation flags call this at start-up.
    // Every named suite asked for afterwards is in-memory too, so an isolated process never
    // writes the user's preferences. A standard suite already handed out is emptied and kept.
    static void useInMemoryStandardSuite();
    // The process-wide file suite with that name, shared by every caller in the process.
    // "standard" is the standard suite itself. A name that could leave the suites' folder
    // (see `isValidSuiteName`) gets a process-wide in-memory suite instead: it works, but
    // nothing of it is ever written. So does every name when the system names no config home.
    static UserDefaults& suite(const QString& name);
    // A new in-memory suite, private to its owner.
    static std::unique_ptr<UserDefaults> makeInMemory();
    // A file suite at an explicit path (tests, and suites that live beside other files).
    static std::unique_ptr<UserDefaults> makeAtPath(const QString& filePath);

    // False for an empty name, a name starting with '.', and one holding '/', '\\' or a
    // control character.
    static bool isValidSuiteName(const QString& name);

    ~UserDefaults() override;

    // The file this suite is kept in; empty for an in-memory suite.
    QString filePath() const;
    // Why the file did not read cleanly when the suite was made or last reloaded; empty when
    // it did (and for an in-memory suite).
    QString readProblem() const;
    // Keeps the file that did not read cleanly beside it now rather than before the next
    // change: where it is kept (empty when there was nothing to keep), or why it could not be.
    Result<QString, QString> keepDamagedFile();

    bool contains(const QString& key) const;
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
    std::optional<QDateTime> dateValue(const QString& key) const;
    std::optional<QVariantList> arrayValue(const QString& key) const;
    std::optional<QVariantMap> dictionaryValue(const QString& key) const;

    // Dates are kept to the millisecond and read back in UTC; an invalid date is not stored
    // (the call changes nothing). Doubles may be NaN or infinite.
    void setBool(const QString& key, bool value);
    void setInteger(const QString& key, qint64 value);
    void setDouble(const QString& key, double value);
    void setString(const QString& key, const QString& value);
    void setData(const QString& key, const QByteArray& value);
    void setDate(const QString& key, const QDateTime& value);
    // Arrays and dictionaries hold only the types above (bool, qint64, double, QString,
    // QByteArray, QDateTime, QVariantList, QVariantMap); anything else is refused.
    bool setArray(const QString& key, const QVariantList& value);
    bool setDictionary(const QString& key, const QVariantMap& value);
    void remove(const QString& key);

    // The whole suite, and replacing it in one write.
    QVariantMap dictionaryRepresentation() const;
    bool replaceAll(const QVariantMap& values);

    // Reads the file again (another process may have written it).
    void reload();

    // Runs `changes` and writes what they changed once, at the end: a process killed meanwhile
    // leaves all of them or none on disk. Each key still signals its change as it happens.
    void batch(const std::function<void()>& changes);

signals:
    // Once per key whose stored value or type changed; setting the same value again is no
    // change and writes nothing.
    void valueChanged(const QString& key);
    // A change could not be written; the message names the file and the reason.
    void writeFailed(const QString& message);

private:
    class Storage;
    explicit UserDefaults(std::unique_ptr<Storage> storage);
    bool setValue(const QString& key, const QVariant& value);
    // Takes the values, writes them when asked to and signals each key that changed; nothing
    // happens when no key changed.
    void store(QVariantMap values, bool write);
    void write();
    std::unique_ptr<Storage> m_storage;
    int m_batchDepth = 0;
    bool m_writePending = false;
};

} // namespace Platform
