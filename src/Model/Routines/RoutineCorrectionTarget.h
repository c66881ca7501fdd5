// What the user corrects an occurrence's outcome to: done at a time, or not answered.
#pragma once

#include <QDateTime>

struct RoutineCorrectionTarget {
    enum class Kind { done, ignored };

    static RoutineCorrectionTarget done(const QDateTime& at) { return {Kind::done, at}; }
    static RoutineCorrectionTarget ignored() { return {Kind::ignored, {}}; }

    Kind kind = Kind::ignored;
    // When it was done; only for `done`.
    QDateTime doneAt;

    bool operator==(const RoutineCorrectionTarget&) const = default;
};
