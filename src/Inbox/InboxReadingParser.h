// Cuts a summary's Markdown into reading blocks, line by line: fences, blank lines, dividers,
// headings, numbered and bulleted items, quotes, and plain lines that join into paragraphs.
// No general Markdown engine: the inline syntax inside a block is left to InboxInlineMarkdown.
#pragma once

#include "Inbox/InboxReadingBlock.h"

#include <QList>

namespace InboxReadingParser {

// In document order; empty when the text holds nothing but blank lines.
QList<InboxReadingBlock> parse(const QString& text);

} // namespace InboxReadingParser
