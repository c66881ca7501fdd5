/*
 * Serves typed values from memory and sends changes down one path: a setter has its value checked
 * by `storable`, and `store` compares, replaces the map, writes or defers the write, then signals
 * the keys that differ. The getters never touch the file, which is read at construction and by
 * `reload`. Suites shared by the process are made on first use and kept in the registry; those
 * from `makeInMemory` and `makeAtPath` belong to the caller. An empty path means a suite without a
 * file.
 */
#include "Platform/Defaults/UserDefaults.h"

#include "Platform/Core/Result.h"
#include "Platform/Defaults/DefaultsDocument.h"
#include "Platform/Defaults/DefaultsFile.h"

#include <QStandardPaths>

#include <algorithm>
#include <map>

namespace Platform {

namespace {

constexpr const char* suitesFolderName = "orv-velmo";
constexpr const char* standardSuiteName = "standard";
// File names are limited to 255 bytes; ".json" takes five.
constexpr qsizetype maximumSuiteNameBytes = 250;

// Where a valid suite name is kept; empty (an in-memory suite) when the system names no
// config home.
QString suiteFilePath(const QString& name)
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (home.isEmpty())
        return {};
    return QStringLiteral("%1/%2/%3.json").arg(home, QLatin1String(suitesFolderName), name);
}

// No conversion between types: a key holding the integer 1 gives none when asked for as a double,
// just as a missing key does.
template <class T>
std::optional<T> typedValue(const QVariantMap& values, const QString& key, QMetaType::Type type)
{
    const auto found = values.constFind(key);
    if (found == values.constEnd() || found->typeId() != type)
        return std::nullopt;
    return found->value<T>();
}

// Keys that went or differ come first, then the new ones. From {a:1, b:2} to {b:3, c:4} the first
// loop gives a and b, the second c.
QStringList changedKeys(const QVariantMap& before, const QVariantMap& after)
{
    QStringList keys;
    for (auto it = before.begin(); it != before.end(); ++it) {
        const auto now = after.constFind(it.key());
        if (now == after.constEnd() || !DefaultsDocument::sameValue(it.value(), *now))
            keys.append(it.key());
    }
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key()))
            keys.append(it.key());
    }
    return keys;
}

} // namespace

// The values of one suite and, for a file suite, the file they are kept in.
class UserDefaults::Storage {
public:
    explicit Storage(const QString& filePath)
    {
        if (!filePath.isEmpty())
            m_file.emplace(filePath);
    }

    QString filePath() const { return m_file ? m_file->path() : QString(); }
    QString readProblem() const { return m_file ? m_file->readProblem() : QString(); }
    QString keepDamagedOriginal() { return m_file ? m_file->keepDamagedOriginal() : QString(); }
    QString keptCopyPath() const { return m_file ? m_file->keptCopyPath() : QString(); }

    // Without a file this returns the current values, so reloading an in-memory suite finds no
    // difference and signals nothing.
    QVariantMap read() { return m_file ? m_file->read() : values; }
    // The reason the values could not be written, or an empty text.
    QString write() { return m_file ? m_file->write(values) : QString(); }

    QVariantMap values;

private:
    std::optional<DefaultsFile> m_file;
};

namespace {

// The process-wide suites. They live as long as the process, so they are never destroyed.
struct Registry {
    // Once set, suites made later through the registry get no file. Named suites that already
    // exist keep theirs.
    bool inMemory = false;
    UserDefaults* standard = nullptr;
    std::map<QString, UserDefaults*> suites;
};

Registry& registry()
{
    static Registry* const suites = new Registry;
    return *suites;
}

} // namespace

UserDefaults::UserDefaults(std::unique_ptr<Storage> storage) : m_storage(std::move(storage))
{
    // Assigned directly and not through `store`, so loading neither signals nor writes the file
    // back.
    m_storage->values = m_storage->read();
}

UserDefaults::~UserDefaults() = default;

