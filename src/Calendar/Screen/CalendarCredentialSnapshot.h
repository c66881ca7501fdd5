// Which calendar accounts are connected: the Google account chosen for calendars and every
// Microsoft account with a calendar token, each e-mail as its token writes it. The scope text
// names that set of accounts regardless of letter case and order, for the shared events cache
// and for noticing that the accounts changed under a running load.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct CalendarCredentialSnapshot {
    std::optional<QString> googleAccountEmail;
    QStringList microsoftAccountEmails;

    // No account: what a process running isolated, or a local account being reset, sees.
    static CalendarCredentialSnapshot isolated() { return {}; }
    bool isConnected() const { return googleAccountEmail || !microsoftAccountEmails.isEmpty(); }

    // "17:calendar-cache-v2|8:google:-|…": each part prefixed by its UTF-8 byte length.
    static QString cacheScope(const std::optional<QString>& googleAccountEmail,
                              const QStringList& microsoftAccountEmails);
    QString cacheScope() const { return cacheScope(googleAccountEmail, microsoftAccountEmails); }

    bool operator==(const CalendarCredentialSnapshot&) const = default;
};
