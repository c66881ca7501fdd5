// Says when something changes inside a set of folders: a file written in place or replaced, one
// made, removed or renamed, a folder made or gone. One inotify watch per folder, whose events
// name the files they are about, so that a folder of thousands of notes costs one watch and no
// list of files; the folders are few and set in linear time. Hidden names (the notes' own
// temporary files, editors' swap files) are not changes. Thread of its owner only.
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

class QSocketNotifier;

class FolderChangeWatcher final : public QObject {
    Q_OBJECT
public:
    explicit FolderChangeWatcher(QObject* parent = nullptr);
    ~FolderChangeWatcher() override;

    // Watches exactly these folders from now on; one that cannot be watched (gone) is left out.
    void watch(const QSet<QString>& folders);
    QSet<QString> folders() const;
    // How many changes were seen so far, the events the system has queued until now read first:
    // a write that ended before this call is counted by it.
    quint64 changes();

signals:
    void changed();

private:
    void readEvents();

    int m_fd = -1;
    quint64 m_changes = 0;
    QSocketNotifier* m_notifier = nullptr;
    // Watch descriptor by folder.
    QHash<QString, int> m_watches;
};