UserDefaults& UserDefaults::standard()
{
    Registry& suites = registry();
    if (!suites.standard) {
        const QString path =
            suites.inMemory ? QString() : suiteFilePath(QLatin1String(standardSuiteName));
        suites.standard = new UserDefaults(std::make_unique<Storage>(path));
    }
    return *suites.standard;
}

void UserDefaults::useInMemoryStandardSuite()
{
    Registry& suites = registry();
    suites.inMemory = true;
    UserDefaults* const standard = suites.standard;
    // A standard suite not made yet will start in memory because of the flag, and one without a
    // file needs no change.
    if (!standard || standard->filePath().isEmpty())
        return;
    // The old values are copied out before the old Storage is destroyed at the end of this
    // statement. The new one is in place before the signals, so a slot that reads a key finds it
    // gone. The file on disk is not touched.
    const QVariantMap previous =
        std::exchange(standard->m_storage, std::make_unique<Storage>(QString()))->values;
    for (auto it = previous.begin(); it != previous.end(); ++it)
        emit standard->valueChanged(it.key());
}

UserDefaults& UserDefaults::suite(const QString& name)
{
    // Leads to the one standard object, so that asking for it by name does not make a second one
    // over the same file.
    if (name == QLatin1String(standardSuiteName))
        return standard();
    Registry& suites = registry();
    // A reference into the map, so the object made below is stored under its name at once and
    // later calls return the same one.
    UserDefaults*& suite = suites.suites[name];
    if (!suite) {
        // An invalid name still gives a working suite, held only in memory, because the name would
        // otherwise become part of a path.
        const bool onDisk = !suites.inMemory && isValidSuiteName(name);
        suite =
            new UserDefaults(std::make_unique<Storage>(onDisk ? suiteFilePath(name) : QString()));
    }
    return *suite;
}

std::unique_ptr<UserDefaults> UserDefaults::makeInMemory()
{
    return std::unique_ptr<UserDefaults>(new UserDefaults(std::make_unique<Storage>(QString())));
}

// Not entered in the registry: two suites made for the same path hold separate values, and each
// sees the other's writes only after `reload`.
std::unique_ptr<UserDefaults> UserDefaults::makeAtPath(const QString& filePath)
{
    return std::unique_ptr<UserDefaults>(new UserDefaults(std::make_unique<Storage>(filePath)));
}

// The name becomes a file name, so separators, control characters and a leading dot are refused.
// Length is counted in UTF-8 bytes, not characters: 125 letters "é" take 250 bytes and pass, 126
// take 252 and do not.
bool UserDefaults::isValidSuiteName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) ||
        name.toUtf8().size() > maximumSuiteNameBytes)
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') ||
               c.category() == QChar::Other_Control;
    });
}

QString UserDefaults::filePath() const
{
    return m_storage->filePath();
}

QString UserDefaults::readProblem() const
{
    return m_storage->readProblem();
}

// On success the answer is the path of the last copy kept, which is empty when there has been
// none.
Result<QString, QString> UserDefaults::keepDamagedFile()
{
    if (const QString problem = m_storage->keepDamagedOriginal(); !problem.isEmpty())
        return failure(problem);
    return m_storage->keptCopyPath();
}

