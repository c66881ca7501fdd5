/*
 * Splits a lemma code into prefix letters, a Strong number, a homonym letter and a name-part mark,
 * and formats the number as a key. One piece that does not fit refuses the whole code.
 */
#include "BibleKit/Domain/OSHBLemmaCode.h"

#include <QHash>
#include <QRegularExpression>

namespace BibleKit {

// An unknown letter gives an empty string, which parse() uses as its test for a valid prefix.
QString OSHBLemmaCode::prefixEntry(const QString& letter)
{
    static const QHash<QString, QString> entries = {{QStringLiteral("b"), QStringLiteral("H9003")},
                                                    {QStringLiteral("c"), QStringLiteral("H9002")},
                                                    {QStringLiteral("d"), QStringLiteral("H9009")},
                                                    {QStringLiteral("i"), QStringLiteral("H9008")},
                                                    {QStringLiteral("k"), QStringLiteral("H9004")},
                                                    {QStringLiteral("l"), QStringLiteral("H9005")},
                                                    {QStringLiteral("m"), QStringLiteral("H9006")},
                                                    {QStringLiteral("s"), QStringLiteral("H9007")}};
    return entries.value(letter);
}

std::optional<OSHBLemmaCode> OSHBLemmaCode::parse(const QString& code)
{
    OSHBLemmaCode parsed;
    parsed.prefixes = code.trimmed().split(u'/');
    // Splitting yields at least one piece even for an empty code, so there is one to take.
    const QString last = parsed.prefixes.takeLast();
    for (const QString& prefix : parsed.prefixes)
        if (prefixEntry(prefix).isEmpty())
            return std::nullopt;
    // A code may end in a prefix and have no number; strongKey() is then empty.
    if (!prefixEntry(last).isEmpty()) {
        parsed.prefixes.append(last);
        return parsed;
    }
    // "c/1254 a" gives prefix "c", number 1254 and homonym "a"; a final "+" sets isNamePart.
    static const QRegularExpression word(QStringLiteral("^([0-9]{1,4})(?: ([a-z]))?(\\+)?$"));
    const QRegularExpressionMatch match = word.match(last);
    if (!match.hasMatch())
        return std::nullopt;
    parsed.strongNumber = match.captured(1).toInt();
    if (const QString homonym = match.captured(2); !homonym.isEmpty())
        parsed.homonym = homonym.front();
    parsed.isNamePart = !match.captured(3).isEmpty();
    return parsed;
}

QString OSHBLemmaCode::strongKey() const
{
    if (!strongNumber)
        return {};
    // Pads to four digits: 430 becomes "H0430".
    return QStringLiteral("H%1").arg(*strongNumber, 4, 10, QLatin1Char('0'));
}

} // namespace BibleKit
