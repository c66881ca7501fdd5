/*
 * Chooses the tint, symbol and words of the hero card from the tracking inputs, without keeping
 * any state. `make` takes the first case that applies, and `automaticContent` words the automatic
 * tracker's states. Only a running timer supplies a start time, which is what `liveDuration` needs
 * to compute the elapsed text.
 */
#include "MenuBar/MenuBarHeroContent.h"

#include "Activity/ManualTrackerControlState.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskLogic.h"

#include <algorithm>

using namespace DesignSystem;

static const QString automaticSubtitle = QStringLiteral("Rastreador automático");
static const QString manualSubtitle =
    QStringLiteral("Modo manual - escolha uma tarefa da página Hoje");

// The switch has no default, so a compiler can warn when a new state is not handled. `unavailable`
// breaks out to the last return, which shows "Preparando".
static MenuBarHeroContent automaticContent(TrackingState state)
{
    switch (state) {
    case TrackingState::unavailable:
        break;
    case TrackingState::active:
        return {SemanticColor::success(), QStringLiteral("record.circle"), QStringLiteral("Ativo"),
                automaticSubtitle, std::nullopt};
    case TrackingState::paused:
        return {SemanticColor::warning(), QStringLiteral("pause.circle"), QStringLiteral("Pausado"),
                automaticSubtitle, std::nullopt};
    case TrackingState::privateMode:
        return {SemanticColor::danger(), QStringLiteral("lock"), QStringLiteral("Privado"),
                automaticSubtitle, std::nullopt};
    }
    return {SemanticColor::danger(), QStringLiteral("hourglass"), QStringLiteral("Preparando"),
            automaticSubtitle, std::nullopt};
}

// The order of the tests is the priority: a running timer hides everything else, and automatic
// tracking hides a paused task. A null pointer means that there is no such timer or task.
MenuBarHeroContent MenuBarHeroContent::make(const ActiveTaskSession* runningTimer,
                                            bool automaticTracking,
                                            const std::optional<TrackingSettings>& settings,
                                            const IssueTask* pausedTask)
{
    if (runningTimer) {
        return {BrandColor::ink(), QStringLiteral("record.circle"),
                ManualTrackerControlState::timerTitle(*runningTimer),
                QStringLiteral("Em andamento"), runningTimer->startedAt()};
    }
    if (automaticTracking)
        return automaticContent(TrackingControlPresentation::make(settings).state);
    if (pausedTask)
        return {SemanticColor::warning(), QStringLiteral("pause.circle"),
                QStringLiteral("Pausado: ") + pausedTask->title(), manualSubtitle, std::nullopt};
    return {SystemColor::secondaryLabel(), QStringLiteral("stopwatch"), QStringLiteral("Sem timer"),
            manualSubtitle, std::nullopt};
}

// For example, 3 903 500 ms become 3903 s, shown as "1h 5m". The clamp to 0 covers a clock set
// back after the start.
QString MenuBarHeroContent::liveDuration(const QDateTime& startedAt, const QDateTime& now)
{
    // Whole seconds, the fraction dropped: 59.9 s reads 59s.
    const qint64 elapsed = std::max<qint64>(startedAt.msecsTo(now) / 1000, 0);
    return TaskLogic::formatDuration(elapsed);
}
