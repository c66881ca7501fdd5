/*
 * Compares stored texts in composed form and reads counts out of them; both count readers end in
 * integer(), so they accept the same numbers.
 */
#include "Commands/Legacy/LegacyText.h"

#include <algorithm>

namespace LegacyText {

QString canonical(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

bool same(const QString& a, const QString& b)
{
    return canonical(a) == canonical(b);
}

std::optional<qint64> integer(QStringView text)
{
    // The digits are checked first because toLongLong alone would also accept surrounding spaces.
    // "+5" gives 5, "5a" and a lone "-" give none, and a number beyond 64 bits fails in the
    // conversion.
    const QStringView digits = text.startsWith(u'+') || text.startsWith(u'-') ? text.mid(1) : text;
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<qint64> leadingCount(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    return words.isEmpty() ? std::nullopt : integer(words.first());
}

std::optional<qint64> countBetween(const QString& text, const QString& prefix,
                                   const QString& suffix)
{
    const QString form = canonical(text);
    // The length test keeps prefix and suffix from sharing characters: "Agenda criou issue(s)" has
    // 21, fewer than the 13 and 9 of its two parts.
    if (form.size() <= prefix.size() + suffix.size() || !form.startsWith(prefix) ||
        !form.endsWith(suffix))
        return std::nullopt;
    return integer(
        QStringView(form).mid(prefix.size(), form.size() - prefix.size() - suffix.size()));
}

} // namespace LegacyText
