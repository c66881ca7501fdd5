// The cleaned text of one verse of one translation, with its reading order in the translation.
#pragma once

#include "BibleKit/Domain/BibleReference.h"
#include "BibleKit/Domain/BibleVerse.h"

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
    // The title printed above the verse (a psalm's), and where its lines begin when it is set
    // as poetry (empty for prose).
    std::optional<QString> title;
    QList<BibleVerseLine> lines;
};

} // namespace BibleKit
