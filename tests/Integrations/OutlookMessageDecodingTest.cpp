/*
 * Checks the decoding of Outlook's JSON on bytes alone, with no server or transport. The functions
 * treat bad input differently: decodeMessages refuses the whole list with an error, while
 * decodeBody gives back an empty string. formatSender is tested by itself on senders built by
 * hand, and its kind of text also appears in the decoded summaries.
 */
#include "Integrations/Microsoft/OutlookMessageDecoding.h"
#include "Platform/Core/Result.h"

#include <gtest/gtest.h>

namespace {

using OutlookMessageDecoding::Sender;

TEST(OutlookMessageDecoding, FillsEveryFieldOfASummary)
{
    // Header names match in any case and the first match wins, so the value with the mailto
    // address is kept, outer spaces included, and "second" is dropped. The sender's name is
    // trimmed, its no-break space too.
    const auto decoded = OutlookMessageDecoding::decodeMessages(R"({"value":[
        {"id":"m1","conversationId":"c1","subject":"Pauta","bodyPreview":"Olá",
         "receivedDateTime":"2026-03-01T14:30:00Z","isRead":false,"webLink":"https://o/m1",
         "from":{"emailAddress":{"name":" Ana\u00a0","address":"ana@example.com"}},
         "internetMessageHeaders":[{"name":"list-unsubscribe","value":" <mailto:u@x> "},
                                   {"name":"List-Unsubscribe","value":"second"},
                                   {"name":"List-Unsubscribe-Post","value":"List-Unsubscribe=One-Click"}]},
        {"id":"m2","subject":"","isRead":true,
         "internetMessageHeaders":[{"name":"List-Unsubscribe-Post","value":"p"}]},
        {"id":"m3","subject":null,"from":{}}
    ],"@odata.context":"ignored"})");
    ASSERT_TRUE(decoded.ok()) << decoded.error().errorDescription().toStdString();
    // The bool is isRead turned round: false gives true for m1, while true for m2 and a missing
    // value for m3 both give false. An empty subject stays empty, but a null one becomes "(sem
    // assunto)".
    const QList<OutlookMessageSummary> expected{
        {QStringLiteral("m1"), QStringLiteral("c1"), QStringLiteral("Ana <ana@example.com>"),
         QStringLiteral("Pauta"), QStringLiteral("Olá"), QStringLiteral("2026-03-01T14:30:00Z"),
         QStringLiteral("https://o/m1"), true, QStringLiteral(" <mailto:u@x> "),
         QStringLiteral("List-Unsubscribe=One-Click")},
        {QStringLiteral("m2"), {}, {}, QString(), {}, {}, {}, false, {}, QStringLiteral("p")},
        {QStringLiteral("m3"), {}, {}, QStringLiteral("(sem assunto)"), {}, {}, {}, false, {}, {}},
    };
    EXPECT_EQ(decoded.value(), expected);
    // Equal summaries must have equal hashes, or a QSet or QHash would miss them.
    EXPECT_EQ(qHash(expected[0]), qHash(decoded.value()[0]));
}

TEST(OutlookMessageDecoding, RefusesTheWholeListForOneMalformedMessage)
{
    // A missing or null value counts as an empty list. Wrong types are not converted, so "false"
    // as a string is refused, and the valid message "ok" is lost along with its neighbour that has
    // no id.
    const struct {
        QByteArray body;
        bool readable;
    } cases[] = {
        {"{}", true},
        {R"({"value":null})", true},
        {R"({"value":[{"subject":"no id"},{"id":"ok"}]})", false},
        {R"({"value":[{"id":"m","isRead":"false"}]})", false},
        {R"({"value":[{"id":"m","internetMessageHeaders":[{"name":"List-Unsubscribe"}]}]})", false},
        {"<html>", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body.toStdString());
        const auto decoded = OutlookMessageDecoding::decodeMessages(row.body);
        ASSERT_EQ(decoded.ok(), row.readable);
        if (decoded.ok())
            EXPECT_TRUE(decoded.value().isEmpty());
        else
            EXPECT_EQ(decoded.error().errorDescription(),
                      QStringLiteral("Falha de rede: resposta ilegível."));
    }
}

TEST(OutlookMessageDecoding, ReadsTheBodyAsOneLineOfTextElseThePreview)
{
    // Entities are decoded once, so a doubly escaped bracket comes out as an entity, not as a
    // bracket. HTML that comes down to nothing stays empty although a preview is there, whereas
    // empty plain text falls back to the trimmed preview. Plain text loses its outer whitespace
    // and keeps its inner line breaks.
    const struct {
        QByteArray body;
        QString text;
    } cases[] = {
        {R"({"body":{"contentType":"HTML","content":"<p>Olá&nbsp;mundo</p><p>x &amp; y</p>"}})",
         QStringLiteral("Olá mundo x & y")},
        {R"({"body":{"contentType":"html","content":"&amp;lt;b&amp;gt; &copy;"}})",
         QStringLiteral("&lt;b&gt; ©")},
        {R"({"body":{"contentType":"html","content":"<br><br>"},"bodyPreview":"prévia"})", {}},
        {R"({"body":{"contentType":"text","content":"\n  linha 1\n\nlinha 2  "}})",
         QStringLiteral("linha 1\n\nlinha 2")},
        {R"({"body":{"contentType":"text","content":""},"bodyPreview":"  prévia \n"})",
         QStringLiteral("prévia")},
        {R"({"bodyPreview":"só prévia"})", QStringLiteral("só prévia")},
        {R"({"body":{"content":5}})", {}},
        {"not json", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body.toStdString());
        EXPECT_EQ(OutlookMessageDecoding::decodeBody(row.body), row.text);
    }
}

TEST(OutlookMessageDecoding, WritesTheSenderFromWhatIsThere)
{
    const auto from = [](std::optional<QString> name, std::optional<QString> address) {
        return std::optional(Sender{Sender::EmailAddress{std::move(name), std::move(address)}});
    };
    // Spaces, tabs and the em space are trimmed from the ends, but a trailing line break in the
    // name stays. Parts left blank count as absent, so the angle brackets appear only when both
    // are there.
    const struct {
        std::optional<Sender> from;
        QString text;
    } cases[] = {
        {from(QStringLiteral("\t Ana Souza \u2003"), QStringLiteral(" ana@example.com ")),
         QStringLiteral("Ana Souza <ana@example.com>")},
        {from(QString(), QStringLiteral("ana@example.com")), QStringLiteral("ana@example.com")},
        {from(QStringLiteral("Ana"), std::nullopt), QStringLiteral("Ana")},
        {from(QStringLiteral("Ana\n"), std::nullopt), QStringLiteral("Ana\n")},
        {from(QStringLiteral("  "), QStringLiteral(" ")), QString()},
        {Sender{}, QString()},
        {std::nullopt, QString()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(OutlookMessageDecoding::formatSender(row.from), row.text);
    }
}

} // namespace
