// Mail header values read as the Internet Message Format defines them, through GMime: the
// address a reply goes to and a message's date, whatever legal form the sender wrote.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace MimeHeaders {

// The first mailbox of a From or Reply-To value that has a domain (a group's first member
// counts), else its first mailbox; quotes and spaces around it dropped. "\"Suporte <help>\"
// <real@example.com>" answers to "real@example.com", "ana@example.com (Ana)" to
// "ana@example.com". The value itself, trimmed, when no mailbox can be read from it.
QString replyAddress(const QString& header);
// A Date value in any form the format allows: without seconds, with "GMT", "EST" and the
// other named zones, with a two-digit year. Nothing when it names no real moment.
std::optional<QDateTime> date(const QString& header);
// Called before GMime is used; the first call sets the library up.
void initialiseLibrary();

} // namespace MimeHeaders
