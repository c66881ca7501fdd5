// A plain-text reply to a received message, as Gmail's send call takes it: an RFC 5322 message
// with a To, a subject (in encoded words when it is not ASCII), In-Reply-To and References
// when the message had an id, and the UTF-8 body with CR LF line ends, in base64. Every header
// value taken from the received message has its line breaks turned into blanks, so none can add a
// header.
#pragma once

#include "Integrations/Google/GmailMessageSummary.h"

#include <QByteArray>
#include <optional>

namespace GmailReply {

// The address of Reply-To (else From) as the mail format reads it (MailFormat::replyAddress).
QString replyAddress(const GmailMessageSummary& message);
// The subject with "Re: " in front unless it already begins with "re:" in any letter case.
QString replySubject(const GmailMessageSummary& message);
// Nothing when the mail format is not available (MailFormatModule).
std::optional<QByteArray> replyMIME(const GmailMessageSummary& message, const QString& body);
// The message in URL-safe base64 without "=".
QString rawText(const QByteArray& message);

} // namespace GmailReply
