// A continuation token bound to the account that produced it: trimmed, 1 to 4,096 bytes.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskConnectionScope.h"

// Immutable through its interface apart from whole assignment, so a held value keeps to the limits
// make checked.
class ExternalTaskPageCursor {
public:
    static constexpr qsizetype maximumBytes = 4096;

    static std::optional<ExternalTaskPageCursor> make(const ExternalTaskConnectionScope& scope,
                                                      const QString& value);

    const ExternalTaskConnectionScope& connectionScope() const { return m_connectionScope; }
    const QString& value() const { return m_value; }

    // The account counts too: the same token from two accounts makes two different cursors.
    bool operator==(const ExternalTaskPageCursor&) const = default;

private:
    // Private because it checks nothing; make calls it once the value has passed.
    ExternalTaskPageCursor(ExternalTaskConnectionScope scope, QString value);

    ExternalTaskConnectionScope m_connectionScope;
    QString m_value;
};

size_t qHash(const ExternalTaskPageCursor& cursor, size_t seed = 0);
