/*
 * Turns a text into styled runs in two stages, and decides which links may be opened. InlineParser
 * scans from left to right into a tree of nodes, putting runs of emphasis markers into text nodes
 * of their own and noting them as delimiters. Once a range is scanned, pairEmphasis wraps the
 * nodes between matching markers and shortens the markers' own text, so whatever finds no partner
 * is already literal. flatten then walks the tree, adding the style of each level to the one
 * around it, and append joins neighbours that look alike.
 */
#include "Inbox/InboxInlineMarkdown.h"

#include "Inbox/NewsletterSenderIdentity.h"

#include <list>
#include <optional>
#include <vector>

namespace InboxInlineMarkdown {

namespace {

using Run = InboxAttributedText::Run;

// Text and code nodes carry their characters in text; the other kinds carry their content in
// children, and a link its destination in url.
struct Node {
    enum class Kind { text, code, emphasis, strong, strikethrough, link };
    Kind kind = Kind::text;
    QString text;
    std::list<Node> children;
    QUrl url;
};
using Nodes = std::list<Node>;

// A run of "*", "_" or "~" that may open or close emphasis; its node holds the characters
// not used yet, which stay literal when nothing pairs with them.
struct Delimiter {
    // A list iterator stays valid while neighbours are inserted, spliced or erased, which
    // pairEmphasis needs to edit the nodes in place.
    Nodes::iterator node;
    QChar character;
    // Kept equal to the length of the node's text: both shrink together when characters are used.
    int count;
    // The length as scanned. The rule of three in pairs goes by it even after part of the run is
    // used.
    int original;
    bool canOpen;
    bool canClose;
};

bool isAsciiPunctuation(QChar c)
{
    // Both classes are needed: Unicode counts "$", "+", "<", "=", ">", "^", "|", "~" and the
    // backtick as symbols, not as punctuation.
    return c.unicode() < 128 && (c.isPunct() || c.isSymbol());
}

bool isPunctuation(QChar c)
{
    return c.isPunct() || c.isSymbol();
}

struct LinkSpan {
    qsizetype textEnd; // the closing bracket
    QString destination;
    qsizetype end; // after the closing parenthesis
};

class InlineParser {
public:
    explicit InlineParser(const QString& text) : m_text(text) {}

    Nodes parse(qsizetype begin, qsizetype end, bool allowsLinks) const
    {
        Nodes nodes;
        std::vector<Delimiter> delimiters;
        QString pending;
        // Collected text has to become a node before any other node is added, or it would land
        // after it.
        const auto flush = [&] {
            if (!pending.isEmpty())
                nodes.push_back(Node{Node::Kind::text, pending, {}, {}});
            pending.clear();
        };
        qsizetype i = begin;
        while (i < end) {
            const QChar c = m_text[i];
            // Escapes come first, so an escaped marker goes into the plain text and cannot open
            // anything. Before a line break the backslash is dropped and the break stays. Before a
            // letter it is an ordinary character.
            if (c == u'\\' && i + 1 < end &&
                (isAsciiPunctuation(m_text[i + 1]) || m_text[i + 1] == u'\n')) {
                pending += m_text[i + 1];
                i += 2;
                continue;
            }
            if (c == u'`') {
                const qsizetype length = runLength(i, end);
                // Without a closing run of the same length the whole opening run becomes text.
                // Skipping all of it keeps a shorter part of the run from opening a span of its
                // own.
                if (const std::optional<qsizetype> close = codeSpanClose(i, length, end)) {
                    flush();
                    nodes.push_back(Node{Node::Kind::code, codeText(i + length, *close), {}, {}});
                    i = *close + length;
                } else {
                    pending += m_text.mid(i, length);
                    i += length;
                }
                continue;
            }
            // An image is not shown: it stays literal, its description included.
            if (c == u'!' && i + 1 < end && m_text[i + 1] == u'[') {
                // The source is copied as written, so markers and backslashes inside an image are
                // not interpreted. When no complete link follows, the "!" is added as text and the
                // bracket gets its own turn.
                if (const std::optional<LinkSpan> image = link(i + 1, end)) {
                    pending += m_text.mid(i, image->end - i);
                    i = image->end;
                    continue;
                }
            }
            if (c == u'[' && allowsLinks) {
                if (const std::optional<LinkSpan> found = link(i, end)) {
                    flush();
                    // The link's text is parsed with its own nodes and delimiters, so emphasis
                    // cannot pair across the link's edge: in "*a [b*](c)" both stars stay literal.
                    // Passing false leaves brackets inside it as text, so links do not nest.
                    Node node{Node::Kind::link,
                              {},
                              parse(i + 1, found->textEnd, false),
                              QUrl(found->destination)};
                    nodes.push_back(std::move(node));
                    i = found->end;
                    continue;
                }
            }
            if (c == u'*' || c == u'_' || c == u'~') {
                const qsizetype length = runLength(i, end);
                // Strikethrough takes one or two tildes; a longer run is text.
                if (c != u'~' || length <= 2) {
                    flush();
                    nodes.push_back(Node{Node::Kind::text, m_text.mid(i, length), {}, {}});
                    // The delimiter points at the node just added, which holds just this run, so
                    // pairEmphasis can shorten or remove it without touching other text.
                    delimiters.push_back(delimiter(std::prev(nodes.end()), i, length));
                    i += length;
                    continue;
                }
                pending += m_text.mid(i, length);
                i += length;
                continue;
            }
            pending += c;
            ++i;
        }
        flush();
        // Pairing waits until the range is complete, because it moves whole nodes between an
        // opener and a closer.
        pairEmphasis(nodes, delimiters);
        return nodes;
    }

private:
    // The text's neighbours; its ends count as white space.
    QChar at(qsizetype i) const { return i >= 0 && i < m_text.size() ? m_text[i] : QChar(u' '); }

