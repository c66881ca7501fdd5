// Inline Markdown only, for the texts inside reading blocks: emphasis (* or _), strong
// emphasis (** or __), strikethrough (~ or ~~), inline code and links written as
// [text](destination "title"). Emphasis pairs up as CommonMark's delimiter rules say; a
// backslash escapes punctuation. Everything else is literal text: block syntax ("#", "-", ">"),
// inline HTML, autolinks, entities and images, so a text that is no Markdown shows unchanged,
// markup characters included. White space and line breaks are kept.
#pragma once

#include "Inbox/InboxAttributedText.h"

namespace InboxInlineMarkdown {

InboxAttributedText attributed(const QString& text);

// Whether a link inside a text may be handed to the desktop: https with a host, or mailto with
// a valid address; never with a user name or password, never any other scheme.
bool allowsOpening(const QUrl& url);

} // namespace InboxInlineMarkdown
