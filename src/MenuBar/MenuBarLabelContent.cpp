/*
 * Builds the menu bar label from today's seconds and the tracking settings. State, dot colour and
 * state text come from one presentation, so they cannot disagree, and the accessibility value
 * joins the same words into a sentence.
 */
#include "MenuBar/MenuBarLabelContent.h"

#include "Model/Tasks/TaskLogic.h"

#include <algorithm>

using DesignSystem::TrackingControlPresentation;
using DesignSystem::TrackingState;

// 3903 gives "01:05:03" and a negative count "00:00:00". Hours do not wrap at 24, and two digits
// are only a minimum: 360000 gives "100:00:00".
QString MenuBarLabelContent::clockText(qint64 seconds)
{
    const qint64 s = std::max<qint64>(seconds, 0);
    return QString::asprintf("%02d:%02d:%02d", int(s / 3600), int((s % 3600) / 60), int(s % 60));
}

MenuBarLabelContent
MenuBarLabelContent::make(qint64 todaysSeconds,
                          const std::optional<DesignSystem::TrackingSettings>& settings)
{
    const auto presentation = TrackingControlPresentation::make(settings);
    const auto look = presentation.look();
    // Only private mode changes the symbol and the mode's words; a paused or unavailable tracker
    // keeps the recording ones.
    const bool isPrivate = presentation.state == TrackingState::privateMode;

    MenuBarLabelContent content;
    content.state = presentation.state;
    content.dotColor = look.color;
    content.title = clockText(todaysSeconds);
    content.modeSymbol = isPrivate ? QStringLiteral("lock") : QStringLiteral("record.circle");
    content.stateText = look.accessibilityLabel;
    content.modeText = isPrivate ? QStringLiteral("modo privado") : QStringLiteral("modo rastrear");
    // The spoken duration keeps the unclamped count; formatDuration reads a negative one as 0.
    content.accessibilityValue = TaskLogic::formatDuration(todaysSeconds) +
                                 QStringLiteral(" hoje, ") + content.stateText +
                                 QStringLiteral(", ") + content.modeText;
    return content;
}
