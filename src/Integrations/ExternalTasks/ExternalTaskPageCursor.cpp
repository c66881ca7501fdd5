/*
 * Checks and hashes page cursors; make is the way in from raw text, and the constructor takes its
 * value as already checked.
 */
#include "Integrations/ExternalTasks/ExternalTaskPageCursor.h"

#include "Integrations/ExternalTasks/ExternalTaskText.h"

#include <QHashFunctions>

ExternalTaskPageCursor::ExternalTaskPageCursor(ExternalTaskConnectionScope scope, QString value)
    : m_connectionScope(std::move(scope)), m_value(std::move(value))
{
}

std::optional<ExternalTaskPageCursor>
ExternalTaskPageCursor::make(const ExternalTaskConnectionScope& scope, const QString& value)
{
    QString trimmed = ExternalTaskText::trimmed(value);
    // Measured after trimming and in UTF-8 bytes, so surrounding spaces do not count.
    if (trimmed.isEmpty() || trimmed.toUtf8().size() > maximumBytes)
        return std::nullopt;
    return ExternalTaskPageCursor(scope, std::move(trimmed));
}

size_t qHash(const ExternalTaskPageCursor& cursor, size_t seed)
{
    // Hashes the same two members that equality compares, as QSet needs.
    return qHashMulti(seed, cursor.connectionScope(), cursor.value());
}
