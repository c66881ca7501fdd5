/*
 * Folds text for comparison by dropping nonspacing marks and case.
 */
#include "BibleKit/Domain/BibleTextFolding.h"

namespace BibleKit::BibleTextFolding {

QString folded(const QString& text)
{
    // Decomposing first splits "É" into "E" and its accent, which the loop can then drop.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toLower();
}

} // namespace BibleKit::BibleTextFolding
