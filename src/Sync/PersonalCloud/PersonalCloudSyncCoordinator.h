// The state of the personal cloud sync for the life of the process. Every sync capability is
// switched off on this desktop, so the coordinator opens no cloud database, sends, fetches and
// deletes nothing: a refresh only says the data are local, and the one account operation ties
// the local data to the personal cloud account signed in now, when there are providers to ask.
// Nothing of it is stored; each launch starts local.
#pragma once

#include "Sync/PersonalCloud/PersonalCloudSyncState.h"

#include <QObject>
#include <QUuid>

class PersonalCloudAccountIdentityProviding;
class PersonalCloudAccountMarkerStoring;

class PersonalCloudSyncCoordinator final : public QObject {
    Q_OBJECT
public:
    // The application's: the open blockers and no account services.
    explicit PersonalCloudSyncCoordinator(QObject* parent = nullptr);
    // Both services must outlive the coordinator; none: the adoption cannot be verified.
    PersonalCloudSyncCoordinator(QList<PersonalCloudReadinessBlocker> blockers,
                                 PersonalCloudAccountIdentityProviding* identity,
                                 PersonalCloudAccountMarkerStoring* markers,
                                 QObject* parent = nullptr);

    const PersonalCloudSyncState& state() const { return m_state; }
    const QList<PersonalCloudReadinessBlocker>& blockers() const { return m_blockers; }
    // The latest refresh's identifier; none before the first.
    std::optional<QUuid> accountRefreshGeneration() const { return m_refreshGeneration; }

    // Stamps a new refresh and goes back to local; nothing leaves the computer.
    void refreshAccountStatus(const QDateTime& now);
    // Replaces the stored marker with one for the account signed in now and says the account is
    // available; when that cannot be done, says the account isolation is unverified. Ends
    // after the identity provider answers (on a later turn of the event loop).
    void adoptCurrentAccountForLocalStore(const QDateTime& now);

signals:
    // Only for a state different from the one before.
    void stateChanged();

private:
    void setState(PersonalCloudSyncState state);
    void finishAdoption(const QString& recordName, const QDateTime& now);
    void adoptionUnverified();

    PersonalCloudSyncState m_state = PersonalCloudSyncStates::Plain::local;
    const QList<PersonalCloudReadinessBlocker> m_blockers;
    PersonalCloudAccountIdentityProviding* const m_identity;
    PersonalCloudAccountMarkerStoring* const m_markers;
    std::optional<QUuid> m_refreshGeneration;
};
