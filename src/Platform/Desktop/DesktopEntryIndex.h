// The installed applications' desktop entries, by which a window's WM_CLASS is named: the
// entry whose StartupWMClass is the window's class (or instance), else the entry whose id is
// the instance or the class, letter case aside. Its id (the file's path under "applications"
// with "/" as "-", without ".desktop") is the application id and its Name[pt_BR], else its
// Name, the display name. Without an entry the instance is the id and the class the name.
//
// Entries are read as GLib reads them (GKeyFile): a file whose first group is not [Desktop
// Entry], of another type than Application, Hidden or whose TryExec program is not installed is
// no entry. They are read from the XDG data folders (as Qt finds them) on first use and read
// again, at most once a minute, when a window matches none (an application installed meanwhile).
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace Platform {

struct DesktopEntryMatch {
    QString applicationId;
    QString name;
    bool operator==(const DesktopEntryMatch&) const = default;
};

class DesktopEntryIndex {
public:
    // The XDG data folders in order of precedence (the data home first).
    static QStringList dataFolders();

    explicit DesktopEntryIndex(QStringList dataFolders = DesktopEntryIndex::dataFolders());

    DesktopEntryMatch match(const QString& instanceName, const QString& className);
    // Whether an entry with that id is installed and shown in this desktop's menus (NoDisplay,
    // OnlyShowIn and NotShowIn against XDG_CURRENT_DESKTOP).
    bool contains(const QString& applicationId);
    // The Icon key of the entry with that id: a theme icon's name or a file's path.
    std::optional<QString> iconName(const QString& applicationId);

private:
    struct Entry {
        QString id;
        QString name;
        QString startupWMClass;
        QString icon;
        bool shownInMenus = true;
    };
    const Entry* find(const QString& instanceName, const QString& className) const;
    // Read again, at most once a minute, when the id is not known.
    const Entry* entryWithID(const QString& applicationId);
    void scanIfStale(bool force);

    QStringList m_folders;
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_byLowerId;
    QHash<QString, qsizetype> m_byWMClass;
    QDateTime m_scannedAt;
};

} // namespace Platform
