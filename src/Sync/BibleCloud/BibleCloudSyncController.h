// The controller of the retired path that copied Bible study notes and highlights to the
// user's private cloud database. It is made without a container on this desktop, so it only
// ever reports the path unavailable; with a container it can still delete the remote copy,
// one record at a time, notes first. It never touches the local notes and highlights.
#pragma once

#include "Sync/BibleCloud/BibleCloudRecords.h"

#include <QDateTime>
#include <QObject>
#include <variant>

namespace Platform {
class Clock;
}

namespace BibleCloudSyncStatus {
// A complete remote deletion finished at this moment.
struct Synced {
    QDateTime at;
    bool operator==(const Synced&) const = default;
};
struct Unavailable {
    QString reason;
    bool operator==(const Unavailable&) const = default;
};
enum class Plain { localOnly, checking, available, syncing };
} // namespace BibleCloudSyncStatus

using BibleCloudStatus =
    std::variant<BibleCloudSyncStatus::Plain, BibleCloudSyncStatus::Synced,
                 BibleCloudSyncStatus::Unavailable>;

class BibleCloudSyncController final : public QObject {
    Q_OBJECT
public:
    // The clock and the container must outlive the controller; no container: this desktop's.
    explicit BibleCloudSyncController(const Platform::Clock& clock,
                                      BibleCloudContainer* container = nullptr,
                                      QObject* parent = nullptr);

    // Why the path cannot be switched on; also what the opt-in switch reports.
    static QString retirementText();
    static QString signInText();

    const BibleCloudStatus& status() const { return m_status; }

    // The path is retired: always unavailable, whatever the container. Contacts nothing.
    void refreshAccountStatus();
    // What the workspace hands over after each saved change. They send nothing: the remote
    // copy is no longer written.
    void saveNote(const BibleStudyNote& note);
    void saveHighlight(const BibleVerseHighlight& highlight);
    void deleteNote(const QString& noteID);
    void deleteHighlight(const QString& referenceID);
    // Deletes every remote note and highlight; the outcome is left in the status.
    void deleteAllRemoteBibleData();

signals:
    void statusChanged();

private:
    Platform::Result<QList<BibleCloudRecord>, QString> fetchAll(BibleCloudDatabase& database,
                                                                const QString& recordType);
    void setStatus(BibleCloudStatus status);

    const Platform::Clock& m_clock;
    BibleCloudContainer* const m_container;
    BibleCloudStatus m_status = BibleCloudSyncStatus::Plain::localOnly;
};
