// The error of every call to the application's own backend and of the forum as a whole, with
// the Portuguese texts the forum screens show. `invalidInput` carries a text of its own, and so
// does `remoteUnavailable` when the backend itself answered that it cannot serve now; two values
// are equal when they are the same kind and, for `invalidInput`, the same text.
#pragma once

#include <QString>

class ForumRepositoryError {
public:
    enum class Kind {
        invalidInput,
        remoteUnavailable,
        backendContractUnavailable,
        offline,
        forbidden,
        signedOut,
        suspended,
        notFound,
        conflict,
        rateLimited,
        policyAcceptanceRequired,
        editWindowExpired,
        contentRejected,
        serverFailure,
    };

    ForumRepositoryError() = default;
    static ForumRepositoryError of(Kind kind) { return ForumRepositoryError(kind, {}); }
    static ForumRepositoryError invalidInput(QString message)
    {
        return ForumRepositoryError(Kind::invalidInput, std::move(message));
    }

    // The refusal of a request body that cannot be written.
    static ForumRepositoryError unpreparedRequest();
    // A backend that answers but is down (502, 503, 504), apart from one this build lacks.
    static ForumRepositoryError serverUnavailable();

    Kind kind() const { return m_kind; }
    QString description() const;

    bool operator==(const ForumRepositoryError& other) const
    {
        return m_kind == other.m_kind &&
               (m_kind != Kind::invalidInput || m_message == other.m_message);
    }

private:
    ForumRepositoryError(Kind kind, QString message) : m_kind(kind), m_message(std::move(message))
    {
    }

    Kind m_kind = Kind::serverFailure;
    QString m_message;
};
