/*
 * Joins token surfaces into one space-separated string, stripping every slash from surfaces tagged
 * hbo in any letter case. Surfaces that are or become empty are skipped, so they add no extra
 * space.
 */
#include "BibleKit/Study/BibleOriginalSpeechText.h"

#include <QStringList>

namespace BibleKit::BibleOriginalSpeechText {

QString preparedSurface(const QString& surface, const QString& languageCode)
{
    if (languageCode.toLower() != QLatin1String("hbo"))
        return surface;
    return QString(surface).remove(u'/');
}

QString preparedText(const QList<OriginalToken>& tokens)
{
    QStringList surfaces;
    for (const OriginalToken& token : tokens) {
        const QString surface = preparedSurface(token.surface, token.languageCode);
        if (!surface.isEmpty())
            surfaces.append(surface);
    }
    return surfaces.join(u' ');
}

} // namespace BibleKit::BibleOriginalSpeechText
