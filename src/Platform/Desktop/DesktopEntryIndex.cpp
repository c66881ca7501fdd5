#include "Platform/Desktop/DesktopEntryIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace Platform {

namespace {

constexpr qint64 rescanSeconds = 60;
// Far beyond any real key (translated names and keywords are a few hundred bytes); a longer
// line is passed over in pieces of this size, never held whole.
constexpr qint64 maximumLineBytes = 16 * 1024;

// The next line, or none when it is longer than the bound: such a line is skipped to its end.
std::optional<QByteArray> nextBoundedLine(QFile& file)
{
    QByteArray line = file.readLine(maximumLineBytes);
    if (line.endsWith('\n') || file.atEnd())
        return line;
    while (!file.atEnd() && !line.endsWith('\n'))
        line = file.readLine(maximumLineBytes);
    return std::nullopt;
}

QString unescapedEntryValue(const QString& raw)
{
    QString value;
    value.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
            value.append(raw[i]);
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's':
            value.append(QLatin1Char(' '));
            break;
        case 'n':
            value.append(QLatin1Char('\n'));
            break;
        case 't':
            value.append(QLatin1Char('\t'));
            break;
        case 'r':
            value.append(QLatin1Char('\r'));
            break;
        default:
            value.append(next);
            break;
        }
    }
    return value;
}

// The keys of the [Desktop Entry] group; an entry marked Hidden counts as removed.
std::optional<QHash<QString, QString>> readMainGroup(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const std::optional<QByteArray> bytes = nextBoundedLine(file);
        if (!bytes)
            continue;
        const QString line = QString::fromUtf8(*bytes).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inMainGroup || line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        keys.insert(line.left(equals).trimmed(),
                    unescapedEntryValue(line.mid(equals + 1).trimmed()));
    }
    if (keys.value(QStringLiteral("Hidden")) == QLatin1String("true"))
        return std::nullopt;
    return keys;
}

// The app speaks pt_BR, whatever the session's language.
QString localizedName(const QHash<QString, QString>& keys)
{
    for (const char* key : {"Name[pt_BR]", "Name[pt]", "Name"}) {
        if (const QString name = keys.value(QLatin1String(key)); !name.isEmpty())
            return name;
    }
    return {};
}

} // namespace

QStringList DesktopEntryIndex::dataFolders()
{
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString others = qEnvironmentVariable("XDG_DATA_DIRS");
    if (others.isEmpty())
        others = QStringLiteral("/usr/local/share:/usr/share");
    return QStringList{home} + others.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

DesktopEntryIndex::DesktopEntryIndex(QStringList dataFolders) : m_folders(std::move(dataFolders)) {}

DesktopEntryMatch DesktopEntryIndex::match(const QString& instanceName, const QString& className)
{
    scanIfStale(false);
    const Entry* entry = find(instanceName, className);
    if (!entry && m_scannedAt.secsTo(QDateTime::currentDateTimeUtc()) >= rescanSeconds) {
        scanIfStale(true);
        entry = find(instanceName, className);
    }
    if (!entry)
        return {instanceName, className};
    return {entry->id, entry->name.isEmpty() ? className : entry->name};
}

bool DesktopEntryIndex::contains(const QString& applicationId)
{
    const Entry* entry = entryWithID(applicationId);
    return entry && !entry->noDisplay;
}

std::optional<QString> DesktopEntryIndex::iconName(const QString& applicationId)
{
    const Entry* entry = entryWithID(applicationId);
    if (!entry || entry->icon.isEmpty())
        return std::nullopt;
    return entry->icon;
}

const DesktopEntryIndex::Entry* DesktopEntryIndex::entryWithID(const QString& applicationId)
{
    scanIfStale(false);
    auto found = m_byLowerId.constFind(applicationId.toLower());
    if (found == m_byLowerId.cend() &&
        m_scannedAt.secsTo(QDateTime::currentDateTimeUtc()) >= rescanSeconds) {
        scanIfStale(true);
        found = m_byLowerId.constFind(applicationId.toLower());
    }
    return found == m_byLowerId.cend() ? nullptr : &m_entries[*found];
}

const DesktopEntryIndex::Entry* DesktopEntryIndex::find(const QString& instanceName,
                                                        const QString& className) const
{
    for (const QString& wmClass : {className, instanceName}) {
        if (!wmClass.isEmpty() && m_byWMClass.contains(wmClass))
            return &m_entries[m_byWMClass.value(wmClass)];
    }
    for (const QString& wmClass : {instanceName, className}) {
        if (!wmClass.isEmpty() && m_byLowerId.contains(wmClass.toLower()))
            return &m_entries[m_byLowerId.value(wmClass.toLower())];
    }
    return nullptr;
}

void DesktopEntryIndex::scanIfStale(bool force)
{
    if (m_scannedAt.isValid() && !force)
        return;
    m_scannedAt = QDateTime::currentDateTimeUtc();
    m_entries.clear();
    m_byLowerId.clear();
    m_byWMClass.clear();
    // An earlier folder's entry hides a later one with the same id, a Hidden one too.
    QSet<QString> seen;
    for (const QString& folder : m_folders) {
        const QDir applications(folder + QStringLiteral("/applications"));
        QDirIterator files(applications.path(), {QStringLiteral("*.desktop")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QString id = applications.relativeFilePath(path);
            id.chop(int(qstrlen(".desktop")));
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (seen.contains(id.toLower()))
                continue;
            seen.insert(id.toLower());
            const auto keys = readMainGroup(path);
            if (!keys)
                continue;
            Entry entry{id, localizedName(*keys), keys->value(QStringLiteral("StartupWMClass")),
                        keys->value(QStringLiteral("Icon")),
                        keys->value(QStringLiteral("NoDisplay")) == QLatin1String("true")};
            m_byLowerId.insert(id.toLower(), m_entries.size());
            if (!entry.startupWMClass.isEmpty() && !m_byWMClass.contains(entry.startupWMClass))
                m_byWMClass.insert(entry.startupWMClass, m_entries.size());
            m_entries.append(std::move(entry));
        }
    }
}

} // namespace Platform
