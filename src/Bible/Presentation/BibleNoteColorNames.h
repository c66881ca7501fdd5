// The names a person gives the four highlight colours, kept as one small JSON object of raw
// value to name in the settings ("bible.noteColorNames"), each at most 20 characters; a colour
// without a name shows its default. Bad stored text reads as no names.
#pragma once

#include "Model/Bible/BibleHighlightColor.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>

using BibleNoteColorNameMap = std::map<BibleHighlightColor, QString>;

namespace BibleNoteColorNames {

inline constexpr qsizetype maximumNameLength = 20;

BibleNoteColorNameMap decode(const QString& stored);
// Empty when there is nothing to store.
QString encode(const BibleNoteColorNameMap& names);
QString displayName(BibleHighlightColor color, const BibleNoteColorNameMap& names);
// The real colours among `colors`, each once, in the order gold, rose, blue, green.
QList<BibleHighlightColor> distinctColors(const QList<BibleHighlightColor>& colors);

} // namespace BibleNoteColorNames

namespace BibleNoteColorRemoval {

struct Partition {
    QStringList colored;
    QStringList cleared;
};

// The verses that keep their colour and those whose colour goes, both in input order.
Partition partition(const QStringList& referenceIDs, const QSet<QString>& removing);

} // namespace BibleNoteColorRemoval
