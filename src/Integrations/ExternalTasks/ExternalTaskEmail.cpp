#include "Integrations/ExternalTasks/ExternalTaskEmail.h"

#include "Integrations/ExternalTasks/ExternalTaskText.h"

namespace ExternalTaskEmail {

std::optional<QString> normalized(const QString& text)
{
    const QString address =
        ExternalTaskText::trimmed(text).normalized(QString::NormalizationForm_C).toLower();
    if (address.isEmpty())
        return std::nullopt;
    // Trimming has removed the outer spaces, so any found here lies inside.
    for (const char32_t scalar : address.toUcs4())
        if (QChar::isSpace(scalar))
            return std::nullopt;
    if (address.count(QLatin1Char('@')) != 1 || address.startsWith(QLatin1Char('@')) ||
        address.endsWith(QLatin1Char('@')))
        return std::nullopt;
    return address;
}

} // namespace ExternalTaskEmail
