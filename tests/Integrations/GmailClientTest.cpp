// Gmail against a local server: the inbox list and its metadata reads, which failures cost one
// message and which fail the list, a message's readable text, label changes and replies, whose
// raw message GMime reads back as it was composed.
#include "Integrations/Google/GmailClient.h"
#include "GoogleClientFixture.h"
#include "Integrations/Google/GmailReply.h"
#include "Integrations/Mail/GMimeLibrary.h"
#include "Platform/Async/CancellationSource.h"
#include "Platform/Core/Result.h"

#include <QJsonArray>

namespace {

const QByteArray gmailMessagesPath = "/gmail/v1/users/me/messages";
// Targets are compared as whole strings, so the order of these parameters matters as much as their
// names.
const QByteArray gmailMetadataQuery =
    "format=metadata&metadataHeaders=From&metadataHeaders=Reply-To&metadataHeaders=Subject&"
    "metadataHeaders=Date&metadataHeaders=Message-ID&metadataHeaders=References&"
    "metadataHeaders=List-Unsubscribe&metadataHeaders=List-Unsubscribe-Post";

// Builds a metadata reply. `headers` and `labels` are JSON arrays pasted in as they are, and the
// thread id is "t-" followed by the message id, so a test can tell it from the thread id in the
// list.
QByteArray gmailMetadata(const char* id, const char* headers = "[]", const char* labels = "[]")
{
    return QByteArray("{\"id\":\"") + id + "\",\"threadId\":\"t-" + id +
           "\",\"snippet\":\"Oi &amp; tchau\",\"labelIds\":" + labels +
           ",\"payload\":{\"headers\":" + headers + "}}";
}

// Gmail sends body data in the URL-safe alphabet, usually without the padding.
QByteArray gmailBase64(const QByteArray& text)
{
    return text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

class GmailClientTest : public GoogleClientFixture {
protected:
    GmailClient client(Platform::CancellationToken cancellation = {})
    {
        return GmailClient(QStringLiteral("ya29.mail"), transport, cancellation, server.baseUrl());
    }

    // `ids` is the JSON array itself, brackets included.
    void inbox(const QByteArray& ids)
    {
        server.replyTo("GET", gmailMessagesPath, {200, "{\"messages\":" + ids + "}"});
    }
};

TEST_F(GmailClientTest, ListsTheInboxWithTheHeadersOfEachMessage)
{
    // The list gives m1 the thread "t" and m2 none at all; the summary must take the thread id
    // from the metadata reply.
    inbox(R"([{"id":"m1","threadId":"t"},{"id":"m2"}])");
    // Header names match in any case, as "reply-to" and "list-unsubscribe" show. Of the two
    // Message-ID headers the first one wins.
    server.replyTo("GET", gmailMessagesPath + "/m1",
                   {200, gmailMetadata("m1", R"([
        {"name":"From","value":"Ana <ana@example.com>"},
        {"name":"reply-to","value":"Time <time@example.com>"},
        {"name":"Subject","value":"=?utf-8?Q?Reuni=C3=A3o?="},
        {"name":"Date","value":"Tue, 10 Mar 2026 09:00:00 -0300"},
        {"name":"Message-Id","value":"<id1@example.com>"},
        {"name":"Message-ID","value":"<second@example.com>"},
        {"name":"References","value":"<r0@example.com>"},
        {"name":"list-unsubscribe","value":"<https://example.com/u>"},
        {"name":"List-Unsubscribe-Post","value":"List-Unsubscribe=One-Click"}])",
                                       R"(["INBOX","UNREAD"])")});
    // Labels, unlike header names, are compared with their exact case, so "unread" does not mark
    // m2 as unread.
    server.replyTo("GET", gmailMessagesPath + "/m2",
                   {200, gmailMetadata("m2", "[]", R"(["unread"])")});

    const auto listed = resultOf(client().listInbox(25));
    ASSERT_TRUE(listed.ok()) << listed.error().errorDescription().toStdString();
    const auto& requests = server.requests();
    // One request for the list and one for each of the two messages, in the order of the list.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].target, gmailMessagesPath + "?labelIds=INBOX&maxResults=25");
    EXPECT_EQ(requests[1].target, gmailMessagesPath + "/m1?" + gmailMetadataQuery);
    EXPECT_EQ(requests[2].target, gmailMessagesPath + "/m2?" + gmailMetadataQuery);
    for (const auto& request : requests) {
        EXPECT_EQ(request.headers.value("authorization"), "Bearer ya29.mail");
        EXPECT_EQ(request.headers.value("accept"), "application/json");
    }

