// The panel's hero card in words: what runs now (a task timer, the automatic tracker in one of
// its states, or, in manual mode, a paused task or nothing), with its tint and symbol.
#pragma once

#include "DesignSystem/Rules/TrackingControlPresentation.h"
#include "DesignSystem/Tokens/AdaptiveColor.h"

#include <QDateTime>
#include <QString>
#include <optional>

class ActiveTaskSession;
class IssueTask;

struct MenuBarHeroContent {
    DesignSystem::AdaptiveColor tint;
    QString icon;
    QString title;
    QString subtitle;
    // The running timer's start, for the live duration; none without a timer.
    std::optional<QDateTime> timerStartedAt;

    static MenuBarHeroContent make(const ActiveTaskSession* runningTimer, bool automaticTracking,
                                   const std::optional<DesignSystem::TrackingSettings>& settings,
                                   const IssueTask* pausedTask);
    // The whole seconds from `startedAt` to `now` as "1h 5m", "5m 3s" or "3s"; a start after
    // `now` reads 0s.
    static QString liveDuration(const QDateTime& startedAt, const QDateTime& now);
};
