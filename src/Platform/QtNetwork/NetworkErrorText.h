// How a connection failed, in the words the user reads: Qt's own texts are English and name
// its internals, so each error of the network layer gets ours.
#pragma once

#include <QNetworkReply>
#include <QString>

namespace Platform {

QString networkErrorText(QNetworkReply::NetworkError error);

} // namespace Platform
