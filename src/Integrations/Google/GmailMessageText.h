// The readable text of a Gmail message's parts. A plain part is its text; a multipart is the
// texts of all its children that have one, an empty line between them; an HTML part is its
// one-line text; any other part with inline UTF-8 data is that data as it is. A part's data is
// URL-safe base64 with or without its padding, read as UTF-8 whatever charset the part names.
#pragma once

#include "Integrations/Google/GmailWire.h"

#include <optional>

namespace GmailMessageText {

QString readableText(const std::optional<GmailWire::Part>& part);
// None when the data is not base64 of UTF-8 text.
std::optional<QString> decodedData(const QString& data);

} // namespace GmailMessageText
