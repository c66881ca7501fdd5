// What the feature model reads of the shipped data besides the engine: the downloadable
// translations' catalogue, the third-party notices and the size of the shipped databases.
#pragma once

#include "BibleKit/BibleResult.h"
#include "BibleKit/Storage/BibleOptionalTranslationPack.h"

#include <functional>

struct BibleShippedCatalogue {
    std::function<BibleKit::BibleResult<QList<BibleKit::BibleOptionalTranslationPack>>()>
        optionalTranslationPacks;
    std::function<BibleKit::BibleResult<QString>()> thirdPartyNotices;
    std::function<BibleKit::BibleResult<qint64>()> bundledDatabaseSizeBytes;
};
