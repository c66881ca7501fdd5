// One edition of the Bible text as the translation importer hands it to the corpus writer; made
// by the build's driver, never derived.
#pragma once

#include <QString>

namespace BibleKit {

struct CanonicalTranslation {
    QString id;
    QString name;
    QString abbreviation;
    QString languageCode;
    QString datasetVersionID;
};

} // namespace BibleKit