    // Stops at end, so a run inside a link's text is not counted past its closing bracket. The
    // character at i is taken as the first of the run.
    qsizetype runLength(qsizetype i, qsizetype end) const
    {
        qsizetype length = 1;
        while (i + length < end && m_text[i + length] == m_text[i])
            ++length;
        return length;
    }

    // Where a run of exactly `length` backticks closes the code span opened at `open`.
    std::optional<qsizetype> codeSpanClose(qsizetype open, qsizetype length, qsizetype end) const
    {
        qsizetype i = open + length;
        while (i < end) {
            if (m_text[i] != u'`') {
                ++i;
                continue;
            }
            // A run of another length is skipped whole, as part of the content. For a span opened
            // by one backtick, two backticks in a row do not close it, not even by their second
            // one.
            const qsizetype found = runLength(i, end);
            if (found == length)
                return i;
            i += found;
        }
        return std::nullopt;
    }

    // One space on each side is the span's padding, unless the span is only spaces.
    QString codeText(qsizetype begin, qsizetype end) const
    {
        // Only one space goes from each side, so two leading spaces leave one. A span of a single
        // space is below the size of two and stays.
        QString code = m_text.mid(begin, end - begin);
        if (code.size() >= 2 && code.front() == u' ' && code.back() == u' ' &&
            !code.trimmed().isEmpty())
            code = code.mid(1, code.size() - 2);
        return code;
    }

    // "[text](destination)" or "[text](destination "title")" from the bracket at `open`.
    std::optional<LinkSpan> link(qsizetype open, qsizetype end) const
    {
        // Any part that does not fit gives no link at all, and the caller then treats the bracket
        // as text. The parenthesis must follow the closing bracket directly.
        const std::optional<qsizetype> close = closingBracket(open, end);
        if (!close || *close + 1 >= end || m_text[*close + 1] != u'(')
            return std::nullopt;
        qsizetype i = *close + 2;
        const auto skipSpaces = [&] {
            const qsizetype from = i;
            while (i < end && m_text[i].isSpace())
                ++i;
            return i > from;
        };
        skipSpaces();
        QString destination;
        // Between angle brackets the destination may hold spaces and unbalanced parentheses, but
        // no line break and no further "<" unless escaped.
        if (i < end && m_text[i] == u'<') {
            for (++i; i < end && m_text[i] != u'>'; ++i) {
                if (m_text[i] == u'\n' || m_text[i] == u'<')
                    return std::nullopt;
                if (m_text[i] == u'\\' && i + 1 < end && isAsciiPunctuation(m_text[i + 1]))
                    ++i;
                destination += m_text[i];
            }
            if (i >= end)
                return std::nullopt;
            ++i;
        } else {
            int depth = 0;
            for (; i < end; ++i) {
                const QChar c = m_text[i];
                if (c.isSpace() || c.category() == QChar::Other_Control)
                    break;
                if (c == u'\\' && i + 1 < end && isAsciiPunctuation(m_text[i + 1])) {
                    destination += m_text[++i];
                    continue;
                }
                if (c == u'(')
                    ++depth;
                // Parentheses nest, and the one met at depth zero ends the destination. In
                // "[a](b(c)d)" the "(" raises depth to 1, the first ")" lowers it to 0 and is
                // kept, and the last one stops the loop, giving "b(c)d". That stop leaves depth at
                // -1, so the check below catches just the parentheses still open.
                if (c == u')' && depth-- == 0)
                    break;
                destination += c;
            }
            if (depth > 0)
                return std::nullopt;
        }
        // A title needs white space before it. It is read past to find the end of the link and is
        // not kept.
        if (skipSpaces() && i < end &&
            (m_text[i] == u'"' || m_text[i] == u'\'' || m_text[i] == u'(')) {
            const QChar closer = m_text[i] == u'(' ? QChar(u')') : m_text[i];
            for (++i; i < end && m_text[i] != closer; ++i)
                if (m_text[i] == u'\\')
                    ++i;
            // A backslash at the very end makes the loop step beyond end, so this has to be a
            // comparison and not a test for equality.
            if (i >= end)
                return std::nullopt;
            ++i;
            skipSpaces();
        }
        if (i >= end || m_text[i] != u')')
            return std::nullopt;
        return LinkSpan{*close, destination, i + 1};
    }

