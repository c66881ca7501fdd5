#include "FuzzEntries.h"

#include "Integrations/Google/GmailMessageText.h"
#include "Integrations/Google/GmailWire.h"
#include "Integrations/Mail/MailBodyText.h"
#include "Integrations/Microsoft/OutlookMessageDecoding.h"
#include "Platform/Core/Result.h"

#include <QStringDecoder>

namespace {

// One line of text: no white space but single blanks, no object replacement character and no
// half of a surrogate pair.
bool isOneLine(const QString& text)
{
    if (!text.isValidUtf16())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QChar::ObjectReplacementCharacter)
            return false;
        if (c.isSpace() && (c != QLatin1Char(' ') || (i > 0 && text.at(i - 1) == c)))
            return false;
    }
    return true;
}

// The text a part's data holds, whose leading byte-order mark is no text.
QString withoutLeadingMark(QString text)
{
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);
    return text;
}

QString partData(const QString& text, QByteArray::Base64Options padding)
{
    return QString::fromLatin1(text.toUtf8().toBase64(QByteArray::Base64UrlEncoding | padding));
}

// UTF-8 text as Gmail sends a part's data, URL-safe base64 with or without its padding, reads
// back as that text; and data that reads is text that goes back to the same text.
bool partDataReadsBack(const QByteArray& input)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(input);
    if (!utf8.hasError()) {
        for (const QByteArray::Base64Options padding :
             {QByteArray::Base64Options(),
              QByteArray::Base64Options(QByteArray::OmitTrailingEquals)})
            if (GmailMessageText::decodedData(partData(text, padding)) != withoutLeadingMark(text))
                return false;
    }
    const auto decoded = GmailMessageText::decodedData(QString::fromLatin1(input));
    return !decoded ||
           GmailMessageText::decodedData(partData(*decoded, QByteArray::OmitTrailingEquals)) ==
               withoutLeadingMark(*decoded);
}

} // namespace

// Run under the application's QGuiApplication (FuzzTarget.cpp), as Qt's HTML reader needs.
bool Fuzz::mailMessages(const QByteArray& input)
{
    (void)GmailWire::messageIDs(input);
    if (const auto message = GmailWire::message(input))
        (void)GmailMessageText::readableText(message->payload);
    (void)OutlookMessageDecoding::decodeMessages(input);
    (void)OutlookMessageDecoding::decodeBody(input);
    return isOneLine(MailBodyText::fromHtml(QString::fromUtf8(input))) && partDataReadsBack(input);
}
