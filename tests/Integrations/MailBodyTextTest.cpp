// An HTML mail body read as one line of text, over fragments as mail programs write them.
#include "Integrations/Mail/MailBodyText.h"

#include <gtest/gtest.h>

namespace {

TEST(MailBodyTextTest, ReadsTheBodyAsItsReaderSeesIt)
{
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"<p>Olá&nbsp;<b>mundo</b></p>", "Olá mundo"},
        {"a\r\n\t  b\n\nc", "a b c"},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2", "1 < 2 && 3 > 2"},
        // Text escaped twice is unescaped once: the sender meant the entity's own letters.
        {"&amp;lt;b&amp;gt;", "&lt;b&gt;"},
        {"5 &amp;lt; 6", "5 &lt; 6"},
        {"caf&eacute; &quot;x&quot; &#39;a&#39;", "café \"x\" 'a'"},
        {"Ol&aacute;, a&ccedil;&atilde;o &mdash; &#36;10 ou 9&euro;", "Olá, ação — $10 ou 9€"},
        {"<html><head><style>p { color: red }</style><title>Fatura</title></head>"
         "<body><p>Oi</p></body></html>",
         "Oi"},
        {"<script>var a = '<b>';</script><p>Texto</p>", "Texto"},
        // A script or style holding "<" hides nothing that follows it.
        {"<p>Antes</p><script>x < y</script><p>Depois</p>", "Antes Depois"},
        {"<p>Antes</p><STYLE type=\"text/css\">a<b{}</Style ><p>Depois</p>", "Antes Depois"},
        {"<p>Antes</p><script>if (a<b) {", "Antes"},
        {"<p>Um <b>script</b> e o estilo</p>", "Um script e o estilo"},
        {"<div title=\"a > b\">x</div>", "x"},
        {"<p>Linha 1<br>Linha 2</p><p>Par&aacute;grafo</p>", "Linha 1 Linha 2 Parágrafo"},
        {"<table><tr><td>A</td><td>B</td></tr></table>", "A B"},
        {"x\u00a0\u00a0y", "x y"},
        {"Veja <img src=\"cid:logo\"> aqui", "Veja aqui"},
        // An entity that names half of a surrogate pair, or no character, stays one line.
        {"<p>Oi &#xD800;</p><p>tchau</p>", "Oi \uFFFD tchau"},
        {"<p>Oi &#99999999999;</p><table><tr><td>a</td></tr></table>", "Oi &#99999999999; a"},
        {"<p>&#x1F600;</p>", "\U0001F600"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        const QString text = MailBodyText::fromHtml(QString::fromUtf8(c.html));
        EXPECT_EQ(text.trimmed(), QString::fromUtf8(c.text));
        EXPECT_FALSE(text.contains(u'\n') || text.contains(QStringLiteral("  ")));
        EXPECT_TRUE(text.isValidUtf16());
    }
}

} // namespace
