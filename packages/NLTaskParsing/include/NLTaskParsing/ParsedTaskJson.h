// The coded form of a ParsedTask: one JSON object whose keys are the field names, written in
// declaration order. The six optional fields are left out when empty, dates are seconds since
// 2001-01-01 00:00:00 UTC, and priority and status are their raw strings.
#pragma once

#include "NLTaskParsing/ParsedTask.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace NLTaskParsing {

class ParsedTaskJson {
public:
    // Refuses, with a reason in *error, a record JSON cannot hold: an invalid date, a
    // confidence that is not a finite number, or a text with a lone UTF-16 surrogate.
    static std::optional<QByteArray> encode(const ParsedTask& task, QString* error = nullptr);

    // Refuses, with a reason in *error, a document that is not an object, lacks a required key,
    // holds a value of the wrong type or a raw string that names no case, and one with a lone
    // UTF-16 surrogate anywhere (escaped or not, unknown keys included). Unknown keys are
    // ignored otherwise; an optional key may be missing or null.
    static std::optional<ParsedTask> decode(const QByteArray& json, QString* error = nullptr);
};

} // namespace NLTaskParsing
