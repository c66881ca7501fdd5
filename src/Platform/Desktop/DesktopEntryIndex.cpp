#include "Platform/Desktop/DesktopEntryIndex.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

// GLib's headers name struct members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <glib.h>
#pragma pop_macro("signals")

#include <memory>

namespace Platform {

namespace {

constexpr qint64 rescanSeconds = 60;
// Far beyond any real key (translated names and keywords are a few hundred bytes); a longer
// line is passed over in pieces of this size, never held whole.
constexpr qint64 maximumLineBytes = 16 * 1024;

struct KeyFileFree {
    void operator()(GKeyFile* file) const { g_key_file_free(file); }
};
struct TextFree {
    void operator()(gchar* text) const { g_free(text); }
};
struct TextListFree {
    void operator()(gchar** texts) const { g_strfreev(texts); }
};
using OwnedKeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;
using OwnedText = std::unique_ptr<gchar, TextFree>;
using OwnedTextList = std::unique_ptr<gchar*, TextListFree>;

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

// The entry's keys as GLib reads a desktop file, its over-long lines left out.
OwnedKeyFile loadedEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray text;
    while (!file.atEnd()) {
        if (const std::optional<QByteArray> line = nextBoundedLine(file)) {
            text += *line;
            if (!text.endsWith('\n'))
                text += '\n';
        }
    }
    OwnedKeyFile keys(g_key_file_new());
    if (!g_key_file_load_from_data(keys.get(), text.constData(), gsize(text.size()),
                                   G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
        return nullptr;
    return keys;
}

QString textOf(GKeyFile* keys, const char* key)
{
    const OwnedText value(g_key_file_get_string(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr));
    return value ? QString::fromUtf8(value.get()) : QString();
}

bool isTrue(GKeyFile* keys, const char* key)
{
    return g_key_file_get_boolean(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
}

QStringList listOf(GKeyFile* keys, const char* key)
{
    QStringList values;
    const OwnedTextList list(
        g_key_file_get_string_list(keys, G_KEY_FILE_DESKTOP_GROUP, key, nullptr, nullptr));
    for (gchar** value = list.get(); value && *value; ++value)
        values << QString::fromUtf8(*value);
    return values;
}

// The app speaks pt_BR, whatever the session's language; a blank translation is no name.
QString localizedName(GKeyFile* keys)
{
    for (const char* locale : {"pt_BR", "pt"}) {
        const OwnedText name(g_key_file_get_locale_string(
            keys, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_NAME, locale, nullptr));
        if (name && *name)
            return QString::fromUtf8(name.get());
    }
    return textOf(keys, G_KEY_FILE_DESKTOP_KEY_NAME);
}

// OnlyShowIn and NotShowIn against the session's desktops, as menus read them.
bool isShownOnThisDesktop(GKeyFile* keys, const QStringList& desktops)
{
    const QStringList onlyShownIn = listOf(keys, G_KEY_FILE_DESKTOP_KEY_ONLY_SHOW_IN);
    const QStringList notShownIn = listOf(keys, G_KEY_FILE_DESKTOP_KEY_NOT_SHOW_IN);
    for (const QString& desktop : desktops) {
        if (onlyShownIn.contains(desktop))
            return true;
        if (notShownIn.contains(desktop))
            return false;
    }
    return onlyShownIn.isEmpty();
}

// An application's entry as GLib takes one: its first group [Desktop Entry], of type
// Application when it names one, its TryExec program installed. One marked Hidden counts as
// removed.
OwnedKeyFile applicationEntry(const QString& path)
{
    OwnedKeyFile keys = loadedEntry(path);
    if (!keys)
        return nullptr;
    const OwnedText first(g_key_file_get_start_group(keys.get()));
    if (!first || qstrcmp(first.get(), G_KEY_FILE_DESKTOP_GROUP) != 0)
        return nullptr;
    const QString type = textOf(keys.get(), G_KEY_FILE_DESKTOP_KEY_TYPE);
    if (!type.isEmpty() && type != QLatin1String(G_KEY_FILE_DESKTOP_TYPE_APPLICATION))
        return nullptr;
    if (const QByteArray tryExec = textOf(keys.get(), G_KEY_FILE_DESKTOP_KEY_TRY_EXEC).toUtf8();
        !tryExec.isEmpty() && !OwnedText(g_find_program_in_path(tryExec.constData())))
        return nullptr;
    if (isTrue(keys.get(), G_KEY_FILE_DESKTOP_KEY_HIDDEN))
        return nullptr;
    return keys;
}

} // namespace

QStringList DesktopEntryIndex::dataFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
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
    return entry && entry->shownInMenus;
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
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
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
            const OwnedKeyFile keys = applicationEntry(path);
            if (!keys)
                continue;
            Entry entry{id, localizedName(keys.get()),
                        textOf(keys.get(), G_KEY_FILE_DESKTOP_KEY_STARTUP_WM_CLASS),
                        textOf(keys.get(), G_KEY_FILE_DESKTOP_KEY_ICON),
                        !isTrue(keys.get(), G_KEY_FILE_DESKTOP_KEY_NO_DISPLAY) &&
                            isShownOnThisDesktop(keys.get(), desktops)};
            m_byLowerId.insert(id.toLower(), m_entries.size());
            if (!entry.startupWMClass.isEmpty() && !m_byWMClass.contains(entry.startupWMClass))
                m_byWMClass.insert(entry.startupWMClass, m_entries.size());
            m_entries.append(std::move(entry));
        }
    }
}

} // namespace Platform
