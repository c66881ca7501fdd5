// The state of the directory list and of a profile's activity list. Only `failure` carries a
// text; two phases are equal when they are the same case with the same text.
#pragma once

#include <QString>

struct AdminUserDirectoryPhase {
    enum class Kind { idle, loading, loaded, empty, forbidden, failure };

    Kind kind = Kind::idle;
    QString failureText;

    static AdminUserDirectoryPhase of(Kind kind) { return {kind, {}}; }
    static AdminUserDirectoryPhase failure(QString text)
    {
        return {Kind::failure, std::move(text)};
    }

    bool is(Kind other) const { return kind == other; }
    bool operator==(const AdminUserDirectoryPhase&) const = default;
};
