#include "Integrations/Mail/MailBodyText.h"

#include <QRegularExpression>

QString MailBodyText::fromHtml(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]+>"));
    // Unicode white space too, the no-break space included.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString text = html;
    text.replace(tag, QStringLiteral(" "));
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(whiteSpace, QStringLiteral(" "));
    return text;
}
