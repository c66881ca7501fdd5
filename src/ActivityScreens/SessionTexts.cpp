/*
 * Words the figures and sessions of the activity page. The two card functions build on duration(),
 * taskLabel() and sessionLabel(), so a change to one of these shows both in the painted metrics
 * and in the accessible text.
 */
#include "ActivityScreens/SessionTexts.h"

#include "ActivityScreens/ActivityAppCards.h"
#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/CountPhrase.h"

namespace SessionTexts {

QString duration(qint64 milliseconds)
{
    // The division drops the rest: 59999 ms counts as 59 seconds.
    return TaskLogic::formatDuration(milliseconds / 1000);
}

QString taskLabel(qint64 count)
{
    return CountPhrase::word(count, QStringLiteral("tarefa"), QStringLiteral("tarefas"));
}

QString sessionLabel(qint64 count)
{
    return CountPhrase::word(count, QStringLiteral("sessão"), QStringLiteral("sessões"));
}

QString timeRange(const ActivitySegment& segment)
{
    const QString start =
        formattedPTBR(segment.startedAt(), DateStyle::omitted, TimeStyle::shortened);
    // A missing end means that the session is still running.
    const QString end = segment.endedAt() ? formattedPTBR(*segment.endedAt(), DateStyle::omitted,
                                                          TimeStyle::shortened)
                                          : QStringLiteral("agora");
    return start + QStringLiteral(" – ") + end;
}

QString activityTitle(const ActivitySegment& segment)
{
    if (!segment.windowTitleSanitized().isEmpty())
        return segment.windowTitleSanitized();
    // A domain recorded as empty is passed over like a missing one.
    if (segment.domain() && !segment.domain()->isEmpty())
        return *segment.domain();
    return QStringLiteral("Janela sem título");
}

QList<QPair<QString, QString>> cardMetrics(const ActivityAppCard& card)
{
    // The value comes first and its label second, as in "3" and "tarefas".
    return {{duration(card.totalMilliseconds), QStringLiteral("tempo")},
            {QString::number(card.taskCount), taskLabel(card.taskCount)},
            {QString::number(card.sessionCount), sessionLabel(card.sessionCount)}};
}

QString cardAccessibilityLabel(const ActivityAppCard& card)
{
    // Reads the three figures in the order of cardMetrics(), after the app's name and in one line
    // for assistive technology.
    return card.appName + QStringLiteral(", ") + duration(card.totalMilliseconds) +
           QStringLiteral(", ") + QString::number(card.taskCount) + QLatin1Char(' ') +
           taskLabel(card.taskCount) + QStringLiteral(", ") + QString::number(card.sessionCount) +
           QLatin1Char(' ') + sessionLabel(card.sessionCount);
}

} // namespace SessionTexts