    ASSERT_EQ(listed->size(), 2);
    // Values come through as received: the subject keeps its encoded word and the snippet its
    // "&amp;", so decoding is left to the caller.
    const GmailMessageSummary expected{QStringLiteral("m1"),
                                       QStringLiteral("t-m1"),
                                       QStringLiteral("Ana <ana@example.com>"),
                                       QStringLiteral("Time <time@example.com>"),
                                       QStringLiteral("=?utf-8?Q?Reuni=C3=A3o?="),
                                       QStringLiteral("Oi &amp; tchau"),
                                       QStringLiteral("Tue, 10 Mar 2026 09:00:00 -0300"),
                                       QStringLiteral("<id1@example.com>"),
                                       QStringLiteral("<r0@example.com>"),
                                       true,
                                       {QStringLiteral("INBOX"), QStringLiteral("UNREAD")},
                                       QStringLiteral("<https://example.com/u>"),
                                       QStringLiteral("List-Unsubscribe=One-Click")};
    EXPECT_EQ(listed->at(0), expected);
    EXPECT_FALSE(listed->at(1).unread);
    EXPECT_TRUE(listed->at(1).unsubscribePost.isEmpty());

    // A reply without "messages" is an empty inbox, not an error, and leads to no further request.
    server.replyTo("GET", gmailMessagesPath, {200, "{}"});
    const qsizetype before = server.requests().size();
    const auto empty = resultOf(client().listInbox(0));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(server.requests().size() - before, 1);
    EXPECT_EQ(server.requests().back().target, gmailMessagesPath + "?labelIds=INBOX&maxResults=0");
}

