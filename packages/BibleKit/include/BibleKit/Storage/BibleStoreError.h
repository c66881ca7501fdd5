// A failed operation on a corpus database: the operation's name and SQLite's message (or the
// validator's), shown as "operation: message".
#pragma once

#include <QString>

namespace BibleKit {

struct BibleStoreError {
    QString operation;
    QString message;

    QString description() const { return operation + QStringLiteral(": ") + message; }

    bool operator==(const BibleStoreError&) const = default;
};

} // namespace BibleKit
