// The task a capture parser proposes from one typed sentence, before the user reviews it in the
// capture form and before it becomes a stored task.
#pragma once

#include "NLTaskParsing/ParsedPriority.h"
#include "NLTaskParsing/ParsedStatus.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace NLTaskParsing {

struct ParsedTask {
    // Every field, in declaration order; there are no defaults so that no caller forgets one.
    ParsedTask(QString title, QString detail, ParsedPriority priority, ParsedStatus status,
               std::optional<QDateTime> dueAt, std::optional<QString> scheduledDayKey,
               std::optional<QDateTime> scheduledAt, qint64 estimateSeconds, QStringList tags,
               std::optional<QString> projectName, std::optional<QString> projectStableID,
               std::optional<QString> sourceLink, QMap<QString, double> fieldConfidence);

    QString title;
    QString detail;
    ParsedPriority priority;
    ParsedStatus status;
    std::optional<QDateTime> dueAt;
    std::optional<QString> scheduledDayKey; // "yyyy-MM-dd" of a date-only schedule
    std::optional<QDateTime> scheduledAt;   // start of a timed schedule
    qint64 estimateSeconds;                 // 0 means no estimate
    QStringList tags;                       // without the leading "#"
    std::optional<QString> projectName;
    std::optional<QString> projectStableID;
    std::optional<QString> sourceLink;
    // How sure the parser is of a field, 0 to 1, keyed by the field's name; a field left at its
    // default has no entry.
    QMap<QString, double> fieldConfidence;

    bool operator==(const ParsedTask& other) const = default;
};

} // namespace NLTaskParsing
