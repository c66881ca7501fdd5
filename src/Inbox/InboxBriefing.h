// The "Boletim da Inbox": a plain-text bulletin of every loaded message, made by fixed rules
// from sender, subject, unread flag, provider and resolved category. The total, one count line
// per category that has messages, then up to five lines for each of action, meeting, finance
// and newsletter. Lines are joined by line feeds, with none at the end.
#pragma once

#include "Inbox/InboxMessage.h"

#include <QList>
#include <QSet>
#include <QStringList>

struct InboxBriefing {
    QList<InboxMessage> messages; // the inbox's order; its filters do not apply
    QSet<QString> newsletterSenders;

    QString briefingText() const;
    // An empty line, the title and the first five messages of `category`; nothing when the
    // category has none.
    void appendSection(const QString& title, EmailCategory category, QStringList& lines) const;

private:
    QList<EmailCategory> resolvedCategories() const;
    void appendSection(const QString& title, EmailCategory category,
                       const QList<EmailCategory>& categories, QStringList& lines) const;
};
