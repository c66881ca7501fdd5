#include "NLTaskParsing/TextFolding.h"

#include <QChar>

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace NLTaskParsing {
namespace {

QString withoutNonspacingMarks(QStringView text)
{
    QString bare;
    bare.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (QChar::category(codePoint) != QChar::Mark_NonSpacing)
            bare.append(text.sliced(i, units));
        i += units - 1;
    }
    return bare;
}

} // namespace

QString foldCase(QStringView text)
{
    QString folded(text.size() * 3, Qt::Uninitialized); // one unit folds to at most three
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(
        reinterpret_cast<char16_t*>(folded.data()), static_cast<int32_t>(folded.size()),
        text.utf16(), static_cast<int32_t>(text.size()), U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return text.toString().toCaseFolded();
    folded.truncate(length);
    return folded;
}

QString foldCaseAndDiacritics(QStringView text)
{
    // Decomposing first turns each accented letter into its base letter and combining marks.
    return foldCase(
        withoutNonspacingMarks(text.toString().normalized(QString::NormalizationForm_D)));
}

} // namespace NLTaskParsing
