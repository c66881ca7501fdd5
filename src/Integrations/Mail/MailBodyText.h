// The one-line text of an HTML mail body, shared by the Gmail and Outlook clients: tags and
// "&nbsp;" become blanks, "&amp;", "&lt;" and "&gt;" are decoded (in that order, so text escaped
// twice is unescaped twice) and every run of white space becomes one blank. Nothing else is
// decoded, and the contents of style and script elements stay.
#pragma once

#include <QString>

namespace MailBodyText {

QString fromHtml(const QString& html);

} // namespace MailBodyText
