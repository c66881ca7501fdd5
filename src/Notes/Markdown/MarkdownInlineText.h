// The text a line of Markdown shows, as a CommonMark reader gives it: backslash escapes, entities,
// code spans, emphasis, links and images (their text), autolinks resolved; and the other way, a
// plain text written so that it reads back as it is. For the titles and previews of notes, which
// show text, not marks. Pure.
#pragma once

#include <QString>

namespace MarkdownInlineText {

QString plain(const QString& markdown);

// `text` itself when it reads back as it is; otherwise with a backslash before each character a
// reader would take as a mark.
QString escaped(const QString& text);

} // namespace MarkdownInlineText
