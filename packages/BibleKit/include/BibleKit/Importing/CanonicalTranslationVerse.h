// The cleaned text of one verse of one translation, with its reading order in the translation.
#pragma once

#include "BibleKit/Domain/BibleReference.h"

#include <QString>

namespace BibleKit {

struct CanonicalTranslationVerse {
    // The translation id, "." and the reference's stable id ("t1.GEN.1.1").
    QString id;
    BibleReference reference;
    QString text;
    QString translationID;
    QString datasetVersionID;
    QString languageCode;
    // 1 for the first verse written, then consecutive.
    qint64 sequence = 0;
};

} // namespace BibleKit
