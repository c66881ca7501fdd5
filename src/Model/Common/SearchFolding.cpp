#include "Model/Common/SearchFolding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>

namespace {

char16_t highest(const QString& text)
{
    char16_t high = 0;
    for (const QChar c : text)
        high = std::max(high, c.unicode());
    return high;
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
    const char16_t high = highest(text);
    if (high < 0x80)
        return text.toLower();
    if (high < 0x100) {
        const std::array<QString, 256>& folds = latin1Folds();
        // Most characters fold to one; the few that fold to more (ß to "ss") take the slow path.
        QString result(text.size(), Qt::Uninitialized);
        QChar* out = result.data();
        qsizetype length = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QString& fold = folds[text[i].unicode()];
            if (fold.size() != 1) {
                result.truncate(length);
                for (qsizetype j = i; j < text.size(); ++j)
                    result.append(folds[text[j].unicode()]);
                return result;
            }
            out[length++] = fold[0];
        }
        return result;
    }
    return foldedByIcu(text);
}

QString normalized(const QString& text)
{
    return folded(text).simplified();
}

} // namespace SearchFolding
