// The state of the forum feed. Two phases are equal when they are the same case with the same
// values; only `offline` carries whether loaded posts are still shown, and only `permission`
// and `failure` a message.
#pragma once

#include <QString>

struct ForumLoadPhase {
    enum class Kind { idle, loading, loaded, empty, offline, permission, failure };

    Kind kind = Kind::idle;
    bool hasCachedContent = false;
    QString message;

    static ForumLoadPhase of(Kind kind) { return {kind, false, {}}; }
    static ForumLoadPhase offline(bool hasCachedContent)
    {
        return {Kind::offline, hasCachedContent, {}};
    }
    static ForumLoadPhase permission(QString message)
    {
        return {Kind::permission, false, std::move(message)};
    }
    static ForumLoadPhase failure(QString message)
    {
        return {Kind::failure, false, std::move(message)};
    }

    bool is(Kind other) const { return kind == other; }
    bool operator==(const ForumLoadPhase&) const = default;
};
