// An HTML mail body read as one line of text.
#include "Integrations/Mail/MailBodyText.h"

#include <gtest/gtest.h>

namespace {

TEST(MailBodyTextTest, SixReplacementsInTheirOrder)
{
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"<p>Olá&nbsp;<b>mundo</b></p>", " Olá mundo "},
        {"a\r\n\t  b\n\nc", "a b c"},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2", "1 < 2 && 3 > 2"},
        // "&amp;" is decoded before "&lt;", so text escaped twice is unescaped twice.
        {"&amp;lt;b&amp;gt;", "<b>"},
        {"caf&eacute; &quot;x&quot; &#39;", "caf&eacute; &quot;x&quot; &#39;"},
        {"<style>p { color: red }</style>Oi", " p { color: red } Oi"},
        {"a <> b", "a <> b"},
        {"x\u00a0\u00a0y", "x y"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(MailBodyText::fromHtml(QString::fromUtf8(c.html)), QString::fromUtf8(c.text));
    }
}

} // namespace
