// The state of one open post (or a moderation case's context): equal when the same case with
// the same message.
#pragma once

#include <QString>

struct ForumDetailPhase {
    enum class Kind { idle, loading, loaded, offline, permission, failure };

    Kind kind = Kind::idle;
    QString message;

    static ForumDetailPhase of(Kind kind) { return {kind, {}}; }
    static ForumDetailPhase permission(QString message)
    {
        return {Kind::permission, std::move(message)};
    }
    static ForumDetailPhase failure(QString message) { return {Kind::failure, std::move(message)}; }

    bool operator==(const ForumDetailPhase&) const = default;
};
