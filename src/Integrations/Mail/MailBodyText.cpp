#include "Integrations/Mail/MailBodyText.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

QString MailBodyText::fromHtml(const QString& html)
{
    // Qt's reader loses everything after a script or style block that holds a "<"; neither is
    // text a reader sees, so both go first, an unclosed one to the end as a browser reads it.
    static const QRegularExpression hiddenBlock(
        QStringLiteral(R"(<(script|style)\b[^>]*>.*?(</\1\s*>|$))"),
        QRegularExpression::CaseInsensitiveOption |
            QRegularExpression::DotMatchesEverythingOption);
    QString shown = html;
    shown.remove(hiddenBlock);
    const QString text = QTextDocumentFragment::fromHtml(shown).toPlainText();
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
