// The mail format's reading and writing: the address a reply goes to and a message's date, read
// from header values as the Internet Message Format defines them, and a plain-text reply written
// out. The module that holds GMime (Mail/GMime) implements it; MailFormatModule loads that.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// A reply's parts, each header value on one line, in UTF-8.
struct MailReplyFields {
    QByteArray to;
    QByteArray subject;
    QByteArray inReplyTo;  // empty: none
    QByteArray references; // empty: none
    QByteArray body;       // every line ending in CR LF
};

class MailFormat {
public:
    virtual ~MailFormat() = default;

    // The first mailbox of a From or Reply-To value that has a domain (a group's first member
    // counts), else its first mailbox; quotes and spaces around it dropped. "\"Suporte <help>\"
    // <real@example.com>" answers to "real@example.com", "ana@example.com (Ana)" to
    // "ana@example.com". The value itself, trimmed, when no mailbox can be read from it.
    virtual QString replyAddress(const QString& header) = 0;
    // A Date value in any form the format allows: without seconds, with "GMT", "EST" and the
    // other named zones, with a two-digit year. Nothing when it names no real moment.
    virtual std::optional<QDateTime> date(const QString& header) = 0;
    // The message: To, the subject in encoded words when it is not ASCII, In-Reply-To and
    // References when given, the body in base64 with CR LF line ends. Nothing when it cannot
    // be written.
    virtual std::optional<QByteArray> reply(const MailReplyFields& fields) = 0;
};
