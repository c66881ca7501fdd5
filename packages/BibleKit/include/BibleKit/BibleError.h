// Why a Bible operation did not finish: a refusal of the import guard, a file that could not be
// read, or JSON that did not decode (naming the key).
#pragma once

#include "BibleKit/Importing/ImportGuardError.h"

#include <QString>

#include <optional>

namespace BibleKit {

class BibleError {
public:
    enum class Kind { importGuard, file, decoding };

    BibleError(ImportGuardError error);
    static BibleError file(const QString& path, const QString& reason);
    // keyPath names the failing key, nested keys joined with "." ("reference.bookID").
    static BibleError decoding(const QString& keyPath, const QString& reason = {});

    Kind kind() const { return m_kind; }
    const std::optional<ImportGuardError>& importGuardError() const { return m_guard; }
    // The file's path or the failing key.
    const QString& subject() const { return m_subject; }
    QString description() const;

    bool operator==(const BibleError&) const = default;

private:
    BibleError(Kind kind, QString subject, QString reason);

    Kind m_kind;
    std::optional<ImportGuardError> m_guard;
    QString m_subject;
    QString m_reason;
};

} // namespace BibleKit
