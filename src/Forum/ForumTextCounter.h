// The counter under a forum editor: the user-perceived characters of the text as typed (not
// trimmed) against the limit, red only above it.
#pragma once

#include <QString>

struct ForumTextCounter {
    qsizetype count = 0;
    qsizetype limit = 0;

    static ForumTextCounter of(const QString& text, qsizetype limit);

    bool isOverLimit() const { return count > limit; }
    // "12/120".
    QString text() const;
    // "12 de 120 caracteres".
    QString accessibleName() const;
};
