// Why a Bible operation did not finish: a refusal of the import guard, a failed operation on a
// corpus database, a remote provider that gave no passage, a shipped data file missing or barred, a
// file that could not be read or written, JSON that did not decode (naming the key), or a caller
// that cancelled the work.
#pragma once

#include "BibleKit/Importing/ImportGuardError.h"
#include "BibleKit/Providers/BibleProviderError.h"
#include "BibleKit/Storage/BibleBundledDataError.h"
#include "BibleKit/Storage/BibleStoreError.h"

#include <QString>

#include <optional>

namespace BibleKit {

class BibleError {
public:
    enum class Kind { importGuard, store, provider, bundledData, file, decoding, cancelled };

    BibleError(ImportGuardError error);
    BibleError(BibleStoreError error);
    BibleError(BibleProviderError error);
    BibleError(BibleBundledDataError error);
    static BibleError file(const QString& path, const QString& reason);
    // keyPath names the failing key, nested keys joined with "." ("reference.bookID").
    static BibleError decoding(const QString& keyPath, const QString& reason = {});
    static BibleError cancelled();

    Kind kind() const { return m_kind; }
    const std::optional<ImportGuardError>& importGuardError() const { return m_guard; }
    const std::optional<BibleStoreError>& storeError() const { return m_store; }
    const std::optional<BibleProviderError>& providerError() const { return m_provider; }
    const std::optional<BibleBundledDataError>& bundledDataError() const { return m_bundled; }
    // The file's path or the failing key.
    const QString& subject() const { return m_subject; }
    QString description() const;

    bool operator==(const BibleError&) const = default;

private:
    BibleError(Kind kind, QString subject, QString reason);

    Kind m_kind;
    std::optional<ImportGuardError> m_guard;
    std::optional<BibleStoreError> m_store;
    std::optional<BibleProviderError> m_provider;
    std::optional<BibleBundledDataError> m_bundled;
    QString m_subject;
    QString m_reason;
};

} // namespace BibleKit
