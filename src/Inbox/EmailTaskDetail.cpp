#include "Inbox/EmailTaskDetail.h"

namespace EmailTaskDetail {

namespace {

// Blank texts are left out; the others go in as they are.
QString senderLineAnd(const InboxMessage& message, const QString& text)
{
    const QString senderLine = QStringLiteral("De: ") + message.from;
    if (text.trimmed().isEmpty())
        return senderLine;
    return senderLine + QStringLiteral("\n\n") + text;
}

} // namespace

QString initialDetail(const InboxMessage& message)
{
    return senderLineAnd(message, message.snippet);
}

QString detail(const InboxMessage& message, const QString& body)
{
    return senderLineAnd(message, body);
}

} // namespace EmailTaskDetail
