/*
 * Builds the titled sections of the sources page and formats byte counts for it. sections() takes
 * grouping and order from BibleSourcePresentation::grouped() and adds only a title from
 * categoryTitle() to each group.
 */
#include "Bible/Presentation/BibleSourcesPageContent.h"

#include <QLocale>

namespace BibleSourcesPageContent {

QString categoryTitle(BibleSourceCategory category)
{
    switch (category) {
    case BibleSourceCategory::translations:
        return QStringLiteral("Traduções");
    case BibleSourceCategory::originals:
        return QStringLiteral("Textos originais e gramática");
    case BibleSourceCategory::dictionaries:
        return QStringLiteral("Dicionários");
    case BibleSourceCategory::studyNotes:
        return QStringLiteral("Notas de estudo e de tradução");
    case BibleSourceCategory::crossReferences:
        return QStringLiteral("Passagens relacionadas");
    }
    return {};
}

QString sizeText(qint64 bytes)
{
    // The fixed locale gives the decimal comma whatever the system language: 1500000 bytes read
    // "1,5 MB".
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QList<BibleSourcesSection> sections(const QList<BibleKit::BibleSourceInfo>& sources)
{
    QList<BibleSourcesSection> made;
    // The loop keeps the returned list alive, and the non-const reference lets each group's
    // sources be moved out rather than copied.
    for (BibleSourceGroup& group : BibleSourcePresentation::grouped(sources))
        made.append({group.category, categoryTitle(group.category), std::move(group.sources)});
    return made;
}

} // namespace BibleSourcesPageContent
