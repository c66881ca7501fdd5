// The folders a request may touch, and whether the request was withdrawn. Built on the main
// thread, read by the provider's worker; `cancelled` is set once, under its lock, and never
// back. A withdrawn scope is not reused: whoever withdraws it builds a new one.
#pragma once

#include <QMutex>
#include <QSet>
#include <QString>

class NotesAccessScope {
public:
    explicit NotesAccessScope(QSet<QString> folderIDs) : m_folderIDs(std::move(folderIDs)) {}

    const QSet<QString>& folderIDs() const { return m_folderIDs; }
    bool isCancelled() const;
    void cancel();

private:
    const QSet<QString> m_folderIDs;
    mutable QMutex m_lock;
    bool m_cancelled = false;
};
