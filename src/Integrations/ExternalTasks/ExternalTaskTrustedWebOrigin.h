// An https origin under which a connected account's task links may point: a lower-case host
// and a port other than 443, if any.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class ExternalTaskTrustedWebOrigin {
public:
    // Only a bare https origin: a host, no user, password, query or fragment, and an empty
    // path or "/". A deeper link gives none; it is not cut down to its origin.
    static std::optional<ExternalTaskTrustedWebOrigin> fromUrl(const QUrl& url);
    static ExternalTaskTrustedWebOrigin of(QString host, std::optional<int> port = std::nullopt);

    const QString& host() const { return m_host; }
    std::optional<int> port() const { return m_port; }

    // An https link without user, password, query or fragment on this host and port; any path.
    bool accepts(const QUrl& url) const;

    bool operator==(const ExternalTaskTrustedWebOrigin&) const = default;

private:
    ExternalTaskTrustedWebOrigin(QString host, std::optional<int> port);

    QString m_host;
    std::optional<int> m_port;
};

size_t qHash(const ExternalTaskTrustedWebOrigin& origin, size_t seed = 0);
