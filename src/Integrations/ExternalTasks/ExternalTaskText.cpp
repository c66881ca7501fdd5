#include "Integrations/ExternalTasks/ExternalTaskText.h"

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

} // namespace ExternalTaskText
