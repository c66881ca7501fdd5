// The body of an "application/x-www-form-urlencoded" request as the OAuth token requests send
// it: every name and value percent-encoded so that only letters, marks and digits (of any
// script) stay literal; every other character, "_", "-", ".", "~" and space among them,
// becomes %XX for each of its UTF-8 bytes. QUrl's own encoder keeps "-._~", so it is not used.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace Platform::FormBody {

using Fields = QList<std::pair<QString, QString>>;

inline const QByteArray contentType = "application/x-www-form-urlencoded";

QByteArray percentEncoded(const QString& text);
// name=value pairs in the given order, joined by "&".
QByteArray encode(const Fields& fields);

} // namespace Platform::FormBody
