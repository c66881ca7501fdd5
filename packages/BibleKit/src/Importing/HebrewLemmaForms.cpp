#include "BibleKit/Importing/HebrewLemmaForms.h"

#include "BibleKit/Domain/OSHBLemmaCode.h"
#include "BibleKit/Importing/STEPBibleTBESHImporter.h"

namespace BibleKit {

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
    const std::optional<OSHBLemmaCode> code = OSHBLemmaCode::parse(lemmaCode);
    if (!code)
        return lemmaCode;
    QStringList forms;
    // The lexicon writes a prefix with the slash that joins it to its word ("/ב").
    for (const QString& prefix : code->prefixes) {
        QString form = m_headwords.value(OSHBLemmaCode::prefixEntry(prefix));
        form.remove(u'/');
        if (form.isEmpty())
            return lemmaCode;
        forms << form.trimmed();
    }
    if (code->strongNumber) {
        const std::optional<QString> found = headword(*code);
        if (!found)
            return lemmaCode;
        forms << *found;
    }
    return forms.join(QStringLiteral(" + "));
}

std::optional<QString> HebrewLemmaForms::headword(const OSHBLemmaCode& code) const
{
    const QString number = code.strongKey();
    const QString homonym = code.homonym ? QString(code.homonym->toUpper()) : QString();
    // A homonym the lexicon does not part stands under the number alone; a number it parts
    // without the code saying which stands under its first homonym.
    for (const QString& key : {number + homonym, number, number + u'A'}) {
        if (const auto found = m_headwords.constFind(key); found != m_headwords.cend())
            return *found;
    }
    return std::nullopt;
}

} // namespace BibleKit
