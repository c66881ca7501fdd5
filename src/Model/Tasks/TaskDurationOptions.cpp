/*
 * Serves a fixed list of estimates built once, formats seconds by whole-number division, and falls
 * back from a task's own estimate to those of its checklist.
 */
#include "Model/Tasks/TaskDurationOptions.h"

#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"

#include <algorithm>

namespace TaskDurationOptions {

const QList<qint64>& options()
{
    static const QList<qint64> values{0, 300, 600, 900, 1200, 1800, 2700, 3600, 5400, 7200};
    return values;
}

QString label(qint64 seconds)
{
    if (seconds == 0)
        return QString();
    // Unsigned, so that the most negative count has a magnitude too.
    const quint64 magnitude = seconds < 0 ? quint64(0) - quint64(seconds) : quint64(seconds);
    QString text = seconds < 0 ? QString(QChar(0x2212)) : QString();
    // Whole hours, then the minutes left over: 5400 gives 1 and 1800 / 60 = 30, so 1h30.
    text += QStringLiteral("%1h%2")
                .arg(magnitude / 3600)
                .arg(magnitude % 3600 / 60, 2, 10, QLatin1Char('0'));
    // For -90 the magnitude is 90, so 0h01 gains :30 after the minus sign.
    if (magnitude % 60 != 0)
        text += QStringLiteral(":%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    return text;
}

qint64 effectiveEstimateSeconds(const IssueTask& task)
{
    if (task.originalEstimateSeconds() > 0)
        return task.originalEstimateSeconds();
    qint64 sum = 0;
    // Raising each item to 0 before adding keeps a negative one from cancelling others: 600 and
    // -300 give 600, not 300.
    for (const TaskChecklistItem* item : task.checklistItems())
        sum += std::max<qint64>(item->originalEstimateSeconds(), 0);
    return sum;
}

} // namespace TaskDurationOptions
