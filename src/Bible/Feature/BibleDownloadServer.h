// Where the optional translations are downloaded from: the server the setting
// "bible.downloadHost" names, a host ("downloads.example.org", "example.org:8443") or an
// address with a scheme ("https://example.org", "http://127.0.0.1:8080"). Nothing is built in:
// without the setting nothing is downloaded. https always, plain http only to this computer.
#pragma once

#include <QUrl>

namespace Platform {
template <class T, class E> class Result;
}

namespace BibleDownloadServer {

inline const QString noServerText =
    QStringLiteral("nenhum servidor de traduções foi configurado (ajuste “bible.downloadHost”).");
inline const QString noTransportText =
    QStringLiteral("esta janela não tem acesso à rede para baixar traduções.");

// The server's scheme, host and port; the reason (in Portuguese) when the setting names none
// that may be used.
Platform::Result<QUrl, QString> fromSetting(const QString& setting);

} // namespace BibleDownloadServer
