// Where a URL the desktop hands over on one of the application's own schemes goes: to each
// receiver in the order they were added (the account's web sign-in first, then the Jira or
// Asana consent), until one takes it. A receiver answers whether it took the URL; one that
// refuses leaves its waiting sign-in as it was. Main thread.
#pragma once

#include <QList>
#include <QUrl>
#include <functional>

class AppSchemeCallbackDispatch {
public:
    using Receiver = std::function<bool(const QUrl&)>;

    void add(Receiver receiver) { m_receivers.push_back(std::move(receiver)); }
    // Puts a receiver before every other, for the sign-in that must be asked first.
    void addFirst(Receiver receiver) { m_receivers.push_front(std::move(receiver)); }
    // True when a receiver took the URL.
    bool offer(const QUrl& url) const
    {
        for (const Receiver& receiver : m_receivers)
            if (receiver(url))
                return true;
        return false;
    }

private:
    QList<Receiver> m_receivers;
};
