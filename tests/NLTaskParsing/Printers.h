// Readable failure messages: text as text, and a ParsedTask field by field with its dates as
// ISO text with their offset.
#pragma once

#include "NLTaskParsing/ParsedTask.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads for Qt's types stand in
// the global namespace and the one for ParsedTask in its own. The guillemets make empty text and
// outer spaces visible.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << "«" << text.toStdString() << "»";
}

// An invalid date prints as nothing, since toString gives an empty string for it.
inline void PrintTo(const QDateTime& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODateWithMs).toStdString();
}

namespace NLTaskParsing {

inline void PrintTo(const ParsedTask& task, std::ostream* out)
{
    const auto text = [](const std::optional<QString>& value) {
        return value ? "«" + value->toStdString() + "»" : std::string("none");
    };
    // Milliseconds are printed so that dates 1 ms apart don't look the same in a failure.
    const auto date = [](const std::optional<QDateTime>& value) {
        return value ? value->toString(Qt::ISODateWithMs).toStdString() : std::string("none");
    };
    QStringList confidence;
    // QString::number keeps six significant digits: 0.70001 prints in full, but 0.7000001 would
    // print as 0.7.
    for (auto it = task.fieldConfidence.begin(); it != task.fieldConfidence.end(); ++it)
        confidence.append(it.key() + "=" + QString::number(it.value()));
    *out << "{title «" << task.title.toStdString() << "», detail «" << task.detail.toStdString()
         << "», priority " << rawValue(task.priority).toStdString() << ", status "
         << rawValue(task.status).toStdString() << ", dueAt " << date(task.dueAt)
         << ", scheduledDayKey " << text(task.scheduledDayKey) << ", scheduledAt "
         << date(task.scheduledAt) << ", estimateSeconds " << task.estimateSeconds << ", tags ["
         << task.tags.join(", ").toStdString() << "], projectName " << text(task.projectName)
         << ", projectStableID " << text(task.projectStableID) << ", sourceLink "
         << text(task.sourceLink) << ", fieldConfidence {" << confidence.join(", ").toStdString()
         << "}}";
}

} // namespace NLTaskParsing
