// The seam for fetching one passage from an online Bible service, its only implementation (which
// refuses every request) and the sources whose content is never used. Nothing calls the seam
// or reads the list yet.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/SourceProvenance.h"
#include "BibleKit/Providers/BibleProviderError.h"

#include <QStringList>

namespace BibleKit {

// One fetched passage.
struct BibleRemotePassage {
    BibleReference reference;
    QString text;
    QString translationName;
    SourceProvenance provenance;

    bool operator==(const BibleRemotePassage&) const = default;

    static constexpr auto jsonFields()
    {
        return std::make_tuple(JsonField{"reference", &BibleRemotePassage::reference},
                               JsonField{"text", &BibleRemotePassage::text},
                               JsonField{"translationName", &BibleRemotePassage::translationName},
                               JsonField{"provenance", &BibleRemotePassage::provenance});
    }
};

class BibleRemoteProvider {
public:
    virtual ~BibleRemoteProvider() = default;
    virtual BibleProviderKind kind() const = 0;
    // versionID names the service's own version of the text. A provider that reaches the
    // network runs this off the interface thread.
    virtual BibleResult<BibleRemotePassage> passage(const BibleReference& reference,
                                                    const QString& versionID) const = 0;
};

// Refuses every passage as not configured, naming its kind, without any I/O.
class UnconfiguredBibleProvider final : public BibleRemoteProvider {
public:
    explicit UnconfiguredBibleProvider(BibleProviderKind kind) : m_kind(kind) {}

    BibleProviderKind kind() const override { return m_kind; }
    BibleResult<BibleRemotePassage> passage(const BibleReference& reference,
                                            const QString& versionID) const override;

private:
    BibleProviderKind m_kind;
};

namespace BlockedBibleSources {

// "biblehub", "blue-letter-bible", "biblia-raizes", "logos-content".
const QStringList& identifiers();

} // namespace BlockedBibleSources

} // namespace BibleKit
