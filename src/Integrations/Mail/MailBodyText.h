// The one-line text of an HTML mail body, shared by the Gmail and Outlook clients, as Qt's HTML
// reader makes it: every entity decoded once, the contents of style and script elements and
// of attributes left out, and every run of white space (line and paragraph breaks, no-break
// spaces, an embedded image's place) one blank.
#pragma once

#include <QString>

namespace MailBodyText {

QString fromHtml(const QString& html);

} // namespace MailBodyText
