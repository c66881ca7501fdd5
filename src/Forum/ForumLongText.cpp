/*
 * Cuts a text for partial display, at a space if one is near, and words the offer to show more
 * with Brazilian digit grouping.
 */
#include "Forum/ForumLongText.h"

#include <QLocale>

namespace ForumLongText {

namespace {

// How far back from the limit a space is looked for.
constexpr qsizetype wordSearch = 200;

} // namespace

QString head(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // With a limit of 20,000 this tests indexes 20,000 down to 19,801; a space at 19,990 yields
    // 19,990 characters.
    for (qsizetype at = limit; at > limit - wordSearch && at > 0; --at)
        if (text.at(at).isSpace()) {
            cut = at;
            break;
        }
    // Cutting before a low surrogate would split its pair.
    if (cut == limit && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

QString moreText(qsizetype shown, qsizetype total)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("Mostrar mais (%1 de %2 caracteres exibidos)")
        .arg(brazil.toString(shown), brazil.toString(total));
}

} // namespace ForumLongText
