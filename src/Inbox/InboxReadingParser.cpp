/*
 * Splits the text into lines and feeds them in order to a Walk, which either emits a block at once
 * or collects the line. Plain lines gather in m_paragraph and fenced lines in m_code until
 * something flushes them into m_blocks. Every path that emits another block flushes the paragraph
 * first, which keeps the blocks in document order. finish() must follow the last take(), or the
 * lines still collected would be lost.
 */
#include "Inbox/InboxReadingParser.h"

#include "Integrations/Microsoft/BlankTrimmed.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

namespace InboxReadingParser {

namespace {

struct Heading {
    int level;
    QString text;
};

std::optional<Heading> heading(const QString& line)
{
    int marks = 0;
    while (marks < line.size() && line[marks] == u'#')
        ++marks;
    // Seven marks or more are no heading; such a line ends up as paragraph text. For "## Plan"
    // marks is 2 and the text is "Plan".
    if (marks < 1 || marks > 6)
        return std::nullopt;
    // A tab after the marks, or a word right after them, is no heading.
    if (marks >= line.size() || line[marks] != u' ')
        return std::nullopt;
    const QString text = spaceAndTabTrimmed(line.mid(marks));
    if (text.isEmpty())
        return std::nullopt;
    return Heading{marks, text};
}

struct OrderedItem {
    qint64 number;
    QString text;
};

std::optional<OrderedItem> orderedItem(const QString& line)
{
    // Takes "3. Call" and "3) Call" but not "3.Call", since white space must follow the mark.
    // Unicode properties let \s match spaces such as the no-break space, while the digits stay
    // ASCII.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]+)[\\.)]\\s+(.+)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (!pattern.isValid())
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    bool fits = false;
    const qint64 number = match.captured(1).toLongLong(&fits, 10);
    // A number too large for 64 bits is not clamped: the line is no item and falls through to the
    // later tests.
    if (!fits)
        return std::nullopt;
    return OrderedItem{number, match.captured(2)};
}

std::optional<QString> unorderedItem(const QString& line)
{
    if (line.size() <= 2)
        return std::nullopt;
    // The space belongs to the marker, so "**Total** 3" stays a paragraph instead of becoming a
    // bullet.
    const QStringView marker = QStringView(line).left(2);
    if (marker != u"- " && marker != u"* " && marker != u"+ ")
        return std::nullopt;
    const QString text = spaceAndTabTrimmed(line.mid(2));
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

class Walk {
public:
    void take(const QString& line)
    {
        // Blanks only: a line break, even a lone carriage return, stays.
        const QString trimmed = blankTrimmed(line);
        // Tested before all else, since inside a fence "# x" or an empty line is code. Whatever
        // follows the marks, such as a language name, is dropped.
        if (trimmed.startsWith(QStringLiteral("```")) ||
            trimmed.startsWith(QStringLiteral("~~~"))) {
            flushParagraph();
            if (m_inCode)
                flushCode();
            m_inCode = !m_inCode;
            return;
        }
        if (m_inCode) {
            // The line as it came, not the trimmed one, so that indentation within the block
            // survives.
            m_code.push_back(line);
            return;
        }
        if (trimmed.isEmpty()) {
            flushParagraph();
            return;
        }
        if (trimmed == u"---" || trimmed == u"***" || trimmed == u"___") {
            flushParagraph();
            m_blocks.push_back(InboxReadingBlock::divider());
            return;
        }
        if (const std::optional<Heading> found = heading(trimmed)) {
            flushParagraph();
            m_blocks.push_back(InboxReadingBlock::heading(found->level, found->text));
            return;
        }
        if (const std::optional<OrderedItem> found = orderedItem(trimmed)) {
            flushParagraph();
            m_blocks.push_back(InboxReadingBlock::orderedItem(found->number, found->text));
            return;
        }
        if (const std::optional<QString> found = unorderedItem(trimmed)) {
            flushParagraph();
            m_blocks.push_back(InboxReadingBlock::unorderedItem(*found));
            return;
        }
        if (trimmed.startsWith(u'>')) {
            flushParagraph();
            const QString quoted = spaceAndTabTrimmed(trimmed.mid(1));
            // A bare ">" ends the paragraph but adds no block.
            if (!quoted.isEmpty())
                m_blocks.push_back(InboxReadingBlock::quote(quoted));
            return;
        }
        m_paragraph.push_back(trimmed);
    }

    // An unclosed fence still gives its code, after the last paragraph.
    QList<InboxReadingBlock> finish()
    {
        // At most one of the two holds lines here: the opening fence flushed the paragraph, and
        // the closing one flushed the code.
        flushParagraph();
        flushCode();
        return m_blocks;
    }

private:
    void flushParagraph()
    {
        const QString text = m_paragraph.join(u' ').trimmed();
        // A paragraph can still come out empty when its lines hold only a carriage return, which
        // take() does not trim.
        if (!text.isEmpty())
            m_blocks.push_back(InboxReadingBlock::paragraph(text));
        m_paragraph.clear();
    }

    void flushCode()
    {
        const QString text = m_code.join(u'\n').trimmed();
        if (!text.isEmpty())
            m_blocks.push_back(InboxReadingBlock::code(text));
        m_code.clear();
    }

    QList<InboxReadingBlock> m_blocks;
    QStringList m_paragraph;
    QStringList m_code;
    bool m_inCode = false;
};

} // namespace

QList<InboxReadingBlock> parse(const QString& text)
{
    QString normalized = text;
    // Left in place, the "\r" of an empty line would survive the blank trimming, and two
    // paragraphs would join into one.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Walk walk;
    for (const QString& line : normalized.split(u'\n'))
        walk.take(line);
    return walk.finish();
}

} // namespace InboxReadingParser
