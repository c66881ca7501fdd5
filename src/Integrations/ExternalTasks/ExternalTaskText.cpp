/*
 * Trims, compares and folds text so that strings differing only in form can be matched. The
 * comparisons compose both sides first, so an accented letter equals its base letter plus a
 * combining accent, while case still counts; folded also drops case and accents.
 */
#include "Integrations/ExternalTasks/ExternalTaskText.h"

#include <QLocale>

namespace ExternalTaskText {

QString trimmed(const QString& text)
{
    return text.trimmed();
}

std::optional<QString> normalized(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString value = trimmed(*text);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

bool canonicallyEqual(const QString& left, const QString& right)
{
    return left.normalized(QString::NormalizationForm_C) ==
           right.normalized(QString::NormalizationForm_C);
}

bool canonicallyLess(const QString& left, const QString& right)
{
    // UCS-4 keeps the order of scalars where UTF-16 code units would not.
    return left.normalized(QString::NormalizationForm_C).toUcs4() <
           right.normalized(QString::NormalizationForm_C).toUcs4();
}

bool isUsableIdentifier(const QString& trimmedID)
{
    // The limit counts UTF-8 bytes, not characters: 600 two-byte letters make 1200 and are
    // refused.
    return !trimmedID.isEmpty() && trimmedID.toUtf8().size() <= 1024;
}

QString folded(const QString& text, Width width)
{
    // Decomposing splits each accent from its letter, so the loop below can drop it: "São" ends as
    // "sao".
    const QString decomposed =
        QLocale(QLocale::Portuguese, QLocale::Brazil)
            .toLower(text)
            .normalized(width == Width::folded ? QString::NormalizationForm_KD
                                               : QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar character : decomposed)
        if (character.category() != QChar::Mark_NonSpacing)
            bare.append(character);
    // Compatibility decomposition can yield new capitals and outer spaces, as "℡" gives "TEL", so
    // trimming and lower-casing come last.
    return trimmed(bare.normalized(QString::NormalizationForm_C)).toLower();
}

} // namespace ExternalTaskText
