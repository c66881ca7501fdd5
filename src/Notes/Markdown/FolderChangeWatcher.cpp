/*
 * Turns inotify events for a set of folders into a counter and a changed() signal. readEvents()
 * drains the queue, called by the socket notifier when the event loop runs or directly by
 * changes(). It shares m_watches with watch(), which adds and drops entries, while readEvents()
 * drops that of a folder gone or moved. If inotify cannot be started, the object stays inert and
 * its count stays 0.
 */
#include "Notes/Markdown/FolderChangeWatcher.h"

#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// IN_ONLYDIR is not an event: it makes adding the watch fail for a path that is not a folder.
constexpr uint32_t folderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                  IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF |
                                  IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

FolderChangeWatcher::FolderChangeWatcher(QObject* parent)
    : QObject(parent), m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderChangeWatcher::readEvents);
}

FolderChangeWatcher::~FolderChangeWatcher()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void FolderChangeWatcher::watch(const QSet<QString>& folders)
{
    if (m_fd < 0)
        return;
    // The IN_IGNORED queued for a watch removed here finds no entry when read, so dropping a
    // folder is not counted as a change.
    for (auto it = m_watches.begin(); it != m_watches.end();) {
        if (folders.contains(it.key())) {
            ++it;
            continue;
        }
        ::inotify_rm_watch(m_fd, it.value());
        it = m_watches.erase(it);
    }
    for (const QString& folder : folders) {
        if (m_watches.contains(folder))
            continue;
        const int watch =
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), folderEvents);
        if (watch >= 0)
            m_watches.insert(folder, watch);
    }
}

QSet<QString> FolderChangeWatcher::folders() const
{
    QSet<QString> watched;
    for (auto it = m_watches.cbegin(); it != m_watches.cend(); ++it)
        watched.insert(it.key());
    return watched;
}

void FolderChangeWatcher::readEvents()
{
    alignas(inotify_event) char buffer[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    bool changedInside = false;
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // The descriptor does not block, so an empty queue ends the loop here.
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            // A folder gone or moved keeps no watch: the next listing watches what it then
            // finds under that name.
            if (event->mask & (IN_IGNORED | IN_MOVE_SELF | IN_DELETE_SELF)) {
                for (auto it = m_watches.begin(); it != m_watches.end(); ++it)
                    if (it.value() == event->wd) {
                        ::inotify_rm_watch(m_fd, event->wd);
                        m_watches.erase(it);
                        break;
                    }
                changedInside = changedInside || !(event->mask & IN_IGNORED);
                continue;
            }
            // An event without a name is about the folder itself, or says that the queue
            // overflowed; both count.
            const bool hidden = event->len > 0 && event->name[0] == '.';
            changedInside = changedInside || !hidden;
        }
    }
    if (!changedInside)
        return;
    // A whole drain counts once: ten files written before one read add 1.
    ++m_changes;
    emit changed();
}

// May emit changed() before it returns, with the count already raised.
quint64 FolderChangeWatcher::changes()
{
    if (m_fd >= 0)
        readEvents();
    return m_changes;
}

#include "moc_FolderChangeWatcher.cpp"
