// What every capture parser offers: one typed sentence in, a proposed task out, in the
// background. A parser that fails does so through the future's exception.
#pragma once

#include "NLTaskParsing/ParsedTask.h"

#include <QFuture>
#include <QString>

namespace NLTaskParsing {

class TaskParser {
public:
    virtual ~TaskParser() = default;

    virtual QFuture<ParsedTask> parse(const QString& text) const = 0;

protected:
    TaskParser() = default;
    TaskParser(const TaskParser&) = default;
    TaskParser& operator=(const TaskParser&) = default;
};

} // namespace NLTaskParsing