    // The bracket that closes the one at `open`; brackets nest, and escaped ones and those
    // inside code spans do not count.
    std::optional<qsizetype> closingBracket(qsizetype open, qsizetype end) const
    {
        // Counts the inner brackets still open. In "[a [b] c]" the inner pair raises it to 1 and
        // back to 0, so the last bracket is the one returned.
        int depth = 0;
        for (qsizetype i = open + 1; i < end; ++i) {
            const QChar c = m_text[i];
            if (c == u'\\') {
                ++i;
            } else if (c == u'`') {
                const qsizetype length = runLength(i, end);
                const std::optional<qsizetype> close = codeSpanClose(i, length, end);
                // One less than the next position to read, because the loop adds one. An unclosed
                // run of backticks is passed over as plain text.
                i = (close ? *close + length : i + length) - 1;
            } else if (c == u'[') {
                ++depth;
            } else if (c == u']' && depth-- == 0) {
                return i;
            }
        }
        return std::nullopt;
    }

    // CommonMark's flanking rules; "_" does not open or close inside a word.
    Delimiter delimiter(Nodes::iterator node, qsizetype i, qsizetype length) const
    {
        const QChar c = m_text[i];
        // The neighbours come from the whole text and not from the range being parsed, so a run at
        // the edge of a link's text sees the bracket, which counts as punctuation.
        const QChar before = at(i - 1);
        const QChar after = at(i + length);
        const bool leftFlanking = !after.isSpace() && (!isPunctuation(after) || before.isSpace() ||
                                                       isPunctuation(before));
        const bool rightFlanking = !before.isSpace() && (!isPunctuation(before) ||
                                                         after.isSpace() || isPunctuation(after));
        bool canOpen = leftFlanking;
        bool canClose = rightFlanking;
        // In "snake_case" letters stand on both sides, so the run flanks both ways and neither
        // opens nor closes. A "*" in the same place could do both.
        if (c == u'_') {
            canOpen = leftFlanking && (!rightFlanking || isPunctuation(before));
            canClose = rightFlanking && (!leftFlanking || isPunctuation(after));
        }
        return {node, c, int(length), int(length), canOpen, canClose};
    }

    // An example of the rule of three is "*foo**bar*": the middle run can open and close, and 1 +
    // 2 is a sum of three, so it pairs with neither end. The outer stars pair instead, and "**"
    // stays as text between them.
    static bool pairs(const Delimiter& opener, const Delimiter& closer)
    {
        if (opener.character != closer.character || !opener.canOpen)
            return false;
        // Tildes pair at equal lengths only and are used up whole, so "~~a~" stays literal.
        if (closer.character == u'~')
            return opener.count == closer.count;
        // A run that could both open and close pairs only when the lengths are not a sum of
        // three, unless both are multiples of three.
        return !((opener.canClose || closer.canOpen) &&
                 (opener.original + closer.original) % 3 == 0 &&
                 !(opener.original % 3 == 0 && closer.original % 3 == 0));
    }

