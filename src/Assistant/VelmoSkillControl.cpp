#include "Assistant/VelmoSkillControl.h"

#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/LanguageModel.h"

#include <vector>

namespace Assistant {

namespace {

template <class T> QFuture<T> ready(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

} // namespace

VelmoSkillControl::VelmoSkillControl(Platform::UserDefaults& defaults,
                                     AvailabilityReader readAvailability, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_readAvailability(std::move(readAvailability))
{
    m_lastKnownAvailable = m_readAvailability();
    for (const VelmoSkill skill : allVelmoSkills) {
        m_enabledValues[skill] = m_defaults.boolValue(key(skill)).value_or(true);
        m_epochs[skill] = QUuid::createUuid();
    }
}

VelmoSkillControl::~VelmoSkillControl() = default;

std::unique_ptr<VelmoSkillControl> VelmoSkillControl::forProcess(bool isolated,
                                                                 Platform::LanguageModel& model)
{
    return std::make_unique<VelmoSkillControl>(
        isolated ? Platform::UserDefaults::suite(syntheticSuiteName)
                 : Platform::UserDefaults::standard(),
        [&model] { return model.isAvailable(); });
}

bool VelmoSkillControl::isEnabled(VelmoSkill skill) const
{
    const auto found = m_enabledValues.find(skill);
    return found != m_enabledValues.end() && found->second;
}

void VelmoSkillControl::setEnabled(bool enabled, VelmoSkill skill)
{
    if (isEnabled(skill) == enabled)
        return;
    m_enabledValues[skill] = enabled;
    m_defaults.setBool(key(skill), enabled);
    emit skillChanged(skill);
    invalidate(skill, enabled ? VelmoSkillState::idle() : VelmoSkillState::disabled());
}

VelmoSkillState VelmoSkillControl::state(VelmoSkill skill) const
{
    if (!isEnabled(skill))
        return VelmoSkillState::disabled();
    const auto stored = m_states.find(skill);
    if (stored != m_states.end()) {
        const auto kind = stored->second.kind();
        if (kind != VelmoSkillState::Kind::idle && kind != VelmoSkillState::Kind::unavailable)
            return stored->second;
    }
    return m_lastKnownAvailable ? VelmoSkillState::idle() : VelmoSkillState::unavailable();
}

QUuid VelmoSkillControl::snapshot(VelmoSkill skill) const
{
    return m_epochs.at(skill);
}

void VelmoSkillControl::cancel(VelmoSkill skill)
{
    invalidate(skill, VelmoSkillState::cancelled());
}

void VelmoSkillControl::refreshAvailability()
{
    setLastKnownAvailable(m_readAvailability());
}

QFuture<bool> VelmoSkillControl::start(VelmoSkill skill, std::optional<bool> available,
                                       std::chrono::milliseconds timeout, ErasedOperation operation,
                                       Platform::CancellationToken caller)
{
    if (!isEnabled(skill)) {
        storeState(skill, VelmoSkillState::disabled());
        return ready(false);
    }
    setLastKnownAvailable(available ? *available : m_readAvailability());
    if (!m_lastKnownAvailable) {
        storeState(skill, VelmoSkillState::unavailable());
        return ready(false);
    }
    if (caller.isCancelled()) {
        storeState(skill, VelmoSkillState::cancelled());
        return ready(false);
    }

    const QUuid epoch = m_epochs.at(skill);
    const QUuid runID = QUuid::createUuid();
    storeState(skill, VelmoSkillState::running());

    // One source stops both the operation and the time limit: the cancel action kept in
    // `m_active`, and the caller's own cancellation, both cancel it.
    const Platform::CancellationSource runSource;
    auto* const runContext = new QObject(this); // lives until the run is decided
    m_active.emplace(runID, ActiveRun{skill, runSource});
    caller.onCancelled(runContext, [runSource] { runSource.cancel(); });

    QFuture<OperationEnd> work = operation(runSource.token());
    // The race settles on this thread, and the continuation runs as it settles; when this
    // control goes away first, the race is cancelled and nothing below runs.
    return Platform::withDeadline(std::move(work), timeout, runSource, runContext)
        .then([this, skill, epoch, runID, runSource, caller,
               runContext](Platform::DeadlineOutcome<OperationEnd> outcome) {
            m_active.erase(runID);
            runContext->deleteLater();
            return decide(skill, epoch, outcome, runSource.isCancelled(), caller.isCancelled());
        });
}

bool VelmoSkillControl::decide(VelmoSkill skill, const QUuid& epoch,
                               const Platform::DeadlineOutcome<OperationEnd>& outcome,
                               bool runCancelled, bool callerCancelled)
{
    // A stale run leaves the state the control set when it made the run stale.
    if (!isCurrent(skill, epoch))
        return false;
    // The caller stopped waiting: whatever arrived is dropped, and the skill must not keep
    // showing a run that nobody waits for.
    if (callerCancelled) {
        storeState(skill, VelmoSkillState::cancelled());
        return false;
    }
    switch (outcome.result) {
    case Platform::DeadlineResult::TimedOut:
        storeState(skill, VelmoSkillState::timedOut());
        return false;
    case Platform::DeadlineResult::Cancelled:
        // Stopped from outside with no event, or the operation ended on its own without any
        // result, which counts as a failure of no known kind.
        storeState(skill, runCancelled ? VelmoSkillState::cancelled()
                                       : VelmoSkillState::failed(AILocalTestFailure::unknown));
        return false;
    case Platform::DeadlineResult::Completed:
        break;
    }
    const OperationEnd& end = *outcome.value;
    if (end.failure) {
        const AILocalTestFailure failure = sanitized(*end.failure);
        if (failure == AILocalTestFailure::unavailable) {
            // The model turned out unavailable: that is now the latest that is known of it,
            // or the stored `unavailable` would read as "ready" until the next check.
            setLastKnownAvailable(false);
            storeState(skill, VelmoSkillState::unavailable());
        } else {
            storeState(skill, VelmoSkillState::failed(failure));
        }
        return false;
    }
    if (!end.hasValue) {
        storeState(skill, VelmoSkillState::failed(AILocalTestFailure::invalidResponse));
        return false;
    }
    storeState(skill, VelmoSkillState::succeeded());
    return true;
}

bool VelmoSkillControl::isCurrent(VelmoSkill skill, const QUuid& epoch) const
{
    return isEnabled(skill) && m_epochs.at(skill) == epoch;
}

void VelmoSkillControl::invalidate(VelmoSkill skill, const VelmoSkillState& next)
{
    m_epochs[skill] = QUuid::createUuid();
    emit skillChanged(skill);
    std::vector<Platform::CancellationSource> cancelActions;
    for (auto it = m_active.begin(); it != m_active.end();) {
        if (it->second.skill == skill) {
            cancelActions.push_back(it->second.cancelAction);
            it = m_active.erase(it);
        } else {
            ++it;
        }
    }
    storeState(skill, next);
    for (const Platform::CancellationSource& cancelAction : cancelActions)
        cancelAction.cancel();
}

void VelmoSkillControl::storeState(VelmoSkill skill, const VelmoSkillState& state)
{
    const auto stored = m_states.find(skill);
    if (stored != m_states.end() && stored->second == state)
        return;
    m_states.insert_or_assign(skill, state);
    emit skillChanged(skill);
}

void VelmoSkillControl::setLastKnownAvailable(bool available)
{
    if (m_lastKnownAvailable == available)
        return;
    m_lastKnownAvailable = available;
    emit availabilityChanged();
}

} // namespace Assistant

#include "moc_VelmoSkillControl.cpp"
