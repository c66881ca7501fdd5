// The switchboard every on-device generation goes through. For each skill it keeps the
// user's switch (persisted in user defaults), the state its status line shows, and a run
// epoch: switching a skill or cancelling it gives it a new epoch, which makes every result of
// an older run stale. A run checks the switch and the model's availability, races the
// operation against a time limit, reduces every failure to a fixed kind and hands back the
// value or nothing; it never fails and never shows or keeps any detail of a failure.
//
// Everything runs on the main thread: the control, each run and its operation.
//
//     control.run<ParsedTask>(VelmoSkill::capture, std::nullopt, 25s, operation, token)
//         .then(this, [this](std::optional<ParsedTask> refined) { ... });
#pragma once

#include "Assistant/VelmoSkill.h"
#include "Assistant/VelmoSkillState.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Deadline.h"

#include <QFuture>
#include <QObject>
#include <QUuid>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

namespace Platform {
template <class T, class E> class Result;
class LanguageModel;
class UserDefaults;
} // namespace Platform

namespace Assistant {

// What a skill's operation gives: a value, no value (an unusable answer), or an error, which
// the control reduces to its kind (see `sanitized`).
template <class T> using VelmoSkillResult = Platform::Result<std::optional<T>, std::error_code>;

// The generation itself. It runs on the main thread and stops, cancelling its future, once
// the token is cancelled (by the time limit, the switch, `cancel` or the caller).
template <class T>
using VelmoSkillOperation =
    std::function<QFuture<VelmoSkillResult<T>>(Platform::CancellationToken token)>;

class VelmoSkillControl : public QObject {
    Q_OBJECT
public:
    using AvailabilityReader = std::function<bool()>;

    // Reads the availability once and every switch from `defaults` (a missing value, or one
    // that is not a Boolean, reads as on; nothing is written back). Both are held for the
    // control's lifetime.
    VelmoSkillControl(Platform::UserDefaults& defaults, AvailabilityReader readAvailability,
                      QObject* parent = nullptr);
    ~VelmoSkillControl() override;

    static inline const QString syntheticSuiteName =
        QStringLiteral("ovvelmo.synthetic.skill-preferences");

    // The process's control, on the availability of `model`, which must outlive it. Its
    // switches live in the standard user defaults, or, in an isolated process (previews,
    // tests, automation), in the suite `syntheticSuiteName`.
    static std::unique_ptr<VelmoSkillControl> forProcess(bool isolated,
                                                         Platform::LanguageModel& model);

    bool isEnabled(VelmoSkill skill) const;
    // A real change is written to the defaults, makes the skill's runs stale (cancelling them)
    // and stores `idle` or `disabled`; setting the current value again does nothing.
    void setEnabled(bool enabled, VelmoSkill skill);
    // `disabled` when switched off; else the stored state unless that is `idle` or
    // `unavailable`; else `idle` or `unavailable` as the model was last found (at
    // construction, by `refreshAvailability`, at the start of a run, or by a run that failed
    // because the model was unavailable).
    VelmoSkillState state(VelmoSkill skill) const;
    // The skill's current epoch. A caller that applies a result only after further waiting
    // takes a snapshot first, and applies it only while the switch is on and the epoch equal.
    QUuid snapshot(VelmoSkill skill) const;
    // Makes the skill's runs stale, cancelling them, and stores `cancelled`, with or without a
    // run in flight.
    void cancel(VelmoSkill skill);
    // Asks the availability reader again.
    void refreshAvailability();

    // One generation in the name of `skill`. `available`, when given, stands in for the
    // availability reader. The value comes back only when the operation gave one within
    // `timeout`, while the switch stayed on, the epoch stayed the same and `caller` was not
    // cancelled; every other outcome gives nothing, and the skill's state says why. A caller
    // that stops waiting cancels `caller`: the run then ends at once as `cancelled`.
    template <class T>
    QFuture<std::optional<T>>
    run(VelmoSkill skill, std::optional<bool> available, std::chrono::milliseconds timeout,
        VelmoSkillOperation<T> operation, Platform::CancellationToken caller = {});

signals:
    // The skill's switch, stored state or epoch changed.
    void skillChanged(Assistant::VelmoSkill skill);
    // The model's last known availability changed, and with it every `state` that follows it.
    void availabilityChanged();

private:
    // How an operation ended, without its value (the typed `run` keeps that).
    struct OperationEnd {
        std::optional<std::error_code> failure;
        bool hasValue = false;
    };
    using ErasedOperation = std::function<QFuture<OperationEnd>(Platform::CancellationToken)>;

    struct ActiveRun {
        VelmoSkill skill;
        Platform::CancellationSource cancelAction;
    };

    // True when the run ended accepted with a value.
    QFuture<bool> start(VelmoSkill skill, std::optional<bool> available,
                        std::chrono::milliseconds timeout, ErasedOperation operation,
                        Platform::CancellationToken caller);
    // The run's outcome as the skill's state, once the race is over; true when accepted with
    // a value.
    bool decide(VelmoSkill skill, const QUuid& epoch,
                const Platform::DeadlineOutcome<OperationEnd>& outcome, bool runCancelled,
                bool callerCancelled);
    bool isCurrent(VelmoSkill skill, const QUuid& epoch) const;
    // A new epoch, `next` stored, then every run of the skill cancelled (so a run that ends
    // there already finds the state the control set).
    void invalidate(VelmoSkill skill, const VelmoSkillState& next);
    void storeState(VelmoSkill skill, const VelmoSkillState& state);
    void setLastKnownAvailable(bool available);

    Platform::UserDefaults& m_defaults;
    AvailabilityReader m_readAvailability;
    std::map<VelmoSkill, QUuid> m_epochs;
    std::map<VelmoSkill, bool> m_enabledValues;
    std::map<VelmoSkill, VelmoSkillState> m_states;
    bool m_lastKnownAvailable = false;
    std::map<QUuid, ActiveRun> m_active;
};

template <class T>
QFuture<std::optional<T>> VelmoSkillControl::run(VelmoSkill skill, std::optional<bool> available,
                                                 std::chrono::milliseconds timeout,
                                                 VelmoSkillOperation<T> operation,
                                                 Platform::CancellationToken caller)
{
    auto value = std::make_shared<std::optional<T>>();
    ErasedOperation erased = [operation = std::move(operation),
                              value](Platform::CancellationToken token) {
        return operation(std::move(token)).then([value](VelmoSkillResult<T> result) {
            if (!result)
                return OperationEnd{result.error(), false};
            *value = std::move(result).value();
            return OperationEnd{std::nullopt, value->has_value()};
        });
    };
    return start(skill, available, timeout, std::move(erased), std::move(caller))
        .then([value](bool accepted) { return accepted ? *value : std::optional<T>(); });
}

} // namespace Assistant
