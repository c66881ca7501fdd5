/*
 * Converts highlight colour names between stored JSON text and a map, picks the name to show for a
 * colour, and splits verse ids by whether their colour is being removed. decode and encode apply
 * the same filter, so neither direction lets through the colour none or a blank name, and both cut
 * names to the maximum length. displayName trims what it finds and falls back to a fixed default
 * when nothing is left.
 */
#include "Bible/Presentation/BibleNoteColorNames.h"

#include "Model/Common/RawValueEnum.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace BibleNoteColorNames {

namespace {

constexpr BibleHighlightColor namedColors[] = {BibleHighlightColor::gold, BibleHighlightColor::rose,
                                               BibleHighlightColor::blue,
                                               BibleHighlightColor::green};

bool isNamed(BibleHighlightColor color)
{
    return color != BibleHighlightColor::none;
}

} // namespace

BibleNoteColorNameMap decode(const QString& stored)
{
    // Text that does not parse gives a null document, which fails the isObject test just as an
    // array would, so both end as an empty map.
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    BibleNoteColorNameMap names;
    if (!document.isObject())
        return names;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto color = fromRaw<BibleHighlightColor>(it.key());
        // One unusable entry is skipped without losing the rest: an unknown key, the key of none,
        // or a value that is not a string.
        if (!color || !isNamed(*color) || !it.value().isString())
            continue;
        const QString name = it.value().toString();
        if (!name.trimmed().isEmpty())
            names[*color] = name.left(maximumNameLength);
    }
    return names;
}

QString encode(const BibleNoteColorNameMap& names)
{
    QJsonObject object;
    for (const auto& [color, name] : names)
        if (isNamed(color) && !name.trimmed().isEmpty())
            object.insert(rawValue(color), name.left(maximumNameLength));
    // Without this an empty map would be stored as {} rather than as empty text.
    if (object.isEmpty())
        return {};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString displayName(BibleHighlightColor color, const BibleNoteColorNameMap& names)
{
    if (const auto found = names.find(color); found != names.end()) {
        const QString name = found->second.trimmed();
        if (!name.isEmpty())
            return name;
    }
    switch (color) {
    case BibleHighlightColor::none:
        return QStringLiteral("Sem cor");
    case BibleHighlightColor::gold:
        return QStringLiteral("Dourado");
    case BibleHighlightColor::rose:
        return QStringLiteral("Rosa");
    case BibleHighlightColor::blue:
        return QStringLiteral("Azul");
    case BibleHighlightColor::green:
        return QStringLiteral("Verde");
    }
    return {};
}

QList<BibleHighlightColor> distinctColors(const QList<BibleHighlightColor>& colors)
{
    QList<BibleHighlightColor> distinct;
    // Walking the fixed list instead of the input removes duplicates and sorts at once: green,
    // gold, green gives gold, green.
    for (const BibleHighlightColor color : namedColors)
        if (colors.contains(color))
            distinct.append(color);
    return distinct;
}

} // namespace BibleNoteColorNames

namespace BibleNoteColorRemoval {

Partition partition(const QStringList& referenceIDs, const QSet<QString>& removing)
{
    Partition result;
    for (const QString& id : referenceIDs)
        (removing.contains(id) ? result.cleared : result.colored).append(id);
    return result;
}

} // namespace BibleNoteColorRemoval
