#include "Model/Common/SearchFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

namespace {

bool isBelow(const QString& text, char16_t bound)
{
    return std::all_of(text.cbegin(), text.cend(), [&](QChar c) { return c.unicode() < bound; });
}

icu::UnicodeString unicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString qString(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString foldedByIcu(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposition = icu::Normalizer2::getNFKDInstance(status);
    if (U_FAILURE(status))
        return text.toCaseFolded();
    const icu::UnicodeString decomposed = decomposition->normalize(unicode(text), status);
    if (U_FAILURE(status))
        return text.toCaseFolded();
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (u_charType(c) != U_NON_SPACING_MARK)
            bare.append(c);
        i += U16_LENGTH(c);
    }
    return qString(bare.foldCase(U_FOLD_CASE_DEFAULT));
}

// Each Latin-1 character folded on its own: Portuguese text is Latin-1 but for a few signs,
// and a table lookup per character keeps a search over thousands of items within a frame.
const std::array<QString, 256>& latin1Folds()
{
    static const std::array<QString, 256> folds = [] {
        std::array<QString, 256> table;
        for (char16_t c = 0; c < 256; ++c)
            table[c] = foldedByIcu(QString(QChar(c)));
        return table;
    }();
    return folds;
}

} // namespace

namespace SearchFolding {

QString folded(const QString& text)
{
    // ASCII has nothing to decompose and folds to its lower case.
    if (isBelow(text, 0x80))
        return text.toLower();
    if (isBelow(text, 0x100)) {
        const std::array<QString, 256>& folds = latin1Folds();
        QString result;
        result.reserve(text.size());
        for (const QChar c : text)
            result.append(folds[c.unicode()]);
        return result;
    }
    return foldedByIcu(text);
}

QString normalized(const QString& text)
{
    return folded(text).simplified();
}

} // namespace SearchFolding
