#include "StrongsGreekSense.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace BibleKit::StrongsGreekSense {
namespace {

// The clauses at the top level of the text: split at ";" and ":" outside parentheses, and at
// the full stop after a reference ("from G1121. a writer"). A parenthesis that the rest of the
// text never closes is taken as closed at the next clause's end.
QStringList clauses(const QString& text)
{
    QList<int> closersAfter(text.size() + 1, 0);
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        closersAfter[i] = closersAfter[i + 1] + (text.at(i) == u')' ? 1 : 0);
    QStringList found;
    QString current;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        const bool separator = c == u';' ||
                               (c == u':' && i + 1 < text.size() && text.at(i + 1) == u' ') ||
                               (c == u'.' && i > 0 && text.at(i - 1) == referenceEnd);
        if (separator && depth > closersAfter[i + 1])
            depth = closersAfter[i + 1];
        if (separator && depth == 0) {
            found.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    found.append(current);
    QStringList kept;
    for (const QString& clause : std::as_const(found)) {
        if (const QString trimmed = clause.trimmed(); !trimmed.isEmpty())
            kept.append(trimmed);
    }
    return kept;
}

// The parentheses of one clause made to pair: an unopened ")" dropped, an unclosed "(" closed.
QString balanced(const QString& clause)
{
    QString text;
    int depth = 0;
    for (const QChar c : clause) {
        if (c == u')' && depth == 0)
            continue;
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        text += c;
    }
    text = text.trimmed();
    while (text.endsWith(u',') || text.endsWith(u'.'))
        text.chop(1);
    return text + QString(depth, u')');
}

bool namesAnotherWord(const QString& clause)
{
    static const QRegularExpression greek(
        QStringLiteral(R"([\x{0370}-\x{03FF}\x{1F00}-\x{1FFF}])"));
    return clause.contains(referenceStart) || clause.contains(greek) ||
           clause.contains(QRegularExpression(QStringLiteral(R"(\b[0-9]{1,4}\b)")));
}

// A clause about where the word comes from, not what it means: "of uncertain affinity", "a
// primary verb", "a prolonged form of …", or "from" followed by the words it is made of (a
// "from" without another word is a sense: "from elsewhere", "from the sky").
bool isOrigin(const QString& clause)
{
    static const QRegularExpression lead(
        QStringLiteral(R"(^(?:(?:probably|perhaps|apparently|prob\.|or|and|also|i\.e\.)[, ]+)*)"));
    const QString rest = clause.mid(lead.match(clause).capturedLength());
    if (rest.startsWith(QLatin1String("from ")))
        return namesAnotherWord(rest);
    static const QRegularExpression origin(
        QStringLiteral(
            R"(^(?:of (?:uncertain|unc\.|foreign|Hebrew|Chaldee|Chaldean|Latin|Egyptian|Persian|Arabic|Aramaic|Phoenician|Syriac|Macedonian)\b)"
            R"(|of (?:.{0,20} )?origin|akin to|(?:the )?same as|contracted|compare\b|comparative of)"
            R"(|superlative of|(?:neuter|feminine|masculine|plural|accusative|genitive|dative)\b.{0,30}\bof\b)"
            R"(|middle voice of|passive of|a primary (?:verb|root|word)\b|a (?:prolonged|strengthened|reduplicated))"
            R"(|an? (?:absolute|alternate|collateral|obsolete|kindred|modified|lengthened|shortened|abbreviated)\b)"
            R"(|a derivative|a form\b|an obsolete|by reduplication|a root\b|the base of|a presumed)"
            R"(|a primary particle$|a compound of))"),
        QRegularExpression::CaseInsensitiveOption);
    return origin.match(rest).hasMatch();
}

} // namespace

Reading read(const QString& derivation, const QString& definition)
{
    // The derivation ends a clause where it closes what it opened.
    const bool closed = derivation.count(u'(') <= derivation.count(u')');
    const QString separator =
        closed && !derivation.trimmed().endsWith(u';') ? QStringLiteral("; ") : QStringLiteral(" ");
    const QStringList all = clauses((derivation + separator + definition).trimmed());
    qsizetype first = 0;
    while (first < all.size() && isOrigin(all.at(first)))
        ++first;
    QStringList sense;
    QStringList origin;
    for (qsizetype i = 0; i < all.size(); ++i)
        (i < first ? origin : sense).append(balanced(all.at(i)));
    if (sense.isEmpty())
        return {origin.join(QStringLiteral("; ")), QString()};
    return {sense.join(QStringLiteral("; ")), origin.join(QStringLiteral("; "))};
}

} // namespace BibleKit::StrongsGreekSense