bool UserDefaults::contains(const QString& key) const
{
    return m_storage->values.contains(key);
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const
{
    return typedValue<bool>(m_storage->values, key, QMetaType::Bool);
}

std::optional<qint64> UserDefaults::integerValue(const QString& key) const
{
    return typedValue<qint64>(m_storage->values, key, QMetaType::LongLong);
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    return typedValue<double>(m_storage->values, key, QMetaType::Double);
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const
{
    return typedValue<QString>(m_storage->values, key, QMetaType::QString);
}

std::optional<QByteArray> UserDefaults::dataValue(const QString& key) const
{
    return typedValue<QByteArray>(m_storage->values, key, QMetaType::QByteArray);
}

std::optional<QDateTime> UserDefaults::dateValue(const QString& key) const
{
    return typedValue<QDateTime>(m_storage->values, key, QMetaType::QDateTime);
}

std::optional<QVariantList> UserDefaults::arrayValue(const QString& key) const
{
    return typedValue<QVariantList>(m_storage->values, key, QMetaType::QVariantList);
}

std::optional<QVariantMap> UserDefaults::dictionaryValue(const QString& key) const
{
    return typedValue<QVariantMap>(m_storage->values, key, QMetaType::QVariantMap);
}

void UserDefaults::setBool(const QString& key, bool value)
{
    setValue(key, value);
}

void UserDefaults::setInteger(const QString& key, qint64 value)
{
    setValue(key, value);
}

void UserDefaults::setDouble(const QString& key, double value)
{
    setValue(key, value);
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    setValue(key, value);
}

void UserDefaults::setData(const QString& key, const QByteArray& value)
{
    setValue(key, value);
}

void UserDefaults::setDate(const QString& key, const QDateTime& value)
{
    setValue(key, value);
}

// False when an element, however deep, cannot be stored; the suite then stays as it was.
bool UserDefaults::setArray(const QString& key, const QVariantList& value)
{
    return setValue(key, value);
}

bool UserDefaults::setDictionary(const QString& key, const QVariantMap& value)
{
    return setValue(key, value);
}

void UserDefaults::remove(const QString& key)
{
    QVariantMap values = m_storage->values;
    // A key that was not there causes no write and no signal.
    if (values.remove(key) > 0)
        store(std::move(values), true);
}

QVariantMap UserDefaults::dictionaryRepresentation() const
{
    return m_storage->values;
}

// All or nothing: one value that cannot be stored refuses the whole map. Otherwise keys absent
// from `values` are removed and signalled as changed.
bool UserDefaults::replaceAll(const QVariantMap& values)
{
    const auto kept = DefaultsDocument::storable(values);
    if (!kept)
        return false;
    store(kept->toMap(), true);
    return true;
}

void UserDefaults::reload()
{
    // Not written back, since these values have just come from the file.
    store(m_storage->read(), false);
}

bool UserDefaults::setValue(const QString& key, const QVariant& value)
{
    const auto kept = DefaultsDocument::storable(value);
    if (!kept)
        return false;
    // Worked on as a copy, because `store` finds the changed keys by comparing with the values
    // still in place.
    QVariantMap values = m_storage->values;
    values.insert(key, *kept);
    store(std::move(values), true);
    return true;
}

// The order matters. The comparison needs the old map, `Storage::write` encodes the map in place
// so the new one goes in first, and the signals come last so that slots read the new values.
// Setting an equal value ends at the early return, without touching the disk.
void UserDefaults::store(QVariantMap values, bool write)
{
    const QStringList changed = changedKeys(m_storage->values, values);
    if (changed.isEmpty())
        return;
    m_storage->values = std::move(values);
    // Inside a batch only the write waits; `valueChanged` is still emitted for each change as it
    // happens.
    if (write && m_batchDepth > 0)
        m_writePending = true;
    else if (write)
        this->write();
    for (const QString& key : changed)
        emit valueChanged(key);
}

void UserDefaults::write()
{
    // Cleared before writing, so a change that a slot of `writeFailed` makes in a batch of its own
    // can set it again. After a failure the new values stay in memory and go out with the next
    // change that is written.
    m_writePending = false;
    const QString problem = m_storage->write();
    if (!problem.isEmpty())
        emit writeFailed(problem);
}

// Batches nest by counting depth: an inner one ends at depth 1 and writes nothing, the outermost
// reaches 0 and writes once for all the changes. If nothing changed, no write is pending and the
// file is left alone.
void UserDefaults::batch(const std::function<void()>& changes)
{
    ++m_batchDepth;
    changes();
    if (--m_batchDepth == 0 && m_writePending)
        write();
}

} // namespace Platform

#include "moc_UserDefaults.cpp"