    // Each closer, from the start, takes the nearest opener it pairs with; what lies between
    // becomes the emphasis, and the delimiters in between stay literal.
    static void pairEmphasis(Nodes& nodes, std::vector<Delimiter>& delimiters)
    {
        std::size_t closerIndex = 0;
        while (closerIndex < delimiters.size()) {
            if (!delimiters[closerIndex].canClose) {
                ++closerIndex;
                continue;
            }
            std::optional<std::size_t> openerIndex;
            for (std::size_t k = closerIndex; k-- > 0;)
                if (pairs(delimiters[k], delimiters[closerIndex])) {
                    openerIndex = k;
                    break;
                }
            // With no opener to the left, a run that can also open is kept for later closers. One
            // that can only close is dropped from the vector, which brings the next delimiter to
            // this index; its node stays as literal text.
            if (!openerIndex) {
                if (delimiters[closerIndex].canOpen)
                    ++closerIndex;
                else
                    delimiters.erase(delimiters.begin() + qsizetype(closerIndex));
                continue;
            }
            Delimiter& opener = delimiters[*openerIndex];
            Delimiter& closer = delimiters[closerIndex];
            // Two characters make strong emphasis when both runs still have them, otherwise one
            // makes emphasis. "***a***" first uses two on each side for strong, then the same pair
            // meets again with one each, and emphasis wraps the strong node.
            const int used = closer.character == u'~'                 ? closer.count
                             : opener.count >= 2 && closer.count >= 2 ? 2
                                                                      : 1;
            Node wrapper;
            wrapper.kind = closer.character == u'~' ? Node::Kind::strikethrough
                           : used == 2              ? Node::Kind::strong
                                                    : Node::Kind::emphasis;
            // Moves the nodes strictly between the two runs, unmatched markers included, into the
            // wrapper. The wrapper is then inserted before the closer and so takes their place.
            wrapper.children.splice(wrapper.children.end(), nodes, std::next(opener.node),
                                    closer.node);
            nodes.insert(closer.node, std::move(wrapper));
            opener.count -= used;
            opener.node->text.chop(used);
            closer.count -= used;
            closer.node->text.remove(0, used);
            // Copied before the erasures below, which shift the vector and leave the two
            // references unusable.
            const Nodes::iterator openerNode = opener.node;
            const Nodes::iterator closerNode = closer.node;
            const bool openerSpent = opener.count == 0;
            const bool closerSpent = closer.count == 0;
            // The nodes of these delimiters now lie inside the wrapper. Pairing one of them with a
            // run outside would splice across two different lists.
            delimiters.erase(delimiters.begin() + qsizetype(*openerIndex) + 1,
                             delimiters.begin() + qsizetype(closerIndex));
            // The closer has moved to directly after the opener, and one place further down if the
            // opener is erased too. A closer with characters left is tried again against earlier
            // openers; a spent one is erased, so the index names the next delimiter.
            closerIndex = *openerIndex + 1;
            if (openerSpent) {
                nodes.erase(openerNode);
                delimiters.erase(delimiters.begin() + qsizetype(*openerIndex));
                --closerIndex;
            }
            if (closerSpent) {
                nodes.erase(closerNode);
                delimiters.erase(delimiters.begin() + qsizetype(closerIndex));
            }
        }
    }

    // A reference, so the text must outlive the parser.
    const QString& m_text;
};

// Has to compare every style that flatten sets, or append would merge runs that differ and lose
// the style of the second.
bool sameLook(const Run& a, const Run& b)
{
    return a.emphasis == b.emphasis && a.strong == b.strong && a.strikethrough == b.strikethrough &&
           a.code == b.code && a.link == b.link;
}

// Unpaired markers have nodes of their own, so "2 * 3" arrives as three pieces and leaves as one
// run.
void append(QList<Run>& runs, Run run)
{
    if (run.text.isEmpty())
        return;
    if (!runs.isEmpty() && sameLook(runs.back(), run))
        runs.back().text += run.text;
    else
        runs.push_back(std::move(run));
}

void flatten(const Nodes& nodes, const Run& look, QList<Run>& runs)
{
    for (const Node& node : nodes) {
        // A fresh copy for each node, so a style reaches the node's children but not its siblings.
        Run inner = look;
        switch (node.kind) {
        case Node::Kind::text:
            inner.text = node.text;
            append(runs, inner);
            // Continues the loop over the nodes and skips the recursion below, which is for kinds
            // with children.
            continue;
        case Node::Kind::code:
            inner.code = true;
            inner.text = node.text;
            append(runs, inner);
            continue;
        case Node::Kind::emphasis:
            inner.emphasis = true;
            break;
        case Node::Kind::strong:
            inner.strong = true;
            break;
        case Node::Kind::strikethrough:
            inner.strikethrough = true;
            break;
        case Node::Kind::link:
            inner.link = node.url;
            break;
        }
        flatten(node.children, inner, runs);
    }
}

} // namespace

InboxAttributedText attributed(const QString& text)
{
    const InlineParser parser(text);
    InboxAttributedText result;
    flatten(parser.parse(0, text.size(), true), Run{}, result.runs);
    return result;
}

bool allowsOpening(const QUrl& url)
{
    if (!url.isValid() || !url.userName().isEmpty() || !url.password().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return !url.host().isEmpty();
    // The address is the path of the link. It is decoded first, so an "@" written as %40 is
    // checked as the character it stands for.
    if (scheme == u"mailto")
        return NewsletterSenderIdentity::normalizedAddress(url.path(QUrl::FullyDecoded))
            .has_value();
    return false;
}

} // namespace InboxInlineMarkdown
