/*
 * Maps the colour name kept on a project to a token, a text colour and a Portuguese title. The
 * lookups pass the name through canonical() first, so letter case, the "grey" spelling and unknown
 * names are settled in one place.
 */
#include "DesignSystem/Tokens/ProjectPalette.h"

#include "Model/Projects/ProjectPalette.h"

#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SemanticColor.h"

namespace DesignSystem {

const QStringList& ProjectPalette::names()
{
    // The leading :: reaches the model's class of the same name; without it this function would
    // call itself.
    return ::ProjectPalette::names(); // the names are data of the records
}

static QString canonical(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("grey"))
        return QStringLiteral("gray");
    // An empty or unlisted name becomes blue, so callers need not check it first.
    return ProjectPalette::names().contains(lower) ? lower : QStringLiteral("blue");
}

AdaptiveColor ProjectPalette::color(const QString& name)
{
    const QString key = canonical(name);
    if (key == QLatin1String("green"))
        return SemanticColor::success();
    if (key == QLatin1String("orange"))
        return SemanticColor::warning();
    if (key == QLatin1String("red"))
        return SemanticColor::danger();
    if (key == QLatin1String("purple"))
        return SemanticColor::purple();
    if (key == QLatin1String("pink"))
        return SemanticColor::pink();
    if (key == QLatin1String("teal"))
        return SemanticColor::teal();
    if (key == QLatin1String("gray"))
        return SemanticColor::neutral();
    // Serves blue, and also a listed name that has no branch above.
    return BrandColor::ink();
}

AdaptiveColor ProjectPalette::foreground(const QString& name)
{
    const QString key = canonical(name);
    return key == QLatin1String("blue") ? BrandColor::inkText() : color(key);
}

QString ProjectPalette::displayName(const QString& name)
{
    // Keyed by canonical names. A name added to the model's list needs an entry here and a branch
    // in color(), or its title comes back empty and its colour blue.
    static const QHash<QString, QString> titles{
        {"blue", "Azul"},   {"green", "Verde"}, {"orange", "Laranja"}, {"red", "Vermelho"},
        {"purple", "Roxo"}, {"pink", "Rosa"},   {"teal", "Turquesa"},  {"gray", "Cinza"}};
    return titles.value(canonical(name));
}

} // namespace DesignSystem
