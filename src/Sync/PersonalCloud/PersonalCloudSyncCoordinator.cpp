/*
 * Moves one state value between local, available and a migration that waits on account isolation,
 * and signals each real change. An adoption runs in two steps: the identity provider is asked for
 * the record name, then its answer drives the replacement of the stored marker. Each failed step
 * on that path ends in the same unverified state, and setState is the one place that assigns the
 * state after construction.
 */
#include "Sync/PersonalCloud/PersonalCloudSyncCoordinator.h"

#include "Platform/Core/Result.h"
#include "Sync/PersonalCloud/PersonalCloudAccountIdentityProviding.h"
#include "Sync/PersonalCloud/PersonalCloudAccountIsolation.h"
#include "Sync/PersonalCloud/PersonalCloudAccountMarkerStoring.h"
#include "Sync/PersonalCloud/PersonalCloudBlockerInventory.h"

#include <QPointer>

namespace CloudStates = PersonalCloudSyncStates;

PersonalCloudSyncCoordinator::PersonalCloudSyncCoordinator(QObject* parent)
    : PersonalCloudSyncCoordinator(PersonalCloudBlockerInventory::current(), nullptr, nullptr,
                                   parent)
{
}

PersonalCloudSyncCoordinator::PersonalCloudSyncCoordinator(
    QList<PersonalCloudReadinessBlocker> blockers, PersonalCloudAccountIdentityProviding* identity,
    PersonalCloudAccountMarkerStoring* markers, QObject* parent)
    : QObject(parent), m_blockers(std::move(blockers)), m_identity(identity), m_markers(markers)
{
}

void PersonalCloudSyncCoordinator::refreshAccountStatus(const QDateTime&)
{
    // A second refresh in a row gets a new identifier but emits nothing, because the state is
    // local already.
    m_refreshGeneration = QUuid::createUuid();
    setState(CloudStates::Plain::local);
}

void PersonalCloudSyncCoordinator::adoptCurrentAccountForLocalStore(const QDateTime& now)
{
    if (!m_identity || !m_markers) {
        adoptionUnverified();
        return;
    }
    // The time is captured by value, since the answer comes after this call has returned.
    m_identity->currentRecordName().then(
        this, [this, now](const Platform::Result<QString, QString>& name) {
            if (!name)
                adoptionUnverified();
            else
                finishAdoption(name.value(), now);
        });
}

void PersonalCloudSyncCoordinator::finishAdoption(const QString& recordName, const QDateTime& now)
{
    // The earlier owner's marker goes first, so a failed save leaves no owner rather than the
    // wrong one.
    if (!m_markers->clearMarker()) {
        adoptionUnverified();
        return;
    }
    // The marker was cleared just above, so the name is judged with no earlier owner to compare it
    // with.
    const auto verdict = PersonalCloudAccountIsolation::evaluate(recordName, std::nullopt, now);
    if (const auto* first = std::get_if<PersonalCloudAccountIsolation::FirstAccount>(&verdict);
        first && !m_markers->saveMarker(first->marker)) {
        adoptionUnverified();
        return;
    }
    setState(CloudStates::Plain::available);
}

void PersonalCloudSyncCoordinator::adoptionUnverified()
{
    setState(CloudStates::MigrationRequired{{PersonalCloudBlockerID::accountIsolationUnverified}});
}

void PersonalCloudSyncCoordinator::setState(PersonalCloudSyncState state)
{
    // Two migration states are equal only with the same ids in the same order. The comparison must
    // come before the move below, which empties the argument.
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit stateChanged();
}

#include "moc_PersonalCloudSyncCoordinator.cpp"
