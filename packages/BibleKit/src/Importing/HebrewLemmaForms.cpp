#include "BibleKit/Importing/HebrewLemmaForms.h"

#include "BibleKit/Importing/STEPBibleTBESHImporter.h"

#include <QRegularExpression>

namespace BibleKit {

namespace {

// OSHB's prefix letters and the lexicon's entries for them: the prepositions, the conjunction,
// the article, the interrogative and the relative.
QString prefixEntry(QStringView letter)
{
    static const QHash<QString, QString> entries = {{QStringLiteral("b"), QStringLiteral("H9003")},
                                                    {QStringLiteral("c"), QStringLiteral("H9002")},
                                                    {QStringLiteral("d"), QStringLiteral("H9009")},
                                                    {QStringLiteral("i"), QStringLiteral("H9008")},
                                                    {QStringLiteral("k"), QStringLiteral("H9004")},
                                                    {QStringLiteral("l"), QStringLiteral("H9005")},
                                                    {QStringLiteral("m"), QStringLiteral("H9006")},
                                                    {QStringLiteral("s"), QStringLiteral("H9007")}};
    return entries.value(letter.toString());
}

} // namespace

HebrewLemmaForms::HebrewLemmaForms(QHash<QString, QString> headwords)
    : m_headwords(std::move(headwords))
{
}

BibleResult<HebrewLemmaForms> HebrewLemmaForms::read(const QString& lexiconPath)
{
    BibleResult<QHash<QString, QString>> headwords =
        STEPBibleTBESHImporter::hebrewHeadwords(lexiconPath);
    if (!headwords)
        return headwords.error();
    return HebrewLemmaForms(std::move(headwords.value()));
}

QString HebrewLemmaForms::form(const QString& lemmaCode) const
{
    QStringList forms;
    for (const QString& part : lemmaCode.split(u'/')) {
        const std::optional<QString> found = headword(part.trimmed());
        if (!found)
            return lemmaCode;
        forms << *found;
    }
    return forms.join(QStringLiteral(" + "));
}

std::optional<QString> HebrewLemmaForms::headword(const QString& part) const
{
    // The lexicon writes a prefix with the slash that joins it to its word ("/ב").
    if (const QString prefix = prefixEntry(part); !prefix.isEmpty()) {
        QString form = m_headwords.value(prefix);
        form.remove(u'/');
        return form.isEmpty() ? std::nullopt : std::optional<QString>(form.trimmed());
    }
    // A number, an optional homonym letter, and "+" for a word of a name of several.
    static const QRegularExpression shape(QStringLiteral("^([0-9]{1,4})\\s*([a-z])?\\s*\\+?$"));
    const QRegularExpressionMatch match = shape.match(part);
    if (!match.hasMatch())
        return std::nullopt;
    const QString number =
        QStringLiteral("H%1").arg(match.captured(1).toInt(), 4, 10, QLatin1Char('0'));
    const QString homonym = match.captured(2).toUpper();
    // A homonym the lexicon does not part stands under the number alone; a number it parts
    // without the code saying which stands under its first homonym.
    for (const QString& key : {number + homonym, number, number + u'A'}) {
        if (const auto found = m_headwords.constFind(key); found != m_headwords.cend())
            return *found;
    }
    return std::nullopt;
}

} // namespace BibleKit
