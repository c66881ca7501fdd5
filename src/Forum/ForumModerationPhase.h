// The state of the moderation queue: equal when the same case with the same message; only
// `failure` carries one.
#pragma once

#include <QString>

struct ForumModerationPhase {
    enum class Kind { idle, loading, loaded, empty, failure };

    Kind kind = Kind::idle;
    QString message;

    static ForumModerationPhase of(Kind kind) { return {kind, {}}; }
    static ForumModerationPhase failure(QString message)
    {
        return {Kind::failure, std::move(message)};
    }

    bool is(Kind other) const { return kind == other; }
    bool operator==(const ForumModerationPhase&) const = default;
};
