#include "FuzzEntries.h"

#include "Integrations/Google/GmailMessageText.h"
#include "Integrations/Google/GmailWire.h"
#include "Integrations/Mail/MailBodyText.h"
#include "Integrations/Microsoft/OutlookMessageDecoding.h"
#include "Platform/Core/Result.h"

bool Fuzz::mailMessages(const QByteArray& input)
{
    (void)GmailWire::messageIDs(input);
    (void)GmailWire::message(input);
    (void)GmailMessageText::decodedData(QString::fromLatin1(input));
    (void)OutlookMessageDecoding::decodeMessages(input);
    (void)OutlookMessageDecoding::decodeBody(input);
    (void)MailBodyText::fromHtml(QString::fromUtf8(input));
    return true;
}
