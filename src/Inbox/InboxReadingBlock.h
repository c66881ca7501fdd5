// One block of a summary's text as the reading view draws it: a heading, a paragraph, a
// bulleted or numbered item, a quoted line, a fenced code block or a divider. The texts of all
// but code still hold their inline Markdown; a code block's text is literal.
#pragma once

#include <QString>
#include <QtGlobal>

struct InboxReadingBlock {
    enum class Kind { heading, paragraph, unorderedItem, orderedItem, quote, code, divider };

    Kind kind = Kind::paragraph;
    int level = 0;     // heading: 1 to 6
    qint64 number = 0; // orderedItem: as written, never renumbered
    QString text;

    static InboxReadingBlock heading(int level, const QString& text)
    {
        return {Kind::heading, level, 0, text};
    }
    static InboxReadingBlock paragraph(const QString& text)
    {
        return {Kind::paragraph, 0, 0, text};
    }
    static InboxReadingBlock unorderedItem(const QString& text)
    {
        return {Kind::unorderedItem, 0, 0, text};
    }
    static InboxReadingBlock orderedItem(qint64 number, const QString& text)
    {
        return {Kind::orderedItem, 0, number, text};
    }
    static InboxReadingBlock quote(const QString& text) { return {Kind::quote, 0, 0, text}; }
    static InboxReadingBlock code(const QString& text) { return {Kind::code, 0, 0, text}; }
    static InboxReadingBlock divider() { return {Kind::divider, 0, 0, {}}; }

    bool operator==(const InboxReadingBlock&) const = default;
};