TEST_F(GmailClientTest, AMessageThatIsGoneOrUnreadableIsLeftOutButOtherFailuresFailTheList)
{
    inbox(R"([{"id":"m1"},{"id":"m2"},{"id":"m3"}])");
    server.replyTo("GET", gmailMessagesPath + "/m1", {200, gmailMetadata("m1")});
    server.replyTo("GET", gmailMessagesPath + "/m3", {200, gmailMetadata("m3")});
    // A 404, as for a message deleted after the list was made, and a reply that lacks needed
    // fields drop m2 alone. A lost session, a missing permission, a rate limit or a server error
    // fails the whole list, so the caller does not take a short list for a full one.
    const struct {
        int status;
        QByteArray body;
        QString failure; // empty: the list holds m1 and m3
    } cases[] = {
        {404, {}, {}},
        {200, R"({"id":"m2"})", {}},
        {401, {}, QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
        {403, "insufficient",
         QStringLiteral("A conta não concedeu esta permissão. Reconecte em "
                        "Apps conectados para conceder o acesso "
                        "(Gmail/Calendar/Drive).")},
        {429, {}, QStringLiteral("Erro do Google (HTTP 429).")},
        {500, {}, QStringLiteral("Erro do Google (HTTP 500).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Only the answer for m2 changes from row to row; m1 and m3 keep their good replies.
        server.replyTo("GET", gmailMessagesPath + "/m2", {c.status, c.body});
        const auto listed = resultOf(client().listInbox(3));
        if (c.failure.isEmpty()) {
            ASSERT_TRUE(listed.ok()) << listed.error().errorDescription().toStdString();
            ASSERT_EQ(listed->size(), 2);
            // The messages left keep their order, with no empty entry where m2 was.
            EXPECT_EQ(listed->at(0).id, QStringLiteral("m1"));
            EXPECT_EQ(listed->at(1).id, QStringLiteral("m3"));
        } else {
            ASSERT_FALSE(listed.ok());
            EXPECT_EQ(listed.error().errorDescription(), c.failure);
        }
    }

    // A cancellation is a network failure, and fails the list.
    Platform::CancellationSource source;
    server.replyTo("GET", gmailMessagesPath + "/m2", {200, gmailMetadata("m2"), {}, true});
    const qsizetype before = server.requests().size();
    // The temporary client is gone at the end of this statement while its requests are still
    // running, so the future must not depend on it.
    const auto pending = client(source.token()).listInbox(3);
    // Three more requests mean that the list was answered and message reads have begun, so the
    // cancellation reaches work under way and not a call that has yet to start.
    ASSERT_TRUE(server.waitForRequests(before + 3));
    source.cancel();
    const auto cancelled = resultOf(pending);
    ASSERT_FALSE(cancelled.ok());
    EXPECT_EQ(cancelled.error().errorDescription(),
              QStringLiteral("Falha de rede: requisição cancelada."));
}

TEST_F(GmailClientTest, ReadsTheReadableTextOfEveryPart)
{
    const QByteArray plain = gmailBase64("Olá, tudo bem?");
    const QByteArray html = gmailBase64("<p>Um&nbsp;<b>dois</b> &eacute;</p>");
    // The byte E1 is "á" in Latin-1, but on its own it is not valid UTF-8.
    const QByteArray latin1 = gmailBase64("ol\xe1");
    // Text parts are joined with a blank line between them, and HTML loses its tags and has its
    // entities decoded. Padding may be present or absent, but "/" and "+" are outside the URL-safe
    // alphabet and make the data unreadable. Text that is not UTF-8 gives nothing instead of
    // replacement characters. Calendar data counts as text, while an attachment known only by its
    // id is not fetched.
    const struct {
        const char* name;
        QByteArray payload;
        QString text;
    } cases[] = {
        {"plain without padding",
         "{\"mimeType\":\"text/plain\",\"body\":{\"data\":\"" + plain + "\"}}",
         QStringLiteral("Olá, tudo bem?")},
        {"plain and html children",
         "{\"mimeType\":\"multipart/alternative\",\"parts\":[{\"mimeType\":\"text/plain\",\"body\":{\"data\":\"" +
             plain + "\"}},{\"mimeType\":\"text/html\",\"body\":{\"data\":\"" + html + "\"}}]}",
         QStringLiteral("Olá, tudo bem?\n\nUm dois é")},
        {"the URL-safe letters, padded",
         R"({"mimeType":"text/plain","body":{"data":"Pz8_fn5-T2zDoQ=="}})",
         QStringLiteral("???~~~Olá")},
        {"standard base64 letters", R"({"mimeType":"text/plain","body":{"data":"Pz8/fn5+"}})", {}},
        {"html", "{\"mimeType\":\"text/html\",\"body\":{\"data\":\"" + html + "\"}}",
         QStringLiteral("Um dois é")},
        {"not UTF-8", "{\"mimeType\":\"text/plain\",\"body\":{\"data\":\"" + latin1 + "\"}}", {}},
        {"an attachment by id",
         R"({"mimeType":"application/pdf","body":{"attachmentId":"a1"}})",
         {}},
        {"calendar data",
         "{\"mimeType\":\"text/calendar\",\"body\":{\"data\":\"" + gmailBase64("BEGIN:VCALENDAR") +
             "\"}}",
         QStringLiteral("BEGIN:VCALENDAR")},
        {"no payload", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The object stays open here, so that a payload can follow; the brace is added when the
        // reply is set.
        QByteArray message = R"({"id":"m1","threadId":"t1")";
        if (!c.payload.isEmpty())
            message += ",\"payload\":" + c.payload;
        server.replyTo("GET", gmailMessagesPath + "/m1", {200, message + "}"});
        const auto body = resultOf(client().messageBody(QStringLiteral("m1")));
        // A message with nothing readable is a success with empty text, so a caller tells it from
        // a failure by ok() and not by the text.
        ASSERT_TRUE(body.ok()) << body.error().errorDescription().toStdString();
        EXPECT_EQ(body.value(), c.text);
        EXPECT_EQ(server.requests().back().target, gmailMessagesPath + "/m1?format=full");
    }
}

TEST_F(GmailClientTest, AnyTwoHundredAnswerToAChangeIsSuccess)
{
    // The body of a successful answer is not needed: "{}" and a 204 with no body pass like a full
    // message. A 404 is an error here, although the inbox list forgives it for a single message.
    const struct {
        int status;
        QByteArray body;
        QString failure;
    } cases[] = {
        {200, R"({"id":"m1","threadId":"t1","labelIds":[]})", {}},
        {200, "{}", {}},
        {204, {}, {}},
        {401, {}, QStringLiteral("Sessão Google expirada — reconecte em Apps conectados.")},
        {404, {}, QStringLiteral("Erro do Google (HTTP 404).")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The id "m/1" must reach the server as one path segment, with its slash as %2F.
        server.replyTo("POST", gmailMessagesPath + "/m%2F1/modify", {c.status, c.body});
        const auto changed =
            resultOf(client().modify(QStringLiteral("m/1"), {}, {QStringLiteral("UNREAD")}));
        const auto& request = server.requests().back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, gmailMessagesPath + "/m%2F1/modify");
        EXPECT_EQ(request.headers.value("content-type"), "application/json");
        // Both arrays are sent even when one is empty, and the comparison is byte for byte, so the
        // order of the keys counts too.
        EXPECT_EQ(request.body, R"({"addLabelIds":[],"removeLabelIds":["UNREAD"]})");
        if (c.failure.isEmpty())
            EXPECT_TRUE(changed.ok()) << changed.error().errorDescription().toStdString();
        else
            EXPECT_EQ(changed.error().errorDescription(), c.failure);
    }
}

// The parts of a sent reply, as GMime reads its raw message.
struct GmailReadBack {
    // A field stays empty when its header or part is missing, or when the message could not be
    // parsed.
    QString to, subject, inReplyTo, references, body;
    QList<QByteArray> headerNames;
};

// Undoes the base64 and lets GMime parse the bytes, so the tests judge a reply as another mail
// program would read it. The values are copied into Qt types before the GMime objects that own
// them are released.
GmailReadBack readBackByGMime(const QByteArray& raw)
{
    // GMime must be initialised before its other calls; calling this again for each message is
    // allowed.
    g_mime_init();
    const QByteArray bytes = QByteArray::fromBase64(raw, QByteArray::Base64UrlEncoding);
    GMimeStream* stream = g_mime_stream_mem_new_with_buffer(bytes.constData(), bytes.size());
    GMimeParser* parser = g_mime_parser_new_with_stream(stream);
    GMimeMessage* message = g_mime_parser_construct_message(parser, nullptr);
    GmailReadBack read;
    // A failed parse gives null and leaves `read` empty, which the callers' checks on the body
    // then report.
    if (message) {
        InternetAddressList* to = g_mime_message_get_to(message);
        // The address is read only for exactly one recipient. If a reply went to two, `to` would
        // stay empty and the comparison would fail.
        if (internet_address_list_length(to) == 1)
            read.to = QString::fromUtf8(internet_address_mailbox_get_addr(
                INTERNET_ADDRESS_MAILBOX(internet_address_list_get_address(to, 0))));
        read.subject = QString::fromUtf8(g_mime_message_get_subject(message));
        // GMime returns null for a header that is not there, and fromUtf8 turns null into an empty
        // string.
        read.inReplyTo =
            QString::fromUtf8(g_mime_object_get_header(GMIME_OBJECT(message), "In-Reply-To"));
        read.references =
            QString::fromUtf8(g_mime_object_get_header(GMIME_OBJECT(message), "References"));
        GMimeHeaderList* headers = g_mime_object_get_header_list(GMIME_OBJECT(message));
        for (int i = 0; i < g_mime_header_list_get_count(headers); ++i)
            read.headerNames.push_back(
                g_mime_header_get_name(g_mime_header_list_get_header_at(headers, i)));
        GMimeObject* part = g_mime_message_get_mime_part(message);
        // Only a single text part is read; a multipart message would leave the body empty.
        if (GMIME_IS_TEXT_PART(part)) {
            // This call hands over a newly allocated string, so it is freed here, unlike the
            // header values, which belong to the message.
            char* text = g_mime_text_part_get_text(GMIME_TEXT_PART(part));
            read.body = QString::fromUtf8(text);
            g_free(text);
        }
        // The address list, the header list and the part belong to the message, so it can be
        // released only after they have been read.
        g_object_unref(message);
    }
    g_object_unref(parser);
    g_object_unref(stream);
    return read;
}

TEST_F(GmailClientTest, SendsAReplyThatReadsBackAsComposed)
{
    // The input mixes what a composer can get wrong: an accented name, a subject with outer blanks
    // and a line break inside, and a Reply-To that differs from From and must win over it.
    GmailMessageSummary received;
    received.threadId = QStringLiteral("thread-9");
    received.from = QStringLiteral("Ana <ana@example.com>");
    received.replyTo = QStringLiteral("Equipe de Orçamento <orcamento@example.com>");
    received.subject = QStringLiteral("  Revisão do\r\norçamento ");
    received.messageID = QStringLiteral("<m3@example.com>");
    received.references = QStringLiteral("<m1@example.com> <m2@example.com>");

    server.replyTo("POST", gmailMessagesPath + "/send", {200, "{}"});
    // The text has blank edges and both kinds of line ending, to show that it is trimmed and its
    // endings made uniform.
    const auto sent = resultOf(client().sendReply(
        received, QStringLiteral("\n Obrigado, Ana!\nAté amanhã.\r\nAbraço \n")));
    ASSERT_TRUE(sent.ok()) << sent.error().errorDescription().toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    const auto body = jsonBody(server.requests().front());
    EXPECT_EQ(body.value("threadId").toString(), QStringLiteral("thread-9"));
    const QString raw = body.value("raw").toString();
    // "+", "/" and "=" belong to the standard form of base64; their absence shows the URL-safe
    // alphabet without padding.
    EXPECT_FALSE(raw.contains('+') || raw.contains('/') || raw.contains('='));

    const QByteArray message =
        QByteArray::fromBase64(raw.toLatin1(), QByteArray::Base64UrlEncoding);
    // Seven-bit text: the subject in encoded words, the received line break gone.
    EXPECT_TRUE(std::all_of(message.begin(), message.end(), [](char c) { return c > 0; }));
    // The check stops after the charset, so either of the two encodings for header words is
    // accepted.
    EXPECT_TRUE(message.contains("Subject: Re: =?UTF-8?")) << message.toStdString();
    // The first empty line ends the headers. This text has none of its own, so a second one would
    // mean that something had split the message.
    EXPECT_EQ(message.count("\r\n\r\n"), 1);
    const GmailReadBack read = readBackByGMime(raw.toLatin1());
    EXPECT_EQ(read.to, QStringLiteral("orcamento@example.com"));
    // The outer blanks go, and CR and LF each become a space, which is why two spaces stand
    // between "do" and "orçamento".
    EXPECT_EQ(read.subject, QStringLiteral("Re: Revisão do  orçamento"));
    EXPECT_EQ(read.inReplyTo, QStringLiteral("<m3@example.com>"));
    // The chain is the received References followed by the id of the message being answered.
    EXPECT_EQ(read.references,
              QStringLiteral("<m1@example.com> <m2@example.com> <m3@example.com>"));
    EXPECT_EQ(read.body, QStringLiteral("Obrigado, Ana!\r\nAté amanhã.\r\nAbraço"));
    // From, Date and Message-ID are not on the list, so a composer that began to write them would
    // fail here.
    for (const QByteArray& name : read.headerNames)
        EXPECT_TRUE(QList<QByteArray>({"To", "Subject", "In-Reply-To", "References", "MIME-Version",
                                       "Content-Type", "Content-Transfer-Encoding"})
                        .contains(name))
            << name.toStdString();

    // Without a Message-ID the reply joins the thread by its id only.
    received.messageID.clear();
    ASSERT_TRUE(resultOf(client().sendReply(received, QStringLiteral("ok\nsim\r\nnao"))).ok());
    const GmailReadBack bare =
        readBackByGMime(jsonBody(server.requests().back()).value("raw").toString().toLatin1());
    // A lone LF becomes CRLF, and a CRLF already there is not doubled.
    EXPECT_EQ(bare.body, QStringLiteral("ok\r\nsim\r\nnao"));
    EXPECT_TRUE(bare.inReplyTo.isEmpty());
    // `received.references` still holds two ids, yet the reply leaves them out: without the id of
    // the answered message there is no chain to continue.
    EXPECT_TRUE(bare.references.isEmpty());
    EXPECT_EQ(jsonBody(server.requests().back()).value("threadId").toString(),
              QStringLiteral("thread-9"));

    // A blank body sends nothing.
    const qsizetype before = server.requests().size();
    // Text of blanks alone is reported as success though nothing is sent, so ok() does not prove
    // that a message went out.
    const auto blank = resultOf(client().sendReply(received, QStringLiteral(" \r\n\t ")));
    EXPECT_TRUE(blank.ok());
    EXPECT_EQ(server.requests().size(), before);
}

TEST_F(GmailClientTest, ALineBreakInAReceivedHeaderAddsNoHeaderToTheReply)
{
    // Holds a CRLF and a bare LF, since a mail reader may take either as the end of a header line.
    const QString injected = QStringLiteral("\r\nBcc: intruso@example.com\nX-Extra: 1");
    // Picks one of the four received fields by index. The array of pointers is local, but the
    // reference returned points into the caller's message and stays valid after the call.
    const auto field = [](GmailMessageSummary& m, int which) -> QString& {
        QString* fields[] = {&m.replyTo, &m.subject, &m.messageID, &m.references};
        return *fields[which];
    };
    // One field is tainted at a time, so the trace number tells which one let a header through.
    for (int which = 0; which < 4; ++which) {
        SCOPED_TRACE(which);
        GmailMessageSummary received;
        received.from = QStringLiteral("ana@example.com");
        received.subject = QStringLiteral("Oi");
        received.messageID = QStringLiteral("<m1@example.com>");
        // For index 0 the field was empty, so the Reply-To consists of the added text alone; the
        // other fields keep their normal value in front of it.
        field(received, which) += injected;
        // The message is composed directly, without the client or the server, and an empty
        // optional would mean that no reply could be written.
        const std::optional<QByteArray> written =
            GmailReply::replyMIME(received, QStringLiteral("Texto"));
        ASSERT_TRUE(written);
        const QByteArray& message = *written;
        const GmailReadBack read = readBackByGMime(GmailReply::rawText(message).toLatin1());
        EXPECT_FALSE(read.headerNames.contains("Bcc")) << message.toStdString();
        EXPECT_FALSE(read.headerNames.contains("X-Extra")) << message.toStdString();
        // The intact body shows that no line break ended the headers early and pushed the rest of
        // them into the text.
        EXPECT_EQ(read.body, QStringLiteral("Texto"));
    }
}

TEST_F(GmailClientTest, RepliesGoToTheReplyAddressUnderTheReplySubject)
{
    const struct {
        const char* from;
        const char* replyTo;
        const char* subject;
        const char* address;
        const char* replySubject;
    } cases[] = {
        {"Ana <ana@example.com>", "Time < time@example.com >", "Oi", "time@example.com", "Re: Oi"},
        {" \"ana@example.com\" ", "", "RE: Oi", "ana@example.com", "RE: Oi"},
        {"ana@example.com", "", "Fwd: Oi", "ana@example.com", "Re: Fwd: Oi"},
        {"a > b <c@example.com>", "", "  \n ", "c@example.com", "Re: (sem assunto)"},
        {"'x@example.com'", "", "re:ok", "x@example.com", "re:ok"},
        // A display name may hold brackets and commas, and a comment may follow the address.
        {"\"Suporte <help>\" <real@example.com>", "", "Oi", "real@example.com", "Re: Oi"},
        {"ana@example.com (Ana)", "", "Oi", "ana@example.com", "Re: Oi"},
        {"\"Silva, Ana\" <ana@example.com>", "", "Oi", "ana@example.com", "Re: Oi"},
        {"=?UTF-8?Q?Jo=C3=A3o?= <joao@example.com>", "", "Oi", "joao@example.com", "Re: Oi"},
        {"Ana <ana@example.com>", "Equipe: time@example.com, bia@example.com;", "Oi",
         "time@example.com", "Re: Oi"},
        {"Ana <ana@example.com>", "(Bia) bia@example.com, ana@example.com", "Oi", "bia@example.com",
         "Re: Oi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        GmailMessageSummary message;
        message.from = QString::fromUtf8(c.from);
        message.replyTo = QString::fromUtf8(c.replyTo);
        message.subject = QString::fromUtf8(c.subject);
        EXPECT_EQ(GmailReply::replyAddress(message), QString::fromUtf8(c.address));
        EXPECT_EQ(GmailReply::replySubject(message), QString::fromUtf8(c.replySubject));
    }
}

} // namespace

namespace {

TEST_F(GmailClientTest, ReadsNoMoreMessagesThanThePageAskedFor)
{
    // The server ignores the limit of 25 and lists 100000 ids, so the client must count for
    // itself; trusting the reply would cost one request for each id.
    QByteArray ids = "[";
    for (int i = 0; i < 100000; ++i)
        ids += (i ? ",{\"id\":\"m" : "{\"id\":\"m") + QByteArray::number(i) + "\"}";
    inbox(ids + "]");
    // This reply serves the message paths, which have no answer of their own here. The metadata
    // has the same id for each message, so the requests are told apart by their paths.
    server.reply(200, gmailMetadata("m"));
    const auto listed = resultOf(client().listInbox(25));
    ASSERT_TRUE(listed.ok());
    EXPECT_EQ(listed->size(), 25);
    EXPECT_EQ(server.requests().size(), 1 + 25);
    // Counting starts at m0, so the last of the 25 messages is m24: the first ids are kept, in the
    // order of the list.
    EXPECT_EQ(server.requests().back().path, gmailMessagesPath + "/m24");
}

} // namespace
