#include "Integrations/Mail/MailBodyText.h"

#include <QTextDocumentFragment>

QString MailBodyText::fromHtml(const QString& html)
{
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    QString line;
    line.reserve(text.size());
    bool afterBlank = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Unicode white space (the no-break space included) and an embedded image's place.
        if (c.isSpace() || c == QChar::ObjectReplacementCharacter) {
            if (!afterBlank)
                line += QLatin1Char(' ');
            afterBlank = true;
            continue;
        }
        afterBlank = false;
        // A numeric entity can name half of a surrogate pair, which no text holds alone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            line += c;
            line += text.at(++i);
        } else {
            line += c.isSurrogate() ? QChar(QChar::ReplacementCharacter) : c;
        }
    }
    return line;
}
