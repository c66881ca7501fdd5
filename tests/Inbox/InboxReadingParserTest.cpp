// A summary's Markdown cut into reading blocks, line by line.
#include "Inbox/InboxReadingParser.h"

#include <gtest/gtest.h>

// Feeds short texts to InboxReadingParser::parse and compares the returned block list with the one
// written beside each text. The printer serves only failures: GoogleTest finds it through
// argument-dependent lookup, so it stays in the global namespace with InboxReadingBlock; inside
// the unnamed namespace below it would not be found. It writes the kind as its integer, next to
// the level, number and text that tell two blocks apart.
void PrintTo(const InboxReadingBlock& block, std::ostream* out)
{
    *out << "{kind " << int(block.kind) << ", level " << block.level << ", number " << block.number
         << ", \"" << block.text.toStdString() << "\"}";
}

namespace {

using Block = InboxReadingBlock;

// Text that nearly matches a marker is kept as a paragraph, not dropped. An ordered number must
// fit a signed 64-bit integer: 9223372036854775807 gives an item, while the twenty-digit
// 12345678901234567890 exceeds it and leaves its whole line as text. Three unspaced marks make a
// divider, but "----" is a paragraph and "* * *" an item holding "* *".
TEST(InboxReadingParser, CutsTheTextIntoBlocks)
{
    // Inside a fence, blank lines and inner indentation survive, but the block's outer whitespace
    // goes: "    let a = 1" loses its four spaces and "  let b = 2" keeps its two. Either fence
    // mark closes the other, the end of the text closes an open fence, and an empty fence yields
    // no block.
    const struct {
        const char* name;
        QString text;
        QList<Block> blocks;
    } cases[] = {
        {"empty", "", {}},
        {"only blank lines and spaces", "  \n\t\n \u00a0 \n", {}},
        {"two plain lines join",
         "  primeira linha \nsegunda",
         {Block::paragraph("primeira linha segunda")}},
        {"a blank line parts them",
         "um\n\ndois",
         {Block::paragraph("um"), Block::paragraph("dois")}},
        {"carriage return and line feed",
         "um\r\n\r\ndois",
         {Block::paragraph("um"), Block::paragraph("dois")}},
        {"a lone carriage return is no break", "um\rdois", {Block::paragraph("um\rdois")}},
        {"heading of level 2", "   ## Palavra  ", {Block::heading(2, "Palavra")}},
        {"heading of level 6", "###### Seis", {Block::heading(6, "Seis")}},
        {"seven marks", "####### Sete", {Block::paragraph("####### Sete")}},
        {"a mark and a word", "#palavra", {Block::paragraph("#palavra")}},
        {"a mark and spaces", "#   ", {Block::paragraph("#")}},
        {"a mark and a tab", "#\tpalavra", {Block::paragraph("#\tpalavra")}},
        {"numbered with a parenthesis",
         "3) Terceiro item",
         {Block::orderedItem(3, "Terceiro item")}},
        {"numbered with a full stop", "12. Doze", {Block::orderedItem(12, "Doze")}},
        {"no space after the full stop", "1.Texto", {Block::paragraph("1.Texto")}},
        {"twenty digits",
         "12345678901234567890. Grande",
         {Block::paragraph("12345678901234567890. Grande")}},
        {"the largest signed number",
         "9223372036854775807. Limite",
         {Block::orderedItem(9223372036854775807, "Limite")}},
        {"numbers stay as written",
         "1. a\n1. b\n1. c",
         {Block::orderedItem(1, "a"), Block::orderedItem(1, "b"), Block::orderedItem(1, "c")}},
        {"bulleted items",
         "- um\n* dois\n+ três",
         {Block::unorderedItem("um"), Block::unorderedItem("dois"), Block::unorderedItem("três")}},
        {"a dash and a word", "-palavra", {Block::paragraph("-palavra")}},
        {"a dash and a space", "- ", {Block::paragraph("-")}},
        {"spaced asterisks are an item", "* * *", {Block::unorderedItem("* *")}},
        {"dividers close a paragraph",
         "antes\n***\ndepois\n___\n---",
         {Block::paragraph("antes"), Block::divider(), Block::paragraph("depois"), Block::divider(),
          Block::divider()}},
        {"a longer run is text", "----", {Block::paragraph("----")}},
        {"a fenced block",
         "```swift\n    let a = 1\n\n  let b = 2\n```",
         {Block::code("let a = 1\n\n  let b = 2")}},
        {"tildes close backticks",
         "~~~\ncódigo\n```\ndepois",
         {Block::code("código"), Block::paragraph("depois")}},
        {"a fence closes a paragraph",
         "texto\n```\nx",
         {Block::paragraph("texto"), Block::code("x")}},
        {"a fence never closed",
         "texto\n\n```\num\n# dois",
         {Block::paragraph("texto"), Block::code("um\n# dois")}},
        {"a fence closed at once", "```\n```", {}},
        {"quotes", "> Palavra\n>  outra\n>\n>\t", {Block::quote("Palavra"), Block::quote("outra")}},
        {"a quote mark alone ends a paragraph",
         "um\n>\ndois",
         {Block::paragraph("um"), Block::paragraph("dois")}},
        {"inline markup stays",
         "**forte** e [link](https://a.com)",
         {Block::paragraph("**forte** e [link](https://a.com)")}},
    };
    // Expectations do not stop the loop, so one run reports every failing case, each under its
    // traced name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InboxReadingParser::parse(c.text), c.blocks);
    }
}

} // namespace
