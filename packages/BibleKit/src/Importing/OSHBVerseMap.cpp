/*
 * Loads the verse map into a hash from the WLC verse ID to its target verse and mapping kind. Keys
 * stay exactly as written, with half-verse suffixes such as "!a", because the book importer looks
 * for those suffixes to recognize split verses.
 */
#include "BibleKit/Importing/OSHBVerseMap.h"

#include "OSISReading.h"

#include <QFile>
#include <QFileInfo>

namespace BibleKit::OSHBVerseMap {

BibleResult<QHash<QString, OSHBVerseMapping>> load(const QString& path)
{
    const QString operation = QStringLiteral("VerseMap parse");
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return BibleStoreError{operation, fileName};
    QXmlStreamReader reader(&file);
    reader.setNamespaceProcessing(false);
    QHash<QString, OSHBVerseMapping> mappings;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.qualifiedName() != QLatin1String("verse"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (!attributes.hasAttribute(QLatin1String("wlc")))
            continue;
        // A target that names half a verse ("1Kgs.22.43!b") points at that verse.
        const std::optional<BibleReference> target = OSISReading::parseReference(
            attributes.value(QLatin1String("kjv")).toString().section(u'!', 0, 0));
        // An entry whose target does not parse is left out, so its verse counts as unmapped.
        if (!target)
            continue;
        // An entry without a type is not "full", so the importer does not move its verse.
        const QString kind = attributes.hasAttribute(QLatin1String("type"))
                                 ? attributes.value(QLatin1String("type")).toString()
                                 : QStringLiteral("unknown");
        // A later entry for the same WLC ID replaces the earlier one.
        mappings.insert(attributes.value(QLatin1String("wlc")).toString(), {*target, kind});
    }
    if (reader.hasError())
        return OSISReading::readerError(operation, fileName, reader);
    return mappings;
}

} // namespace BibleKit::OSHBVerseMap
