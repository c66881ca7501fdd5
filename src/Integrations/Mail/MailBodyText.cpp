#include "Integrations/Mail/MailBodyText.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

QString MailBodyText::fromHtml(const QString& html)
{
    // Unicode white space too, the no-break space included.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    text.replace(QChar::ObjectReplacementCharacter, QLatin1Char(' '));
    text.replace(whiteSpace, QStringLiteral(" "));
    return text;
}
