// Inline Markdown inside reading blocks, its rich text for the label that shows it, and which
// links in it may be handed to the desktop.
#include "Inbox/InboxInlineMarkdown.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Each run as "{flags link}text": b strong, i emphasis, s strikethrough, c code, a link.
QString describe(const InboxAttributedText& text)
{
    QStringList runs;
    for (const InboxAttributedText::Run& run : text.runs) {
        QString flags;
        if (run.link)
            flags += u'a';
        if (run.strong)
            flags += u'b';
        if (run.emphasis)
            flags += u'i';
        if (run.strikethrough)
            flags += u's';
        if (run.code)
            flags += u'c';
        if (run.link)
            flags += u' ' + run.link->toString();
        runs.push_back(flags.isEmpty() ? run.text : u'{' + flags + u'}' + run.text);
    }
    return runs.join(u'|');
}

TEST(InboxInlineMarkdown, HonoursInlineSyntaxAndLeavesTheRestLiteral)
{
    const struct {
        const char* markdown;
        const char* runs;
    } cases[] = {
        {"texto simples", "texto simples"},
        {"**forte** e *ênfase*", "{b}forte| e |{i}ênfase"},
        {"__forte__ e _ênfase_", "{b}forte| e |{i}ênfase"},
        {"~~riscado~~ e ~um~", "{s}riscado| e |{s}um"},
        {"***ambos***", "{bi}ambos"},
        {"**forte *e ênfase***", "{b}forte |{bi}e ênfase"},
        {"**a**b", "{b}a|b"},
        {"`a *b* c` e `` x ` y ``", "{c}a *b* c| e |{c}x ` y"},
        {"[Site](https://exemplo.com/a?b=1 \"Título\")", "{a https://exemplo.com/a?b=1}Site"},
        {"[**forte** link](https://x.com)", "{ab https://x.com}forte|{a https://x.com} link"},
        {"[a [b] c](<https://x.com/d e>)", "{a https://x.com/d e}a [b] c"},
        {"[relativo](/caminho)", "{a /caminho}relativo"},
        {"[código `]`](https://x.com)", "{a https://x.com}código |{ac https://x.com}]"},
        {"snake_case_name", "snake_case_name"},
        {"2 * 3 * 4", "2 * 3 * 4"},
        {"**sem fim", "**sem fim"},
        {"*a **b", "*a **b"},
        {"~~~três~~~", "~~~três~~~"},
        {"[sem destino] e [aberto](https://x.com", "[sem destino] e [aberto](https://x.com"},
        {"\\*literal\\* e \\[não\\](link)", "*literal* e [não](link)"},
        {"![imagem](https://x.com/a.png)", "![imagem](https://x.com/a.png)"},
        {"<b>negrito</b> &amp; <https://x.com>", "<b>negrito</b> &amp; <https://x.com>"},
        {"# título\n- item\n> citação", "# título\n- item\n> citação"},
        {"dois  espaços\n\ne linha", "dois  espaços\n\ne linha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markdown);
        EXPECT_EQ(describe(InboxInlineMarkdown::attributed(QString::fromUtf8(c.markdown))),
                  QString::fromUtf8(c.runs));
    }
}

// The label's rich text shows every character of the text as text: markup written in a message
// never becomes markup, white space and line breaks stay, and links are anchors to their URL.
TEST(InboxInlineMarkdown, RichTextShowsTheTextItselfAndAnchorsTheLinks)
{
    const QString cases[] = {
        "<script>alert('x')</script> & <b>não</b>",
        "**forte** com  dois espaços\ne uma quebra",
        "[aspas](https://x.com/a\"onmouseover=\"alert(1)) e [e-mail](mailto:ana@exemplo.com)",
        "&lt;já escapado&gt; &amp; `<code>`",
    };
    for (const QString& markdown : cases) {
        SCOPED_TRACE(markdown.toStdString());
        const InboxAttributedText text = InboxInlineMarkdown::attributed(markdown);
        QTextDocument document;
        document.setHtml(text.html());
        QString shown = document.toPlainText();
        shown.replace(QChar::LineSeparator, u'\n');
        EXPECT_EQ(shown, text.plainText());
        EXPECT_EQ(document.blockCount(), 1);
        for (auto fragment = document.begin().begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            EXPECT_FALSE(format.isImageFormat());
            if (!format.isAnchor())
                continue;
            const std::optional<QUrl> link = text.linkOf(format.anchorHref());
            ASSERT_TRUE(link) << format.anchorHref().toStdString();
        }
    }
    const InboxAttributedText quoted = InboxInlineMarkdown::attributed(cases[2]);
    ASSERT_EQ(quoted.runs.size(), 3);
    EXPECT_EQ(quoted.runs[0].link, QUrl("https://x.com/a\"onmouseover=\"alert(1)"));
    EXPECT_EQ(quoted.linkOf(QString::fromLatin1(quoted.runs[2].link->toEncoded())),
              QUrl("mailto:ana@exemplo.com"));
}

TEST(InboxInlineMarkdown, OpensOnlyHttpsWithAHostAndMailtoWithAnAddress)
{
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://exemplo.com/a?b=1", true},
        {"HTTPS://EXEMPLO.COM", true},
        {"http://exemplo.com", false},
        {"https://ana@exemplo.com", false},
        {"https://ana:senha@exemplo.com", false},
        {"https://:senha@exemplo.com", false},
        {"https:///caminho", false},
        {"https:", false},
        {"mailto:ana@exemplo.com", true},
        {"mailto:Ana@Exemplo.com?subject=Oi", true},
        {"mailto:ninguem", false},
        {"mailto:", false},
        {"/caminho/relativo", false},
        {"exemplo.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ov-velmo://abrir", false},
        {"ftp://exemplo.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(InboxInlineMarkdown::allowsOpening(QUrl(QString::fromUtf8(c.url))), c.opens);
    }
}

} // namespace
