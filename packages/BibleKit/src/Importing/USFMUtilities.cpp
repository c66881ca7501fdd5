#include "BibleKit/Importing/USFMUtilities.h"

#include "BibleKit/Importing/SHA256Checksum.h"

#include <QRegularExpression>

namespace BibleKit::USFMUtilities {

namespace {

QRegularExpression unicodePattern(const char* pattern)
{
    return QRegularExpression(QString::fromUtf8(pattern),
                              QRegularExpression::UseUnicodePropertiesOption);
}

QString singleSpaced(const QString& text)
{
    return text.split(unicodePattern(R"(\s+)"), Qt::SkipEmptyParts).join(u' ').trimmed();
}

// Deletes every start…end block, always searching again from the beginning.
QString withoutBlocks(QString text, const QString& start, const QString& end)
{
    while (true) {
        const qsizetype opening = text.indexOf(start);
        if (opening < 0)
            return text;
        const qsizetype closing = text.indexOf(end, opening + start.size());
        if (closing < 0)
            return text;
        text.remove(opening, closing + end.size() - opening);
    }
}

} // namespace

QString stableComponent(const QString& text)
{
    return SHA256Checksum::digest(text.toUtf8()).left(20);
}

std::optional<std::pair<QString, QString>> markerAndPayload(QStringView line)
{
    if (line.isEmpty() || line.front() != u'\\')
        return std::nullopt;
    QStringView rest = line.mid(1);
    qsizetype start = 0;
    while (start < rest.size() && rest.at(start).isSpace())
        ++start;
    if (start == rest.size())
        return std::nullopt;
    qsizetype end = start;
    while (end < rest.size() && !rest.at(end).isSpace())
        ++end;
    const QString marker = rest.mid(start, end - start).toString();
    const QString payload = end < rest.size() ? rest.mid(end + 1).toString() : QString();
    return std::pair{marker, payload};
}

QString normalizedWord(const QString& word)
{
    const QString lowered = word.normalized(QString::NormalizationForm_C).toLower();
    const auto strip = [](QChar c) { return c.isPunct() || c.isSpace(); };
    qsizetype first = 0;
    qsizetype last = lowered.size();
    while (first < last && strip(lowered.at(first)))
        ++first;
    while (last > first && strip(lowered.at(last - 1)))
        --last;
    return lowered.mid(first, last - first);
}

QStringList blockContents(const QString& text, const QString& start, const QString& end)
{
    QStringList blocks;
    qsizetype position = 0;
    while (true) {
        const qsizetype opening = text.indexOf(start, position);
        if (opening < 0)
            return blocks;
        const qsizetype contentStart = opening + start.size();
        const qsizetype closing = text.indexOf(end, contentStart);
        if (closing < 0)
            return blocks;
        blocks.append(text.mid(contentStart, closing - contentStart));
        position = closing + end.size();
    }
}

QStringList footnotes(const QString& text)
{
    // Markers go as in the verse's text, leaving no space of their own ("“\+wh אֱלֹהִים\+wh*”"
    // is "“אֱלֹהִים”"); a nested word's plus sign is part of its marker's name.
    static const QRegularExpression marker = unicodePattern(R"(\\[A-Za-z0-9+-]+(?:\*|\s+)?)");
    QStringList notes;
    for (QString block : blockContents(text, QStringLiteral("\\f"), QStringLiteral("\\f*"))) {
        block.replace(marker, QString());
        block.replace(u'+', u' ');
        const QString note = singleSpaced(block);
        if (!note.isEmpty())
            notes.append(note);
    }
    return notes;
}

QString cleanText(const QString& text)
{
    static const QRegularExpression attributedWord =
        unicodePattern(R"(\\\+?w\s+([^|]+)\|[^\\]*\\\+?w\*)");
    // A marker is markup, never text: a closing one leaves the spacing the text has around it
    // ("coins\add*?" is "coins?"), an opening one takes the white space that ends its name
    // with it ("coins\wj ?" is "coins?", "Lord—\qs Selah" is "Lord—Selah").
    static const QRegularExpression marker = unicodePattern(R"(\\\+?[A-Za-z0-9-]+(?:\*|\s+)?)");
    QString plain = withoutBlocks(text, QStringLiteral("\\f"), QStringLiteral("\\f*"));
    plain = withoutBlocks(plain, QStringLiteral("\\x"), QStringLiteral("\\x*"));
    plain.replace(attributedWord, QStringLiteral("\\1"));
    plain.replace(marker, QString());
    return singleSpaced(plain);
}

} // namespace BibleKit::USFMUtilities
