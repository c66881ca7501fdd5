// The JSON document in which an owner's messaging connections are kept: an array of
// connections in list order, UUIDs in upper case, dates as seconds since 2001-01-01 UTC and
// the credentials as {"whatsapp":{"_0":{...}}} or {"discord":{"_0":{...}}}. Reading is strict:
// a document with one element that does not fit is refused whole, naming what did not fit.
#pragma once

#include "Integrations/Messaging/MessagingConnection.h"

#include <QByteArray>
#include <QList>

namespace Platform {
template <class T, class E> class Result;
}

namespace MessagingConnectionDocument {

Platform::Result<QByteArray, QString> encode(const QList<MessagingConnection>& connections);
Platform::Result<QList<MessagingConnection>, QString> decode(const QByteArray& document);

} // namespace MessagingConnectionDocument
