// Inbox messages made straight from provider summaries, for the tests of what the inbox shows
// of them.
#pragma once

#include "Inbox/InboxMessage.h"

struct TestMail {
    QString id;
    QString subject;
    QString from;
    bool unread = false;
    QString date;    // Gmail's header form, or Graph's for Outlook
    QString webLink; // Outlook only: Gmail's link is made from the account and the id
};

inline InboxMessage testGmail(const TestMail& mail, const QString& account = "ana@x.com")
{
    GmailMessageSummary summary;
    summary.id = mail.id;
    summary.subject = mail.subject;
    summary.from = mail.from;
    summary.unread = mail.unread;
    summary.date = mail.date;
    return InboxMessage(summary, account);
}

inline InboxMessage testOutlook(const TestMail& mail, const QString& account = "bia@y.com")
{
    OutlookMessageSummary summary;
    summary.id = mail.id;
    summary.subject = mail.subject;
    summary.from = mail.from;
    summary.unread = mail.unread;
    summary.date = mail.date;
    summary.webLink = mail.webLink;
    return InboxMessage(summary, account);
}
